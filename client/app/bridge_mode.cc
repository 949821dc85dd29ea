/*
 * Keeps a QCoreApplication alive for as long as McpBridge::run() is working.
 */
#include "client/app/bridge_mode.h"

#include "client/mcp/mcp_bridge.h"

#include <QCoreApplication>

// static
int BridgeMode::run(int& argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return McpBridge::run();
}
