#include "client/mcp/check_router_hosts_tool.h"

#include "client/mcp/mcp_utils.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "messages/router_client.pb.h"
#include "messages/router_constants.h"

#include <QDeadlineTimer>
#include <QJsonArray>

#include <memory>
#include <vector>

namespace
{

// One call's answers, a slot per requested host ID, shared by its reply handlers.
struct Check
{
    std::vector<QJsonObject> results;
    qint64 remaining = 0;
};

QJsonObject entry(quint64 host_id, const std::string& error_code)
{
    QJsonObject object{{QStringLiteral("host_id"), static_cast<qint64>(host_id)}};
    if (error_code == proto::router::kErrorOk)
    {
        object.insert(QStringLiteral("status"), QStringLiteral("online"));
    }
    else if (error_code == "host_offline")
    {
        object.insert(QStringLiteral("status"), QStringLiteral("offline"));
    }
    else if (error_code == "not_found")
    {
        object.insert(QStringLiteral("status"), QStringLiteral("not_found"));
    }
    else
    {
        object.insert(QStringLiteral("status"), QStringLiteral("unknown"));
        object.insert(QStringLiteral("error"), QString::fromStdString(error_code));
    }
    return object;
}

}  // namespace

QString CheckRouterHostsTool::name() const
{
    return QStringLiteral("check_router_hosts");
}

QJsonObject CheckRouterHostsTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral("Asks the router saved in Fyrel Client whether its hosts are online right "
                       "now. The status is online, offline, not_found when the router has no such "
                       "host, or unknown with the error of the router. The router must be "
                       "connected. The local hosts are checked by check_local_hosts."),
        QJsonObject{{QStringLiteral("host_ids"),
                     QJsonObject{{QStringLiteral("type"), QStringLiteral("array")},
                                 {QStringLiteral("items"),
                                  QJsonObject{{QStringLiteral("type"), QStringLiteral("integer")},
                                              {QStringLiteral("minimum"), 1}}},
                                 {QStringLiteral("minItems"), 1},
                                 {QStringLiteral("description"),
                                  QStringLiteral("Host IDs from find_router_hosts.")}}}},
        {QStringLiteral("host_ids")});
}

void CheckRouterHostsTool::call(const QJsonObject& arguments, Reply reply)
{
    const QJsonValue value = arguments.value(QStringLiteral("host_ids"));
    const QJsonArray array = value.toArray();
    std::vector<quint64> host_ids;
    for (const QJsonValue& element : array)
    {
        const std::optional<qint64> id = integerArgument(element);
        if (!id || *id < 1)
            break;
        host_ids.push_back(static_cast<quint64>(*id));
    }
    if (!value.isArray() || array.isEmpty() || host_ids.size() != static_cast<size_t>(array.size()))
    {
        reply(false,
              QStringLiteral("The host_ids must be a non-empty array of positive integers."));
        return;
    }
    RouterSession* session = routerSession(reply);
    if (!session)
        return;

    auto check = std::make_shared<Check>();
    check->results.resize(host_ids.size());
    check->remaining = static_cast<qint64>(host_ids.size());
    RouterController* owner = RouterController::instance();
    // One deadline for the call: a host the router does not answer for in time is "unknown"
    // with the error "timeout".
    const QDeadlineTimer deadline(session->pendingTimeout());
    for (size_t i = 0; i < host_ids.size(); ++i)
    {
        const quint64 host_id = host_ids[i];
        session->checkHostStatus(
            host_id,
            RouterCallback<proto::router::HostStatus>{
                owner,
                [check, reply, i, host_id](const proto::router::HostStatus& status)
                {
                    check->results[i] = entry(host_id, status.error_code());
                    if (--check->remaining != 0)
                        return;
                    QJsonArray hosts;
                    for (const QJsonObject& result : check->results) hosts.append(result);
                    reply(true, jsonText(QJsonObject{{QStringLiteral("hosts"), hosts}}));
                },
                deadline});
    }
}
