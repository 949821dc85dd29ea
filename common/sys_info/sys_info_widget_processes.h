#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_PROCESSES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_PROCESSES_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoProcesses;
}  // namespace Ui

// The page of the running processes: one sortable row each, the numeric columns (ID, memory,
// session) sorted by value rather than by their text.
//
// GUI thread only; a child of the view.
class SysInfoWidgetProcesses final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetProcesses(QWidget* parent);
    ~SysInfoWidgetProcesses() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoProcesses> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_PROCESSES_H
