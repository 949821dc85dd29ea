#include "common/sys_info/sys_info_widget_processes.h"

#include "messages/system_info_constants.h"

#include <QAction>
#include <QCoreApplication>
#include <QTreeWidget>
#include <QVBoxLayout>

SysInfoWidgetProcesses::SysInfoWidgetProcesses(QWidget* parent) : SysInfoWidget(parent)
{
    // No form of its own: the same objects as the other pages, built here.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SysInfoProcesses"));
    action_copy_row = new QAction(this);
    action_copy_row->setObjectName(QStringLiteral("action_copy_row"));
    action_copy_row->setText(QCoreApplication::translate("SysInfoProcesses", "Copy Row"));
    action_copy_name = new QAction(this);
    action_copy_name->setObjectName(QStringLiteral("action_copy_name"));
    action_copy_name->setText(QCoreApplication::translate("SysInfoProcesses", "Copy Name"));
    action_copy_value = new QAction(this);
    action_copy_value->setObjectName(QStringLiteral("action_copy_value"));
    action_copy_value->setText(QCoreApplication::translate("SysInfoProcesses", "Copy Value"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setProperty("showDropIndicator", false);
    tree->setHeaderLabels({QCoreApplication::translate("SysInfoProcesses", "Name"),
                           QCoreApplication::translate("SysInfoProcesses", "ID"),
                           QCoreApplication::translate("SysInfoProcesses", "Memory"),
                           QCoreApplication::translate("SysInfoProcesses", "Session ID"),
                           QCoreApplication::translate("SysInfoProcesses", "User Name"),
                           QCoreApplication::translate("SysInfoProcesses", "Path")});
    layout->addWidget(tree);

    connectParameterActions({tree}, action_copy_row, action_copy_name, action_copy_value);
    connect(tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetProcesses::onContextMenu);
}

SysInfoWidgetProcesses::~SysInfoWidgetProcesses() = default;

std::string SysInfoWidgetProcesses::category() const
{
    return kSystemInfo_Processes;
}

void SysInfoWidgetProcesses::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetProcesses::treeWidget() const
{
    return tree;
}

void SysInfoWidgetProcesses::onContextMenu(const QPoint& point)
{
    runContextMenu(tree, point, {action_copy_row, action_copy_name, action_copy_value});
}
