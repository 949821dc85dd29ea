#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_VIDEO_ADAPTERS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_VIDEO_ADAPTERS_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoVideoAdapters;
}  // namespace Ui

// The page of the video adapters: one expanded item per adapter with its parameter rows.
//
// GUI thread only; a child of the view.
class SysInfoWidgetVideoAdapters final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetVideoAdapters(QWidget* parent);
    ~SysInfoWidgetVideoAdapters() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoVideoAdapters> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_VIDEO_ADAPTERS_H
