/*
 * Builds the sidebar row for hosts awaiting approval, with a fixed caption and icon and the id -1.
 */
#include "client/ui/management/sidebar_router_temp_hosts.h"

#include <QIcon>

SidebarRouterTempHosts::SidebarRouterTempHosts(QTreeWidgetItem* parent)
    : SidebarItem(ROUTER_TEMP_HOSTS, -1, parent)
{
    setText(0, tr("Unapproved Hosts"));
    setIcon(0, QIcon(QStringLiteral(":/img/computer.svg")));
}

SidebarRouterTempHosts::~SidebarRouterTempHosts() = default;
