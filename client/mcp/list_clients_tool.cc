#include "client/mcp/list_clients_tool.h"

#include "base/peer/host_id.h"
#include "client/mcp/mcp_utils.h"

#include <QJsonArray>

namespace
{

QString stateName(McpController::ClientState state)
{
    switch (state)
    {
        case McpController::ClientState::CONNECTING:
            break;
        case McpController::ClientState::CONNECTED:
            return QStringLiteral("connected");
        case McpController::ClientState::DISCONNECTED:
            return QStringLiteral("disconnected");
        case McpController::ClientState::AUTHORIZATION:
            return QStringLiteral("authorization");
        case McpController::ClientState::DIALOG:
            return QStringLiteral("dialog");
    }
    // Also a value outside the enumeration.
    return QStringLiteral("connecting");
}

}  // namespace

QString ListClientsTool::name() const
{
    return QStringLiteral("list_clients");
}

QJsonObject ListClientsTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral(
            "Lists the client windows of Fyrel Client that are connected to hosts, with their "
            "client_id, session_type, the host and whether the window is detached or is a tab of "
            "the main window. current is true for the chosen tab of the main window and for every "
            "detached window. The client_id stays the same while the window is open. A host of "
            "the local database has the id from find_local_hosts, a host of the router has the "
            "host_id, and quick_support says whether it is a Quick Support host. A host entered "
            "by its address in the quick connection has only the address. The state is "
            "connecting while the client connects, authorization while it asks the user for the "
            "credentials of the host, dialog while it shows another dialog to the user, "
            "disconnected when the connection has ended or the client waits to connect again, "
            "and connected. The message is the text that the user sees in the window, in the "
            "language of Fyrel Client. Tell the user what to do when the client waits for the "
            "user."));
}

// static
QJsonObject ListClientsTool::clientObject(const McpController::ClientInfo& client)
{
    QJsonObject object{
        {QStringLiteral("client_id"), client.client_id},
        {QStringLiteral("session_type"), sessionTypeName(client.session_type)},
        {QStringLiteral("name"), client.display_name.isEmpty() ? client.host : client.display_name},
        {QStringLiteral("detached"), client.detached},
        {QStringLiteral("current"), client.current},
        {QStringLiteral("state"), stateName(client.state)}};
    if (client.local_host_id != 0)
        object.insert(QStringLiteral("id"), client.local_host_id);
    if (isHostId(client.host))
    {
        object.insert(QStringLiteral("host_id"), static_cast<qint64>(stringToHostId(client.host)));
        object.insert(QStringLiteral("quick_support"), client.quick_support);
    }
    else if (client.local_host_id == 0)
    {
        object.insert(QStringLiteral("address"), client.host);
    }
    if (!client.message.isEmpty())
        object.insert(QStringLiteral("message"), client.message);
    return object;
}

void ListClientsTool::call(const QJsonObject& /* arguments */, Reply reply)
{
    QJsonArray clients;
    for (const McpController::ClientInfo& client : McpController::instance()->clients())
        clients.append(clientObject(client));
    reply(true, jsonText(QJsonObject{{QStringLiteral("clients"), clients}}));
}
