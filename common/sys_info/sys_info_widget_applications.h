#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_APPLICATIONS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_APPLICATIONS_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoApplications;
}  // namespace Ui

// The page of the installed applications: one sortable row each with name, version and publisher,
// and a web search for the name.
//
// GUI thread only; a child of the view.
class SysInfoWidgetApplications final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetApplications(QWidget* parent);
    ~SysInfoWidgetApplications() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoApplications> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_APPLICATIONS_H
