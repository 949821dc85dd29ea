#include "client/mcp/list_local_groups_tool.h"

#include "client/mcp/group_paths.h"
#include "client/mcp/mcp_utils.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"

#include <QHash>
#include <QJsonArray>

#include <atomic>

namespace
{

// Kept from the budget for the warning that follows the list.
constexpr qsizetype kClosingBytes = 1024;

// The groups in the store's order, each with its path, as many as fit in |budget|; on a thread
// of its own.
McpTool::Answer listGroups(qsizetype budget, const std::atomic<bool>& cancelled)
{
    QList<LocalGroupConfig> group_list;
    if (!LocalGroupStore(Database::instance()).all(&group_list))
        return {false, QStringLiteral("Unable to read the database.")};
    QHash<qint64, LocalGroupConfig> groups;
    for (const LocalGroupConfig& group : group_list) groups.insert(group.id, group);
    GroupPaths paths(groups);

    qsizetype left = budget - kClosingBytes;
    JsonListText list(&left);
    for (const LocalGroupConfig& group : group_list)
    {
        if (cancelled)
            return {};
        if (!list.append(QJsonObject{{QStringLiteral("id"), group.id},
                                     {QStringLiteral("name"), group.name},
                                     {QStringLiteral("parent_id"), group.parent_id},
                                     {QStringLiteral("path"), paths.path(group.id)}}))
        {
            break;
        }
    }
    QList<std::pair<const char*, QByteArray>> members{{"groups", list.text()}};
    if (list.count() < group_list.size())
    {
        members.append(
            {"warning",
             jsonValueText(QStringLiteral("Only the first %1 of the %2 groups are listed: an "
                                          "answer holds at most %3 bytes.")
                               .arg(list.count())
                               .arg(group_list.size())
                               .arg(budget))});
    }
    return {true, jsonObjectText(members)};
}

}  // namespace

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
    answerInBackground([budget = answerBudget()](const std::atomic<bool>& cancelled)
                       { return listGroups(budget, cancelled); },
                       std::move(reply));
}
