/*
 * Checks which stored lists survive a command result or a router notification, and which answers
 * and keys the cache accepts. The table-driven tests start each row from filledCache(), apply one
 * change and compare the survivors through expectKept(). That works because pageKey() and
 * workspace id 3 are used both to fill the cache and to look into it, so changing one side alone
 * would make lists seem dropped. The remaining tests start with an empty cache to cover refused
 * error codes, replacement under the same key, and the separation of host pages.
 */
#include "client/router/router_cache.h"

#include "messages/router_constants.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const QString kOk = QStringLiteral("ok");

// The fields left alone keep the defaults of HostKey: group 0, offset 0, sorting by host id,
// ascending. The key test expects a request that sets just workspace 3 and count 50 to give this
// same key.
RouterCache::HostKey pageKey()
{
    RouterCache::HostKey key;
    key.workspace_id = 3;
    key.count = 50;
    return key;
}

// A cache holding one list of every kind.
RouterCache filledCache()
{
    RouterCache cache;
    RouterWorkspaceList workspaces;
    workspaces.error_code = kOk;
    workspaces.workspaces.append(RouterWorkspace{1, 1, QStringLiteral("Main"), {}, {}});
    cache.storeWorkspaces(workspaces);

    RouterGroupList groups;
    groups.error_code = kOk;
    // The cache files a group list under the workspace id inside the list, so this must be the id
    // that expectKept() asks for.
    groups.workspace_id = 3;
    cache.storeGroups(groups);

    RouterHostList hosts;
    hosts.error_code = kOk;
    hosts.total_count = 1;
    cache.storeHosts(pageKey(), hosts);
    return cache;
}

// The lists expected to remain, true meaning still stored. The tables fill it by position, so the
// order of the members is part of every row: {true, false, true} means that just the groups were
// dropped.
struct Kept
{
    bool workspaces;
    bool groups;
    bool hosts;
};

// A list counts as kept when its lookup finds anything at all; the contents are not compared. The
// text in what names the table row in a failure message, since many rows share these lines.
void expectKept(const RouterCache& cache, Kept kept, const std::string& what)
{
    EXPECT_EQ(cache.hasWorkspaces(), kept.workspaces) << what;
    EXPECT_EQ(cache.groupList(3) != nullptr, kept.groups) << what;
    EXPECT_EQ(cache.hostList(pageKey()) != nullptr, kept.hosts) << what;
}

TEST(RouterCacheTest, ResultsDropWhatTheyChangeOnlyWhenOk)
{
    using Result = RouterCache::Result;
    struct Case
    {
        Result kind;
        const char* command;
        bool ok;
        Kept kept;
    };
    // Deleting reaches further than adding or modifying: a deleted group takes the host pages
    // along, and a deleted workspace takes all three kinds. Deleting a user costs the workspace
    // list, while adding or modifying one costs nothing. A row with ok false expects {true, true,
    // true}, because a failed command changed nothing on the router.
    const Case cases[] = {
        {Result::USER, "delete", true, {false, true, true}},
        {Result::USER, "modify", true, {true, true, true}},
        {Result::USER, "add", true, {true, true, true}},
        {Result::USER, "delete", false, {true, true, true}},
        {Result::HOST, "disconnect", true, {true, true, false}},
        {Result::HOST, "modify", true, {true, true, false}},
        {Result::HOST, "remove", true, {true, true, false}},
        {Result::HOST, "disconnect", false, {true, true, true}},
        {Result::GROUP, "modify", true, {true, false, true}},
        {Result::GROUP, "add", true, {true, false, true}},
        {Result::GROUP, "delete", true, {true, false, false}},
        {Result::GROUP, "Delete", true, {true, false, true}},  // Compared byte for byte.
        {Result::GROUP, "delete", false, {true, true, true}},
        {Result::WORKSPACE, "add", true, {false, true, true}},
        {Result::WORKSPACE, "modify", true, {false, true, true}},
        {Result::WORKSPACE, "delete", true, {false, false, false}},
        {Result::WORKSPACE, "delete", false, {true, true, true}},
    };
    for (const Case& test : cases)
    {
        // Filled anew for every row, otherwise a list dropped by one row would still be absent in
        // the next.
        RouterCache cache = filledCache();
        cache.onResult(test.kind, test.command, test.ok);
        expectKept(cache, test.kept,
                   std::to_string(static_cast<int>(test.kind)) + " " + test.command +
                       (test.ok ? " ok" : " failed"));
    }
}

