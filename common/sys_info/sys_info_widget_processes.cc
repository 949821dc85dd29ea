/*
 * Lists the processes of a system info message in a table of six columns. setSystemInfo() makes a
 * ProcessTreeItem per process, which holds the shown texts and also a copy of the record behind
 * them. Sorting goes through its lessThan(), which compares numbers from the record and leaves the
 * other columns to the base class. Missing names, negative memory counts and process id 0 get
 * special texts.
 */
#include "common/sys_info/sys_info_widget_processes.h"

#include "common/sys_info/sys_info_rows.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_processes.h"

using proto::system_info::Processes_Process;

namespace
{

// These numbers are the column indexes for texts, widths and sorting alike, so they must match the
// column order of the form.
enum Column
{
    kName = 0,
    kId = 1,
    kMemory = 2,
    kSession = 3,
    kUser = 4,
    kPath = 5
};

// A row that keeps its record, so that the numeric columns sort by value.
class ProcessTreeItem final : public SysInfoListItem
{
public:
    // The record is copied, so the row stays valid after the message it came from is gone.
    explicit ProcessTreeItem(const Processes_Process& process) : process_(process) {}

    // Compares the stored numbers, not the cell texts: as text "10" would come before "9", and a
    // size would sort by its digits regardless of its unit. A negative memory count has an empty
    // cell and sorts below 0.
    bool lessThan(const SysInfoListItem& other, int column) const override
    {
        // The cast is unchecked, so this tree may hold no other kind of row than ProcessTreeItem.
        const Processes_Process& theirs = static_cast<const ProcessTreeItem&>(other).process_;
        switch (column)
        {
            case kId:
                return process_.pid() < theirs.pid();
            case kMemory:
                return process_.memory() < theirs.memory();
            case kSession:
                return process_.sid() < theirs.sid();
            default:
                return SysInfoListItem::lessThan(other, column);
        }
    }

private:
    const Processes_Process process_;
};

// The host's name wins when there is one, even for process id 0. Only a nameless process gets a
// substitute, chosen by whether its id is 0.
QString processName(const Processes_Process& process)
{
    if (!process.name().empty())
        return QString::fromStdString(process.name());
    return process.pid() != 0 ? SysInfoWidgetProcesses::tr("Unknown Process")
                              : SysInfoWidgetProcesses::tr("System Idle Process");
}

// A negative count is no size: read as unsigned it would show some 16 EB.
QString memoryText(int64_t memory)
{
    return memory < 0 ? QString() : Formatter::sizeToString(static_cast<uint64_t>(memory));
}

}  // namespace

SysInfoWidgetProcesses::SysInfoWidgetProcesses(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoProcesses>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetProcesses::onContextMenu);

    // The widths can be set only once setupUi() has made the tree. The path column gets none here.
    ui->tree->setColumnWidth(kName, 150);
    ui->tree->setColumnWidth(kId, 50);
    ui->tree->setColumnWidth(kMemory, 70);
    ui->tree->setColumnWidth(kSession, 60);
    ui->tree->setColumnWidth(kUser, 110);
}

SysInfoWidgetProcesses::~SysInfoWidgetProcesses() = default;

std::string SysInfoWidgetProcesses::category() const
{
    return kSystemInfo_Processes;
}

void SysInfoWidgetProcesses::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    if (!updateTreeEnabled(system_info))
        return;

    const QIcon icon(QString::fromLatin1(kHeartMonitorIcon));
    // The callback fills all six cells; the numeric ones hold display text only, as sorting reads
    // the record.
    fillTreeFrom(system_info.processes().process(),
                 [icon](const Processes_Process& process)
                 {
                     auto* item = new ProcessTreeItem(process);
                     item->setIcon(kName, icon);
                     item->setText(kName, processName(process));
                     item->setText(kId, QString::number(process.pid()));
                     item->setText(kMemory, memoryText(process.memory()));
                     item->setText(kSession, QString::number(process.sid()));
                     // The idle process belongs to the system whatever the host names.
                     item->setText(kUser, process.pid() != 0
                                              ? QString::fromStdString(process.user())
                                              : QStringLiteral("SYSTEM"));
                     item->setText(kPath, QString::fromStdString(process.path()));
                     return item;
                 });
}

QTreeWidget* SysInfoWidgetProcesses::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetProcesses::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}
