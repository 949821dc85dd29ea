#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_LOCAL_USER_GROUPS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_LOCAL_USER_GROUPS_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoLocalUserGroups;
}  // namespace Ui

// The page of the local user groups: their names, in the host's order.
//
// GUI thread only; a child of the view.
class SysInfoWidgetLocalUserGroups final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetLocalUserGroups(QWidget* parent);
    ~SysInfoWidgetLocalUserGroups() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoLocalUserGroups> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_LOCAL_USER_GROUPS_H
