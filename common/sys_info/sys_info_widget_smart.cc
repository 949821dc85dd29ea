#include "common/sys_info/sys_info_widget_smart.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_smart.h"

SysInfoWidgetSmart::SysInfoWidgetSmart(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoSmart>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree, ui->tree_health}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& point)
            {
                menu_tree_ = ui->tree;
                onContextMenu(point);
            });
    connect(ui->tree_health, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& point)
            {
                menu_tree_ = ui->tree_health;
                onContextMenu(point);
            });
}

SysInfoWidgetSmart::~SysInfoWidgetSmart() = default;

std::string SysInfoWidgetSmart::category() const
{
    return kSystemInfo_Drives;
}

void SysInfoWidgetSmart::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetSmart::treeWidget() const
{
    return ui->tree_health;
}

void SysInfoWidgetSmart::onContextMenu(const QPoint& point)
{
    runContextMenu(menu_tree_ ? menu_tree_ : ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
