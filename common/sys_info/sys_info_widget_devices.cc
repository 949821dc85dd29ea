#include "common/sys_info/sys_info_widget_devices.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_devices.h"

SysInfoWidgetDevices::SysInfoWidgetDevices(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoDevices>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connectSearchAction(ui->tree, ui->action_find_device, 0);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetDevices::onContextMenu);
}

SysInfoWidgetDevices::~SysInfoWidgetDevices() = default;

std::string SysInfoWidgetDevices::category() const
{
    return kSystemInfo_Devices;
}

void SysInfoWidgetDevices::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetDevices::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetDevices::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_value, nullptr, ui->action_find_device});
}
