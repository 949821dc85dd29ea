#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_USERS_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_USERS_H

#include "client/ui/management/sidebar_item.h"

#include <QCoreApplication>

// The router's users: a section of the router row, shown while the router is signed in.
//
// GUI thread only; a child of the router row.
class SidebarRouterUsers : public SidebarItem
{
    Q_DECLARE_TR_FUNCTIONS(SidebarRouterUsers)

public:
    explicit SidebarRouterUsers(QTreeWidgetItem* parent);
    ~SidebarRouterUsers() override;

private:
    Q_DISABLE_COPY(SidebarRouterUsers)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_USERS_H
