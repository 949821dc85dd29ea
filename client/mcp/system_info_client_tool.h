#ifndef CLIENT_MCP_SYSTEM_INFO_CLIENT_TOOL_H
#define CLIENT_MCP_SYSTEM_INFO_CLIENT_TOOL_H

#include "client/mcp/mcp_tool.h"

// "system_info_client": lists the pages of an open system-information window, reads the tables
// of one page in parts (showing it in the window, so the user sees what is read) and asks the
// host for fresh data of every page, through McpController::SystemInfoWindow. A read answers
// within the tools' byte budget and says what it leaves out: the page's own notices of what it
// cut from the host's reply, the rows past the budget, and cells cut to a text's bound.
//
// GUI thread; stateless, owned by the McpController's registry. A read or refresh that waits
// polls the window from a timer of the controller and looks the window up again on every tick.
// The report of a long page is built on the GUI thread (it reads the page's widgets) and written
// out on a thread of the controller's.
class SystemInfoClientTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_SYSTEM_INFO_CLIENT_TOOL_H
