#ifndef CLIENT_MCP_LIST_QUICK_SUPPORT_HOSTS_TOOL_H
#define CLIENT_MCP_LIST_QUICK_SUPPORT_HOSTS_TOOL_H

#include "client/mcp/mcp_tool.h"

// "list_quick_support_hosts": the Quick Support hosts online on the router, at most 100, each
// under the temporary ID its user sees.
//
// GUI thread; stateless, owned by the McpController's registry.
class ListQuickSupportHostsTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_LIST_QUICK_SUPPORT_HOSTS_TOOL_H
