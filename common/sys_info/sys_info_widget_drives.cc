#include "common/sys_info/sys_info_widget_drives.h"

#include "common/sys_info/sys_info_group_item.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_drives.h"

#include <iterator>

namespace
{

QTreeWidgetItem* mk(const QString& label, const QString& value)
{
    return SysInfoGroupItem::row(label, value);
}

// The bus names are the interfaces' own and stay untranslated; unknown numbers have none.
QString busTypeToString(int bus_type)
{
    static const char* const kNames[] = {
        nullptr,
        "SCSI",
        "ATAPI",
        "ATA",
        "IEEE 1394",
        "SSA",
        "Fibre Channel",
        "USB",
        "RAID",
        "iSCSI",
        "SAS",
        "SATA",
        "SD",
        "MMC",
        "Virtual",
        "File Backed Virtual",
        "NVMe",
        "Storage Spaces",
        "SCM",
        "UFS",
        "NVMe-oF",
    };
    if (bus_type < 0 || bus_type >= static_cast<int>(std::size(kNames)) || !kNames[bus_type])
        return QString();
    return QString::fromLatin1(kNames[bus_type]);
}

}  // namespace

SysInfoWidgetDrives::SysInfoWidgetDrives(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoDrives>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetDrives::onContextMenu);
}

SysInfoWidgetDrives::~SysInfoWidgetDrives() = default;

std::string SysInfoWidgetDrives::category() const
{
    return kSystemInfo_Drives;
}

void SysInfoWidgetDrives::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    auto make_row = [](const proto::system_info::PhysicalDrives_Drive& drive)
    {
        QList<QTreeWidgetItem*> rows;
        auto text = [&rows](const QString& label, const std::string& value)
        {
            SysInfoGroupItem::addText(&rows, label, value);
        };
        text(tr("Path"), drive.path());
        text(tr("Model"), drive.model());
        text(tr("Serial Number"), drive.serial_number());
        text(tr("Firmware Revision"), drive.firmware_revision());
        if (const QString bus = busTypeToString(drive.bus_type()); !bus.isEmpty())
            rows.append(mk(tr("Bus Type"), bus));
        if (drive.size())
            rows.append(mk(tr("Size"), Formatter::sizeToString(drive.size())));
        if (drive.media_type())
        {
            rows.append(
                mk(tr("Media Type"),
                   drive.media_type() ==
                           proto::system_info::PhysicalDrives_Drive_MediaType_MEDIA_TYPE_SOLID_STATE
                       ? tr("Solid State")
                       : tr("Rotating")));
        }
        if (drive.rotation_rate())
            rows.append(mk(tr("Rotation Rate"), tr("%1 RPM").arg(drive.rotation_rate())));
        if (drive.buffer_size())
            rows.append(mk(tr("Cache Size"), Formatter::sizeToString(drive.buffer_size())));
        rows.append(mk(tr("Removable"), drive.removable() ? tr("Yes") : tr("No")));

        return new SysInfoGroupItem(
            kHddIcon, QString::fromStdString(drive.model().empty() ? drive.path() : drive.model()),
            rows);
    };
    fillDeviceTreeFrom(system_info.physical_drives().drive(), "physical drives", make_row,
                       Expand::TOP_LEVEL, [this] { fitColumns(1); });
}

QTreeWidget* SysInfoWidgetDrives::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetDrives::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
