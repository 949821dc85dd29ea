#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_QS_HOSTS_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_QS_HOSTS_H

#include "client/ui/management/sidebar_item.h"

#include <QCoreApplication>

// The quick-support hosts: a section of the router row, shown while the router is signed in.
//
// GUI thread only; a child of the router row.
class SidebarRouterQsHosts : public SidebarItem
{
    Q_DECLARE_TR_FUNCTIONS(SidebarRouterQsHosts)

public:
    explicit SidebarRouterQsHosts(QTreeWidgetItem* parent);
    ~SidebarRouterQsHosts() override;

private:
    Q_DISABLE_COPY(SidebarRouterQsHosts)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_QS_HOSTS_H
