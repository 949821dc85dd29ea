#include "common/sys_info/sys_info_widget_cpu.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_cpu.h"

SysInfoWidgetCpu::SysInfoWidgetCpu(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoCpu>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetCpu::onContextMenu);
}

SysInfoWidgetCpu::~SysInfoWidgetCpu() = default;

std::string SysInfoWidgetCpu::category() const
{
    return kSystemInfo_Processor;
}

void SysInfoWidgetCpu::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetCpu::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetCpu::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
