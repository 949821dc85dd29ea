#ifndef CLIENT_MCP_CONNECT_ROUTER_HOST_TOOL_H
#define CLIENT_MCP_CONNECT_ROUTER_HOST_TOOL_H

#include "client/mcp/mcp_tool.h"

// "connect_router_host": opens a session to a host of the router's directory or to a Quick
// Support host. The host is first looked up on the router, page by page, for its name; then the
// session is opened as the address book does and the answer follows one event-loop pass later.
//
// GUI thread; owned by the McpController's registry. A lookup in progress lives in router
// callbacks owned by the router controller, so it ends unanswered when that goes away.
class ConnectRouterHostTool : public McpTool
{
public:
    // Hosts asked for with each request of the lookup.
    static constexpr qint64 kPageSize = 100;

    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_CONNECT_ROUTER_HOST_TOOL_H
