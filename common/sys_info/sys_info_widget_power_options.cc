/*
 * Shows how the host is powered, as top-level rows for the whole system followed by one group per
 * battery. setSystemInfo() writes the source, status, charge and times straight into the tree,
 * then passes the battery records to fillDeviceTreeFrom(), whose callback uses batteryRows() to
 * collect the details of one battery. Fields that are empty or zero are mostly treated as not
 * reported and get no row. The two static functions turn the enum values into text.
 */
#include "common/sys_info/sys_info_widget_power_options.h"

#include "common/sys_info/sys_info_group_item.h"
#include "common/sys_info/sys_info_rows.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_power_options.h"

#include <algorithm>
#include <chrono>
#include <limits>

using proto::system_info::PowerOptions;
using proto::system_info::PowerOptions_Battery;

namespace
{

// The limit is applied while the value is still unsigned. Cast directly, a count of 2^63 would
// turn negative; here it becomes 9223372036854775807, the largest signed value.
QString delayText(uint64_t seconds)
{
    // No battery lasts beyond a signed count of seconds; such a value shows as the largest.
    const auto clamped = static_cast<int64_t>(
        std::min<uint64_t>(seconds, static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
    return Formatter::delayToString(std::chrono::seconds(clamped));
}

QString percent(uint32_t value)
{
    // The number is taken as it is, with no limit to 100.
    return QStringLiteral("%1%").arg(value);
}

// Collects the rows of one battery without touching the tree. The result is empty when nothing was
// reported, and the caller relies on that to leave out the group. The rows are plain pointers that
// belong to no tree yet, so the caller has to pass them on to a parent item.
QList<QTreeWidgetItem*> batteryRows(const PowerOptions_Battery& battery)
{
    QList<QTreeWidgetItem*> rows;
    auto text = [&rows](const QString& label, const std::string& value)
    {
        if (!value.empty())
            rows.append(SysInfoGroupItem::row(label, value));
    };
    // The raw value decides whether the row appears, and the text made by the caller is what it
    // shows. Testing the text would not work, since "0 mWh" is not empty.
    auto number = [&rows](const QString& label, uint32_t value, const QString& shown)
    {
        if (value != 0)
            rows.append(SysInfoGroupItem::row(label, shown));
    };

    text(SysInfoWidgetPowerOptions::tr("Device Name"), battery.device_name());
    text(SysInfoWidgetPowerOptions::tr("Manufacturer"), battery.manufacturer());
    text(SysInfoWidgetPowerOptions::tr("Manufacture Date"), battery.manufacture_date());
    text(SysInfoWidgetPowerOptions::tr("Unique Id"), battery.unique_id());
    text(SysInfoWidgetPowerOptions::tr("Serial Number"), battery.serial_number());
    if (!battery.temperature().empty())
    {
        // Written out instead of using text(), because this row carries its own icon.
        rows.append(SysInfoGroupItem::row(SysInfoWidget::kTemperatureIcon,
                                          SysInfoWidgetPowerOptions::tr("Temperature"),
                                          QString::fromStdString(battery.temperature())));
    }
    number(SysInfoWidgetPowerOptions::tr("Design Capacity"), battery.design_capacity(),
           SysInfoWidgetPowerOptions::tr("%1 mWh").arg(battery.design_capacity()));
    text(SysInfoWidgetPowerOptions::tr("Type"), battery.type());
    number(SysInfoWidgetPowerOptions::tr("Full Charged Capacity"), battery.full_charged_capacity(),
           SysInfoWidgetPowerOptions::tr("%1 mWh").arg(battery.full_charged_capacity()));
    number(SysInfoWidgetPowerOptions::tr("Depreciation"), battery.depreciation(),
           percent(battery.depreciation()));
    number(SysInfoWidgetPowerOptions::tr("Current Capacity"), battery.current_capacity(),
           SysInfoWidgetPowerOptions::tr("%1 mWh").arg(battery.current_capacity()));
    number(SysInfoWidgetPowerOptions::tr("Voltage"), battery.voltage(),
           SysInfoWidgetPowerOptions::tr("%1 mV").arg(battery.voltage()));

    // The state is a set of flags, so several can show at once: 9 is 8 + 1 and gives both
    // "Charging" and "Power OnLine". Bits outside the table are ignored, so a state of 16 gives no
    // rows and no "State" parent.
    const uint32_t state = battery.state();
    QList<QTreeWidgetItem*> state_rows;
    const std::pair<uint32_t, QString> bits[] = {
        {1, SysInfoWidgetPowerOptions::tr("Charging")},
        {2, SysInfoWidgetPowerOptions::tr("Critical")},
        {4, SysInfoWidgetPowerOptions::tr("Discharging")},
        {8, SysInfoWidgetPowerOptions::tr("Power OnLine")}};
    for (const auto& [bit, label] : bits)
    {
        if (state & bit)
            state_rows.append(SysInfoGroupItem::row(label, SysInfoWidgetPowerOptions::tr("Yes")));
    }
    if (!state_rows.isEmpty())
    {
        // The parent has a label but no value of its own; the flags hang below it as children, and
        // addChildren() makes it their owner.
        auto* row = new QTreeWidgetItem();
        row->setText(0, SysInfoWidgetPowerOptions::tr("State"));
        row->addChildren(state_rows);
        rows.append(row);
    }
    return rows;
}

}  // namespace

SysInfoWidgetPowerOptions::SysInfoWidgetPowerOptions(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoPowerOptions>())
{
    // Creates the tree and the actions, so it has to precede the connections.
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetPowerOptions::onContextMenu);
}

// Needs the complete Ui class from the generated header, which the class header only
// forward-declares.
SysInfoWidgetPowerOptions::~SysInfoWidgetPowerOptions() = default;

std::string SysInfoWidgetPowerOptions::category() const
{
    return kSystemInfo_PowerOptions;
}

void SysInfoWidgetPowerOptions::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    const PowerOptions& power = system_info.power_options();
    // The tree takes ownership of the item. These rows are added at once, before the battery
    // groups are built.
    auto top = [this](const QString& label, const QString& value)
    {
        ui->tree->addTopLevelItem(SysInfoGroupItem::row(kElectricalIcon, label, value));
    };

