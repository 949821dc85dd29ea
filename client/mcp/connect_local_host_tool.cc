#include "client/mcp/connect_local_host_tool.h"

#include "client/config/local_host_config.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_utils.h"
#include "client/storage/address_book_busy.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"

QString ConnectLocalHostTool::name() const
{
    return QStringLiteral("connect_local_host");
}

QJsonObject ConnectLocalHostTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral(
            "Opens a session to a host saved in the local database of Fyrel Client, the same way "
            "as the user does it from the address book. The session window opens on the screen "
            "of the user, who sees the authorization, its errors and the session itself. The "
            "reply gives the client_id of the window or says that the user is asked for the "
            "credentials, and list_clients shows the state of the client later. The credentials "
            "stay in Fyrel Client. The hosts of the router are connected by connect_router_host."),
        QJsonObject{{QStringLiteral("id"),
                     QJsonObject{{QStringLiteral("type"), QStringLiteral("integer")},
                                 {QStringLiteral("description"),
                                  QStringLiteral("Id of a host from find_local_hosts.")}}},
                    {QStringLiteral("session_type"), sessionTypeSchema()}},
        {QStringLiteral("id"), QStringLiteral("session_type")});
}

void ConnectLocalHostTool::call(const QJsonObject& arguments, Reply reply)
{
    const std::optional<qint64> id = integerArgument(
        arguments, QStringLiteral("id"), {}, QStringLiteral("The id must be an integer."), reply);
    if (!id)
        return;
    const std::optional<proto::peer::SessionType> type = sessionTypeToOpen(arguments, reply);
    if (!type)
        return;

    // A restore replaces every host and holds the book's write lock while it does: the id is about
    // to go, and the session's opening would wait for the lock (the window frozen, then a box).
    if (AddressBookBusy::isBusy())
    {
        reply(false,
              QStringLiteral("The address book is being restored. Try again when it is done."));
        return;
    }

    LocalHostConfig host;
    switch (LocalHostStore(Database::instance()).find(*id, &host))
    {
        case Database::FindResult::FOUND:
            break;
        case Database::FindResult::NOT_FOUND:
            reply(false, QStringLiteral("There is no host with id %1. Use find_local_hosts to get "
                                        "the ids.")
                             .arg(*id));
            return;
        case Database::FindResult::UNREADABLE:
        case Database::FindResult::FAILED:
            reply(false, QStringLiteral("Unable to read the database."));
            return;
    }

    McpController::instance()->connectLocalHost(*id, *type);
    replyAfterConnect(arguments.value(QStringLiteral("session_type")).toString(), host.name,
                      std::move(reply));
}
