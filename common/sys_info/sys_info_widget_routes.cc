#include "common/sys_info/sys_info_widget_routes.h"

#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_routes.h"

SysInfoWidgetRoutes::SysInfoWidgetRoutes(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoRoutes>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetRoutes::onContextMenu);

    ui->tree->setColumnWidth(0, 150);
    ui->tree->setColumnWidth(1, 150);
    ui->tree->setColumnWidth(2, 150);
    ui->tree->setColumnWidth(3, 100);
}

SysInfoWidgetRoutes::~SysInfoWidgetRoutes() = default;

std::string SysInfoWidgetRoutes::category() const
{
    return kSystemInfo_Routes;
}

void SysInfoWidgetRoutes::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    // Numbers are kept as text, so a numeric column sorts as text does.
    const QIcon icon(QString::fromLatin1(kFlowChartIcon));
    fillTreeFrom(system_info.routes().route(),
                 [icon](const proto::system_info::Routes_Route& route)
                 {
                     return sysInfoListRow(icon, {QString::fromStdString(route.destonation()),
                                                  QString::fromStdString(route.mask()),
                                                  QString::fromStdString(route.gateway()),
                                                  QString::number(route.metric())});
                 });
}

QTreeWidget* SysInfoWidgetRoutes::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetRoutes::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point, {ui->action_copy_row, ui->action_copy_value});
}
