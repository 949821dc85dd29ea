#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_HOSTS_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_HOSTS_H

#include "client/ui/management/sidebar_item.h"

#include <QCoreApplication>

// The router's approved hosts: a section of the router row, shown while the router is signed in.
//
// GUI thread only; a child of the router row.
class SidebarRouterHosts : public SidebarItem
{
    Q_DECLARE_TR_FUNCTIONS(SidebarRouterHosts)

public:
    explicit SidebarRouterHosts(QTreeWidgetItem* parent);
    ~SidebarRouterHosts() override;

private:
    Q_DISABLE_COPY(SidebarRouterHosts)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_HOSTS_H
