#include "common/sys_info/sys_info_widget_monitors.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_monitors.h"

SysInfoWidgetMonitors::SysInfoWidgetMonitors(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoMonitors>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetMonitors::onContextMenu);
}

SysInfoWidgetMonitors::~SysInfoWidgetMonitors() = default;

std::string SysInfoWidgetMonitors::category() const
{
    return kSystemInfo_Monitors;
}

void SysInfoWidgetMonitors::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetMonitors::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetMonitors::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
