#include "common/sys_info/sys_info_widget_video_adapters.h"

#include "common/sys_info/sys_info_group_item.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_video_adapters.h"

#include <QCoreApplication>

namespace
{

QTreeWidgetItem* mk(const QString& label, const QString& value)
{
    return SysInfoGroupItem::row(label, value);
}

// Tenths of a degree Celsius.
QString temperatureToString(uint32_t value)
{
    return QCoreApplication::translate("SysInfoWidgetVideoAdapters", "%1 C")
        .arg(QString::number(value / 10.0, 'f', 1));
}

}  // namespace

SysInfoWidgetVideoAdapters::SysInfoWidgetVideoAdapters(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoVideoAdapters>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetVideoAdapters::onContextMenu);
}

SysInfoWidgetVideoAdapters::~SysInfoWidgetVideoAdapters() = default;

std::string SysInfoWidgetVideoAdapters::category() const
{
    return kSystemInfo_VideoAdapters;
}

void SysInfoWidgetVideoAdapters::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    auto make_row = [](const proto::system_info::VideoAdapters_Adapter& adapter) -> QTreeWidgetItem*
    {
        QList<QTreeWidgetItem*> rows;
        auto text = [&rows](const QString& label, const std::string& value)
        {
            SysInfoGroupItem::addText(&rows, label, value);
        };
        auto withIcon = [&rows](const char* icon, const QString& label, const QString& value)
        {
            rows.append(SysInfoGroupItem::row(icon, label, value));
        };

        text(tr("Description"), adapter.description());
        text(tr("Adapter String"), adapter.adapter_string());
        text(tr("BIOS String"), adapter.bios_string());
        text(tr("Chip Type"), adapter.chip_type());
        text(tr("DAC Type"), adapter.dac_type());
        if (adapter.bus_number() >= 0 && adapter.device_number() >= 0 &&
            adapter.function_number() >= 0)
        {
            rows.append(mk(tr("Location"), tr("Bus %1, device %2, function %3")
                                               .arg(adapter.bus_number())
                                               .arg(adapter.device_number())
                                               .arg(adapter.function_number())));
        }
        const std::pair<QString, uint64_t> memory[] = {
            {tr("Memory Size"), adapter.memory_size()},
            {tr("Memory Used"), adapter.memory_used()},
            {tr("Shared Memory Size"), adapter.shared_memory_size()},
            {tr("Shared Memory Used"), adapter.shared_memory_used()},
        };
        for (const auto& [label, bytes] : memory)
        {
            if (bytes)
                withIcon(kMemoryIcon, label, Formatter::sizeToString(bytes));
        }
        if (adapter.memory_frequency())
        {
            withIcon(kFrequencyIcon, tr("Memory Frequency"),
                     tr("%1 MHz").arg(adapter.memory_frequency() / 1000000));
        }
        text(tr("Driver Date"), adapter.driver_date());
        text(tr("Driver Version"), adapter.driver_version());
        text(tr("Driver Provider"), adapter.driver_provider());
        if (adapter.driver_model())
        {
            rows.append(mk(tr("Driver Model"), tr("WDDM %1.%2")
                                                   .arg(adapter.driver_model() / 1000)
                                                   .arg(adapter.driver_model() % 1000 / 100)));
        }
        if (adapter.temperature())
            withIcon(kTemperatureIcon, tr("Temperature"),
                     temperatureToString(adapter.temperature()));
        if (adapter.temperature_max())
        {
            withIcon(kTemperatureIcon, tr("Maximum Temperature"),
                     temperatureToString(adapter.temperature_max()));
        }
        if (adapter.fan_rpm())
            withIcon(kFanIcon, tr("Fan Speed"), tr("%1 RPM").arg(adapter.fan_rpm()));
        if (adapter.fan_rpm_max())
            withIcon(kFanIcon, tr("Maximum Fan Speed"), tr("%1 RPM").arg(adapter.fan_rpm_max()));
        if (adapter.power())
        {
            withIcon(kElectricityIcon, tr("Power Usage"),
                     tr("%1%").arg(QString::number(adapter.power() / 10.0, 'f', 1)));
        }

        if (rows.isEmpty())
            return nullptr;
        return new SysInfoGroupItem(kVideoCardIcon, QString::fromStdString(adapter.description()),
                                    rows);
    };
    fillDeviceTreeFrom(system_info.video_adapters().adapter(), "video adapters", make_row,
                       Expand::TOP_LEVEL, [this] { fitColumns(1); });
}

QTreeWidget* SysInfoWidgetVideoAdapters::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetVideoAdapters::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
