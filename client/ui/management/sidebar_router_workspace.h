#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_WORKSPACE_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_WORKSPACE_H

#include "client/router/router_workspace.h"
#include "client/ui/management/sidebar_item.h"

// A router workspace in the sidebar. Its item id is always 0: the workspace is identified by
// the entry id of the copy it holds.
//
// GUI thread only; a child of the router row.
class SidebarRouterWorkspace : public SidebarItem
{
public:
    SidebarRouterWorkspace(const RouterWorkspace& workspace, QTreeWidgetItem* parent);
    ~SidebarRouterWorkspace() override;

    void update(const RouterWorkspace& workspace);
    const RouterWorkspace& workspace() const { return workspace_; }

private:
    RouterWorkspace workspace_;

    Q_DISABLE_COPY(SidebarRouterWorkspace)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_WORKSPACE_H
