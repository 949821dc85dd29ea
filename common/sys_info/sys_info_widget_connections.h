#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_CONNECTIONS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_CONNECTIONS_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoConnections;
}  // namespace Ui

// The page of the open network connections: one sortable row each with process, protocol, both
// ends and state, as the host words them.
//
// GUI thread only; a child of the view.
class SysInfoWidgetConnections final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetConnections(QWidget* parent);
    ~SysInfoWidgetConnections() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoConnections> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_CONNECTIONS_H
