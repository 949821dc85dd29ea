#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_POWER_OPTIONS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_POWER_OPTIONS_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoPowerOptions;
}  // namespace Ui

// The page of how the host is powered: power source, battery status, charge and times, then one
// group per battery with its identity, capacities, voltage and charging state.
//
// GUI thread only; a child of the view.
class SysInfoWidgetPowerOptions final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetPowerOptions(QWidget* parent);
    ~SysInfoWidgetPowerOptions() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

    // "Unknown" for a value the tables do not know.
    static QString powerSourceToString(proto::system_info::PowerOptions_PowerSource source);
    static QString batteryStatusToString(proto::system_info::PowerOptions_BatteryStatus status);

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoPowerOptions> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_POWER_OPTIONS_H
