#ifndef CLIENT_MCP_CLOSE_CLIENT_TOOL_H
#define CLIENT_MCP_CLOSE_CLIENT_TOOL_H

#include "client/mcp/mcp_tool.h"

// "close_client": closes a session window as its Close button does, unless it waits for the
// user in a dialog or is transferring or removing files.
//
// GUI thread; owned by the McpController's registry.
class CloseClientTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_CLOSE_CLIENT_TOOL_H
