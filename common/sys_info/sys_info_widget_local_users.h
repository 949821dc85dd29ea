#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_LOCAL_USERS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_LOCAL_USERS_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoLocalUsers;
}  // namespace Ui

// The page of the local user accounts: one expanded row per user with its parameters and groups
// below it; a disabled account shows the locked-user icon.
//
// GUI thread only; a child of the view.
class SysInfoWidgetLocalUsers final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetLocalUsers(QWidget* parent);
    ~SysInfoWidgetLocalUsers() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoLocalUsers> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_LOCAL_USERS_H