    top(tr("Power Source"), powerSourceToString(power.power_source()));
    top(tr("Battery Status"), batteryStatusToString(power.battery_status()));
    // Both an unknown status and an absent battery hide the charge and time rows. The groups
    // further down do not depend on this flag: they follow the battery records alone.
    const bool has_battery = power.battery_status() != PowerOptions::BATTERY_STATUS_UNKNOWN &&
                             power.battery_status() != PowerOptions::BATTERY_STATUS_NO_BATTERY;
    if (has_battery)
    {
        // The charge is shown even at 0, since an empty battery is a valid reading, whereas a time
        // of 0 below means there is none to show.
        top(tr("Battery Life Percent"), percent(power.battery_life_percent()));
        if (power.full_battery_life_time() != 0)
            top(tr("Full Battery Life Time"), delayText(power.full_battery_life_time()));
        if (power.remaining_battery_life_time() != 0)
            top(tr("Remaining Battery Life Time"), delayText(power.remaining_battery_life_time()));
    }

    // Without batteries the page is a flat list, so the space for the expand arrows is removed.
    // The value is set in both cases, so that a later message with batteries gets its indentation
    // back.
    ui->tree->setIndentation(power.battery_size() > 0 ? 20 : 0);

    // Every battery takes its number, also one that shows no group.
    auto make_row = [](const PowerOptions_Battery& battery, int index) -> QTreeWidgetItem*
    {
        // The index starts at 0 and the title at 1. If the first of two batteries yields no rows,
        // it returns null and the other is still titled "Battery #2".
        const QList<QTreeWidgetItem*> rows = batteryRows(battery);
        if (rows.isEmpty())
            return nullptr;
        return new SysInfoGroupItem(kElectricalIcon, tr("Battery #%1").arg(index + 1), rows);
    };
    fillDeviceTreeFrom(power.battery(), "batteries", make_row, Expand::TOP_LEVEL,
                       [this] { fitColumns(1); });
}

QTreeWidget* SysInfoWidgetPowerOptions::treeWidget() const
{
    return ui->tree;
}

// static
QString SysInfoWidgetPowerOptions::powerSourceToString(
    proto::system_info::PowerOptions_PowerSource source)
{
    // Every value without a case of its own ends in the default branch, so the row never has an
    // empty value.
    switch (source)
    {
        case PowerOptions::POWER_SOURCE_DC_BATTERY:
            return tr("DC Battery");
        case PowerOptions::POWER_SOURCE_AC_LINE:
            return tr("AC Line");
        default:
            return tr("Unknown");
    }
}

// static
QString SysInfoWidgetPowerOptions::batteryStatusToString(
    proto::system_info::PowerOptions_BatteryStatus status)
{
    // BATTERY_STATUS_UNKNOWN has no case and reads "Unknown" through the default branch. A new
    // status needs a case here and, if it means that no battery is present, also a place in the
    // has_battery test of setSystemInfo().
    switch (status)
    {
        case PowerOptions::BATTERY_STATUS_HIGH:
            return tr("High");
        case PowerOptions::BATTERY_STATUS_LOW:
            return tr("Low");
        case PowerOptions::BATTERY_STATUS_CRITICAL:
            return tr("Critical");
        case PowerOptions::BATTERY_STATUS_CHARGING:
            return tr("Charging");
        case PowerOptions::BATTERY_STATUS_NO_BATTERY:
            return tr("No Battery");
        default:
            return tr("Unknown");
    }
}

void SysInfoWidgetPowerOptions::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
