/*
 * Maps sidebar item types to pages, gives pages their string keys, and tracks which page to return
 * to when a search ends. The two lookups are stateless switches. The search half shares
 * before_search_: onSearchText() fills it and hands it back, while onNavigated() drops it once a
 * page other than search is shown.
 */
#include "client/ui/management/management_navigation.h"

#include "client/ui/management/sidebar_item.h"

// static
ManagementNavigation::Target ManagementNavigation::targetFor(int sidebar_type)
{
    switch (sidebar_type)
    {
        case SidebarItem::LOCAL_GROUP:
            return {PAGE_LOCAL_GROUP, false};
        case SidebarItem::ROUTER:
            return {PAGE_ROUTER_STATUS, true};
        // Both types open the same page, so the page alone does not tell which of them was
        // selected.
        case SidebarItem::ROUTER_WORKSPACE:
        case SidebarItem::ROUTER_GROUP:
            return {PAGE_ROUTER_GROUP, false};
        case SidebarItem::ROUTER_TEMP_HOSTS:
            return {PAGE_ROUTER_TEMP_HOSTS, true};
        case SidebarItem::ROUTER_HOSTS:
            return {PAGE_ROUTER_HOSTS, true};
        case SidebarItem::ROUTER_USERS:
            return {PAGE_ROUTER_USERS, true};
        case SidebarItem::ROUTER_CLIENTS:
            return {PAGE_ROUTER_CLIENTS, true};
        case SidebarItem::ROUTER_RELAYS:
            return {PAGE_ROUTER_RELAYS, true};
        case SidebarItem::ROUTER_QS_HOSTS:
            return {PAGE_ROUTER_QS_HOSTS, true};
        case SidebarItem::ROUTER_ACCESS_LOG:
            return {PAGE_ROUTER_ACCESS_LOG, true};
        default:
            // The argument is a plain int, so any unlisted value ends here with a default-built
            // Target.
            return {};
    }
}

// static
QString ManagementNavigation::stateKey(Page page)
{
    switch (page)
    {
        case PAGE_LOCAL_GROUP:
            return QStringLiteral("local_group");
        case PAGE_ROUTER_GROUP:
            return QStringLiteral("router_group");
        case PAGE_ROUTER_HOSTS:
            return QStringLiteral("router_hosts");
        case PAGE_ROUTER_TEMP_HOSTS:
            return QStringLiteral("router_temp_hosts");
        case PAGE_ROUTER_QS_HOSTS:
            return QStringLiteral("router_qs_hosts");
        case PAGE_ROUTER_USERS:
            return QStringLiteral("router_users");
        case PAGE_ROUTER_CLIENTS:
            return QStringLiteral("router_clients");
        case PAGE_ROUTER_RELAYS:
            return QStringLiteral("router_relays");
        case PAGE_ROUTER_ACCESS_LOG:
            return QStringLiteral("router_access_log");
        case PAGE_ROUTER_STATUS:
            return QStringLiteral("router_status");
        case PAGE_SEARCH:
            return QStringLiteral("search");
        default:
            // PAGE_NONE has no key and yields a null string.
            return QString();
    }
}

ManagementNavigation::Page ManagementNavigation::onSearchText(const QString& text, Page shown)
{
    if (!text.isEmpty())
    {
        // Further texts keep the page the search began on.
        if (shown != PAGE_SEARCH)
            before_search_ = shown;
        return PAGE_SEARCH;
    }

    // With PAGE_ROUTER_HOSTS shown, "a" then "ab" keeps that page stored, and clearing the text
    // returns it. A second empty text returns PAGE_NONE, because the value is handed out once.
    const Page back = before_search_;
    before_search_ = PAGE_NONE;
    return back;
}

bool ManagementNavigation::onNavigated(Page shown)
{
    // Showing the search page must not erase the page that clearing the text returns to.
    if (shown == PAGE_SEARCH)
        return false;
    before_search_ = PAGE_NONE;
    return true;
}
