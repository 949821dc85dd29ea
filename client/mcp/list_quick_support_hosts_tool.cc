#include "client/mcp/list_quick_support_hosts_tool.h"

#include "client/mcp/mcp_utils.h"
#include "client/router/router_controller.h"
#include "client/router/router_page_cut.h"
#include "client/router/router_rpc.h"
#include "client/router/router_session.h"
#include "client/router/router_temp_host.h"
#include "messages/router_constants.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

namespace
{

constexpr qint64 kMaxHosts = 100;

QString connectTime(qint64 seconds)
{
    if (seconds == 0)
        return QString();
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

}  // namespace

QString ListQuickSupportHostsTool::name() const
{
    return QStringLiteral("list_quick_support_hosts");
}

QJsonObject ListQuickSupportHostsTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral("Lists the Quick Support hosts that are online on the router saved in Fyrel "
                       "Client. Such a host is run by a person who asks for help, and its host_id "
                       "is the temporary ID that the person sees and tells. The router must be "
                       "connected. It returns at most 100 hosts, and a warning says when it has "
                       "more. The connect_time is in UTC."));
}

void ListQuickSupportHostsTool::call(const QJsonObject& /* arguments */, Reply reply)
{
    RouterSession* session = routerSession(reply);
    if (!session)
        return;
    session->listTempHosts(
        true, 0, kMaxHosts,
        RouterCallback<RouterTempHostList>{
            RouterController::instance(),
            [reply](const RouterTempHostList& result)
            {
                if (result.error_code == QLatin1String(kRouterErrorTimeout))
                {
                    reply(false, QStringLiteral("The router did not answer the list of hosts in "
                                                "time. Try again later."));
                    return;
                }
                if (result.error_code != QLatin1String(proto::router::kErrorOk))
                {
                    reply(false, QStringLiteral("Unable to list the hosts of the router: %1.")
                                     .arg(result.error_code));
                    return;
                }
                // A router that sends more than the page asked for is answered a page.
                const qsizetype listed =
                    routerPageRowCount(result.hosts.size(), kMaxHosts, "quick support hosts");
                QJsonArray hosts;
                for (const RouterTempHost& host : result.hosts.first(listed))
                {
                    hosts.append(QJsonObject{
                        {QStringLiteral("address"), host.address},
                        {QStringLiteral("computer_name"), host.computer_name},
                        {QStringLiteral("connect_time"), connectTime(host.connect_time)},
                        {QStringLiteral("host_id"), static_cast<qint64>(host.temp_id)},
                        {QStringLiteral("os_name"), host.os_name},
                        {QStringLiteral("version"), host.version}});
                }
                QJsonObject answer{{QStringLiteral("hosts"), hosts}};
                if (listed < result.total_count)
                {
                    answer.insert(QStringLiteral("warnings"),
                                  QJsonArray{QStringLiteral("The router has %1 hosts, only the "
                                                            "first %2 are listed.")
                                                 .arg(result.total_count)
                                                 .arg(listed)});
                }
                reply(true, jsonText(answer));
            },
            QDeadlineTimer(session->pendingTimeout())});
}
