#include "client/ui/management/sidebar_router_qs_hosts.h"

#include <QIcon>

SidebarRouterQsHosts::SidebarRouterQsHosts(QTreeWidgetItem* parent)
    : SidebarItem(ROUTER_QS_HOSTS, -1, parent)
{
    setText(0, tr("Quick Support"));
    setIcon(0, QIcon(QStringLiteral(":/img/computer-qs.svg")));
}

SidebarRouterQsHosts::~SidebarRouterQsHosts() = default;
