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
// What waits is bounded too: the network worker counts each message into the attempt's backlog
// as it hands it over, and stops reading from the host while the backlog is at its high mark; the
// window takes each message off once it is handled and lets the worker read on below the low mark.
//
// GUI thread only; owned like every session window (its tab, or the main window meanwhile).
class TerminalWindow : public ClientWindow, public McpController::TerminalWindow
{
    Q_OBJECT

public:
    // The most one output message may decompress to.
    static constexpr int64_t kMaxOutputSize = 32 * 1024 * 1024;
    // What the host's messages may hold of the client's memory before the worker stops reading,
    // in received (compressed) bytes. At the widget's pace of some 25 MiB/s of output that is
    // seconds of text, and still a good part of a second of incompressible output at the low
    // mark, when the worker reads again: the data the kernel buffers keep meanwhile (2 MiB each
    // side) reaches the window before the widget runs dry.
    static constexpr qint64 kBacklogHighMark = 8 * 1024 * 1024;
    static constexpr qint64 kBacklogLowMark = 4 * 1024 * 1024;

    explicit TerminalWindow(QWidget* parent = nullptr);
    ~TerminalWindow() override;

    TerminalWidget* terminal() const { return terminal_; }
    CredentialPanel* credentialPanel() const { return credential_panel_; }
    // Host messages still waiting for the widget to take their output.
    size_t pendingMessages() const { return pending_.size(); }
    // Bytes of the current attempt's messages that the worker handed over and the window has not
    // handled yet, those still on their way to this thread included.
    qint64 backlogBytes() const;
    // Other marks, for tests: from the next connection attempt on.
    void setBacklogMarksForTesting(qint64 high_mark, qint64 low_mark);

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
    // A host message of the current attempt that no worker counted (the worker's own arrive with
    // their attempt's stream and backlog).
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
    // A host message, the output stream of the connection it came on, and the backlog it counts
    // in (none when no worker counted it).
    struct PendingMessage
    {
        proto::terminal::HostToClient message;
        std::shared_ptr<ZstdStreamDecompressor> stream;
        std::shared_ptr<ReceiveBacklog> backlog;
        qint64 size = 0;
    };

    void receiveMessage(const QByteArray& buffer, std::shared_ptr<ZstdStreamDecompressor> stream,
                        std::shared_ptr<ReceiveBacklog> backlog);
    // Drops the handled message at the front and takes it off its backlog.
    void popMessage();
    // Takes a handled message off its backlog; the worker that counts into it hears of it when
    // that brings the backlog below its low mark.
    void releaseMessage(const std::shared_ptr<ReceiveBacklog>& backlog, qint64 size);

    // Handles waiting messages while the widget takes output in this pass.
    void processMessages();
    void onResult(int code);

    TerminalWidget* terminal_;           // A child.
    CredentialPanel* credential_panel_;  // A child.
    // Of the current connection attempt; shared with its messages still waiting, which a
    // reconnection must not hand to the next attempt's stream.
    std::shared_ptr<ZstdStreamDecompressor> decompressor_;
    std::deque<PendingMessage> pending_;
    // Of the current connection attempt, shared with its worker and its messages.
    std::shared_ptr<ReceiveBacklog> backlog_;
    qint64 backlog_high_mark_ = kBacklogHighMark;
    qint64 backlog_low_mark_ = kBacklogLowMark;
    std::chrono::steady_clock::time_point last_input_time_{};
    std::chrono::steady_clock::time_point last_output_time_{};

    Q_DISABLE_COPY(TerminalWindow)
};

#endif  // CLIENT_UI_TERMINAL_TERMINAL_WINDOW_H
