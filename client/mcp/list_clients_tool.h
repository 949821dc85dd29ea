#ifndef CLIENT_MCP_LIST_CLIENTS_TOOL_H
#define CLIENT_MCP_LIST_CLIENTS_TOOL_H

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_tool.h"

// "list_clients": the open session windows with their ids, kinds, hosts, places and states, as
// one JSON object.
//
// GUI thread; owned by the McpController's registry.
class ListClientsTool : public McpTool
{
public:
    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;

    // One client as the agent reads it.
    static QJsonObject clientObject(const McpController::ClientInfo& client);
};

#endif  // CLIENT_MCP_LIST_CLIENTS_TOOL_H
