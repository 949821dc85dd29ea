#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_ROUTES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_ROUTES_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoRoutes;
}  // namespace Ui

// The page of the routing table: one sortable row per route with destination, mask, gateway and
// metric.
//
// GUI thread only; a child of the view.
class SysInfoWidgetRoutes final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetRoutes(QWidget* parent);
    ~SysInfoWidgetRoutes() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoRoutes> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_ROUTES_H
