#include "client/ui/management/sidebar_router_clients.h"

#include <QIcon>

SidebarRouterClients::SidebarRouterClients(QTreeWidgetItem* parent)
    : SidebarItem(ROUTER_CLIENTS, -1, parent)
{
    setText(0, tr("Clients"));
    setIcon(0, QIcon(QStringLiteral(":/img/computer.svg")));
}

SidebarRouterClients::~SidebarRouterClients() = default;
