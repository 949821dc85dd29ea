/*
 * Checks the rules as a table: each row gives a set of inputs and the full set of action names
 * that must be visible for them. The inputs are built by small helpers that start from the
 * defaults and change a few fields, and later rows are mostly copies of earlier ones with one more
 * change. The rules' bitset is turned into a set of names before it is compared, so an action
 * shown by mistake fails a row just as a missing one does. A second test covers the plural delete
 * text, which is not part of that set.
 */
#include "client/ui/management/management_action_rules.h"

#include "client/ui/management/sidebar_item.h"
#include "messages/router.pb.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

using R = ManagementActionRules;

// Indexed by the enum's value, so the names must stand in the order of the Action enum.
const char* name(R::Action action)
{
    static const char* const kNames[] = {"add_group",
                                         "delete_group",
                                         "edit_group",
                                         "change_router_password",
                                         "clear_router_events",
                                         "add_host",
                                         "delete_host",
                                         "edit_host",
                                         "copy_host",
                                         "desktop",
                                         "file_transfer",
                                         "chat",
                                         "system_info",
                                         "desktop_connect",
                                         "file_transfer_connect",
                                         "chat_connect",
                                         "system_info_connect",
                                         "terminal",
                                         "terminal_connect",
                                         "add_workspace",
                                         "edit_workspace",
                                         "delete_workspace",
                                         "add_user",
                                         "edit_user",
                                         "delete_user",
                                         "disconnect",
                                         "host_remove",
                                         "host_check_updates",
                                         "host_telemetry",
                                         "host_approve",
                                         "save",
                                         "reload",
                                         "export_book",
                                         "import_book",
                                         "online_check"};
    // Stops the build when an action is added without a name. It compares the counts alone, so the
    // order has to be kept by hand.
    static_assert(sizeof(kNames) / sizeof(kNames[0]) == R::ACTION_COUNT);
    return kNames[action];
}

// Asks for every action from 0 up to ACTION_COUNT, so the result is complete. As a set of strings
// it does not depend on the order of the enum, and a failed comparison prints readable names.
std::set<std::string> visible(const R::Inputs& inputs)
{
    std::set<std::string> names;
    const R::Result result = R::evaluate(inputs);
    for (int i = 0; i < R::ACTION_COUNT; ++i)
    {
        if (result.isVisible(static_cast<R::Action>(i)))
            names.insert(name(static_cast<R::Action>(i)));
    }
    return names;
}

const std::set<std::string> kSessionTypes = {"desktop", "terminal", "file_transfer", "chat",
                                             "system_info"};

// The base comes by value, so the shared constants passed to it stay as they are. A name found in
// both sets counts once.
std::set<std::string> with(std::set<std::string> base, const std::set<std::string>& more)
{
    base.insert(more.begin(), more.end());
    return base;
}

R::Inputs item(int type, qint64 id = 0)
{
    R::Inputs inputs;
    inputs.item_type = type;
    inputs.item_id = id;
    return inputs;
}

// Derives router_item_current from the row's type, so the type has to be set before the call.
// Changing item_type afterwards does not update the flag.
R::Inputs signedIn(R::Inputs inputs, int level)
{
    inputs.has_session = true;
    inputs.access_level = level;
    inputs.router_item_current = inputs.item_type != SidebarItem::LOCAL_GROUP;
    return inputs;
}

struct Case
{
    const char* what;
    R::Inputs inputs;
    std::set<std::string> expected;
};

