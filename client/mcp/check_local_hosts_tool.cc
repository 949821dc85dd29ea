#include "client/mcp/check_local_hosts_tool.h"

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_utils.h"
#include "client/online_checker/online_checker.h"
#include "client/storage/address_book_busy.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <memory>

namespace
{

std::optional<OnlineCheckTiming>& testTiming()
{
    static std::optional<OnlineCheckTiming> timing;
    return timing;
}

QString statusName(OnlineStatus status)
{
    switch (status)
    {
        case OnlineStatus::ONLINE:
            return QStringLiteral("online");
        case OnlineStatus::OFFLINE:
            return QStringLiteral("offline");
        case OnlineStatus::SKIPPED:
            break;
    }
    return QStringLiteral("unknown");
}

}  // namespace

QString CheckLocalHostsTool::name() const
{
    return QStringLiteral("check_local_hosts");
}

QJsonObject CheckLocalHostsTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral("Checks whether the hosts saved in the local database of Fyrel Client are "
                       "online. The status is online, offline or unknown. It is unknown when the "
                       "host has no address, or when the host is reached by a host ID and its "
                       "router is not connected or does not answer in time. The hosts of the "
                       "router are checked by check_router_hosts."),
        QJsonObject{{QStringLiteral("ids"),
                     QJsonObject{{QStringLiteral("type"), QStringLiteral("array")},
                                 {QStringLiteral("items"),
                                  QJsonObject{{QStringLiteral("type"), QStringLiteral("integer")}}},
                                 {QStringLiteral("minItems"), 1},
                                 {QStringLiteral("description"),
                                  QStringLiteral("Ids of hosts from find_local_hosts.")}}}},
        {QStringLiteral("ids")});
}

void CheckLocalHostsTool::call(const QJsonObject& arguments, Reply reply)
{
    const QJsonValue ids_value = arguments.value(QStringLiteral("ids"));
    const QJsonArray id_array = ids_value.toArray();
    QList<qint64> ids;
    for (const QJsonValue& value : id_array)
    {
        const std::optional<qint64> id = integerArgument(value);
        if (!id)
            break;
        ids.append(*id);
    }
    if (!ids_value.isArray() || id_array.isEmpty() || ids.size() != id_array.size())
    {
        reply(false, QStringLiteral("The ids must be a non-empty array of integers."));
        return;
    }

    // A restore replaces every host: the ids the agent has are about to go, and the answer would
    // name hosts the book no longer holds.
    if (AddressBookBusy::isBusy())
    {
        reply(false,
              QStringLiteral("The address book is being restored. Try again when it is done."));
        return;
    }

    // Every host goes to the checker once: each copy of an id would be another sign-in with the
    // stored credentials, so a long list of one id would hammer the host (and lock the account
    // out). The answer still walks the requested ids, copies included.
    QList<LocalHostConfig> hosts;
    QSet<qint64> read;
    LocalHostStore store(Database::instance());
    for (qint64 id : ids)
    {
        if (read.contains(id))
            continue;
        LocalHostConfig host;
        switch (store.find(id, &host))
        {
            case Database::FindResult::FOUND:
                read.insert(id);
                hosts.append(host);
                break;
            case Database::FindResult::NOT_FOUND:
                reply(false, QStringLiteral("There is no host with id %1. Use find_local_hosts "
                                            "to get the ids.")
                                 .arg(id));
                return;
            case Database::FindResult::UNREADABLE:
            case Database::FindResult::FAILED:
                reply(false, QStringLiteral("Unable to read the database."));
                return;
        }
    }

    McpController* controller = McpController::instance();
    OnlineChecker* checker =
        testTiming() ? new OnlineChecker(*testTiming(), controller) : new OnlineChecker(controller);
    auto statuses = std::make_shared<QHash<qint64, OnlineStatus>>();
    QObject::connect(checker, &OnlineChecker::sig_checkerResult, checker,
                     [statuses](qint64 host_id, OnlineStatus status)
                     { statuses->insert(host_id, status); });
    QObject::connect(
        checker, &OnlineChecker::sig_checkerFinished, checker,
        [checker, ids, statuses, reply]()
        {
            QObject::disconnect(checker, nullptr, nullptr, nullptr);
            checker->deleteLater();
            QJsonArray answer;
            for (qint64 id : ids)
            {
                const auto it = statuses->constFind(id);
                answer.append(QJsonObject{
                    {QStringLiteral("id"), id},
                    {QStringLiteral("status"),
                     statusName(it == statuses->cend() ? OnlineStatus::SKIPPED : *it)}});
            }
            reply(true, jsonText(QJsonObject{{QStringLiteral("hosts"), answer}}));
        });
    checker->start(hosts);
}

// static
void CheckLocalHostsTool::setTimingForTesting(const std::optional<OnlineCheckTiming>& timing)
{
    testTiming() = timing;
}
