#include "common/sys_info/sys_info_widget_services.h"

#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_services.h"

using proto::system_info::Services_Service;

SysInfoWidgetServices::SysInfoWidgetServices(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoServices>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetServices::onContextMenu);

    ui->tree->setColumnWidth(0, 200);
    ui->tree->setColumnWidth(1, 150);
    ui->tree->setColumnWidth(2, 200);
    ui->tree->setColumnWidth(3, 70);
    ui->tree->setColumnWidth(4, 100);
    ui->tree->setColumnWidth(5, 150);
    ui->tree->setColumnWidth(6, 200);
}

SysInfoWidgetServices::~SysInfoWidgetServices() = default;

std::string SysInfoWidgetServices::category() const
{
    return kSystemInfo_Services;
}

void SysInfoWidgetServices::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    const QIcon icon(QString::fromLatin1(kGearIcon));
    fillTreeFrom(system_info.services().service(),
                 [icon](const Services_Service& service)
                 {
                     return sysInfoListRow(icon, {QString::fromStdString(service.display_name()),
                                                  QString::fromStdString(service.name()),
                                                  QString::fromStdString(service.description()),
                                                  statusToString(service.status()),
                                                  startupTypeToString(service.startup_type()),
                                                  QString::fromStdString(service.start_name()),
                                                  QString::fromStdString(service.binary_path())});
                 });
}

QTreeWidget* SysInfoWidgetServices::treeWidget() const
{
    return ui->tree;
}

// static
QString SysInfoWidgetServices::statusToString(proto::system_info::Services_Service_Status status)
{
    switch (status)
    {
        case Services_Service::STATUS_CONTINUE_PENDING:
            return tr("Continue Pending");
        case Services_Service::STATUS_PAUSE_PENDING:
            return tr("Pause Pending");
        case Services_Service::STATUS_PAUSED:
            return tr("Paused");
        case Services_Service::STATUS_RUNNING:
            return tr("Running");
        case Services_Service::STATUS_START_PENDING:
            return tr("Start Pending");
        case Services_Service::STATUS_STOP_PENDING:
            return tr("Stop Pending");
        case Services_Service::STATUS_STOPPED:
            return tr("Stopped");
        default:
            return tr("Unknown");
    }
}

// static
QString SysInfoWidgetServices::startupTypeToString(
    proto::system_info::Services_Service_StartupType type)
{
    switch (type)
    {
        case Services_Service::STARTUP_TYPE_AUTO_START:
            return tr("Auto Start");
        case Services_Service::STARTUP_TYPE_DEMAND_START:
            return tr("Demand Start");
        case Services_Service::STARTUP_TYPE_DISABLED:
            return tr("Disabled");
        case Services_Service::STARTUP_TYPE_BOOT_START:
            return tr("Boot Start");
        case Services_Service::STARTUP_TYPE_SYSTEM_START:
            return tr("System Start");
        default:
            return tr("Unknown");
    }
}

void SysInfoWidgetServices::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point, {ui->action_copy_row, ui->action_copy_value});
}
