#include "common/sys_info/sys_info_widget_routes.h"

#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_routes.h"

SysInfoWidgetRoutes::SysInfoWidgetRoutes(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoRoutes>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetRoutes::onContextMenu);
}

SysInfoWidgetRoutes::~SysInfoWidgetRoutes() = default;

std::string SysInfoWidgetRoutes::category() const
{
    return kSystemInfo_Routes;
}

void SysInfoWidgetRoutes::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetRoutes::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetRoutes::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point, {ui->action_copy_row, ui->action_copy_value});
}
