/*
 * Stands in for the controller's main window with no state of its own: queries come back empty,
 * null or false and requests do nothing. The benchmarks declare it before the controller that
 * takes its address, so it is destroyed after that controller.
 */
#ifndef BENCH_MCP_NO_WINDOWS_H
#define BENCH_MCP_NO_WINDOWS_H

#include "client/mcp/mcp_controller.h"

// A main window with no session windows, for benchmarks of the tools that read the address book
// and the router's directory.
class NoWindows : public McpController::MainWindow
{
public:
    // Stays in step with the lookups below, which give null whatever id is passed.
    QList<McpController::ClientInfo> mcpClients() const override { return {}; }
    McpController::DesktopWindow* mcpDesktopWindow(qint64) const override { return nullptr; }
    McpController::FileTransferWindow* mcpFileTransferWindow(qint64) const override
    {
        return nullptr;
    }
    McpController::TerminalWindow* mcpTerminalWindow(qint64) const override { return nullptr; }
    McpController::SystemInfoWindow* mcpSystemInfoWindow(qint64) const override { return nullptr; }
    McpController::ChatWindow* mcpChatWindow(qint64) const override { return nullptr; }
    QString mcpClientDialog(qint64) const override { return QString(); }
    void mcpCloseClient(qint64) override {}
    bool mcpShowClient(qint64) override { return false; }
    bool mcpAsksCredentials() const override { return false; }
    // Both connect requests are dropped, and the void return tells the caller nothing.
    void mcpConnectLocalHost(qint64, proto::peer::SessionType) override {}
    void mcpConnectRouterHost(const HostConfig&, proto::peer::SessionType) override {}
};

#endif  // BENCH_MCP_NO_WINDOWS_H
