#include "common/sys_info/sys_info_widget_services.h"

#include "messages/system_info_constants.h"

#include <QAction>
#include <QCoreApplication>
#include <QTreeWidget>
#include <QVBoxLayout>

SysInfoWidgetServices::SysInfoWidgetServices(QWidget* parent) : SysInfoWidget(parent)
{
    // No form of its own: the same objects as the other pages, built here.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SysInfoServices"));
    action_copy_row = new QAction(this);
    action_copy_row->setObjectName(QStringLiteral("action_copy_row"));
    action_copy_row->setText(QCoreApplication::translate("SysInfoServices", "Copy Row"));
    action_copy_value = new QAction(this);
    action_copy_value->setObjectName(QStringLiteral("action_copy_value"));
    action_copy_value->setText(QCoreApplication::translate("SysInfoServices", "Copy Value"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setProperty("showDropIndicator", false);
    tree->setHeaderLabels({QCoreApplication::translate("SysInfoServices", "Display Name"),
                           QCoreApplication::translate("SysInfoServices", "Name"),
                           QCoreApplication::translate("SysInfoServices", "Description"),
                           QCoreApplication::translate("SysInfoServices", "Status"),
                           QCoreApplication::translate("SysInfoServices", "Startup Type"),
                           QCoreApplication::translate("SysInfoServices", "Account"),
                           QCoreApplication::translate("SysInfoServices", "Executable File")});
    layout->addWidget(tree);

    connectListActions(tree, action_copy_row, action_copy_value);
    connect(tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetServices::onContextMenu);
}

SysInfoWidgetServices::~SysInfoWidgetServices() = default;

std::string SysInfoWidgetServices::category() const
{
    return kSystemInfo_Services;
}

void SysInfoWidgetServices::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    updateTreeEnabled(system_info);
}

QTreeWidget* SysInfoWidgetServices::treeWidget() const
{
    return tree;
}

void SysInfoWidgetServices::onContextMenu(const QPoint& point)
{
    runContextMenu(tree, point, {action_copy_row, action_copy_value});
}
