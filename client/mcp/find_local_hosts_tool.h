#ifndef CLIENT_MCP_FIND_LOCAL_HOSTS_TOOL_H
#define CLIENT_MCP_FIND_LOCAL_HOSTS_TOOL_H

#include "client/mcp/mcp_tool.h"

// "find_local_hosts": the hosts of the local address book whose name, address or comment holds a
// text, optionally only those in a group's subtree. Answers names, addresses and group paths;
// never a user name, password or comment. The hosts are read and the answer written away from
// the GUI thread; a list that passes the answer's budget stops there, and the answer says how
// many hosts matched, so that the agent can narrow its query.
//
// GUI thread; stateless, owned by the McpController's registry.
class FindLocalHostsTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_FIND_LOCAL_HOSTS_TOOL_H
