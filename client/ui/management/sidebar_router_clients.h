#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_CLIENTS_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_CLIENTS_H

#include "client/ui/management/sidebar_item.h"

#include <QCoreApplication>

// The clients connected to the router: a section of the router row, shown while the router is
// signed in.
//
// GUI thread only; a child of the router row.
class SidebarRouterClients : public SidebarItem
{
    Q_DECLARE_TR_FUNCTIONS(SidebarRouterClients)

public:
    explicit SidebarRouterClients(QTreeWidgetItem* parent);
    ~SidebarRouterClients() override;

private:
    Q_DISABLE_COPY(SidebarRouterClients)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_CLIENTS_H
