#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_SERVICES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_SERVICES_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

// The page of the services. Its rows are not built yet: the page takes its place in the view,
// answers for its category, and enables or empties its tree by the base's rule.
//
// GUI thread only; a child of the view.
class SysInfoWidgetServices final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetServices(QWidget* parent);
    ~SysInfoWidgetServices() override;

    std::string category() const override;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) override;
    QTreeWidget* treeWidget() const override;

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    const Form form_;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_SERVICES_H
