#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_MONITORS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_MONITORS_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoMonitors;
}  // namespace Ui

// The page of the monitors: one expanded item per monitor with its parameter rows, its supported
// features and its video modes.
//
// GUI thread only; a child of the view.
class SysInfoWidgetMonitors final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetMonitors(QWidget* parent);
    ~SysInfoWidgetMonitors() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

    static QString inputSignalTypeToString(
        proto::system_info::Monitors_Monitor_InputSignalType type);

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoMonitors> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_MONITORS_H
