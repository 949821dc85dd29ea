#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_NET_ADAPTERS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_NET_ADAPTERS_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoNetAdapters;
}  // namespace Ui

// The page of the network adapters: one group per adapter with its name, type, speed, address,
// DHCP, addresses, gateways and DNS servers.
//
// GUI thread only; a child of the view.
class SysInfoWidgetNetAdapters final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetNetAdapters(QWidget* parent);
    ~SysInfoWidgetNetAdapters() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoNetAdapters> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_NET_ADAPTERS_H
