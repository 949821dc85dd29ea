#include "client/mcp/list_local_groups_tool.h"

#include "client/mcp/group_paths.h"
#include "client/mcp/mcp_utils.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"

#include <QHash>
#include <QJsonArray>

QString ListLocalGroupsTool::name() const
{
    return QStringLiteral("list_local_groups");
}

QJsonObject ListLocalGroupsTool::definition() const
{
    return makeDefinition(
        name(), QStringLiteral("Lists the groups of hosts saved in the local database of Fyrel "
                               "Client. The groups of the router are listed by list_router_groups. "
                               "A group with parent_id 0 is at the top level, and the path holds "
                               "the names of the group and its parents. The id can be passed to "
                               "find_local_hosts to list the hosts of the group."));
}

void ListLocalGroupsTool::call(const QJsonObject& /* arguments */, Reply reply)
{
    QList<LocalGroupConfig> group_list;
    if (!LocalGroupStore(Database::instance()).all(&group_list))
    {
        reply(false, QStringLiteral("Unable to read the database."));
        return;
    }
    QHash<qint64, LocalGroupConfig> groups;
    for (const LocalGroupConfig& group : group_list) groups.insert(group.id, group);
    GroupPaths paths(groups);

    QJsonArray answer_groups;
    for (const LocalGroupConfig& group : group_list)
    {
        answer_groups.append(
            QJsonObject{{QStringLiteral("id"), group.id},
                        {QStringLiteral("name"), group.name},
                        {QStringLiteral("parent_id"), group.parent_id},
                        {QStringLiteral("path"), paths.path(group.id)}});
    }
    reply(true, jsonText(QJsonObject{{QStringLiteral("groups"), answer_groups}}));
}
