/*
 * Fills a flat list with one row for each named device of a reply and ties the copy, search and
 * menu actions to that list. The constructor sets the sort column once, and setSystemInfo leaves
 * it alone. The base class does the filling: it gets the devices and a function that turns one
 * device into a row.
 */
#include "common/sys_info/sys_info_widget_devices.h"

#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_devices.h"

#include <QIcon>

SysInfoWidgetDevices::SysInfoWidgetDevices(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoDevices>())
{
    ui->setupUi(this);

    connectListActions(ui->tree, ui->action_copy_row, ui->action_copy_value);
    // Column 0 holds the name, which is the text to search for.
    connectSearchAction(ui->tree, ui->action_find_device, 0);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetDevices::onContextMenu);

    // The header starts descending; a list of names reads from A.
    ui->tree->sortByColumn(0, Qt::AscendingOrder);
    ui->tree->setColumnWidth(0, 200);
    ui->tree->setColumnWidth(1, 90);
    ui->tree->setColumnWidth(2, 90);
}

SysInfoWidgetDevices::~SysInfoWidgetDevices() = default;

std::string SysInfoWidgetDevices::category() const
{
    return kSystemInfo_Devices;
}

void SysInfoWidgetDevices::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    const QIcon icon(QString::fromLatin1(kNetworkCardIcon));
    fillTreeFrom(system_info.windows_devices().device(),
                 [icon](const proto::system_info::WindowsDevices_Device& device) -> QTreeWidgetItem*
                 {
                     // The friendly name wins; a device that has only the description "Audio" is
                     // listed as "Audio".
                     const std::string& name = device.friendly_name().empty()
                                                   ? device.description()
                                                   : device.friendly_name();
                     // With both texts empty there is no name to show or search for, so no row is
                     // made.
                     if (name.empty())
                         return nullptr;
                     return sysInfoListRow(icon, {QString::fromStdString(name),
                                                  QString::fromStdString(device.driver_vendor()),
                                                  QString::fromStdString(device.device_id())});
                 });
}

QTreeWidget* SysInfoWidgetDevices::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetDevices::onContextMenu(const QPoint& point)
{
    // The null entry stands for the separator before the search action.
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_value, nullptr, ui->action_find_device});
}
