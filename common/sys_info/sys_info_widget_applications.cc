#include "common/sys_info/sys_info_widget_applications.h"

#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_applications.h"

SysInfoWidgetApplications::SysInfoWidgetApplications(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoApplications>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    connectSearchAction(ui->tree, ui->action_search_in_google, 0);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetApplications::onContextMenu);

    ui->tree->setColumnWidth(0, 250);
    ui->tree->setColumnWidth(1, 100);
    ui->tree->setColumnWidth(2, 170);
}

SysInfoWidgetApplications::~SysInfoWidgetApplications() = default;

std::string SysInfoWidgetApplications::category() const
{
    return kSystemInfo_Applications;
}

void SysInfoWidgetApplications::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    const QIcon icon(QString::fromLatin1(kSoftwareIcon));
    fillTreeFrom(system_info.applications().application(),
                 [icon](const proto::system_info::Applications_Application& application)
                 {
                     return sysInfoListRow(icon, {QString::fromStdString(application.name()),
                                                  QString::fromStdString(application.version()),
                                                  QString::fromStdString(application.publisher())});
                 });
}

QTreeWidget* SysInfoWidgetApplications::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetApplications::onContextMenu(const QPoint& point)
{
    runContextMenu(
        ui->tree, point,
        {ui->action_copy_row, ui->action_copy_value, nullptr, ui->action_search_in_google});
}
