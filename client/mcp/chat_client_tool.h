#ifndef CLIENT_MCP_CHAT_CLIENT_TOOL_H
#define CLIENT_MCP_CHAT_CLIENT_TOOL_H

#include "client/mcp/mcp_tool.h"

// "chat_client": reads the messages an open chat window shows, optionally waiting for an answer
// from the host's side, and sends a message as the user would type it, through
// McpController::ChatWindow.
//
// GUI thread; stateless, owned by the McpController's registry. A read that waits polls the
// window from a timer of the controller and looks the window up again on every tick.
class ChatClientTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;
};

#endif  // CLIENT_MCP_CHAT_CLIENT_TOOL_H
