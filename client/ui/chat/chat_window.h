#ifndef CLIENT_UI_CHAT_CHAT_WINDOW_H
#define CLIENT_UI_CHAT_CHAT_WINDOW_H

#include "client/mcp/mcp_controller.h"
#include "client/ui/session/client_window.h"

#include <memory>

namespace Ui
{
class ChatWindow;
}  // namespace Ui

// The window of a text-chat session: hosts the chat widget, carries its messages and typing
// notices over channel 0, gives it the history id of the host, comes to the front when a message
// arrives while another application is active, and serves the MCP chat tool.
//
// GUI thread only; owned like every session window (its tab, or the main window meanwhile).
class ChatWindow : public ClientWindow, public McpController::ChatWindow
{
    Q_OBJECT

public:
    explicit ChatWindow(QWidget* parent = nullptr);
    ~ChatWindow() override;

    // The key of |host|'s chat history: the first 32 hexadecimal digits of a SHA-256 over the
    // local host's guid, or over the address book's id and the router host ID; empty for hosts
    // that have no lasting identity (temporary IDs, plain addresses) or no record.
    static QString historyId(const HostConfig& host);

    void setTabbedMode(bool tabbed) override;
    Tab::ActionGroupList tabActionGroups() const override;

    // McpController::ChatWindow
    qint64 mcpMessageCount() const override;
    QList<ChatListEntry> mcpMessagesFrom(qint64 first) const override;
    QString mcpChatStatus() const override;
    bool mcpSendText(const QString& text) override;

public Q_SLOTS:
    void onChannelMessage(const QByteArray& buffer);

protected:
    void onInternalReset() override;
    void onRegisterWorkers() override;
    void onSessionStarted() override;

private:
    std::unique_ptr<Ui::ChatWindow> ui_;

    Q_DISABLE_COPY(ChatWindow)
};

#endif  // CLIENT_UI_CHAT_CHAT_WINDOW_H
