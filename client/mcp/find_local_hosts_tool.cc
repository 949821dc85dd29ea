#include "client/mcp/find_local_hosts_tool.h"

#include "client/mcp/group_paths.h"
#include "client/mcp/mcp_utils.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QSet>

namespace
{

const QString kUnreadable = QStringLiteral("Unable to read the database.");

// |root| and every group below it, found breadth first from the parent links; the visited set
// keeps the walk finite whatever cycle a damaged table holds.
QSet<qint64> subtreeOf(qint64 root, const QHash<qint64, LocalGroupConfig>& groups)
{
    QHash<qint64, QList<qint64>> children;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        children[it->parent_id].append(it.key());

    QSet<qint64> visited{root};
    QList<qint64> queue{root};
    for (qsizetype i = 0; i < queue.size(); ++i)
    {
        for (qint64 child : children.value(queue[i]))
        {
            if (!visited.contains(child))
            {
                visited.insert(child);
                queue.append(child);
            }
        }
    }
    return visited;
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

    const QSet<qint64> subtree = filter != 0 ? subtreeOf(filter, groups) : QSet<qint64>();
    GroupPaths paths(groups);
    QJsonArray answer_hosts;
    for (const LocalHostConfig& host : hosts)
    {
        if (filter != 0 && !subtree.contains(host.group_id))
            continue;
        answer_hosts.append(
            QJsonObject{{QStringLiteral("id"), host.id},
                        {QStringLiteral("name"), host.name},
                        {QStringLiteral("address"), host.address},
                        {QStringLiteral("group"), paths.path(host.group_id)}});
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
