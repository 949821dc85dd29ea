/*
 * Shows the network adapters of a system info message as a tree with one group per adapter. The
 * constructor builds the form and wires the copy actions and the context menu; setSystemInfo()
 * then turns each adapter record into a list of label and value rows and hands the finished group
 * to fillTreeFrom(). Text fields that are empty and a zero speed give no row, and repeated fields
 * go through appendNumbered().
 */
#include "common/sys_info/sys_info_widget_net_adapters.h"

#include "base/logging.h"
#include "common/sys_info/sys_info_group_item.h"
#include "common/sys_info/sys_info_rows.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_net_adapters.h"

using proto::system_info::NetworkAdapters_Adapter;

namespace
{

// One row per entry of a repeated value: "Label" for a single entry, "Label #n" for several.
template <typename Entries, typename Text>
void appendNumbered(QList<QTreeWidgetItem*>* rows, const Entries& entries, const QString& single,
                    const QString& numbered, Text text)
{
    // An empty field adds no row at all. With three DNS servers the labels run from "DNS #1" to
    // "DNS #3", while a lone server is labelled "DNS".
    for (int i = 0; i < entries.size(); ++i)
    {
        rows->append(SysInfoGroupItem::row(
            sysInfoNumberedLabel(single, numbered, i, entries.size()), text(entries.Get(i))));
    }
}

QString utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

SysInfoWidgetNetAdapters::SysInfoWidgetNetAdapters(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoNetAdapters>())
{
    // Must come first: it creates the tree and the actions that the calls below connect.
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetNetAdapters::onContextMenu);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
SysInfoWidgetNetAdapters::~SysInfoWidgetNetAdapters() = default;

std::string SysInfoWidgetNetAdapters::category() const
{
    return kSystemInfo_NetworkAdapters;
}

void SysInfoWidgetNetAdapters::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
    {
        LOG(LS_INFO) << "No network adapters";
        return;
    }

    auto make_row = [](const NetworkAdapters_Adapter& adapter)
    {
        QList<QTreeWidgetItem*> rows;
        if (!adapter.adapter_name().empty())
            rows.append(SysInfoGroupItem::row(tr("Adapter Name"), adapter.adapter_name()));
        if (!adapter.iface().empty())
            rows.append(SysInfoGroupItem::row(tr("Interface Type"), adapter.iface()));
        // A speed of 0 counts as not reported, so the row is left out instead of showing a zero
        // rate.
        if (adapter.speed() != 0)
        {
            rows.append(SysInfoGroupItem::row(tr("Connection Speed"),
                                              Formatter::networkSpeedToString(adapter.speed())));
        }
        if (!adapter.mac().empty())
            rows.append(SysInfoGroupItem::row(tr("MAC Address"), adapter.mac()));
        // Added without a condition, so an adapter with no other data still gets a group with one
        // row.
        rows.append(SysInfoGroupItem::row(tr("DHCP Enabled"),
                                          adapter.dhcp_enabled() ? tr("Yes") : tr("No")));

        appendNumbered(&rows, adapter.dhcp(), tr("DHCP Server"), tr("DHCP Server #%1"), utf8);
        // Both parts go into a single arg() call, so a "%2" inside the address text would not be
        // taken for the place of the mask.
        appendNumbered(
            &rows, adapter.address(), tr("Address"), tr("Address #%1"),
            [](const auto& address)
            { return QStringLiteral("%1 / %2").arg(utf8(address.ip()), utf8(address.mask())); });
        appendNumbered(&rows, adapter.gateway(), tr("Gateway"), tr("Gateway #%1"), utf8);
        appendNumbered(&rows, adapter.dns(), QStringLiteral("DNS"), QStringLiteral("DNS #%1"),
                       utf8);

        return new SysInfoGroupItem(kNetworkCardIcon, utf8(adapter.connection_name()), rows);
    };
    fillTreeFrom(system_info.network_adapters().adapter(), make_row, Expand::TOP_LEVEL,
                 [this] { fitColumns(1); });
}

QTreeWidget* SysInfoWidgetNetAdapters::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetNetAdapters::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