TEST(ManagementActionRulesTest, VisibilityFollowsPageRowSessionAndSelection)
{
    const int admin = proto::router::SESSION_TYPE_ADMIN;
    const int op = proto::router::SESSION_TYPE_OPERATOR;
    // Stands for a level that is neither administrator nor operator, the two values the rules
    // compare with. It gets the group commands but not those of the spaces.
    const int manager = 16;

    // The variants build on each other: the root, then the group with ID 7, then that group with
    // one or three hosts selected. The root has ID 0, and this is what hides the edit and delete
    // commands in its row.
    R::Inputs local_root = item(SidebarItem::LOCAL_GROUP, 0);
    local_root.can_reload = true;
    R::Inputs local_group = local_root;
    local_group.item_id = 7;
    R::Inputs one_host = local_group;
    one_host.local_selected = 1;
    R::Inputs three_hosts = local_group;
    three_hosts.local_selected = 3;
    // The sidebar's row stays a local group during the search. The expected set lacks add_group,
    // add_host and the book commands, which shows that searching outweighs the row.
    R::Inputs searching_local = local_group;
    searching_local.searching = true;
    searching_local.search_row = R::SearchRow::LOCAL_HOST;
    searching_local.can_reload = false;
    R::Inputs searching_router = searching_local;
    searching_router.search_row = R::SearchRow::ROUTER_HOST;
    // The flag router_item_current is worked out while the type is still the local group, so it
    // stays false after the type changes in the next line.
    R::Inputs searching_router_online = signedIn(searching_router, op);
    searching_router_online.item_type = SidebarItem::ROUTER_USERS;
    R::Inputs router_hosts = signedIn(item(SidebarItem::ROUTER_HOSTS, -1), admin);
    router_hosts.router_hosts_selected = 1;
    router_hosts.router_hosts_online_selected = 1;
    // Two hosts selected, none online: removing stays, while editing and telemetry need exactly
    // one host and disconnecting needs an online one.
    R::Inputs router_hosts_two_offline = router_hosts;
    router_hosts_two_offline.router_hosts_selected = 2;
    router_hosts_two_offline.router_hosts_online_selected = 0;
    R::Inputs workspace_host = signedIn(item(SidebarItem::ROUTER_WORKSPACE), op);
    workspace_host.router_group_single_selected = true;
    R::Inputs users = signedIn(item(SidebarItem::ROUTER_USERS, -1), admin);
    users.users_has_current = true;
    R::Inputs unapproved = signedIn(item(SidebarItem::ROUTER_TEMP_HOSTS, -1), admin);
    unapproved.unapproved_selected = 2;
    R::Inputs clients = signedIn(item(SidebarItem::ROUTER_CLIENTS, -1), admin);
    clients.clients_selected = 1;
    clients.can_save = true;

    const std::set<std::string> book = {"export_book", "import_book"};
    // Each expected set is exact. For an operator on a router group, for example, it holds the
    // session types and the book commands and nothing that changes the group.
    const Case cases[] = {
        {"nothing current", R::Inputs(), {}},
        {"root group", local_root,
         with(kSessionTypes,
              {"add_group", "add_host", "reload", "online_check", "export_book", "import_book"})},
        {"other group", local_group,
         with(kSessionTypes, {"add_group", "edit_group", "delete_group", "add_host", "reload",
                              "online_check", "export_book", "import_book"})},
        {"one host", one_host,
         with(kSessionTypes,
              {"add_group", "edit_group", "delete_group", "add_host", "edit_host", "copy_host",
               "delete_host", "reload", "online_check", "export_book", "import_book"})},
        {"three hosts", three_hosts,
         with(kSessionTypes, {"add_group", "edit_group", "delete_group", "add_host", "delete_host",
                              "reload", "online_check", "export_book", "import_book"})},
        {"searching a local row", searching_local,
         with(kSessionTypes, {"edit_host", "copy_host", "delete_host"})},
        {"searching a router row offline", searching_router, kSessionTypes},
        {"searching a router row signed in", searching_router_online,
         with(kSessionTypes, {"edit_host"})},
        {"router offline", item(SidebarItem::ROUTER, -1), with(book, {"clear_router_events"})},
        {"router as administrator", signedIn(item(SidebarItem::ROUTER, -1), admin),
         with(book, {"clear_router_events", "change_router_password", "add_workspace"})},
        {"router as manager", signedIn(item(SidebarItem::ROUTER, -1), manager),
         with(book, {"clear_router_events", "change_router_password"})},
        {"workspace as administrator", signedIn(item(SidebarItem::ROUTER_WORKSPACE), admin),
         with(with(book, kSessionTypes),
              {"add_group", "add_workspace", "edit_workspace", "delete_workspace"})},
        {"workspace as operator with one host", workspace_host,
         with(with(book, kSessionTypes), {"edit_host"})},
        {"router group as manager", signedIn(item(SidebarItem::ROUTER_GROUP, 5), manager),
         with(with(book, kSessionTypes), {"add_group", "edit_group", "delete_group"})},
        {"router group as operator", signedIn(item(SidebarItem::ROUTER_GROUP, 5), op),
         with(book, kSessionTypes)},
        {"one online router host", router_hosts,
         with(with(book, kSessionTypes), {"add_workspace", "edit_host", "disconnect", "host_remove",
                                          "host_check_updates", "host_telemetry"})},
        {"two offline router hosts", router_hosts_two_offline,
         with(with(book, kSessionTypes), {"add_workspace", "host_remove"})},
        {"users with a current user", users,
         with(book, {"add_workspace", "add_user", "edit_user", "delete_user"})},
        {"unapproved hosts selected", unapproved,
         with(with(book, kSessionTypes), {"add_workspace", "host_approve"})},
        {"clients selected", clients, with(book, {"add_workspace", "disconnect", "save"})},
        {"quick support", signedIn(item(SidebarItem::ROUTER_QS_HOSTS, -1), op),
         with(book, kSessionTypes)},
        {"access log", signedIn(item(SidebarItem::ROUTER_ACCESS_LOG, -1), op), book},
    };

    // The row's text goes into the failure message, since all rows share this one line.
    for (const Case& test : cases) EXPECT_EQ(visible(test.inputs), test.expected) << test.what;
}

// Walks over the border at two hosts: 0 and 1 give the singular, 2 and 5 the plural. Three
// selected hosts then give the singular again once a search is on, because the search page has one
// current row and the old selection does not count.
TEST(ManagementActionRulesTest, DeleteTextIsPluralOnlyForSeveralLocalHosts)
{
    R::Inputs inputs = item(SidebarItem::LOCAL_GROUP, 3);
    for (int selected : {0, 1, 2, 5})
    {
        inputs.local_selected = selected;
        EXPECT_EQ(R::evaluate(inputs).plural_delete, selected >= 2) << selected;
    }
    inputs.local_selected = 3;
    inputs.searching = true;
    EXPECT_FALSE(R::evaluate(inputs).plural_delete);
}

}  // namespace
