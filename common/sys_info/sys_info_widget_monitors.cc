#include "common/sys_info/sys_info_widget_monitors.h"

#include "common/sys_info/sys_info_group_item.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_monitors.h"

#include <cmath>
#include <limits>

namespace
{

QTreeWidgetItem* mk(const QString& label, const QString& value)
{
    return SysInfoGroupItem::row(label, value);
}

bool isSet(double value)
{
    return std::abs(value) >= std::numeric_limits<double>::epsilon();
}

}  // namespace

SysInfoWidgetMonitors::SysInfoWidgetMonitors(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoMonitors>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetMonitors::onContextMenu);
}

SysInfoWidgetMonitors::~SysInfoWidgetMonitors() = default;

std::string SysInfoWidgetMonitors::category() const
{
    return kSystemInfo_Monitors;
}

void SysInfoWidgetMonitors::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    auto make_row = [](const proto::system_info::Monitors_Monitor& monitor) -> QTreeWidgetItem*
    {
        if (monitor.system_name().empty())
            return nullptr;

        QList<QTreeWidgetItem*> rows;
        auto text = [&rows](const QString& label, const std::string& value)
        {
            SysInfoGroupItem::addText(&rows, label, value);
        };
        text(tr("Monitor Name"), monitor.monitor_name());
        text(tr("Manufacturer Name"), monitor.manufacturer_name());
        text(tr("Monitor ID"), monitor.monitor_id());
        text(tr("Serial Number"), monitor.serial_number());
        if (monitor.edid_version())
        {
            rows.append(mk(
                tr("EDID Version"),
                QStringLiteral("%1.%2").arg(monitor.edid_version()).arg(monitor.edid_revision())));
        }
        if (monitor.week_of_manufacture() && monitor.year_of_manufacture())
        {
            rows.append(mk(tr("Date Of Manufacture"), tr("Week %1 / %2")
                                                          .arg(monitor.week_of_manufacture())
                                                          .arg(monitor.year_of_manufacture())));
        }
        if (isSet(monitor.gamma()))
            rows.append(mk(tr("Gamma"), QString::number(monitor.gamma(), 'f', 1)));
        const int width_cm = monitor.max_horizontal_image_size();
        const int height_cm = monitor.max_vertical_image_size();
        if (width_cm && height_cm)
        {
            rows.append(mk(tr("Image Size"), tr("%1x%2 cm").arg(width_cm).arg(height_cm)));
            const double diagonal =
                std::sqrt(double(width_cm) * width_cm + double(height_cm) * height_cm) / 2.54;
            rows.append(
                mk(tr("Diagonal Size"), QString::number(diagonal, 'f', 1) + QLatin1Char('"')));
        }
        if (monitor.horizontal_resolution() && monitor.vertical_resoulution())
        {
            rows.append(mk(tr("Resolution"), QStringLiteral("%1x%2")
                                                 .arg(monitor.horizontal_resolution())
                                                 .arg(monitor.vertical_resoulution())));
        }
        if (monitor.min_horizontal_rate() && monitor.max_horizontal_rate())
        {
            rows.append(mk(tr("Horizontal Frequency"), tr("%1 - %2 kHz")
                                                           .arg(monitor.min_horizontal_rate())
                                                           .arg(monitor.max_horizontal_rate())));
        }
        if (monitor.min_vertical_rate() && monitor.max_vertical_rate())
        {
            rows.append(mk(tr("Vertical Frequency"), tr("%1 - %2 Hz")
                                                         .arg(monitor.min_vertical_rate())
                                                         .arg(monitor.max_vertical_rate())));
        }
        if (isSet(monitor.pixel_clock()))
        {
            rows.append(mk(tr("Pixel Clock"),
                           tr("%1 MHz").arg(QString::number(monitor.pixel_clock(), 'g', 6))));
        }
        if (monitor.max_pixel_clock())
            rows.append(mk(tr("Maximum Pixel Clock"), tr("%1 MHz").arg(monitor.max_pixel_clock())));
        rows.append(
            mk(tr("Input Signal Type"), inputSignalTypeToString(monitor.input_signal_type())));

        auto yesNo = [](bool value)
        {
            return value ? tr("Yes") : tr("No");
        };
        auto* features = new QTreeWidgetItem(QStringList{tr("Supported Features")});
        features->addChildren({
            mk(QStringLiteral("Default GTF"), yesNo(monitor.default_gtf_supported())),
            mk(QStringLiteral("Suspend"), yesNo(monitor.suspend_supported())),
            mk(QStringLiteral("Standby"), yesNo(monitor.standby_supported())),
            mk(QStringLiteral("Active Off"), yesNo(monitor.active_off_supported())),
            mk(QStringLiteral("Preferred Timing Mode"),
               yesNo(monitor.preferred_timing_mode_supported())),
            mk(QStringLiteral("sRGB"), yesNo(monitor.srgb_supported())),
        });
        rows.append(features);

        if (monitor.timings_size() > 0)
        {
            auto* modes = new QTreeWidgetItem(QStringList{tr("Supported Video Modes")});
            for (const auto& timing : monitor.timings())
            {
                modes->addChild(mk(QStringLiteral("%1x%2").arg(timing.width()).arg(timing.height()),
                                   tr("%1 Hz").arg(timing.frequency())));
            }
            rows.append(modes);
        }

        return new SysInfoGroupItem(kImacIcon, QString::fromStdString(monitor.system_name()), rows);
    };
    fillDeviceTreeFrom(system_info.monitors().monitor(), "monitors", make_row, Expand::TOP_LEVEL,
                       [this] { fitColumns(1); });
}

// static
QString SysInfoWidgetMonitors::inputSignalTypeToString(
    proto::system_info::Monitors_Monitor_InputSignalType type)
{
    switch (type)
    {
        case proto::system_info::Monitors_Monitor_InputSignalType_INPUT_SIGNAL_TYPE_ANALOG:
            return tr("Analog");
        case proto::system_info::Monitors_Monitor_InputSignalType_INPUT_SIGNAL_TYPE_DIGITAL:
            return tr("Digital");
        default:
            return tr("Unknown");
    }
}

QTreeWidget* SysInfoWidgetMonitors::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetMonitors::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
