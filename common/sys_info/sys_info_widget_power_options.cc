#include "common/sys_info/sys_info_widget_power_options.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_power_options.h"

SysInfoWidgetPowerOptions::SysInfoWidgetPowerOptions(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoPowerOptions>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetPowerOptions::onContextMenu);
}

SysInfoWidgetPowerOptions::~SysInfoWidgetPowerOptions() = default;

std::string SysInfoWidgetPowerOptions::category() const
{
    return kSystemInfo_PowerOptions;
}

void SysInfoWidgetPowerOptions::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetPowerOptions::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetPowerOptions::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
