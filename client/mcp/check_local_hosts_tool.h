#ifndef CLIENT_MCP_CHECK_LOCAL_HOSTS_TOOL_H
#define CLIENT_MCP_CHECK_LOCAL_HOSTS_TOOL_H

#include "client/mcp/mcp_tool.h"
#include "client/online_checker/online_check_timing.h"

#include <optional>

// "check_local_hosts": whether local hosts are online now, through a fresh OnlineChecker made for
// the call. Each host is checked once however often it is asked for; the answer lists every
// requested id in order.
//
// GUI thread; stateless, owned by the McpController's registry.
class CheckLocalHostsTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;

    // The limits of the checkers made from now on; the checker's defaults when empty.
    static void setTimingForTesting(const std::optional<OnlineCheckTiming>& timing);
};

#endif  // CLIENT_MCP_CHECK_LOCAL_HOSTS_TOOL_H
