/*
 * Builds a workspace row; the constructor fills it through the same update method that later
 * replaces its data.
 */
#include "client/ui/management/sidebar_router_workspace.h"

#include "common/text/display_text.h"

#include <QIcon>

SidebarRouterWorkspace::SidebarRouterWorkspace(const RouterWorkspace& workspace,
                                               QTreeWidgetItem* parent)
    : SidebarItem(ROUTER_WORKSPACE, 0, parent)
{
    setIcon(0, QIcon(QStringLiteral(":/img/workspace.svg")));
    update(workspace);
}

SidebarRouterWorkspace::~SidebarRouterWorkspace() = default;

void SidebarRouterWorkspace::update(const RouterWorkspace& workspace)
{
    // The full name stays in the copy; only the caption is cut.
    workspace_ = workspace;
    setText(0, cutDisplayText(workspace_.name));
}
