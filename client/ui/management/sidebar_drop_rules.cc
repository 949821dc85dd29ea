/*
 * Turns tree rows and host lists into drop decisions and warning texts, reading the rows but never
 * changing them. A target row is classified by dynamic_cast and either judged directly or turned
 * into a Place; hostsToMove then filters router hosts against that Place, as localHostsToMove does
 * with a group id. Batch gathers the replies of a router move, and routerHostMoveMessage reads its
 * counts. The local messages are built from plain counts instead.
 */
#include "client/ui/management/sidebar_drop_rules.h"

#include "client/ui/management/sidebar_item.h"
#include "client/ui/management/sidebar_router_group.h"
#include "client/ui/management/sidebar_router_workspace.h"

#include <QCoreApplication>

namespace
{

const SidebarItem* asItem(const QTreeWidgetItem* item)
{
    return dynamic_cast<const SidebarItem*>(item);
}

bool isOfType(const QTreeWidgetItem* item, SidebarItem::Type type)
{
    const SidebarItem* sidebar_item = asItem(item);
    // A null item, or a row that is no SidebarItem, fails the cast and matches no type.
    return sidebar_item && sidebar_item->itemType() == type;
}

}  // namespace

bool SidebarDropRules::Batch::onReply(bool ok)
{
    // Needs one call per request sent. With 2 sent, a failed reply leaves 1 awaited and returns
    // false; a good one then reaches 0 and returns true, with failures() at 1. A count that starts
    // at 0 would step to -1 and never report the end.
    if (!ok)
        ++failures_;
    --awaited_;
    return awaited_ == 0;
}

// static
bool SidebarDropRules::isAllowedLocalGroupTarget(const QTreeWidgetItem* target,
                                                 const QTreeWidgetItem* dragged,
                                                 const QTreeWidgetItem* root)
{
    if (!target || !dragged || target == dragged || target == root)
        return false;
    if (!isOfType(target, SidebarItem::LOCAL_GROUP))
        return false;
    // A group put under its own descendant would form a loop cut off from the rest of the tree.
    return !isBelow(target, dragged);
}

// static
std::optional<SidebarDropRules::Place> SidebarDropRules::routerGroupPlace(
    const QTreeWidgetItem* target, const SidebarRouterGroup* dragged, const QTreeWidgetItem* root)
{
    if (!target || !dragged || target == dragged || target == root)
        return std::nullopt;

    Place place;
    if (const auto* group = dynamic_cast<const SidebarRouterGroup*>(target))
    {
        place.workspace_id = group->workspaceId();
        place.group_id = group->itemId();
    }
    else if (const auto* workspace = dynamic_cast<const SidebarRouterWorkspace*>(target))
    {
        place.workspace_id = workspace->workspace().entry_id;
        place.group_id = 0;
    }
    else
    {
        return std::nullopt;
    }

    if (place.workspace_id != dragged->workspaceId())
        return std::nullopt;
    // The current parent is refused because nothing would change, so a top-level group cannot be
    // dropped on its own workspace row. A descendant is refused because the group would end up
    // inside itself.
    if (target == dragged->parent() || isBelow(target, dragged))
        return std::nullopt;
    return place;
}

// static
std::optional<SidebarDropRules::Place> SidebarDropRules::routerHostPlace(
    const QTreeWidgetItem* target)
{
    // The hosts are not looked at here: those already in this place are left out by hostsToMove.
    if (const auto* group = dynamic_cast<const SidebarRouterGroup*>(target))
        return Place{group->workspaceId(), group->itemId()};
    if (const auto* workspace = dynamic_cast<const SidebarRouterWorkspace*>(target))
        return Place{workspace->workspace().entry_id, 0};
    return std::nullopt;
}

