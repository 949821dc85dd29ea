#include "common/sys_info/sys_info_widget_connections.h"

#include "messages/system_info_constants.h"

#include <QAction>
#include <QCoreApplication>
#include <QTreeWidget>
#include <QVBoxLayout>

SysInfoWidgetConnections::SysInfoWidgetConnections(QWidget* parent) : SysInfoWidget(parent)
{
    // No form of its own: the same objects as the other pages, built here.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SysInfoConnections"));
    action_copy_row = new QAction(this);
    action_copy_row->setObjectName(QStringLiteral("action_copy_row"));
    action_copy_row->setText(QCoreApplication::translate("SysInfoConnections", "Copy Row"));
    action_copy_value = new QAction(this);
    action_copy_value->setObjectName(QStringLiteral("action_copy_value"));
    action_copy_value->setText(QCoreApplication::translate("SysInfoConnections", "Copy Value"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setProperty("showDropIndicator", false);
    tree->setHeaderLabels({QCoreApplication::translate("SysInfoConnections", "Process Name"),
                           QCoreApplication::translate("SysInfoConnections", "Protocol"),
                           QCoreApplication::translate("SysInfoConnections", "Local Address"),
                           QCoreApplication::translate("SysInfoConnections", "Local Port"),
                           QCoreApplication::translate("SysInfoConnections", "Remote Address"),
                           QCoreApplication::translate("SysInfoConnections", "Remote Port"),
                           QCoreApplication::translate("SysInfoConnections", "State")});
    layout->addWidget(tree);

    connectListActions(tree, action_copy_row, action_copy_value);
    connect(tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetConnections::onContextMenu);
}

SysInfoWidgetConnections::~SysInfoWidgetConnections() = default;

std::string SysInfoWidgetConnections::category() const
{
    return kSystemInfo_Connections;
}

void SysInfoWidgetConnections::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetConnections::treeWidget() const
{
    return tree;
}

void SysInfoWidgetConnections::onContextMenu(const QPoint& point)
{
    runContextMenu(tree, point, {action_copy_row, action_copy_value});
}
