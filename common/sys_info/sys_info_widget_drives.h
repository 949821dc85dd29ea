#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_DRIVES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_DRIVES_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoDrives;
}  // namespace Ui

// The page of the physical drives: one expanded item per drive with a row per known property.
//
// GUI thread only; a child of the view.
class SysInfoWidgetDrives final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetDrives(QWidget* parent);
    ~SysInfoWidgetDrives() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoDrives> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_DRIVES_H
