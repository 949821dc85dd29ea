#include "common/sys_info/sys_info_widget_smart.h"

#include "common/sys_info/sys_info_report.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_smart.h"

#include <QIcon>

#include <chrono>
#include <limits>

namespace
{

constexpr int kDriveIndexRole = Qt::UserRole;

// Bytes of one NVMe data unit: 1000 blocks of 512 bytes.
constexpr uint64_t kDataUnitBytes = 512000;

// The ids drive makers commonly give their attributes; any other id is an unknown attribute.
const char* attributeName(uint32_t id)
{
    switch (id)
    {
        case 1:
            return "Raw Read Error Rate";
        case 2:
            return "Throughput Performance";
        case 3:
            return "Spin Up Time";
        case 4:
            return "Start/Stop Count";
        case 5:
            return "Reallocated Sectors Count";
        case 6:
            return "Read Channel Margin";
        case 7:
            return "Seek Error Rate";
        case 8:
            return "Seek Time Performance";
        case 9:
            return "Power-On Hours";
        case 10:
            return "Spin Retry Count";
        case 11:
            return "Recalibration Retries";
        case 12:
            return "Device Power Cycle Count";
        case 13:
            return "Soft Read Error Rate";
        case 22:
            return "Current Helium Level";
        case 170:
            return "Available Reserved Space";
        case 171:
            return "Program Fail Count";
        case 172:
            return "Erase Fail Count";
        case 173:
            return "Wear Leveling Count";
        case 174:
            return "Unexpected Power Loss Count";
        case 175:
            return "Power Loss Protection Failure";
        case 176:
            return "Erase Fail Count";
        case 177:
            return "Wear Range Delta";
        case 178:
            return "Used Reserved Block Count";
        case 179:
            return "Used Reserved Block Count Total";
        case 180:
            return "Unused Reserved Block Count Total";
        case 181:
            return "Program Fail Count Total";
        case 182:
            return "Erase Fail Count Total";
        case 183:
            return "SATA Downshift Error Count";
        case 184:
            return "End To End Error";
        case 185:
            return "Head Stability";
        case 186:
            return "Induced Op Vibration Detection";
        case 187:
            return "Reported Uncorrectable Errors";
        case 188:
            return "Command Timeout";
        case 189:
            return "High Fly Writes";
        case 190:
            return "Temperature Difference From 100";
        case 191:
            return "G-Sense Error Rate";
        case 192:
            return "Emergency Retract Cycle Count";
        case 193:
            return "Load/Unload Cycle Count";
        case 194:
            return "Temperature";
        case 195:
            return "Hardware ECC Recovered";
        case 196:
            return "Reallocation Event Count";
        case 197:
            return "Current Pending Sector Count";
        case 198:
            return "Uncorrectable Sector Count";
        case 199:
            return "UltraDMA CRC Error Count";
        case 200:
            return "Write Error Rate";
        case 201:
            return "Soft Read Error Rate";
        case 202:
            return "Data Address Mark Errors";
        case 203:
            return "Run Out Cancel";
        case 204:
            return "Soft ECC Correction";
        case 205:
            return "Thermal Asperity Rate";
        case 206:
            return "Flying Height";
        case 207:
            return "Spin High Current";
        case 208:
            return "Spin Buzz";
        case 209:
            return "Offline Seek Performance";
        case 210:
            return "Vibration During Write";
        case 211:
            return "Vibration During Write";
        case 212:
            return "Shock During Write";
        case 220:
            return "Disk Shift";
        case 221:
            return "G-Sense Error Rate";
        case 222:
            return "Loaded Hours";
        case 223:
            return "Load/Unload Retry Count";
        case 224:
            return "Load Friction";
        case 225:
            return "Load/Unload Cycle Count";
        case 226:
            return "Load-In Time";
        case 227:
            return "Torque Amplification Count";
        case 228:
            return "Power-Off Retract Count";
        case 230:
            return "GMR Head Amplitude";
        case 231:
            return "Temperature";
        case 232:
            return "Endurance Remaining";
        case 233:
            return "Media Wearout Indicator";
        case 234:
            return "Average Erase Count";
        case 235:
            return "Good Block Count";
        case 240:
            return "Head Flying Hours";
        case 241:
            return "Total LBAs Written";
        case 242:
            return "Total LBAs Read";
        case 243:
            return "Total LBAs Written Expanded";
        case 244:
            return "Total LBAs Read Expanded";
        case 249:
            return "NAND Writes";
        case 250:
            return "Read Error Retry Rate";
        case 251:
            return "Minimum Spares Remaining";
        case 252:
            return "Newly Added Bad Flash Block";
        case 254:
            return "Free Fall Event Count";
        default:
            return nullptr;
    }
}

QString hexText(uint64_t value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

QString rawToString(uint64_t value)
{
    return hexText(value, 14);
}

QTreeWidgetItem* mkCounter(const QString& name, const QString& value, const QString& raw)
{
    return new QTreeWidgetItem(QStringList{name, value, raw});
}

// |count| units of |unit_seconds| each, held at the largest duration a count of seconds can hold.
std::chrono::seconds saturatedSeconds(uint64_t count, uint64_t unit_seconds)
{
    constexpr uint64_t kMax = std::numeric_limits<std::chrono::seconds::rep>::max();
    const uint64_t seconds = count > kMax / unit_seconds ? kMax : count * unit_seconds;
    return std::chrono::seconds(static_cast<std::chrono::seconds::rep>(seconds));
}

// Temperatures in kelvin that a drive can really report; anything else is no reading.
bool isTemperature(uint32_t kelvin)
{
    return kelvin >= 173 && kelvin <= 473;
}

}  // namespace

SysInfoWidgetSmart::SysInfoWidgetSmart(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoSmart>())
{
    ui->setupUi(this);
    ui->splitter->setSizes({150, 350});

    // The copy actions work on the tree whose menu opened last, and on none before that.
    connectParameterActions({}, ui->action_copy_row, ui->action_copy_name, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetSmart::onContextMenu);
    connect(ui->tree_health, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetSmart::onHealthContextMenu);
    connect(ui->tree, &QTreeWidget::currentItemChanged, this,
            &SysInfoWidgetSmart::onCurrentDriveChanged);
    connect(ui->tree_health, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int /* column */) { copyRow(item); });
}

