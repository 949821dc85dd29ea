#ifndef CLIENT_ROUTER_ROUTER_CACHE_H
#define CLIENT_ROUTER_ROUTER_CACHE_H

#include "client/router/router_group.h"
#include "client/router/router_host.h"
#include "client/router/router_workspace.h"
#include "messages/router_client.pb.h"

#include <QHash>

#include <string_view>

// The directory lists the router session has already received in this session ("ok" answers
// only): the complete workspace list, each workspace's groups and each page of hosts. Lists are
// dropped whole, by kind, when a successful command of ours or a notification of the router says
// that kind changed; nothing expires by age or size, so a change made elsewhere shows only
// through a notification or a reload.
//
// A plain member of RouterSession on the GUI thread; lives and dies with the session.
class RouterCache
{
public:
    // The key of one page of hosts, taken from the HostListRequest.
    struct HostKey
    {
        qint64 workspace_id = 0;
        qint64 group_id = 0;
        qint64 offset = 0;
        qint64 count = 0;
        proto::router::HostSort_Field sort_field = proto::router::HostSort::FIELD_HOST_ID;
        bool descending = false;

        static HostKey fromRequest(const proto::router::HostListRequest& request);

        bool operator==(const HostKey& other) const = default;
    };

    // The kind of a modifying result.
    enum class Result
    {
        USER = 0,
        HOST = 1,
        GROUP = 2,
        WORKSPACE = 3
    };

    bool hasWorkspaces() const { return has_workspaces_; }
    RouterWorkspaceList workspaceList() const;
    // Null when nothing is stored; valid until the next store or drop.
    const RouterGroupList* groupList(qint64 workspace_id) const;
    const RouterHostList* hostList(const HostKey& key) const;

    // Each keeps the list only when its error code is exactly "ok".
    void storeWorkspaces(const RouterWorkspaceList& list);
    void storeGroups(const RouterGroupList& list);
    void storeHosts(const HostKey& key, const RouterHostList& list);

    void onResult(Result kind, std::string_view command_name, bool ok);
    void onNotification(const proto::router::Notification& notification);

private:
    bool has_workspaces_ = false;
    RouterWorkspaceList workspaces_;
    QHash<qint64, RouterGroupList> groups_;
    QHash<HostKey, RouterHostList> hosts_;
};

size_t qHash(const RouterCache::HostKey& key, size_t seed = 0);

#endif  // CLIENT_ROUTER_ROUTER_CACHE_H
