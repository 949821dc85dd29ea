#include "common/sys_info/sys_info_widget_drivers.h"

#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_drivers.h"

using proto::system_info::Drivers_Driver;

SysInfoWidgetDrivers::SysInfoWidgetDrivers(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoDrivers>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetDrivers::onContextMenu);

    ui->tree->setColumnWidth(0, 200);
    ui->tree->setColumnWidth(1, 100);
    ui->tree->setColumnWidth(2, 200);
    ui->tree->setColumnWidth(3, 70);
    ui->tree->setColumnWidth(4, 100);
    ui->tree->setColumnWidth(5, 200);
}

SysInfoWidgetDrivers::~SysInfoWidgetDrivers() = default;

std::string SysInfoWidgetDrivers::category() const
{
    return kSystemInfo_Drivers;
}

void SysInfoWidgetDrivers::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    const QIcon icon(QString::fromLatin1(kNetworkCardIcon));
    fillTreeFrom(system_info.drivers().driver(),
                 [icon](const Drivers_Driver& driver)
                 {
                     return sysInfoListRow(icon, {QString::fromStdString(driver.display_name()),
                                                  QString::fromStdString(driver.name()),
                                                  QString::fromStdString(driver.description()),
                                                  statusToString(driver.status()),
                                                  startupTypeToString(driver.startup_type()),
                                                  QString::fromStdString(driver.binary_path())});
                 });
}

QTreeWidget* SysInfoWidgetDrivers::treeWidget() const
{
    return ui->tree;
}

// static
QString SysInfoWidgetDrivers::statusToString(proto::system_info::Drivers_Driver_Status status)
{
    switch (status)
    {
        case Drivers_Driver::STATUS_CONTINUE_PENDING:
            return tr("Continue Pending");
        case Drivers_Driver::STATUS_PAUSE_PENDING:
            return tr("Pause Pending");
        case Drivers_Driver::STATUS_PAUSED:
            return tr("Paused");
        case Drivers_Driver::STATUS_RUNNING:
            return tr("Running");
        case Drivers_Driver::STATUS_START_PENDING:
            return tr("Start Pending");
        case Drivers_Driver::STATUS_STOP_PENDING:
            return tr("Stop Pending");
        case Drivers_Driver::STATUS_STOPPED:
            return tr("Stopped");
        default:
            return tr("Unknown");
    }
}

// static
QString SysInfoWidgetDrivers::startupTypeToString(
    proto::system_info::Drivers_Driver_StartupType type)
{
    switch (type)
    {
        case Drivers_Driver::STARTUP_TYPE_AUTO_START:
            return tr("Auto Start");
        case Drivers_Driver::STARTUP_TYPE_DEMAND_START:
            return tr("Demand Start");
        case Drivers_Driver::STARTUP_TYPE_DISABLED:
            return tr("Disabled");
        case Drivers_Driver::STARTUP_TYPE_BOOT_START:
            return tr("Boot Start");
        case Drivers_Driver::STARTUP_TYPE_SYSTEM_START:
            return tr("System Start");
        default:
            return tr("Unknown");
    }
}

void SysInfoWidgetDrivers::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point, {ui->action_copy_row, ui->action_copy_value});
}
