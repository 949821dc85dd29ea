#include "common/sys_info/sys_info_widget_summary.h"

#include "common/sys_info/sys_info_group_item.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_summary.h"

#include <QIcon>
#include <QVersionNumber>

#include <algorithm>
#include <chrono>
#include <limits>

namespace
{

QTreeWidgetItem* mk(const QString& label, const QString& value)
{
    return SysInfoGroupItem::row(label, value);
}

QTreeWidgetItem* mk(const QString& label, const std::string& value)
{
    return SysInfoGroupItem::row(label, value);
}

using Item = SysInfoGroupItem;

QString versionText(const QVersionNumber& version)
{
    return version.isNull() ? QString() : version.toString();
}

}  // namespace

SysInfoWidgetSummary::SysInfoWidgetSummary(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoSummary>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetSummary::onContextMenu);
}

SysInfoWidgetSummary::~SysInfoWidgetSummary() = default;

std::string SysInfoWidgetSummary::category() const
{
    return std::string();
}

std::vector<proto::system_info::SystemInfoRequest> SysInfoWidgetSummary::requests() const
{
    std::vector<proto::system_info::SystemInfoRequest> list;
    for (const char* category :
         {kSystemInfo_Computer, kSystemInfo_OperatingSystem, kSystemInfo_LogicalDrives})
    {
        list.emplace_back().set_category(category);
    }
    return list;
}

QTreeWidget* SysInfoWidgetSummary::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetSummary::setClientVersion(const QVersionNumber& version)
{
    client_version_ = versionText(version);
}

void SysInfoWidgetSummary::setHostVersion(const QVersionNumber& version)
{
    host_version_ = versionText(version);
}

void SysInfoWidgetSummary::setRouterVersion(const QVersionNumber& version)
{
    router_version_ = versionText(version);
}

void SysInfoWidgetSummary::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    bool taken = false;
    if (system_info.has_computer())
    {
        computer_ = system_info.computer();
        taken = true;
    }
    if (system_info.has_operating_system())
    {
        operating_system_ = system_info.operating_system();
        taken = true;
    }
    if (system_info.has_processor())
    {
        processor_ = system_info.processor();
        taken = true;
    }
    if (system_info.has_dmi())
    {
        dmi_ = system_info.dmi();
        taken = true;
    }
    if (system_info.has_logical_drives())
    {
        logical_drives_ = system_info.logical_drives();
        taken = true;
    }
    if (!taken)
        return;

    doRebuild();
}

