#ifndef CLIENT_MCP_LIST_ROUTER_GROUPS_TOOL_H
#define CLIENT_MCP_LIST_ROUTER_GROUPS_TOOL_H

#include "client/mcp/mcp_tool.h"

// "list_router_groups": the router's workspaces with their groups and paths, gathered from one
// workspace request and one group request per workspace, a few at a time through a
// RouterGroupFetcher, any of which the session may answer from its cache before the request call
// returns. It takes in what the management tab's tree does (kMaxRouterWorkspaces,
// kMaxRouterGroups, no groups of the id 0 or that are their own parent), answers by the session's
// pending timeout with the workspaces that came and a warning for each that did not, writes a
// large answer away from the GUI thread, and stops the answer at its budget; each cut is a
// warning.
//
// GUI thread; stateless, owned by the McpController's registry.
class ListRouterGroupsTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_LIST_ROUTER_GROUPS_TOOL_H
