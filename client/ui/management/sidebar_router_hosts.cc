#include "client/ui/management/sidebar_router_hosts.h"

#include <QIcon>

SidebarRouterHosts::SidebarRouterHosts(QTreeWidgetItem* parent)
    : SidebarItem(ROUTER_HOSTS, -1, parent)
{
    setText(0, tr("Approved Hosts"));
    setIcon(0, QIcon(QStringLiteral(":/img/computer.svg")));
}

SidebarRouterHosts::~SidebarRouterHosts() = default;