void SysInfoWidgetSummary::doRebuild()
{
    QTreeWidget* tree = ui->tree;
    tree->clear();

    QList<QTreeWidgetItem*> groups;
    auto addGroup =
        [&groups](const char* icon, const QString& caption, const QList<QTreeWidgetItem*>& rows)
    {
        if (!rows.isEmpty())
            groups.append(new Item(icon, caption, rows));
    };

    if (computer_)
    {
        QList<QTreeWidgetItem*> rows;
        if (!computer_->name().empty())
            rows.append(mk(tr("Name"), computer_->name()));
        if (!computer_->domain().empty())
            rows.append(mk(tr("Domain"), computer_->domain()));
        if (!computer_->workgroup().empty())
            rows.append(mk(tr("Workgroup"), computer_->workgroup()));
        if (computer_->uptime() != 0)
        {
            // Anything above the largest signed count is shown as that count.
            const uint64_t uptime = std::min<uint64_t>(
                computer_->uptime(), std::numeric_limits<std::chrono::seconds::rep>::max());
            rows.append(mk(tr("Uptime"), Formatter::delayToString(std::chrono::seconds(
                                             static_cast<std::chrono::seconds::rep>(uptime)))));
        }
        addGroup(kComputerIcon, tr("Computer"), rows);
    }

    {
        QList<QTreeWidgetItem*> rows;
        if (!host_version_.isEmpty())
            rows.append(mk(tr("Host Version"), host_version_));
        if (!client_version_.isEmpty())
            rows.append(mk(tr("Client Version"), client_version_));
        if (!router_version_.isEmpty())
            rows.append(mk(tr("Router Version"), router_version_));
        else if (!client_version_.isEmpty())
            rows.append(mk(tr("Router Version"), tr("No")));
        addGroup(kInfoIcon, tr("Fyrel Information"), rows);
    }

    if (operating_system_)
    {
        QList<QTreeWidgetItem*> rows;
        if (!operating_system_->name().empty())
            rows.append(mk(tr("Name"), operating_system_->name()));
        if (!operating_system_->version().empty())
            rows.append(mk(tr("Version"), operating_system_->version()));
        if (!operating_system_->arch().empty())
            rows.append(mk(tr("Architecture"), operating_system_->arch()));
        if (!operating_system_->key().empty())
            rows.append(mk(tr("License Key"), operating_system_->key()));
        if (operating_system_->install_date() != 0)
        {
            rows.append(
                mk(tr("Install Date"), Formatter::timeToString(operating_system_->install_date())));
        }
        if (!operating_system_->last_logon_user().empty())
            rows.append(mk(tr("Last User"), operating_system_->last_logon_user()));
        addGroup(kOperatingSystemIcon, tr("Operating System"), rows);
    }

    if (dmi_ && dmi_->baseboard_size() > 0)
    {
        const proto::system_info::Dmi_Baseboard& board = dmi_->baseboard(0);
        QList<QTreeWidgetItem*> rows;
        if (!board.manufacturer().empty())
            rows.append(mk(tr("Manufacturer"), board.manufacturer()));
        if (!board.product().empty())
            rows.append(mk(tr("Model"), board.product()));
        addGroup(kMotherboardIcon, tr("Motherboard"), rows);
    }

    if (processor_)
    {
        QList<QTreeWidgetItem*> rows;
        if (!processor_->model().empty())
            rows.append(mk(tr("Model"), processor_->model()));
        if (!processor_->vendor().empty())
            rows.append(mk(tr("Vendor"), processor_->vendor()));
        if (processor_->packages() != 0)
            rows.append(mk(tr("Packages"), QString::number(processor_->packages())));
        if (processor_->cores() != 0)
            rows.append(mk(tr("Cores"), QString::number(processor_->cores())));
        if (processor_->threads() != 0)
            rows.append(mk(tr("Threads"), QString::number(processor_->threads())));
        addGroup(kMicrochipIcon, tr("Processor"), rows);
    }

    if (dmi_ && dmi_->bios_size() > 0)
    {
        const proto::system_info::Dmi_Bios& bios = dmi_->bios(0);
        QList<QTreeWidgetItem*> rows;
        if (!bios.vendor().empty())
            rows.append(mk(tr("Vendor"), bios.vendor()));
        if (!bios.version().empty())
            rows.append(mk(tr("Version"), bios.version()));
        if (!bios.release_date().empty())
            rows.append(mk(tr("Date"), bios.release_date()));
        addGroup(kProcessorIcon, QStringLiteral("BIOS"), rows);
    }

    if (dmi_ && dmi_->memory_device_size() > 0)
    {
        // The modules the DMI page shows: the ones a computer can have.
        const int count = std::min(dmi_->memory_device_size(),
                                   static_cast<int>(SysInfoRequester::kMaxDmiRecords));
        QList<QTreeWidgetItem*> modules;
        for (int index = 0; index < count; ++index)
        {
            const proto::system_info::Dmi_MemoryDevice& device = dmi_->memory_device(index);
            QList<QTreeWidgetItem*> rows;
            if (device.present())
            {
                if (!device.manufacturer().empty())
                    rows.append(mk(tr("Manufacturer"), device.manufacturer()));
                if (device.size() != 0)
                    rows.append(mk(tr("Size"), Formatter::sizeToString(device.size())));
                if (!device.type().empty())
                    rows.append(mk(tr("Type"), device.type()));
                if (device.speed() != 0)
                {
                    rows.append(SysInfoGroupItem::row(kFrequencyIcon, tr("Speed"),
                                                      tr("%1 MT/s").arg(device.speed())));
                }
            }
            else
            {
                rows.append(mk(tr("Installed"), tr("No")));
            }

            if (rows.isEmpty())
                continue;
            auto* module = new QTreeWidgetItem();
            module->setText(0, QString::fromStdString(device.location()));
            module->addChildren(rows);
            modules.append(module);
        }
        addGroup(kMemorySlotIcon, tr("Memory"), modules);
    }

    if (logical_drives_)
    {
        QList<QTreeWidgetItem*> rows;
        for (const proto::system_info::LogicalDrives_Drive& drive : logical_drives_->drive())
        {
            const QString path = QString::fromStdString(drive.path());
            const QString label = drive.file_system().empty()
                                      ? path
                                      : QStringLiteral("%1 (%2)").arg(
                                            path, QString::fromStdString(drive.file_system()));
            QString value;
            if (drive.total_size() != 0 &&
                drive.total_size() != std::numeric_limits<uint64_t>::max())
            {
                value = tr("%1 (%2 free)")
                            .arg(Formatter::sizeToString(drive.total_size()),
                                 Formatter::sizeToString(drive.free_size()));
            }
            rows.append(mk(label, value));
        }
        addGroup(kHddIcon, tr("Logical Drives"), rows);
    }

    tree->addTopLevelItems(groups);
    for (QTreeWidgetItem* group : groups) group->setExpanded(true);

    fitColumns(1);
}

void SysInfoWidgetSummary::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
