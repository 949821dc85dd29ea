#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_SERVICES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_SERVICES_H

#include "common/sys_info/sys_info_widget.h"

#include <memory>

namespace Ui
{
class SysInfoServices;
}  // namespace Ui

// The page of the services: one sortable row each with names, description, status, startup type,
// account and executable file.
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

    // "Unknown" for a number the tables do not know.
    static QString statusToString(proto::system_info::Services_Service_Status status);
    static QString startupTypeToString(proto::system_info::Services_Service_StartupType type);

private Q_SLOTS:
    void onContextMenu(const QPoint& point);

private:
    std::unique_ptr<Ui::SysInfoServices> ui;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_WIDGET_SERVICES_H
