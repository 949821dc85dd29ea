/*
 * Builds the sidebar row for the router's users, with a fixed caption, icon and id.
 */
#include "client/ui/management/sidebar_router_users.h"

#include <QIcon>

SidebarRouterUsers::SidebarRouterUsers(QTreeWidgetItem* parent)
    : SidebarItem(ROUTER_USERS, -1, parent)
{
    setText(0, tr("Users"));
    setIcon(0, QIcon(QStringLiteral(":/img/user-account.svg")));
}

SidebarRouterUsers::~SidebarRouterUsers() = default;
