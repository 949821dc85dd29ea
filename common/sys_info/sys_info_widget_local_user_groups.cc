#include "common/sys_info/sys_info_widget_local_user_groups.h"

#include "common/sys_info/sys_info_rows.h"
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
    if (!updateTreeEnabled(system_info))
        return;

    const QIcon icon(QString::fromLatin1(kUserAccountIcon));
    fillTreeFrom(
        system_info.local_user_groups().local_user_group(),
        [icon](const proto::system_info::LocalUserGroups_LocalUserGroup& group) -> QTreeWidgetItem*
        {
            if (group.name().empty())
                return nullptr;
            return sysInfoListRow(icon, {QString::fromStdString(group.name())});
        },
        Expand::NONE, [this] { fitColumns(1); });
}

QTreeWidget* SysInfoWidgetLocalUserGroups::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetLocalUserGroups::onContextMenu(const QPoint& point)
{
    // One column: Copy Value (column 1) could never find a text, so the menu leaves it out.
    runContextMenu(ui->tree, point, {ui->action_copy_row, ui->action_copy_name});
}
