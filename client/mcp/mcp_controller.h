#ifndef CLIENT_MCP_MCP_CONTROLLER_H
#define CLIENT_MCP_MCP_CONTROLLER_H

#include "client/config/host_config.h"
#include "messages/peer.pb.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>

// The GUI-thread half of the MCP connector: owns the tools, answers the worker's tool requests,
// turns the service on and off for the main window, and is the tools' only way to the main
// window and the open session windows, through the interfaces nested below that the windows
// implement (so this folder never sees a widget).
//
// Lives on the GUI thread; made by the main window, which is both its MainWindow and its parent.
class McpController : public QObject
{
    Q_OBJECT

public:
    enum class ClientState
    {
        CONNECTING = 0,
        CONNECTED = 1,
        DISCONNECTED = 2,
        AUTHORIZATION = 3,
        DIALOG = 4,
    };
    Q_ENUM(ClientState)

    enum class SignInResult
    {
        STARTED = 0,
        NOT_REQUESTED = 1,
        NOT_SELECTED = 2,
    };
    Q_ENUM(SignInResult)

    // One open session window at the moment of the call.
    struct ClientInfo
    {
        qint64 client_id = 0;
        proto::peer::SessionType session_type = proto::peer::SESSION_TYPE_UNKNOWN;
        QString display_name;
        qint64 local_host_id = 0;
        QString host;
        bool quick_support = false;
        bool detached = false;
        bool current = false;
        ClientState state = ClientState::CONNECTING;
        QString message;
    };

    // Window interfaces: each session window kind adds its own block here.

    // ---- DesktopWindow ----
    class DesktopWindow;
    // ---- end DesktopWindow ----

    // ---- FileTransferWindow ----
    class FileTransferWindow;
    // ---- end FileTransferWindow ----

    // ---- TerminalWindow ----
    class TerminalWindow;
    // ---- end TerminalWindow ----

    // ---- ChatWindow ----
    class ChatWindow;
    // ---- end ChatWindow ----

    // ---- SystemInfoWindow ----
    class SystemInfoWindow;
    // ---- end SystemInfoWindow ----

    // What the main window gives the tools. A window pointer returned here is valid only until
    // control returns to the event loop.
    class MainWindow
    {
    public:
        virtual ~MainWindow() = default;

        virtual QList<ClientInfo> mcpClients() const = 0;
        virtual DesktopWindow* mcpDesktopWindow(qint64 client_id) const = 0;
        virtual FileTransferWindow* mcpFileTransferWindow(qint64 client_id) const = 0;
        virtual TerminalWindow* mcpTerminalWindow(qint64 client_id) const = 0;
        virtual SystemInfoWindow* mcpSystemInfoWindow(qint64 client_id) const = 0;
        virtual ChatWindow* mcpChatWindow(qint64 client_id) const = 0;
        virtual QString mcpClientDialog(qint64 client_id) const = 0;
        virtual void mcpCloseClient(qint64 client_id) = 0;
        virtual bool mcpShowClient(qint64 client_id) = 0;
        virtual bool mcpAsksCredentials() const = 0;
        virtual void mcpConnectLocalHost(qint64 local_host_id,
                                         proto::peer::SessionType session_type) = 0;
        virtual void mcpConnectRouterHost(const HostConfig& target,
                                          proto::peer::SessionType session_type) = 0;
    };

    McpController(MainWindow* main_window, QObject* parent);
    ~McpController() override;

private:
    MainWindow* main_window_;  // Not owned.

    Q_DISABLE_COPY_MOVE(McpController)
};

#endif  // CLIENT_MCP_MCP_CONTROLLER_H
