#ifndef CLIENT_MCP_CONNECT_LOCAL_HOST_TOOL_H
#define CLIENT_MCP_CONNECT_LOCAL_HOST_TOOL_H

#include "client/mcp/mcp_tool.h"

// "connect_local_host": opens a session to a host of the local address book as the address book
// itself does, and answers which window opened (or that the user is asked to sign in) one
// event-loop pass later.
//
// GUI thread; owned by the McpController's registry.
class ConnectLocalHostTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_CONNECT_LOCAL_HOST_TOOL_H
