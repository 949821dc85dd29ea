#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_RELAYS_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_RELAYS_H

#include "client/ui/management/sidebar_item.h"

#include <QCoreApplication>

// The router's relays: a section of the router row, shown while the router is signed in.
//
// GUI thread only; a child of the router row.
class SidebarRouterRelays : public SidebarItem
{
    Q_DECLARE_TR_FUNCTIONS(SidebarRouterRelays)

public:
    explicit SidebarRouterRelays(QTreeWidgetItem* parent);
    ~SidebarRouterRelays() override;

private:
    Q_DISABLE_COPY(SidebarRouterRelays)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_RELAYS_H
