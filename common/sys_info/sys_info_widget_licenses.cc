#include "common/sys_info/sys_info_widget_licenses.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_licenses.h"

SysInfoWidgetLicenses::SysInfoWidgetLicenses(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoLicenses>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetLicenses::onContextMenu);
}

SysInfoWidgetLicenses::~SysInfoWidgetLicenses() = default;

std::string SysInfoWidgetLicenses::category() const
{
    return kSystemInfo_Licenses;
}

void SysInfoWidgetLicenses::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetLicenses::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetLicenses::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
