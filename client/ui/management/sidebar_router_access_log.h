#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_ACCESS_LOG_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_ACCESS_LOG_H

#include "client/ui/management/sidebar_item.h"

#include <QCoreApplication>

// The router's access log: a section of the router row, shown while the router is signed in.
//
// GUI thread only; a child of the router row.
class SidebarRouterAccessLog : public SidebarItem
{
    Q_DECLARE_TR_FUNCTIONS(SidebarRouterAccessLog)

public:
    explicit SidebarRouterAccessLog(QTreeWidgetItem* parent);
    ~SidebarRouterAccessLog() override;

private:
    Q_DISABLE_COPY(SidebarRouterAccessLog)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_ACCESS_LOG_H