SysInfoWidgetSmart::~SysInfoWidgetSmart() = default;

std::string SysInfoWidgetSmart::category() const
{
    return kSystemInfo_Drives;
}

void SysInfoWidgetSmart::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    ui->tree->clear();
    ui->tree_health->clear();
    drives_.reset();

    const bool carried = updateTreeEnabled(system_info);
    ui->tree->setEnabled(carried);
    if (!carried)
        return;

    // The drive list is the drives page's, cut as that page cuts it.
    const auto& sent = system_info.physical_drives().drive();
    drives_ = std::make_unique<proto::system_info::PhysicalDrives>();
    const int kept = keptDevices(sent.size(), "physical drives");
    drives_->mutable_drive()->Reserve(kept);
    for (int i = 0; i < kept; ++i) *drives_->add_drive() = sent.Get(i);
    const QIcon icon(QString::fromLatin1(kHddIcon));
    for (int i = 0; i < drives_->drive_size(); ++i)
    {
        auto* item = new QTreeWidgetItem();
        item->setIcon(0, icon);
        item->setText(0, driveTitle(i));
        item->setData(0, kDriveIndexRole, i);
        ui->tree->addTopLevelItem(item);
    }

    ui->tree->resizeColumnToContents(0);
    if (ui->tree->topLevelItemCount() > 0)
        ui->tree->setCurrentItem(ui->tree->topLevelItem(0));
}

QTreeWidget* SysInfoWidgetSmart::treeWidget() const
{
    return ui->tree_health;
}

