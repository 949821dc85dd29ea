#include "client/ui/management/sidebar_router_relays.h"

#include <QIcon>

SidebarRouterRelays::SidebarRouterRelays(QTreeWidgetItem* parent)
    : SidebarItem(ROUTER_RELAYS, -1, parent)
{
    setText(0, tr("Relays"));
    setIcon(0, QIcon(QStringLiteral(":/img/stack.svg")));
}

SidebarRouterRelays::~SidebarRouterRelays() = default;
