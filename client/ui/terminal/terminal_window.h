#ifndef CLIENT_UI_TERMINAL_TERMINAL_WINDOW_H
#define CLIENT_UI_TERMINAL_TERMINAL_WINDOW_H

#include "client/mcp/mcp_controller.h"
#include "client/ui/session/client_window.h"
#include "messages/terminal.pb.h"

#include <chrono>
#include <deque>
#include <memory>

class CredentialPanel;
class SecureString;
class TerminalWidget;
class ZstdStreamDecompressor;

// The window of a terminal session: a thin frame around the terminal emulator widget that turns
// the widget's sign-in, input and grid size into channel-0 messages, decompresses the host's
// output stream (one zstd stream per connection attempt) into the widget, offers stored
// operating-system credentials through the credential panel, and serves the MCP terminal tools.
// Host messages are handled in order, one at a time: the next one is decompressed only once the
// widget has taken the output of the last, so that a flood waits here compressed (a frame of
// kilobytes may stand for 32 MiB) and a sign-in result never overtakes the output before it.
//
// GUI thread only; owned like every session window (its tab, or the main window meanwhile).
class TerminalWindow : public ClientWindow, public McpController::TerminalWindow
{
    Q_OBJECT

public:
    // The most one output message may decompress to.
    static constexpr int64_t kMaxOutputSize = 32 * 1024 * 1024;

    explicit TerminalWindow(QWidget* parent = nullptr);
    ~TerminalWindow() override;

    TerminalWidget* terminal() const { return terminal_; }
    CredentialPanel* credentialPanel() const { return credential_panel_; }
    // Host messages still waiting for the widget to take their output.
    size_t pendingMessages() const { return pending_.size(); }

    // McpController::TerminalWindow
    McpController::SignInResult mcpSignIn() override;
    bool mcpHasLoginPrompt() const override;
    void mcpSendText(const QString& text) override;
    void mcpSendKey(int key, Qt::KeyboardModifiers modifiers) override;
    QSize mcpGridSize() const override;
    QPoint mcpCursorPosition() const override;
    QStringList mcpLines(int n) const override;
    QImage mcpScreenshot() const override;
    std::chrono::steady_clock::time_point mcpLastInputTime() const override;
    std::chrono::steady_clock::time_point mcpLastOutputTime() const override;

public Q_SLOTS:
    void onChannelMessage(const QByteArray& buffer);
    void onCredentials(const QString& user_name, const SecureString& password);
    void onInput(const QByteArray& data);
    void onResize(int columns, int rows);

protected:
    void onInternalReset() override;
    void onRegisterWorkers() override;
    void onSessionStarted() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // A host message and the output stream of the connection it came on.
    struct PendingMessage
    {
        proto::terminal::HostToClient message;
        std::shared_ptr<ZstdStreamDecompressor> stream;
    };

    // Handles waiting messages while the widget takes output in this pass.
    void processMessages();
    void onResult(int code);

    TerminalWidget* terminal_;           // A child.
    CredentialPanel* credential_panel_;  // A child.
    // Of the current connection attempt; shared with its messages still waiting, which a
    // reconnection must not hand to the next attempt's stream.
    std::shared_ptr<ZstdStreamDecompressor> decompressor_;
    std::deque<PendingMessage> pending_;
    std::chrono::steady_clock::time_point last_input_time_{};
    std::chrono::steady_clock::time_point last_output_time_{};

    Q_DISABLE_COPY(TerminalWindow)
};

#endif  // CLIENT_UI_TERMINAL_TERMINAL_WINDOW_H