void SysInfoWidgetSmart::buildReport(SysInfoReport* report)
{
    if (!drives_)
        return;
    for (int i = 0; i < drives_->drive_size(); ++i)
    {
        const QList<QTreeWidgetItem*> items = healthItems(i);
        report->addItems(driveTitle(i), healthHeader(i), items);
        qDeleteAll(items);
    }
}

// static
uint64_t SysInfoWidgetSmart::dataUnitsToBytes(uint64_t data_units)
{
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    return data_units > kMax / kDataUnitBytes ? kMax : data_units * kDataUnitBytes;
}

void SysInfoWidgetSmart::onCurrentDriveChanged()
{
    QTreeWidget* health = ui->tree_health;
    health->clear();

    const QTreeWidgetItem* current = ui->tree->currentItem();
    if (!current || !drives_)
        return;
    const int index = current->data(0, kDriveIndexRole).toInt();
    if (index < 0 || index >= drives_->drive_size())
        return;

    const QStringList header = healthHeader(index);
    health->setColumnCount(static_cast<int>(header.size()));
    health->setHeaderLabels(header);
    const QIcon icon(QString::fromLatin1(kHddIcon));
    const QList<QTreeWidgetItem*> items = healthItems(index);
    for (QTreeWidgetItem* item : items) item->setIcon(0, icon);
    health->addTopLevelItems(items);
    for (int column = 0; column < health->columnCount(); ++column)
        health->resizeColumnToContents(column);
}

void SysInfoWidgetSmart::onContextMenu(const QPoint& point)
{
    showContextMenu(ui->tree, point);
}

void SysInfoWidgetSmart::onHealthContextMenu(const QPoint& point)
{
    showContextMenu(ui->tree_health, point);
}

void SysInfoWidgetSmart::showContextMenu(QTreeWidget* tree, const QPoint& point)
{
    QList<QAction*> actions{ui->action_copy_row};
    if (tree->columnCount() > 1)
        actions << ui->action_copy_name << ui->action_copy_value;
    runContextMenu(tree, point, actions);
}

QString SysInfoWidgetSmart::driveTitle(int index) const
{
    const auto& drive = drives_->drive(index);
    return QString::fromStdString(drive.model().empty() ? drive.path() : drive.model());
}

QStringList SysInfoWidgetSmart::healthHeader(int index) const
{
    const auto& drive = drives_->drive(index);
    if (drive.smart_attribute_size() > 0)
    {
        return {tr("Attribute"), tr("Value"), tr("Worst"),
                tr("Threshold"), tr("Raw"),   tr("Status")};
    }
    if (drive.has_nvme_health())
        return {tr("Parameter"), tr("Value"), tr("Raw")};
    return {tr("Parameter"), tr("Value")};
}

QList<QTreeWidgetItem*> SysInfoWidgetSmart::healthItems(int index) const
{
    const auto& drive = drives_->drive(index);
    if (drive.smart_attribute_size() > 0)
        return ataHealth(index);
    if (drive.has_nvme_health())
        return nvmeHealth(index);
    return {new QTreeWidgetItem(QStringList{tr("Health Data"), tr("Not available")})};
}

QList<QTreeWidgetItem*> SysInfoWidgetSmart::ataHealth(int index) const
{
    QList<QTreeWidgetItem*> items;
    for (const auto& attribute : drives_->drive(index).smart_attribute())
    {
        const char* name = attributeName(attribute.id());
        const QString title = QStringLiteral("%1 %2").arg(
            hexText(attribute.id(), 2), name ? QString::fromLatin1(name) : tr("Unknown Attribute"));

        QString status;
        if (attribute.threshold() == 0)
            status = tr("OK. Always passed");
        else if (attribute.threshold() < attribute.value())
            status = tr("OK. Value is normal");
        else if (attribute.status_flags() & 1)
            status = tr("Warning. Value is pre-failure");
        else
            status = tr("Warning. Value is not normal");

        items.append(new QTreeWidgetItem(QStringList{
            title, QString::number(attribute.value()), QString::number(attribute.worst_value()),
            QString::number(attribute.threshold()), hexText(attribute.raw(), 12), status}));
    }
    return items;
}

