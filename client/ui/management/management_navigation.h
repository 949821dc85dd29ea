#ifndef CLIENT_UI_MANAGEMENT_MANAGEMENT_NAVIGATION_H
#define CLIENT_UI_MANAGEMENT_MANAGEMENT_NAVIGATION_H

#include <QString>

// Where the management tab goes: which page stands for a sidebar row, and the search mode,
// which remembers the page shown when a search began so that clearing the search returns to
// it, while a navigation in the sidebar ends the search for good. Plain logic without widgets.
class ManagementNavigation
{
public:
    // The tab's pages, in the order they are stacked.
    enum Page
    {
        PAGE_NONE = -1,
        PAGE_LOCAL_GROUP = 0,
        PAGE_ROUTER_GROUP = 1,
        PAGE_ROUTER_HOSTS = 2,
        PAGE_ROUTER_TEMP_HOSTS = 3,
        PAGE_ROUTER_QS_HOSTS = 4,
        PAGE_ROUTER_USERS = 5,
        PAGE_ROUTER_CLIENTS = 6,
        PAGE_ROUTER_RELAYS = 7,
        PAGE_ROUTER_ACCESS_LOG = 8,
        PAGE_ROUTER_STATUS = 9,
        PAGE_SEARCH = 10,
        PAGE_COUNT = 11
    };

    struct Target
    {
        Page page = PAGE_NONE;
        // The page changes only while the sidebar's current row is of the signalled type.
        bool needs_current_of_type = false;
    };

    // For a SidebarItem::Type; PAGE_NONE for an unknown type.
    static Target targetFor(int sidebar_type);
    // The key of the page's state in the tab's saved state.
    static QString stateKey(Page page);

    // A search text arrived while |shown| is shown; returns the page to show (PAGE_NONE: keep
    // what is shown).
    Page onSearchText(const QString& text, Page shown);
    // After a navigation: unless the search page is shown, the search has ended; true when the
    // main window must clear its search field.
    bool onNavigated(Page shown);

    Page pageBeforeSearch() const { return before_search_; }

private:
    Page before_search_ = PAGE_NONE;
};

#endif  // CLIENT_UI_MANAGEMENT_MANAGEMENT_NAVIGATION_H
