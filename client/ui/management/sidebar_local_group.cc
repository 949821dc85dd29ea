/*
 * Fills a sidebar row from a group's config; both constructors go through update, which can be
 * called again with a newer config.
 */
#include "client/ui/management/sidebar_local_group.h"

#include "common/text/display_text.h"

#include <QIcon>

SidebarLocalGroup::SidebarLocalGroup(const LocalGroupConfig& group, QTreeWidget* parent)
    : SidebarItem(LOCAL_GROUP, group.id, parent)
{
    setIcon(0, QIcon(QStringLiteral(":/img/folder.svg")));
    update(group);
}

SidebarLocalGroup::SidebarLocalGroup(const LocalGroupConfig& group, QTreeWidgetItem* parent)
    : SidebarItem(LOCAL_GROUP, group.id, parent)
{
    setIcon(0, QIcon(QStringLiteral(":/img/folder.svg")));
    update(group);
}

SidebarLocalGroup::~SidebarLocalGroup() = default;

void SidebarLocalGroup::update(const LocalGroupConfig& group)
{
    parent_id_ = group.parent_id;
    name_ = group.name;
    // The row shows and sorts by the cut text, while name() returns the full one.
    setText(0, cutDisplayText(name_));
}
