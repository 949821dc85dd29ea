#ifndef CLIENT_MCP_LIST_LOCAL_GROUPS_TOOL_H
#define CLIENT_MCP_LIST_LOCAL_GROUPS_TOOL_H

#include "client/mcp/mcp_tool.h"

// "list_local_groups": every local group with its parent and path, so that an agent can pick a
// group for find_local_hosts. The groups are read and the answer written away from the GUI
// thread, and the answer stops at its budget, saying so.
//
// GUI thread; stateless, owned by the McpController's registry.
class ListLocalGroupsTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_LIST_LOCAL_GROUPS_TOOL_H
