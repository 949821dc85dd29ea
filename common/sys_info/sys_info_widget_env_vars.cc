#include "common/sys_info/sys_info_widget_env_vars.h"

#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_env_vars.h"

SysInfoWidgetEnvVars::SysInfoWidgetEnvVars(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoEnvVars>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetEnvVars::onContextMenu);
}

SysInfoWidgetEnvVars::~SysInfoWidgetEnvVars() = default;

std::string SysInfoWidgetEnvVars::category() const
{
    return kSystemInfo_EnvironmentVariables;
}

void SysInfoWidgetEnvVars::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    const QIcon icon(QString::fromLatin1(kDayViewIcon));
    fillTreeFrom(
        system_info.env_vars().variable(),
        [icon](const proto::system_info::EnvironmentVariables_Variable& variable)
        {
            return sysInfoListRow(icon, {QString::fromStdString(variable.name()),
                                         QString::fromStdString(variable.value())});
        },
        Expand::NONE, [this] { fitColumns(1); });
}

QTreeWidget* SysInfoWidgetEnvVars::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetEnvVars::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
