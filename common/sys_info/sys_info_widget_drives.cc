#include "common/sys_info/sys_info_widget_drives.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_drives.h"

SysInfoWidgetDrives::SysInfoWidgetDrives(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoDrives>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetDrives::onContextMenu);
}

SysInfoWidgetDrives::~SysInfoWidgetDrives() = default;

std::string SysInfoWidgetDrives::category() const
{
    return kSystemInfo_Drives;
}

void SysInfoWidgetDrives::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetDrives::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetDrives::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
