#include "common/sys_info/sys_info_widget_local_user_groups.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_local_user_groups.h"

SysInfoWidgetLocalUserGroups::SysInfoWidgetLocalUserGroups(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoLocalUserGroups>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetLocalUserGroups::onContextMenu);
}

SysInfoWidgetLocalUserGroups::~SysInfoWidgetLocalUserGroups() = default;

std::string SysInfoWidgetLocalUserGroups::category() const
{
    return kSystemInfo_LocalUserGroups;
}

void SysInfoWidgetLocalUserGroups::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetLocalUserGroups::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetLocalUserGroups::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
