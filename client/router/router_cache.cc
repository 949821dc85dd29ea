/*
 * Keeps the router's last successful workspace, group and host lists and drops them once a command
 * or a notification may have made them stale. Lists with an error code are never stored.
 * Invalidation is coarse: whole tables are cleared, while workspaces are only marked through
 * has_workspaces_ and their old rows stay in place.
 */
#include "client/router/router_cache.h"

#include "messages/router_constants.h"

#include <QHashFunctions>

namespace
{

bool isOk(const QString& error_code)
{
    return error_code == QLatin1String(proto::router::kErrorOk);
}

}  // namespace

// static
RouterCache::HostKey RouterCache::HostKey::fromRequest(
    const proto::router::HostListRequest& request)
{
    HostKey key;
    key.workspace_id = request.workspace_id();
    key.group_id = request.group_id();
    key.offset = request.offset();
    key.count = request.count();
    if (request.has_sort())
    {
        // Without a sort the key keeps its default sort fields, so all unsorted requests for the
        // same range share one entry.
        key.sort_field = request.sort().field();
        key.descending = request.sort().descending();
    }
    return key;
}

size_t qHash(const RouterCache::HostKey& key, size_t seed)
{
    // Keys that compare equal must hash equally, so a field added here must also take part in the
    // comparison.
    return qHashMulti(seed, key.workspace_id, key.group_id, key.offset, key.count,
                      static_cast<int>(key.sort_field), key.descending);
}

RouterWorkspaceList RouterCache::workspaceList() const
{
    RouterWorkspaceList list = workspaces_;
    // The code is always "ok", even for a list never filled; has_workspaces_ tells whether the
    // rows are current.
    list.error_code = QString::fromLatin1(proto::router::kErrorOk);
    return list;
}

const RouterGroupList* RouterCache::groupList(qint64 workspace_id) const
{
    auto it = groups_.constFind(workspace_id);
    // The pointer leads into the hash and must not be kept across a store or an invalidation.
    return it == groups_.constEnd() ? nullptr : &it.value();
}

const RouterHostList* RouterCache::hostList(const HostKey& key) const
{
    auto it = hosts_.constFind(key);
    return it == hosts_.constEnd() ? nullptr : &it.value();
}

void RouterCache::storeWorkspaces(const RouterWorkspaceList& list)
{
    if (!isOk(list.error_code))
        return;
    workspaces_ = list;
    has_workspaces_ = true;
}

void RouterCache::storeGroups(const RouterGroupList& list)
{
    if (!isOk(list.error_code))
        return;
    groups_.insert(list.workspace_id, list);
}

void RouterCache::storeHosts(const HostKey& key, const RouterHostList& list)
{
    if (!isOk(list.error_code))
        return;
    hosts_.insert(key, list);
}

void RouterCache::onResult(Result kind, std::string_view command_name, bool ok)
{
    // A failed command is taken to have changed nothing, so the cached lists stay.
    if (!ok)
        return;

    switch (kind)
    {
        case Result::USER:
            if (command_name == proto::router::kCommandUserDelete)
                has_workspaces_ = false;
            break;

        case Result::HOST:
            // Every page goes, because one added or removed host can shift the rows of the pages
            // after it.
            hosts_.clear();
            break;

        case Result::GROUP:
            groups_.clear();
            // A deleted group's hosts move elsewhere on the router.
            if (command_name == proto::router::kCommandGroupDelete)
                hosts_.clear();
            break;

        case Result::WORKSPACE:
            has_workspaces_ = false;
            if (command_name == proto::router::kCommandWorkspaceDelete)
            {
                hosts_.clear();
                groups_.clear();
            }
            break;
    }
}

void RouterCache::onNotification(const proto::router::Notification& notification)
{
    if (notification.hosts_dirty())
        hosts_.clear();
    if (notification.groups_dirty())
        groups_.clear();
    if (notification.workspaces_dirty())
        has_workspaces_ = false;
}
