#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_NET_SHARES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_NET_SHARES_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoNetShares;
}  // namespace Ui

// The page of the network shares: one group per share with its description, type, path and uses.
//
// GUI thread only; a child of the view.
class SysInfoWidgetNetShares final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetNetShares(QWidget* parent);
    ~SysInfoWidgetNetShares() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoNetShares> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_NET_SHARES_H
