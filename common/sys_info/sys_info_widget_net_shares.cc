#include "common/sys_info/sys_info_widget_net_shares.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_net_shares.h"

SysInfoWidgetNetShares::SysInfoWidgetNetShares(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoNetShares>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetNetShares::onContextMenu);
}

SysInfoWidgetNetShares::~SysInfoWidgetNetShares() = default;

std::string SysInfoWidgetNetShares::category() const
{
    return kSystemInfo_NetworkShares;
}

void SysInfoWidgetNetShares::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetNetShares::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetNetShares::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
