#include "client/mcp/get_router_tool.h"

#include "client/config/router_config.h"
#include "client/mcp/mcp_utils.h"
#include "client/router/router_controller.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"

namespace
{

QString statusName(RouterStatus status)
{
    switch (status)
    {
        case RouterStatus::CONNECTING:
            return QStringLiteral("connecting");
        case RouterStatus::TWO_FACTOR:
            return QStringLiteral("two_factor");
        case RouterStatus::ONLINE:
            return QStringLiteral("online");
        case RouterStatus::UNREADABLE:
            return QStringLiteral("unreadable");
        case RouterStatus::OFFLINE:
            break;
    }
    return QStringLiteral("offline");
}

}  // namespace

QString GetRouterTool::name() const
{
    return QStringLiteral("get_router");
}

QJsonObject GetRouterTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral("Tells the router saved in Fyrel Client with the status of its connection: "
                       "online, connecting, two_factor (waits for the user to enter a two-factor "
                       "code), offline or unreadable (the record is damaged). A router turned off "
                       "by the user has enabled set to false and stays offline. The router is null "
                       "when no router is set. The hosts of the router are searched by "
                       "find_router_hosts and its groups are listed by list_router_groups while it "
                       "is online. Credentials are never returned."));
}

void GetRouterTool::call(const QJsonObject& /* arguments */, Reply reply)
{
    RouterConfig router;
    switch (RouterStore(Database::instance()).find(&router))
    {
        case Database::FindResult::FAILED:
            reply(false, QStringLiteral("Unable to read the database."));
            return;
        case Database::FindResult::NOT_FOUND:
            reply(true, jsonText(QJsonObject{{QStringLiteral("router"), QJsonValue::Null}}));
            return;
        case Database::FindResult::FOUND:
        case Database::FindResult::UNREADABLE:
            // A record that does not unseal keeps the defaults; the controller tells its state.
            break;
    }
    reply(true, jsonText(QJsonObject{{QStringLiteral("router"),
                                      QJsonObject{{QStringLiteral("address"), router.address},
                                                  {QStringLiteral("enabled"), router.enabled},
                                                  {QStringLiteral("status"),
                                                   statusName(RouterController::status())}}}}));
}
