/*
 * Turns a snapshot of the tab's state into the set of actions to show, in one pass and with no
 * state kept between calls. The inputs are first folded into a few named conditions, and the rules
 * for the actions then combine these with the selection counts. The bits of the result start
 * cleared, so an action that no rule shows stays hidden. That holds for the *_CONNECT actions,
 * which no rule here sets.
 */
#include "client/ui/management/management_action_rules.h"

#include "client/ui/management/sidebar_item.h"
#include "messages/router.pb.h"

// static
ManagementActionRules::Result ManagementActionRules::evaluate(const Inputs& in)
{
    Result result;
    auto show = [&result](Action action, bool visible)
    {
        if (visible)
            result.visible.set(action);
    };

    const int t = in.item_type;
    const bool browsing = !in.searching;
    const bool local = t == SidebarItem::LOCAL_GROUP;
    const bool workspace = t == SidebarItem::ROUTER_WORKSPACE;
    const bool router_group = t == SidebarItem::ROUTER_GROUP;
    // False without a session too, so a router group can not be changed while signed out.
    const bool not_operator =
        in.has_session && in.access_level != proto::router::SESSION_TYPE_OPERATOR;
    const bool admin = in.has_session && in.access_level == proto::router::SESSION_TYPE_ADMIN;
    const bool has_item = t >= 0;

    show(ADD_GROUP, browsing && (local || ((workspace || router_group) && not_operator)));
    // The local group with ID 0 is the root: groups and hosts can be added to it, but it can not
    // be renamed or deleted.
    const bool edit_group =
        browsing && ((local && in.item_id != 0) || (router_group && not_operator));
    show(EDIT_GROUP, edit_group);
    show(DELETE_GROUP, edit_group);

    show(CHANGE_ROUTER_PASSWORD, t == SidebarItem::ROUTER && in.has_session);
    show(CLEAR_ROUTER_EVENTS, t == SidebarItem::ROUTER);
    show(ADD_HOST, browsing && local);

    // While searching, the sidebar's row and the page selections may still hold old values, so the
    // current search row decides alone. That is one row, and plural_delete stays false.
    if (in.searching)
    {
        const bool local_row = in.search_row == SearchRow::LOCAL_HOST;
        show(DELETE_HOST, local_row);
        show(COPY_HOST, local_row);
        show(EDIT_HOST, local_row || (in.search_row == SearchRow::ROUTER_HOST && in.has_session));
    }
    else
    {
        show(DELETE_HOST, local && in.local_selected >= 1);
        result.plural_delete = local && in.local_selected >= 2;
        show(COPY_HOST, local && in.local_selected == 1);
        show(EDIT_HOST, (local && in.local_selected == 1) ||
                            (t == SidebarItem::ROUTER_HOSTS && in.router_hosts_selected == 1) ||
                            ((workspace || router_group) && in.has_session &&
                             in.router_group_single_selected));
    }

    const bool session_types = in.searching || local || workspace || router_group ||
                               t == SidebarItem::ROUTER_TEMP_HOSTS ||
                               t == SidebarItem::ROUTER_HOSTS || t == SidebarItem::ROUTER_QS_HOSTS;
    for (Action action : {DESKTOP, TERMINAL, FILE_TRANSFER, CHAT, SYSTEM_INFO})
        show(action, session_types);

    // Not bound to browsing: an administrator keeps it during a search as long as the sidebar
    // stands on the router or below it.
    show(ADD_WORKSPACE, in.router_item_current && admin);
    show(EDIT_WORKSPACE, browsing && workspace && admin);
    show(DELETE_WORKSPACE, browsing && workspace && admin);

    const bool users = browsing && t == SidebarItem::ROUTER_USERS;
    show(ADD_USER, users);
    show(EDIT_USER, users && in.users_has_current);
    show(DELETE_USER, users && in.users_has_current);

    const bool hosts = browsing && t == SidebarItem::ROUTER_HOSTS;
    // For hosts the online ones count: with two offline hosts selected, HOST_REMOVE shows and
    // DISCONNECT does not.
    show(DISCONNECT,
         browsing && ((t == SidebarItem::ROUTER_HOSTS && in.router_hosts_online_selected > 0) ||
                      (t == SidebarItem::ROUTER_CLIENTS && in.clients_selected > 0) ||
                      (t == SidebarItem::ROUTER_RELAYS && in.relays_selected > 0)));
    show(HOST_REMOVE, hosts && in.router_hosts_selected > 0);
    show(HOST_CHECK_UPDATES, hosts && in.router_hosts_online_selected > 0);
    show(HOST_TELEMETRY, hosts && in.router_hosts_selected == 1);
    show(HOST_APPROVE,
         browsing && t == SidebarItem::ROUTER_TEMP_HOSTS && in.unapproved_selected > 0);

    show(SAVE, in.can_save);
    show(RELOAD, in.can_reload);
    show(EXPORT_BOOK, has_item && browsing);
    show(IMPORT_BOOK, has_item && browsing);
    show(ONLINE_CHECK, browsing && local);

    return result;
}
