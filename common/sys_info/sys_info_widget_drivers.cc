#include "common/sys_info/sys_info_widget_drivers.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_drivers.h"

SysInfoWidgetDrivers::SysInfoWidgetDrivers(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoDrivers>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetDrivers::onContextMenu);
}

SysInfoWidgetDrivers::~SysInfoWidgetDrivers() = default;

std::string SysInfoWidgetDrivers::category() const
{
    return kSystemInfo_Drivers;
}

void SysInfoWidgetDrivers::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetDrivers::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetDrivers::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point, {ui->action_copy_row, ui->action_copy_value});
}
