/*
 * Shows the printers of a system info message, one group per printer. setSystemInfo() converts
 * each record with a local callback that gathers the rows and wraps them in a group titled with
 * the printer's name, and fillTreeFrom() adds the groups. The constructor has already connected
 * the copy actions that the context menu offers.
 */
#include "common/sys_info/sys_info_widget_printers.h"

#include "base/logging.h"
#include "common/sys_info/sys_info_group_item.h"
#include "common/sys_info/sys_info_rows.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_printers.h"

using proto::system_info::Printers_Printer;

SysInfoWidgetPrinters::SysInfoWidgetPrinters(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoPrinters>())
{
    // Has to run before the connections, which use the tree and actions it creates.
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetPrinters::onContextMenu);
}

// The Ui class is complete only in this source, and unique_ptr needs that to destroy it.
SysInfoWidgetPrinters::~SysInfoWidgetPrinters() = default;

std::string SysInfoWidgetPrinters::category() const
{
    return kSystemInfo_Printers;
}

void SysInfoWidgetPrinters::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
    {
        LOG(LS_INFO) << "No printers";
        return;
    }

    // Needs no capture, because tr() is static; make_row below takes its own copy.
    auto yesNo = [](bool value)
    {
        return value ? tr("Yes") : tr("No");
    };
    auto make_row = [yesNo](const Printers_Printer& printer)
    {
        QList<QTreeWidgetItem*> rows;
        // This row, "Shared" and "Jobs Count" are added for every printer, so a group has at least
        // three rows even when port and driver are empty.
        rows.append(SysInfoGroupItem::row(tr("Default"), yesNo(printer.is_default())));
        if (!printer.port().empty())
            rows.append(SysInfoGroupItem::row(tr("Port"), printer.port()));
        if (!printer.driver().empty())
            rows.append(SysInfoGroupItem::row(tr("Driver"), printer.driver()));
        rows.append(SysInfoGroupItem::row(tr("Shared"), yesNo(printer.is_shared())));
        // A share name of a printer that is not shared is stale: it names nothing.
        if (printer.is_shared() && !printer.share_name().empty())
            rows.append(SysInfoGroupItem::row(tr("Share Name"), printer.share_name()));
        // An idle printer shows "0" here; the row is not dropped.
        rows.append(SysInfoGroupItem::row(tr("Jobs Count"), QString::number(printer.jobs_count())));

        return new SysInfoGroupItem(kPrinterIcon, QString::fromStdString(printer.name()), rows);
    };
    fillTreeFrom(system_info.printers().printer(), make_row, Expand::TOP_LEVEL,
                 [this] { fitColumns(1); });
}

QTreeWidget* SysInfoWidgetPrinters::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetPrinters::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
