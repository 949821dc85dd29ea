#include "client/ui/management/sidebar_router_access_log.h"

#include <QIcon>

SidebarRouterAccessLog::SidebarRouterAccessLog(QTreeWidgetItem* parent)
    : SidebarItem(ROUTER_ACCESS_LOG, -1, parent)
{
    setText(0, tr("Access Log"));
    setIcon(0, QIcon(QStringLiteral(":/img/day-view.svg")));
}

SidebarRouterAccessLog::~SidebarRouterAccessLog() = default;
