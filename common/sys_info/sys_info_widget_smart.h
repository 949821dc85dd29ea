#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_SMART_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_SMART_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoSmart;
}  // namespace Ui

// The page of the drives' S.M.A.R.T. and NVMe health. Its rows are not built yet: the page takes
// its place in the view, answers for its category, and enables or empties its tree by the base's
// rule.
//
// GUI thread only; a child of the view.
class SysInfoWidgetSmart final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetSmart(QWidget* parent);
    ~SysInfoWidgetSmart() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoSmart> ui;

    // The tree a context menu was asked for last: both trees share one menu.
    QTreeWidget* menu_tree_ = nullptr;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_SMART_H
