#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_PRINTERS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_PRINTERS_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoPrinters;
}  // namespace Ui

// The page of the printers: one group per printer with its port, driver, sharing and jobs.
//
// GUI thread only; a child of the view.
class SysInfoWidgetPrinters final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetPrinters(QWidget* parent);
    ~SysInfoWidgetPrinters() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoPrinters> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_PRINTERS_H
