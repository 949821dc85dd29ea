#include "client/ui/management/sidebar_router_group.h"

#include "client/ui/management/sidebar_router_workspace.h"
#include "common/text/display_text.h"

#include <QIcon>

SidebarRouterGroup::SidebarRouterGroup(const RouterGroup& group, QTreeWidgetItem* parent)
    : SidebarItem(ROUTER_GROUP, group.entry_id, parent)
{
    setIcon(0, QIcon(QStringLiteral(":/img/folder.svg")));
    update(group);
}

SidebarRouterGroup::~SidebarRouterGroup() = default;

void SidebarRouterGroup::update(const RouterGroup& group)
{
    group_ = group;
    setText(0, cutDisplayText(group_.name));
}

QString SidebarRouterGroup::workspaceName() const
{
    for (QTreeWidgetItem* item = parent(); item; item = item->parent())
    {
        if (auto* workspace = dynamic_cast<SidebarRouterWorkspace*>(item))
            return workspace->workspace().name;
    }
    return QString();
}
