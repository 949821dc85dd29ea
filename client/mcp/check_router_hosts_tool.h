#ifndef CLIENT_MCP_CHECK_ROUTER_HOSTS_TOOL_H
#define CLIENT_MCP_CHECK_ROUTER_HOSTS_TOOL_H

#include "client/mcp/mcp_tool.h"

// "check_router_hosts": the router's answer on whether each given host is online, one status
// request per requested host ID, answered in the order of the request.
//
// GUI thread; stateless, owned by the McpController's registry.
class CheckRouterHostsTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_CHECK_ROUTER_HOSTS_TOOL_H
