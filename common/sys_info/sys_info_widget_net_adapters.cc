#include "common/sys_info/sys_info_widget_net_adapters.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_net_adapters.h"

SysInfoWidgetNetAdapters::SysInfoWidgetNetAdapters(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoNetAdapters>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetNetAdapters::onContextMenu);
}

SysInfoWidgetNetAdapters::~SysInfoWidgetNetAdapters() = default;

std::string SysInfoWidgetNetAdapters::category() const
{
    return kSystemInfo_NetworkAdapters;
}

void SysInfoWidgetNetAdapters::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetNetAdapters::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetNetAdapters::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
