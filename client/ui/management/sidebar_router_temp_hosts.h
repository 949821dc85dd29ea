#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_TEMP_HOSTS_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_TEMP_HOSTS_H

#include "client/ui/management/sidebar_item.h"

#include <QCoreApplication>

// The temporary hosts that wait for approval: a section of the router row, shown while the router
// is signed in.
//
// GUI thread only; a child of the router row.
class SidebarRouterTempHosts : public SidebarItem
{
    Q_DECLARE_TR_FUNCTIONS(SidebarRouterTempHosts)

public:
    explicit SidebarRouterTempHosts(QTreeWidgetItem* parent);
    ~SidebarRouterTempHosts() override;

private:
    Q_DISABLE_COPY(SidebarRouterTempHosts)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_TEMP_HOSTS_H
