#include "common/sys_info/sys_info_widget_connections.h"

#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_connections.h"

SysInfoWidgetConnections::SysInfoWidgetConnections(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoConnections>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetConnections::onContextMenu);

    ui->tree->setColumnWidth(0, 150);
    ui->tree->setColumnWidth(1, 70);
    ui->tree->setColumnWidth(2, 110);
    ui->tree->setColumnWidth(3, 100);
    ui->tree->setColumnWidth(4, 110);
    ui->tree->setColumnWidth(5, 100);
    ui->tree->setColumnWidth(6, 100);
}

SysInfoWidgetConnections::~SysInfoWidgetConnections() = default;

std::string SysInfoWidgetConnections::category() const
{
    return kSystemInfo_Connections;
}

void SysInfoWidgetConnections::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    // Numbers are kept as text, so a numeric column sorts as text does.
    const QIcon icon(QString::fromLatin1(kConnectedIcon));
    fillTreeFrom(system_info.connections().connection(),
                 [icon](const proto::system_info::Connections_Connection& connection)
                 {
                     return sysInfoListRow(
                         icon,
                         {QString::fromStdString(connection.process_name()),
                          QString::fromStdString(connection.protocol()),
                          QString::fromStdString(connection.local_address()),
                          QString::number(connection.local_port()),
                          QString::fromStdString(connection.remote_address()),
                          // A listening socket has no remote port.
                          connection.remote_port() != 0 ? QString::number(connection.remote_port())
                                                        : QString(),
                          QString::fromStdString(connection.state())});
                 });
}

QTreeWidget* SysInfoWidgetConnections::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetConnections::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point, {ui->action_copy_row, ui->action_copy_value});
}
