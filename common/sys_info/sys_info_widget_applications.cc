#include "common/sys_info/sys_info_widget_applications.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_applications.h"

SysInfoWidgetApplications::SysInfoWidgetApplications(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoApplications>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connectSearchAction(ui->tree, ui->action_search_in_google, 0);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetApplications::onContextMenu);
}

SysInfoWidgetApplications::~SysInfoWidgetApplications() = default;

std::string SysInfoWidgetApplications::category() const
{
    return kSystemInfo_Applications;
}

void SysInfoWidgetApplications::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetApplications::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetApplications::onContextMenu(const QPoint& point)
{
    runContextMenu(
        ui->tree, point,
        {ui->action_copy_row, ui->action_copy_value, nullptr, ui->action_search_in_google});
}
