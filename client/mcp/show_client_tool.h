#ifndef CLIENT_MCP_SHOW_CLIENT_TOOL_H
#define CLIENT_MCP_SHOW_CLIENT_TOOL_H

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_tool.h"

#include <optional>

// "show_client": makes a session window the current one, as a click on its tab does, or
// restores and activates a detached one.
//
// GUI thread; owned by the McpController's registry.
class ShowClientTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;

    // The "client_id" schema that show_client and close_client share.
    static QJsonObject clientIdProperties();
    // The client that "client_id" names, after the checks both tools make first; answers the
    // refusal through |reply| and gives nothing when one fails.
    static std::optional<McpController::ClientInfo> findClient(const QJsonObject& arguments,
                                                               const Reply& reply);
};

#endif  // CLIENT_MCP_SHOW_CLIENT_TOOL_H
