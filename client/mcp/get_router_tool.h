#ifndef CLIENT_MCP_GET_ROUTER_TOOL_H
#define CLIENT_MCP_GET_ROUTER_TOOL_H

#include "client/mcp/mcp_tool.h"

// "get_router": the stored router's address, whether it is turned on and the state of the
// connection to it. Never a credential.
//
// GUI thread; stateless, owned by the McpController's registry.
class GetRouterTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_GET_ROUTER_TOOL_H
