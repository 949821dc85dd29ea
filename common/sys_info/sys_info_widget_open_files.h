#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_OPEN_FILES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_OPEN_FILES_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoOpenFiles;
}  // namespace Ui

// The page of the files that network users hold open: one sortable row each with path, user and
// lock count.
//
// GUI thread only; a child of the view.
class SysInfoWidgetOpenFiles final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetOpenFiles(QWidget* parent);
    ~SysInfoWidgetOpenFiles() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoOpenFiles> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_OPEN_FILES_H
