#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_LOCAL_GROUP_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_LOCAL_GROUP_H

#include "client/config/local_group_config.h"
#include "client/ui/management/sidebar_item.h"

// A local group in the sidebar (the root "Local" has id 0).
//
// GUI thread only; owned by the tree or its parent row.
class SidebarLocalGroup : public SidebarItem
{
public:
    SidebarLocalGroup(const LocalGroupConfig& group, QTreeWidget* parent);
    SidebarLocalGroup(const LocalGroupConfig& group, QTreeWidgetItem* parent);
    ~SidebarLocalGroup() override;

    // Never moves the row; the sidebar reparents rows itself.
    void update(const LocalGroupConfig& group);

    qint64 parentId() const { return parent_id_; }
    const QString& name() const { return name_; }

private:
    qint64 parent_id_;
    QString name_;

    Q_DISABLE_COPY(SidebarLocalGroup)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_LOCAL_GROUP_H
