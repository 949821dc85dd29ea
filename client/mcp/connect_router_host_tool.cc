#include "client/mcp/connect_router_host_tool.h"

#include "base/peer/host_id.h"
#include "client/config/host_config.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_utils.h"
#include "client/router/router_controller.h"
#include "client/router/router_page_cut.h"
#include "client/router/router_rpc.h"
#include "client/router/router_session.h"
#include "messages/router_constants.h"

#include <functional>
#include <memory>

namespace
{

// How a lookup ended: found with the host's name, not found, or failed with |error|.
struct Lookup
{
    bool found = false;
    QString name;
    QString error;
};

using LookupDone = std::function<void(const Lookup&)>;

// The text of a failed page; |failure| words any other code than the time-out.
QString pageError(const QString& error_code, const char* failure)
{
    if (error_code == QLatin1String(kRouterErrorTimeout))
        return QStringLiteral("The router did not answer in time. Try again later.");
    return QString::fromLatin1(failure).arg(error_code);
}

// One page of a lookup; asks for the next page itself while the wanted host is not among the
// matches and the router says there are more. Every page keeps the call's |deadline|.
void lookUpRouterHost(quint64 host_id, qint64 offset, const QDeadlineTimer& deadline,
                      LookupDone done)
{
    RouterSession* session = RouterController::session();
    if (!session)
    {
        done(Lookup{false, QString(), QStringLiteral("The router is not connected.")});
        return;
    }
    // The router also matches hosts whose name or comment merely contains the digits.
    session->searchHosts(
        QString::number(host_id), offset, ConnectRouterHostTool::kPageSize,
        RouterCallback<RouterHostList>{
            RouterController::instance(),
            [host_id, offset, deadline, done](const RouterHostList& list)
            {
                if (list.error_code != QLatin1String(proto::router::kErrorOk))
                {
                    done(Lookup{false, QString(),
                                pageError(list.error_code, "The router failed to search: %1.")});
                    return;
                }
                // A router that sends more than the page asked for is read a page at a time,
                // and the next page starts after the rows read.
                const qsizetype read = routerPageRowCount(
                    list.hosts.size(), ConnectRouterHostTool::kPageSize, "router search matches");
                for (const RouterHost& host : list.hosts.first(read))
                {
                    if (host.host_id == host_id)
                    {
                        done(Lookup{
                            true,
                            host.display_name.isEmpty() ? host.computer_name : host.display_name,
                            QString()});
                        return;
                    }
                }
                const qint64 next = offset + read;
                if (read > 0 && next < list.total_count)
                    lookUpRouterHost(host_id, next, deadline, done);
                else
                    done(Lookup{});
            },
            deadline});
}

void lookUpQuickSupportHost(quint64 temp_id, qint64 offset, const QDeadlineTimer& deadline,
                            LookupDone done)
{
    RouterSession* session = RouterController::session();
    if (!session)
    {
        done(Lookup{false, QString(), QStringLiteral("The router is not connected.")});
        return;
    }
    session->listTempHosts(
        true, offset, ConnectRouterHostTool::kPageSize,
        RouterCallback<RouterTempHostList>{
            RouterController::instance(),
            [temp_id, offset, deadline, done](const RouterTempHostList& list)
            {
                if (list.error_code != QLatin1String(proto::router::kErrorOk))
                {
                    done(Lookup{false, QString(),
                                pageError(list.error_code, "The router failed to list: %1.")});
                    return;
                }
                // A router that sends more than the page asked for is read a page at a time,
                // and the next page starts after the rows read.
                const qsizetype read = routerPageRowCount(
                    list.hosts.size(), ConnectRouterHostTool::kPageSize, "quick support hosts");
                for (const RouterTempHost& host : list.hosts.first(read))
                {
                    if (host.temp_id == temp_id)
                    {
                        done(Lookup{true, host.computer_name, QString()});
                        return;
                    }
                }
                const qint64 next = offset + read;
                if (read > 0 && next < list.total_count)
                    lookUpQuickSupportHost(temp_id, next, deadline, done);
                else
                    done(Lookup{});
            },
            deadline});
}

}  // namespace

QString ConnectRouterHostTool::name() const
{
    return QStringLiteral("connect_router_host");
}

QJsonObject ConnectRouterHostTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral(
            "Opens a session to a host of the router saved in Fyrel Client, the same way as the "
            "user does it from the address book. The router must be connected. The session "
            "window opens on the screen of the user, who sees the authorization, its errors and "
            "the session itself. The reply gives the client_id of the window or says that the "
            "user is asked for the credentials, and list_clients shows the state of the client "
            "later. The credentials stay in Fyrel Client. A Quick Support host accepts only "
            "desktop and file_transfer, and the user enters the one-time password that the "
            "person on the other side tells. The local hosts are connected by "
            "connect_local_host."),
        QJsonObject{
            {QStringLiteral("host_id"),
             QJsonObject{
                 {QStringLiteral("type"), QStringLiteral("integer")},
                 {QStringLiteral("minimum"), 1},
                 {QStringLiteral("description"),
                  QStringLiteral("Host ID from find_router_hosts or list_quick_support_hosts.")}}},
            {QStringLiteral("session_type"), sessionTypeSchema()}},
        {QStringLiteral("host_id"), QStringLiteral("session_type")});
}

void ConnectRouterHostTool::call(const QJsonObject& arguments, Reply reply)
{
    const std::optional<qint64> id =
        integerArgument(arguments, QStringLiteral("host_id"), {.minimum = 1},
                        QStringLiteral("The host_id must be a positive integer."), reply);
    if (!id)
        return;
    const QString type_name = arguments.value(QStringLiteral("session_type")).toString();
    const std::optional<proto::peer::SessionType> type = sessionTypeToOpen(arguments, reply);
    if (!type)
        return;
    const quint64 host_id = static_cast<quint64>(*id);
    const bool quick_support = isTempHostId(host_id);
    if (quick_support && *type != proto::peer::SESSION_TYPE_DESKTOP &&
        *type != proto::peer::SESSION_TYPE_FILE_TRANSFER)
    {
        reply(false, QStringLiteral("A Quick Support host accepts only desktop and file_transfer "
                                    "sessions."));
        return;
    }
    RouterSession* session = routerSession(reply);
    if (!session)
        return;
    // One deadline for every page of the lookup.
    const QDeadlineTimer deadline(session->pendingTimeout());

    LookupDone done = [reply, host_id, quick_support, type = *type, type_name](const Lookup& lookup)
    {
        if (!lookup.error.isEmpty())
        {
            reply(false,
                  QStringLiteral("Unable to find the host on the router. %1").arg(lookup.error));
            return;
        }
        if (!lookup.found)
        {
            reply(false, QStringLiteral("The router has no %1 with ID %2. Use %3 to get the IDs.")
                             .arg(quick_support ? QStringLiteral("Quick Support host")
                                                : QStringLiteral("host"),
                                  QString::number(host_id),
                                  quick_support ? QStringLiteral("list_quick_support_hosts")
                                                : QStringLiteral("find_router_hosts")));
            return;
        }
        HostConfig target = HostConfig::forRouterHost(host_id, lookup.name);
        target.portable = quick_support;
        McpController::instance()->connectRouterHost(target, type);
        replyAfterConnect(type_name, lookup.name, reply);
    };
    if (quick_support)
        lookUpQuickSupportHost(host_id, 0, deadline, std::move(done));
    else
        lookUpRouterHost(host_id, 0, deadline, std::move(done));
}
