#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_ENV_VARS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_ENV_VARS_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoEnvVars;
}  // namespace Ui

// The page of the host's environment variables: one sortable row each with name and value (shown
// and copied for the host's administrator; the page never logs them).
//
// GUI thread only; a child of the view.
class SysInfoWidgetEnvVars final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetEnvVars(QWidget* parent);
    ~SysInfoWidgetEnvVars() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoEnvVars> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_ENV_VARS_H
