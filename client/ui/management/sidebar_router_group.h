#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_GROUP_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_GROUP_H

#include "client/router/router_group.h"
#include "client/ui/management/sidebar_item.h"

// A host group of a router workspace in the sidebar; its item id is the group's entry id.
//
// GUI thread only; a child of a workspace row or another router group row.
class SidebarRouterGroup : public SidebarItem
{
public:
    SidebarRouterGroup(const RouterGroup& group, QTreeWidgetItem* parent);
    ~SidebarRouterGroup() override;

    void update(const RouterGroup& group);
    const RouterGroup& group() const { return group_; }
    qint64 workspaceId() const { return group_.workspace_id; }
    qint64 parentId() const { return group_.parent_id; }
    // The name of the nearest workspace row above; empty when there is none.
    QString workspaceName() const;

private:
    RouterGroup group_;

    Q_DISABLE_COPY(SidebarRouterGroup)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ROUTER_GROUP_H
