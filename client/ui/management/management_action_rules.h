#ifndef CLIENT_UI_MANAGEMENT_MANAGEMENT_ACTION_RULES_H
#define CLIENT_UI_MANAGEMENT_MANAGEMENT_ACTION_RULES_H

#include <QtGlobal>

#include <bitset>

// Which of the management tab's actions are offered at a moment, decided from what the tab
// shows: the page (searching or not), the sidebar's current row, the router session's access
// level and the selections of the pages. Actions are only ever shown or hidden, never disabled.
// A plain value class without widgets, so that the whole table can be tested on its own.
class ManagementActionRules
{
public:
    // In the order the tab's form makes its actions.
    enum Action
    {
        ADD_GROUP,
        DELETE_GROUP,
        EDIT_GROUP,
        CHANGE_ROUTER_PASSWORD,
        CLEAR_ROUTER_EVENTS,
        ADD_HOST,
        DELETE_HOST,
        EDIT_HOST,
        COPY_HOST,
        DESKTOP,
        FILE_TRANSFER,
        CHAT,
        SYSTEM_INFO,
        DESKTOP_CONNECT,
        FILE_TRANSFER_CONNECT,
        CHAT_CONNECT,
        SYSTEM_INFO_CONNECT,
        TERMINAL,
        TERMINAL_CONNECT,
        ADD_WORKSPACE,
        EDIT_WORKSPACE,
        DELETE_WORKSPACE,
        ADD_USER,
        EDIT_USER,
        DELETE_USER,
        DISCONNECT,
        HOST_REMOVE,
        HOST_CHECK_UPDATES,
        HOST_TELEMETRY,
        HOST_APPROVE,
        SAVE,
        RELOAD,
        EXPORT_BOOK,
        IMPORT_BOOK,
        ONLINE_CHECK,
        ACTION_COUNT
    };

    // The search page's current row.
    enum class SearchRow
    {
        NONE,
        LOCAL_HOST,
        ROUTER_HOST
    };

    struct Inputs
    {
        bool searching = false;
        // The sidebar's current row (a SidebarItem::Type), -1 when there is none.
        int item_type = -1;
        qint64 item_id = 0;
        // The current row is the router row or lies below it.
        bool router_item_current = false;
        bool has_session = false;
        // The session's proto::router::SessionType.
        int access_level = 0;

        SearchRow search_row = SearchRow::NONE;
        int local_selected = 0;
        int router_hosts_selected = 0;
        int router_hosts_online_selected = 0;
        bool router_group_single_selected = false;
        bool users_has_current = false;
        int clients_selected = 0;
        int relays_selected = 0;
        int unapproved_selected = 0;
        bool can_save = false;
        bool can_reload = false;
    };

    struct Result
    {
        std::bitset<ACTION_COUNT> visible;
        // "Delete Hosts" in place of "Delete Host".
        bool plural_delete = false;

        bool isVisible(Action action) const { return visible.test(action); }
    };

    static Result evaluate(const Inputs& inputs);

private:
    ManagementActionRules() = delete;
};

#endif  // CLIENT_UI_MANAGEMENT_MANAGEMENT_ACTION_RULES_H
