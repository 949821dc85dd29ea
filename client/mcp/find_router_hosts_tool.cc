#include "client/mcp/find_router_hosts_tool.h"

#include "client/mcp/mcp_utils.h"
#include "client/router/router_controller.h"
#include "client/router/router_host.h"
#include "client/router/router_page_cut.h"
#include "client/router/router_rpc.h"
#include "client/router/router_session.h"
#include "messages/router_constants.h"

#include <QJsonArray>

namespace
{

constexpr qint64 kMaxHosts = 100;

}  // namespace

QString FindRouterHostsTool::name() const
{
    return QStringLiteral("find_router_hosts");
}

QJsonObject FindRouterHostsTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral(
            "Searches the hosts of the router saved in Fyrel Client, whose name, comment "
            "or host ID contains the query. The router must be connected. It returns at "
            "most 100 matches, and a warning says when it has more. The host_id is the "
            "ID that the host is connected by. The local hosts are found by "
            "find_local_hosts. Passwords, user names and comments are never returned."),
        QJsonObject{
            {QStringLiteral("query"),
             QJsonObject{
                 {QStringLiteral("type"), QStringLiteral("string")},
                 {QStringLiteral("description"),
                  QStringLiteral("Text to look for in the name, the comment or the host ID.")}}}},
        {QStringLiteral("query")});
}

void FindRouterHostsTool::call(const QJsonObject& arguments, Reply reply)
{
    const QJsonValue query = arguments.value(QStringLiteral("query"));
    if (!query.isString() || query.toString().trimmed().isEmpty())
    {
        reply(false, QStringLiteral("The query must be a non-empty string."));
        return;
    }
    RouterSession* session = routerSession(reply);
    if (!session)
        return;
    session->searchHosts(
        query.toString(), 0, kMaxHosts,
        RouterCallback<RouterHostList>{
            RouterController::instance(),
            [reply](const RouterHostList& result)
            {
                if (result.error_code == QLatin1String(kRouterErrorTimeout))
                {
                    reply(false, QStringLiteral("The router did not answer the search in time. "
                                                "Try again later."));
                    return;
                }
                if (result.error_code != QLatin1String(proto::router::kErrorOk))
                {
                    reply(false, QStringLiteral("Unable to search the hosts of the router: %1.")
                                     .arg(result.error_code));
                    return;
                }
                // A router that sends more than the page asked for is answered a page.
                const qsizetype listed =
                    routerPageRowCount(result.hosts.size(), kMaxHosts, "router search matches");
                QJsonArray hosts;
                for (const RouterHost& host : result.hosts.first(listed))
                {
                    hosts.append(
                        QJsonObject{{QStringLiteral("address"), host.address},
                                    {QStringLiteral("computer_name"), host.computer_name},
                                    {QStringLiteral("host_id"), static_cast<qint64>(host.host_id)},
                                    {QStringLiteral("name"), host.display_name},
                                    {QStringLiteral("online"), host.online},
                                    {QStringLiteral("os_name"), host.os_name},
                                    {QStringLiteral("version"), host.version}});
                }
                QJsonObject answer{{QStringLiteral("hosts"), hosts}};
                if (listed < result.total_count)
                {
                    answer.insert(QStringLiteral("warnings"),
                                  QJsonArray{QStringLiteral("The router has %1 matches, only the "
                                                            "first %2 are listed. Refine the "
                                                            "query.")
                                                 .arg(result.total_count)
                                                 .arg(listed)});
                }
                reply(true, jsonText(answer));
            },
            QDeadlineTimer(session->pendingTimeout())});
}