TEST(RouterCacheTest, NotificationsDropTheirListsOnly)
{
    struct Case
    {
        // Points at the setter of a single flag, so a row raises that flag and leaves the others
        // at false.
        void (proto::router::Notification::*set)(bool);
        Kept kept;
    };
    using N = proto::router::Notification;
    // Unlike the result of a deletion, a flag drops just the list it names: workspaces_dirty
    // leaves groups and hosts in place. Flags about things the cache does not hold, such as
    // relays, expect no change.
    const Case cases[] = {
        {&N::set_temp_hosts_dirty, {true, true, true}},
        {&N::set_hosts_dirty, {true, true, false}},
        {&N::set_relays_dirty, {true, true, true}},
        {&N::set_clients_dirty, {true, true, true}},
        {&N::set_users_dirty, {true, true, true}},
        {&N::set_workspaces_dirty, {false, true, true}},
        {&N::set_groups_dirty, {true, false, true}},
    };
    int index = 0;
    for (const Case& test : cases)
    {
        RouterCache cache = filledCache();
        N notification;
        (notification.*test.set)(true);
        cache.onNotification(notification);
        // The label counts from one, so "flag 2" is the hosts_dirty row.
        expectKept(cache, test.kept, "flag " + std::to_string(++index));
    }

    // Two flags in one notification must both take effect: hosts and groups go, the workspaces
    // stay.
    RouterCache cache = filledCache();
    N both;
    both.set_hosts_dirty(true);
    both.set_groups_dirty(true);
    cache.onNotification(both);
    expectKept(cache, {true, false, false}, "hosts and groups");
}

TEST(RouterCacheTest, KeepsOnlyOkListsAndReplacesUnderTheSameKey)
{
    RouterCache cache;
    // Near misses of the accepted code: empty, upper case, and "ok " with a trailing space. They
    // fail if the comparison ever ignores case or trims.
    const char* refused[] = {"", "OK", "access_denied", "lost_connection", "ok "};
    for (const char* code : refused)
    {
        RouterWorkspaceList workspaces;
        workspaces.error_code = QString::fromLatin1(code);
        cache.storeWorkspaces(workspaces);
        RouterGroupList groups;
        groups.error_code = QString::fromLatin1(code);
        cache.storeGroups(groups);
        RouterHostList hosts;
        hosts.error_code = QString::fromLatin1(code);
        cache.storeHosts(pageKey(), hosts);
        expectKept(cache, {false, false, false}, code);
    }

    RouterGroupList first;
    first.error_code = kOk;
    first.workspace_id = 2;
    first.groups.append(RouterGroup{0, 1, 2, 0, QStringLiteral("one"), {}});
    cache.storeGroups(first);
    RouterGroupList other = first;
    other.workspace_id = 5;
    cache.storeGroups(other);
    // The second list for workspace 2 holds two groups where the first held one, so a size of 2
    // shows that it replaced the first. Workspace 5, stored between them, must not be affected.
    RouterGroupList second = first;
    second.groups.append(RouterGroup{0, 2, 2, 0, QStringLiteral("two"), {}});
    cache.storeGroups(second);
    // ASSERT ends the test here on null, before the next line dereferences the pointer.
    ASSERT_NE(cache.groupList(2), nullptr);
    EXPECT_EQ(cache.groupList(2)->groups.size(), 2);
    EXPECT_NE(cache.groupList(5), nullptr);

    // A stored workspace list comes back as "ok" even after a failed answer left it alone.
    RouterWorkspaceList workspaces;
    workspaces.error_code = kOk;
    workspaces.workspaces.append(RouterWorkspace{});
    cache.storeWorkspaces(workspaces);
    RouterWorkspaceList failed;
    failed.error_code = QString::fromLatin1(proto::router::kErrorLostConnection);
    cache.storeWorkspaces(failed);
    EXPECT_TRUE(cache.hasWorkspaces());
    EXPECT_EQ(cache.workspaceList().error_code, kOk);
    EXPECT_EQ(cache.workspaceList().workspaces.size(), 1);
}

TEST(RouterCacheTest, HostPagesAreKeyedByAllSixFields)
{
    proto::router::HostListRequest request;
    request.set_mode(proto::router::HostListRequest::MODE_FILTERED);
    request.set_workspace_id(3);
    request.set_count(50);
    const RouterCache::HostKey base = RouterCache::HostKey::fromRequest(request);
    EXPECT_EQ(base, pageKey());

    // Filter and mode are not part of the key.
    request.mutable_filter()->set_address(std::string("10.0.0.1"));
    request.set_mode(proto::router::HostListRequest::MODE_ALL);
    EXPECT_EQ(RouterCache::HostKey::fromRequest(request), base);

    RouterCache cache;
    RouterHostList hosts;
    hosts.error_code = kOk;
    cache.storeHosts(base, hosts);

    // Copies the base key and changes one field, so a miss can be put down to that field alone.
    // The lambdas passed in capture nothing, which lets them convert to a plain function pointer.
    const auto variant = [&](void (*change)(RouterCache::HostKey*))
    {
        RouterCache::HostKey key = base;
        change(&key);
        return key;
    };
    const RouterCache::HostKey others[] = {
        variant([](RouterCache::HostKey* k) { k->workspace_id = 4; }),
        variant([](RouterCache::HostKey* k) { k->group_id = 1; }),
        variant([](RouterCache::HostKey* k) { k->offset = 50; }),
        variant([](RouterCache::HostKey* k) { k->count = 100; }),
        variant([](RouterCache::HostKey* k)
                { k->sort_field = proto::router::HostSort::FIELD_NAME; }),
        variant([](RouterCache::HostKey* k) { k->descending = true; }),
    };
    for (const RouterCache::HostKey& key : others)
    {
        EXPECT_FALSE(key == base);
        EXPECT_EQ(cache.hostList(key), nullptr);
    }
    // The base page is still found, so the misses above come from the differing keys and not from
    // an empty cache.
    EXPECT_NE(cache.hostList(base), nullptr);
}

}  // namespace
