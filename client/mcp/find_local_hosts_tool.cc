#include "client/mcp/find_local_hosts_tool.h"

#include "client/mcp/mcp_utils.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"

#include <QHash>
#include <QJsonArray>

namespace
{

const QString kUnreadable = QStringLiteral("Unable to read the database.");

// Whether a host in group |group_id| lies in the subtree of |root|. The walk stops after as many
// steps as there are groups, so a cycle of parents in a damaged table ends.
bool inSubtree(qint64 group_id, qint64 root, const QHash<qint64, LocalGroupConfig>& groups)
{
    if (group_id == 0)
        return false;
    if (group_id == root)
        return true;
    qint64 id = group_id;
    for (qint64 steps = 0;;)
    {
        const auto it = groups.constFind(id);
        if (it == groups.cend())
            return false;
        ++steps;
        id = it->parent_id;
        if (id == 0 || steps > groups.size())
            return false;
        if (id == root)
            return true;
    }
}

}  // namespace

QString FindLocalHostsTool::name() const
{
    return QStringLiteral("find_local_hosts");
}

QJsonObject FindLocalHostsTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral("Lists the hosts saved in the local database of Fyrel Client, or only those "
                       "whose name, address or comment contains the query, ignoring case, and "
                       "that are in the given group. The hosts of the router are found by "
                       "find_router_hosts. Passwords, user names and comments are never returned."),
        QJsonObject{
            {QStringLiteral("query"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("string")},
                         {QStringLiteral("description"),
                          QStringLiteral("Text to look for in the name, address or comment of a "
                                         "host. Without it all hosts are listed.")}}},
            {QStringLiteral("group_id"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("integer")},
                         {QStringLiteral("description"),
                          QStringLiteral("Id of a group from list_local_groups. Only the hosts of "
                                         "this group and of its subgroups are listed.")}}}});
}

void FindLocalHostsTool::call(const QJsonObject& arguments, Reply reply)
{
    const QJsonValue query = arguments.value(QStringLiteral("query"));
    if (!query.isUndefined() && !query.isString())
    {
        reply(false, QStringLiteral("The query must be a string."));
        return;
    }
    const std::optional<qint64> group_id =
        integerArgument(arguments, QStringLiteral("group_id"), {.fallback = 0},
                        QStringLiteral("The group_id must be an integer."), reply);
    if (!group_id)
        return;
    const qint64 filter = *group_id;

    QList<LocalHostConfig> hosts;
    const Database::ReadResult read =
        LocalHostStore(Database::instance()).search(query.toString(), &hosts);
    if (read == Database::ReadResult::FAILED)
    {
        reply(false, kUnreadable);
        return;
    }
    QList<LocalGroupConfig> group_list;
    if (!LocalGroupStore(Database::instance()).all(&group_list))
    {
        reply(false, kUnreadable);
        return;
    }
    QHash<qint64, LocalGroupConfig> groups;
    for (const LocalGroupConfig& group : group_list) groups.insert(group.id, group);
    if (filter != 0 && !groups.contains(filter))
    {
        reply(false, QStringLiteral("There is no group with id %1. Use list_local_groups to get "
                                    "the ids.")
                         .arg(filter));
        return;
    }

    QJsonArray answer_hosts;
    for (const LocalHostConfig& host : hosts)
    {
        if (filter != 0 && !inSubtree(host.group_id, filter, groups))
            continue;
        answer_hosts.append(
            QJsonObject{{QStringLiteral("id"), host.id},
                        {QStringLiteral("name"), host.name},
                        {QStringLiteral("address"), host.address},
                        {QStringLiteral("group"), localGroupPath(host.group_id, groups)}});
    }
    QJsonObject answer{{QStringLiteral("hosts"), answer_hosts}};
    if (read == Database::ReadResult::INCOMPLETE)
    {
        answer.insert(QStringLiteral("warning"),
                      QStringLiteral("Some records of the database are damaged, their data may "
                                     "be missing."));
    }
    reply(true, jsonText(answer));
}
