#ifndef CLIENT_MCP_MCP_TEST_MAIN_WINDOW_H
#define CLIENT_MCP_MCP_TEST_MAIN_WINDOW_H

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_tool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace test
{

// The main window as the tools see it, with answers the test sets: the client records, the
// window of each kind by client id, the dialog each client shows, and what was asked of it.
class McpMainWindow : public McpController::MainWindow
{
public:
    QList<McpController::ClientInfo> mcpClients() const override { return clients; }
    McpController::DesktopWindow* mcpDesktopWindow(qint64 id) const override
    {
        return desktop_windows.value(id);
    }
    McpController::FileTransferWindow* mcpFileTransferWindow(qint64 id) const override
    {
        return file_transfer_windows.value(id);
    }
    McpController::TerminalWindow* mcpTerminalWindow(qint64 id) const override
    {
        return terminal_windows.value(id);
    }
    McpController::SystemInfoWindow* mcpSystemInfoWindow(qint64 id) const override
    {
        return system_info_windows.value(id);
    }
    McpController::ChatWindow* mcpChatWindow(qint64 id) const override
    {
        return chat_windows.value(id);
    }
    QString mcpClientDialog(qint64 id) const override { return dialogs.value(id); }
    void mcpCloseClient(qint64 id) override { closed.append(id); }
    bool mcpShowClient(qint64 id) override
    {
        shown.append(id);
        return showable.contains(id);
    }
    bool mcpAsksCredentials() const override { return asks_credentials; }
    void mcpConnectLocalHost(qint64 id, proto::peer::SessionType type) override
    {
        connects.append(id);
        connect_types.append(type);
        if (on_connect)
            on_connect(type);
    }
    void mcpConnectRouterHost(const HostConfig& target, proto::peer::SessionType type) override
    {
        router_targets.append(target.address);
        router_configs.append(target);
        connect_types.append(type);
        if (on_connect)
            on_connect(type);
    }

    // Lists a client of |type| in |state|; forgets one with its windows.
    void addClient(qint64 id, proto::peer::SessionType type,
                   McpController::ClientState state = McpController::ClientState::CONNECTED)
    {
        McpController::ClientInfo info;
        info.client_id = id;
        info.session_type = type;
        info.state = state;
        clients.append(info);
    }
    void removeClient(qint64 id)
    {
        clients.removeIf([id](const McpController::ClientInfo& info)
                         { return info.client_id == id; });
        desktop_windows.remove(id);
        file_transfer_windows.remove(id);
        terminal_windows.remove(id);
        system_info_windows.remove(id);
        chat_windows.remove(id);
    }

    QList<McpController::ClientInfo> clients;
    QHash<qint64, McpController::DesktopWindow*> desktop_windows;
    QHash<qint64, McpController::FileTransferWindow*> file_transfer_windows;
    QHash<qint64, McpController::TerminalWindow*> terminal_windows;
    QHash<qint64, McpController::SystemInfoWindow*> system_info_windows;
    QHash<qint64, McpController::ChatWindow*> chat_windows;
    QHash<qint64, QString> dialogs;
    QList<qint64> showable;
    bool asks_credentials = false;

    QList<qint64> closed;
    QList<qint64> shown;
    QList<qint64> connects;
    QStringList router_targets;
    QList<HostConfig> router_configs;
    QList<proto::peer::SessionType> connect_types;
    std::function<void(proto::peer::SessionType)> on_connect;
};

inline McpController::ClientInfo mcpClient(
    qint64 id, McpController::ClientState state,
    proto::peer::SessionType type = proto::peer::SESSION_TYPE_DESKTOP)
{
    McpController::ClientInfo info;
    info.client_id = id;
    info.state = state;
    info.session_type = type;
    return info;
}

// The answers given through a reply, in order.
struct McpAnswers
{
    struct Answer
    {
        bool ok = false;
        QString text;
        QByteArray image;

        QJsonObject json() const { return QJsonDocument::fromJson(text.toUtf8()).object(); }
    };

    McpTool::Reply reply()
    {
        return McpTool::Reply(
            [this](bool ok, const QString& text, const QByteArray& image) {
                list.append({ok, text, image});
            });
    }

    // Runs the event loop until the first answer is in, or |timeout_ms| passed.
    bool wait(int timeout_ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (list.isEmpty() && timer.elapsed() < timeout_ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            10);
        return !list.isEmpty();
    }

    QList<Answer> list;
};

// A controller over McpMainWindow, without a worker, with the user's settings in a temporary
// folder: what a tool needs to be called directly.
class McpToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("user")));
        controller_ = std::make_unique<McpController>(&main_window_, nullptr,
                                                      std::vector<std::unique_ptr<McpTool>>());
    }

    QTemporaryDir dir_;
    McpMainWindow main_window_;
    std::unique_ptr<McpController> controller_;
};

}  // namespace test

#endif  // CLIENT_MCP_MCP_TEST_MAIN_WINDOW_H
