#include "client/mcp/find_local_hosts_tool.h"

#include "client/mcp/group_paths.h"
#include "client/mcp/mcp_utils.h"
#include "base/sql/sql_database.h"
#include "base/sql/sql_transaction.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <vector>

namespace
{

const QString kUnreadable = QStringLiteral("Unable to read the database.");
// Kept from the budget for what follows the list: the count and the warnings.
constexpr qsizetype kClosingBytes = 1024;
// Hosts looked at per read of the store: a cancel is seen between two pages.
constexpr int kSearchPage = 4096;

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

// One host that matched, as much of it as the answer uses.
struct Match
{
    QByteArray key;  // Its case-folded name: the order of the list.
    qint64 id = 0;
    qint64 group_id = 0;
    QString name;
    QString address;
};

// The search, the filter and the answer, on a thread of its own: the hosts are read one at a
// time and only what the answer uses is kept, in the order the store's search gives (the
// case-folded names, equal names in the table's order). The answer holds what fits in |budget|
// and says how many matched when that is not all of them.
McpTool::Answer findHosts(const QString& text, qint64 filter, qsizetype budget,
                          const std::atomic<bool>& cancelled)
{
    Database& database = Database::instance();
    QList<LocalGroupConfig> group_list;
    if (!LocalGroupStore(database).all(&group_list))
        return {false, kUnreadable};
    QHash<qint64, LocalGroupConfig> groups;
    for (const LocalGroupConfig& group : group_list) groups.insert(group.id, group);
    group_list.clear();
    const QSet<qint64> subtree = filter != 0 ? subtreeOf(filter, groups) : QSet<qint64>();

    // A host matches by its name, its address or its comment; a damaged one has no address to
    // match by, and warns only when it matched. The store's search compares in place and opens
    // a host whole only when it matched, a page of hosts at a time.
    std::vector<Match> matches;
    bool damaged = false;
    LocalHostStore store(database);
    // The pages are read from one snapshot of the book, as one pass would be; writers of other
    // threads do not wait for it.
    SqlTransaction snapshot(database.db());
    if (!snapshot.begin())
        return {false, kUnreadable};
    Database::ReadResult read = Database::ReadResult::OK;
    qint64 after_id = 0;
    bool done = false;
    QList<LocalHostConfig> page;
    while (!done)
    {
        if (cancelled)
            return {};
        page.clear();
        read = store.searchPage(text, &after_id, kSearchPage, &page, &done);
        if (read == Database::ReadResult::FAILED)
            break;
        for (const LocalHostConfig& host : page)
        {
            // Only a damaged match has no address; the page says whether there was one.
            if (filter == 0 || subtree.contains(host.group_id))
            {
                matches.push_back({SqlDatabase::caseFoldKey(host.name), host.id, host.group_id,
                                   host.name, host.address});
            }
        }
        if (read == Database::ReadResult::INCOMPLETE)
            damaged = true;
    }
    snapshot.commit();
    if (read == Database::ReadResult::FAILED)
        return {false, kUnreadable};
    if (filter != 0 && !groups.contains(filter))
    {
        return {false, QStringLiteral("There is no group with id %1. Use list_local_groups to get "
                                      "the ids.")
                           .arg(filter)};
    }
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match& a, const Match& b) { return a.key < b.key; });

    GroupPaths paths(groups);
    qsizetype left = budget - kClosingBytes;
    JsonListText list(&left);
    for (const Match& match : matches)
    {
        if (cancelled)
            return {};
        if (!list.append(QJsonObject{{QStringLiteral("id"), match.id},
                                     {QStringLiteral("name"), match.name},
                                     {QStringLiteral("address"), match.address},
                                     {QStringLiteral("group"), paths.path(match.group_id)}}))
        {
            break;
        }
    }

    QStringList warnings;
    if (damaged)
    {
        warnings.append(
            QStringLiteral("Some records of the database are damaged, their data may "
                           "be missing."));
    }
    const bool cut = list.count() < qsizetype(matches.size());
    if (cut)
    {
        warnings.append(QStringLiteral("Only the first %1 of the %2 matching hosts are listed: "
                                       "an answer holds at most %3 bytes. Narrow the query or "
                                       "give a group_id to list the others.")
                            .arg(list.count())
                            .arg(matches.size())
                            .arg(budget));
    }
    QList<std::pair<const char*, QByteArray>> members{{"hosts", list.text()}};
    if (cut)
        members.append({"matched", jsonValueText(qint64(matches.size()))});
    if (!warnings.isEmpty())
        members.append({"warning", jsonValueText(warnings.join(QLatin1Char(' ')))});
    return {true, jsonObjectText(members)};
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

    const qsizetype budget = answerBudget();
    answerInBackground([text = query.toString(), filter, budget](const std::atomic<bool>& cancelled)
                       { return findHosts(text, filter, budget, cancelled); },
                       std::move(reply));
}
