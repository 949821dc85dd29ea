#include "client/mcp/show_client_tool.h"

#include "client/mcp/mcp_utils.h"

QString ShowClientTool::name() const
{
    return QStringLiteral("show_client");
}

QJsonObject ShowClientTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral(
            "Makes a client of Fyrel Client the current one. A tab of the main window becomes the "
            "chosen tab, as when the user clicks it, and a detached window is activated. It works "
            "with every session_type."),
        clientIdProperties(), {QStringLiteral("client_id")});
}

// static
QJsonObject ShowClientTool::clientIdProperties()
{
    return QJsonObject{{QStringLiteral("client_id"),
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("integer")},
                                    {QStringLiteral("description"),
                                     QStringLiteral("Id of a client from list_clients.")}}}};
}

// static
std::optional<McpController::ClientInfo> ShowClientTool::findClient(const QJsonObject& arguments,
                                                                    const Reply& reply)
{
    const std::optional<qint64> id =
        integerArgument(arguments, QStringLiteral("client_id"), {},
                        QStringLiteral("The client_id must be an integer."), reply);
    if (!id)
        return std::nullopt;
    for (const McpController::ClientInfo& client : McpController::instance()->clients())
    {
        if (client.client_id != *id)
            continue;
        if (const QString error = sessionTypeError(client.session_type); !error.isEmpty())
        {
            reply(false, error);
            return std::nullopt;
        }
        return client;
    }
    reply(false,
          QStringLiteral("There is no client %1. Use list_clients to get the ids.").arg(*id));
    return std::nullopt;
}

void ShowClientTool::call(const QJsonObject& arguments, Reply reply)
{
    const std::optional<McpController::ClientInfo> client = findClient(arguments, reply);
    if (!client)
        return;
    if (McpController::instance()->showClient(client->client_id))
        reply(true, QStringLiteral("The client %1 is shown.").arg(client->client_id));
    else
        reply(false, QStringLiteral("The client %1 can not be shown now.").arg(client->client_id));
}