// static
bool SidebarDropRules::acceptsLocalHosts(const QTreeWidgetItem* target,
                                         const QList<LocalHostConfig>& hosts)
{
    if (!isOfType(target, SidebarItem::LOCAL_GROUP))
        return false;
    // The type check above makes the asItem result non-null. An empty host list gives false.
    return !localHostsToMove(hosts, asItem(target)->itemId()).isEmpty();
}

// static
QList<LocalHostConfig> SidebarDropRules::localHostsToMove(const QList<LocalHostConfig>& hosts,
                                                          qint64 group_id)
{
    QList<LocalHostConfig> result;
    for (const LocalHostConfig& host : hosts)
    {
        if (host.group_id != group_id)
            result.append(host);
    }
    return result;
}

// static
QList<RouterHost> SidebarDropRules::hostsToMove(const QList<RouterHost>& hosts, const Place& place,
                                                bool administrator)
{
    QList<RouterHost> result;
    for (const RouterHost& host : hosts)
    {
        // Group ids are compared only within one workspace. For place {7, 0}, a host in workspace
        // 7, group 4 moves and one in group 0 stays; a host in workspace 8, group 0 moves for an
        // administrator although its group id is the same.
        if (host.workspace_id == place.workspace_id)
        {
            if (host.group_id != place.group_id)
                result.append(host);
        }
        else if (administrator)
        {
            result.append(host);
        }
    }
    return result;
}

// static
QStringList SidebarDropRules::localHostMoveMessages(int to_move, int namesakes, int failures)
{
    QStringList messages;
    // Namesakes and failures are reported apart: 5 to move with 2 namesakes and 1 failure gives
    // two lines. The wording depends on to_move, not on the failure count, so that single failure
    // still uses the %n form.
    if (namesakes > 0)
    {
        if (to_move == 1)
        {
            messages.append(QCoreApplication::translate(
                "Sidebar", "A host with this name already exists in the selected group."));
            if (failures > 0)
            {
                messages.append(QCoreApplication::translate(
                    "Sidebar", "Failed to move the host to the selected group."));
            }
        }
        else
        {
            messages.append(QCoreApplication::translate(
                "Sidebar",
                "%n of the selected hosts were not moved because hosts with the same names "
                "already exist in the selected group.",
                nullptr, namesakes));
            if (failures > 0)
            {
                messages.append(QCoreApplication::translate(
                    "Sidebar", "Failed to move %n of the selected hosts.", nullptr, failures));
            }
        }
    }
    else if (failures > 0)
    {
        if (to_move == 1)
        {
            messages.append(QCoreApplication::translate(
                "Sidebar", "Failed to move the host to the selected group."));
        }
        else
        {
            messages.append(QCoreApplication::translate(
                "Sidebar", "Failed to move %n of the selected hosts.", nullptr, failures));
        }
    }
    return messages;
}

// static
QString SidebarDropRules::localHostReadFailure(int to_move)
{
    if (to_move == 1)
        return QCoreApplication::translate("Sidebar",
                                           "Failed to move the host to the selected group.");
    return QCoreApplication::translate("Sidebar",
                                       "Failed to move the hosts to the selected group.");
}

// static
QString SidebarDropRules::routerHostMoveMessage(const Batch& batch)
{
    // Failures are counted as replies arrive, so the result is final only after onReply has
    // returned true.
    if (batch.failures() == 0)
        return QString();
    if (batch.sent() == 1)
        return QCoreApplication::translate("Sidebar",
                                           "Failed to move the host to the selected group.");
    return QCoreApplication::translate("Sidebar", "Failed to move %n of the selected hosts.",
                                       nullptr, batch.failures());
}

// static
bool SidebarDropRules::isBelow(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    // The walk starts at the parent, so an item is not below itself and callers test target ==
    // dragged separately. A null item or ancestor gives false.
    for (const QTreeWidgetItem* parent = item ? item->parent() : nullptr; parent;
         parent = parent->parent())
    {
        if (parent == ancestor)
            return true;
    }
    return false;
}
