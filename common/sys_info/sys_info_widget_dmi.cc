#include "common/sys_info/sys_info_widget_dmi.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_dmi.h"

SysInfoWidgetDmi::SysInfoWidgetDmi(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoDmi>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree, ui->tree_params}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& point)
            {
                menu_tree_ = ui->tree;
                onContextMenu(point);
            });
    connect(ui->tree_params, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& point)
            {
                menu_tree_ = ui->tree_params;
                onContextMenu(point);
            });
}

SysInfoWidgetDmi::~SysInfoWidgetDmi() = default;

std::string SysInfoWidgetDmi::category() const
{
    return kSystemInfo_Dmi;
}

void SysInfoWidgetDmi::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetDmi::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetDmi::onContextMenu(const QPoint& point)
{
    runContextMenu(menu_tree_ ? menu_tree_ : ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
