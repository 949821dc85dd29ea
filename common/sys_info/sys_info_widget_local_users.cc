#include "common/sys_info/sys_info_widget_local_users.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_local_users.h"

SysInfoWidgetLocalUsers::SysInfoWidgetLocalUsers(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoLocalUsers>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetLocalUsers::onContextMenu);
}

SysInfoWidgetLocalUsers::~SysInfoWidgetLocalUsers() = default;

std::string SysInfoWidgetLocalUsers::category() const
{
    return kSystemInfo_LocalUsers;
}

void SysInfoWidgetLocalUsers::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetLocalUsers::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetLocalUsers::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