QList<QTreeWidgetItem*> SysInfoWidgetSmart::nvmeHealth(int index) const
{
    const auto& health = drives_->drive(index).nvme_health();
    QList<QTreeWidgetItem*> items;

    const char* const warnings[] = {
        QT_TR_NOOP("Spare capacity is below the threshold"),
        QT_TR_NOOP("Temperature is outside of the operating range"),
        QT_TR_NOOP("Reliability is degraded"),
        QT_TR_NOOP("Media is in read-only mode"),
        QT_TR_NOOP("Volatile memory backup device failed"),
        QT_TR_NOOP("Persistent memory region is unreliable"),
    };
    QStringList set_warnings;
    for (int bit = 0; bit < 6; ++bit)
    {
        if (health.critical_warning() & (1u << bit))
            set_warnings.append(tr(warnings[bit]));
    }
    items.append(
        mkCounter(tr("Critical Warning"),
                  set_warnings.isEmpty() ? tr("None") : set_warnings.join(QStringLiteral("; ")),
                  rawToString(health.critical_warning())));

    auto celsius = [](uint32_t kelvin)
    {
        return tr("%1 C").arg(static_cast<int>(kelvin) - 273);
    };
    if (isTemperature(health.composite_temperature()))
    {
        items.append(mkCounter(tr("Temperature"), celsius(health.composite_temperature()),
                               rawToString(health.composite_temperature())));
    }
    for (int i = 0; i < std::min(8, health.temperature_sensor_size()); ++i)
    {
        const uint32_t kelvin = health.temperature_sensor(i);
        if (isTemperature(kelvin))
        {
            items.append(mkCounter(tr("Temperature Sensor %1").arg(i + 1), celsius(kelvin),
                                   rawToString(kelvin)));
        }
    }

    auto percent = [](uint32_t value)
    {
        return QStringLiteral("%1%").arg(value);
    };
    items.append(mkCounter(tr("Available Spare"), percent(health.available_spare()),
                           rawToString(health.available_spare())));
    items.append(mkCounter(tr("Available Spare Threshold"),
                           percent(health.available_spare_threshold()),
                           rawToString(health.available_spare_threshold())));
    items.append(mkCounter(tr("Percentage Used"), percent(health.percentage_used()),
                           rawToString(health.percentage_used())));
    items.append(mkCounter(tr("Data Read"),
                           Formatter::sizeToString(dataUnitsToBytes(health.data_units_read())),
                           rawToString(health.data_units_read())));
    items.append(mkCounter(tr("Data Written"),
                           Formatter::sizeToString(dataUnitsToBytes(health.data_units_written())),
                           rawToString(health.data_units_written())));

    auto number = [&items](const QString& name, uint64_t value)
    {
        items.append(mkCounter(name, QString::number(value), rawToString(value)));
    };
    auto duration = [&items](const QString& name, uint64_t value, uint64_t unit_seconds)
    {
        items.append(mkCounter(name,
                               Formatter::delayToString(saturatedSeconds(value, unit_seconds)),
                               rawToString(value)));
    };
    number(tr("Host Read Commands"), health.host_read_commands());
    number(tr("Host Write Commands"), health.host_write_commands());
    duration(tr("Controller Busy Time"), health.controller_busy_time(), 60);
    number(tr("Power Cycles"), health.power_cycles());
    duration(tr("Power-On Time"), health.power_on_hours(), 3600);
    number(tr("Unsafe Shutdowns"), health.unsafe_shutdowns());
    number(tr("Media Errors"), health.media_errors());
    number(tr("Error Log Entries"), health.error_log_entries());
    duration(tr("Warning Temperature Time"), health.warning_temperature_time(), 60);
    duration(tr("Critical Temperature Time"), health.critical_temperature_time(), 60);
    return items;
}
