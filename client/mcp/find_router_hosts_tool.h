#ifndef CLIENT_MCP_FIND_ROUTER_HOSTS_TOOL_H
#define CLIENT_MCP_FIND_ROUTER_HOSTS_TOOL_H

#include "client/mcp/mcp_tool.h"

// "find_router_hosts": the router's hosts whose name, comment or host ID holds a text, one
// search of at most 100 hosts. Never a user name, password or comment.
//
// GUI thread; stateless, owned by the McpController's registry.
class FindRouterHostsTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_FIND_ROUTER_HOSTS_TOOL_H
