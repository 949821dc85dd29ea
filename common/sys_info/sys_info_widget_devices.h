#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_DEVICES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_DEVICES_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoDevices;
}  // namespace Ui

// The page of the host's devices: a flat, sortable list of name, driver vendor and device ID,
// with a web search for the name of the current row.
//
// GUI thread only; a child of the view.
class SysInfoWidgetDevices final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetDevices(QWidget* parent);
    ~SysInfoWidgetDevices() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoDevices> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_DEVICES_H
