#ifndef CLIENT_MCP_TERMINAL_CLIENT_TOOL_H
#define CLIENT_MCP_TERMINAL_CLIENT_TOOL_H

#include "client/mcp/mcp_tool.h"

#include <QJsonValue>
#include <QKeyCombination>

#include <optional>

// "terminal_client": works in an open terminal window through McpController::TerminalWindow:
// signs in with the credentials the user chose for the host, reads the screen (optionally
// waiting for output or a prompt), takes its picture, types and presses keys. The agent never
// sees a user name or password.
//
// GUI thread; stateless, owned by the McpController's registry. A read that waits polls the
// window from a timer of the controller and looks the window up again on every tick.
class TerminalClientTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;

    // "ctrl+c", "shift+tab", "F10": one key with its modifiers, or nothing.
    static std::optional<QKeyCombination> keysArgument(const QJsonValue& value);
};

#endif  // CLIENT_MCP_TERMINAL_CLIENT_TOOL_H
