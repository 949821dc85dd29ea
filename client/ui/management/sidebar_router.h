#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_H

#include "client/ui/management/sidebar_item.h"

#include <QCoreApplication>

// The router in the sidebar; its icon shows the connection status.
//
// GUI thread only; a top-level row of the tree.
class SidebarRouter : public SidebarItem
{
    Q_DECLARE_TR_FUNCTIONS(SidebarRouter)

public:
    // The numbers of RouterStatus.
    enum Status
    {
        OFFLINE = 0,
        CONNECTING = 1,
        TWO_FACTOR = 2,
        ONLINE = 3,
        UNREADABLE = 4
    };

    explicit SidebarRouter(QTreeWidget* parent);
    ~SidebarRouter() override;

    // A value outside the enumeration leaves the icon as it is.
    void setStatus(int status);

private:
    Q_DISABLE_COPY(SidebarRouter)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_H
