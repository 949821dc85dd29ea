/*
 * Shows the DMI tables of a reply in two trees, with table types and their records on the left and
 * the parameters of the picked entry on the right. setSystemInfo keeps its own copy of the message
 * in dmi_ and builds the left tree, whose items carry only a kind and a record index. A change of
 * the current item looks the records up again in dmi_ and builds their rows, in timed slices when
 * a table is long. The report is made from the same rows through tableItems. Whatever replaces
 * dmi_ must first stop params_runner_, since its steps count on the old records.
 */
#include "common/sys_info/sys_info_widget_dmi.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "common/sys_info/sys_info_group_item.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_dmi.h"

#include <QCoreApplication>
#include <QIcon>

#include <algorithm>

namespace
{

// The table kinds, in the order of the message's fields.
enum Kind
{
    // The values run from 0 without gaps, because setSystemInfo loops over them up to kKindCount
    // and tableItems checks its argument against the same bounds. Their order is also the order of
    // the groups in the tree and of the tables in the report.
    kBios = 0,
    kBaseboard = 1,
    kChassis = 2,
    kProcessor = 3,
    kCache = 4,
    kPortConnector = 5,
    kSystemSlot = 6,
    kOnBoardDevice = 7,
    kOemStrings = 8,
    kConfigurationOptions = 9,
    kMemoryArray = 10,
    kMemoryDevice = 11,
    kMemoryError = 12,
    kMemoryArrayAddress = 13,
    kMemoryDeviceAddress = 14,
    kVoltageProbe = 15,
    kCoolingDevice = 16,
    kTemperatureProbe = 17,
    kCurrentProbe = 18,
    kSystemBoot = 19,
    kAdditionalInfo = 20,
    kTpmDevice = 21,
    kProcessorInfoExt = 22,
    kFirmwareInventory = 23,
    kMisc = 24,
    // One past the last kind, so a new kind goes before it and raises it. That kind also needs a
    // case in sentRecordCount, or its count stays 0 and its group is never listed, and further
    // cases for its caption, its rows and, unless it is a single table, its titles.
    kKindCount = 25
};

// The limit for one table type. It is an int so that it compares directly with the message's sizes
// and Qt's indexes.
constexpr int kMaxRecords = static_cast<int>(SysInfoRequester::kMaxDmiRecords);

// Records of a table that go into the parameters pane in the pass that picks the table, however
// long it takes: more than a computer has of any type.
constexpr int kParametersAtOnce = 100;

// Data roles of the items in the left tree. The kind is set on groups and on records alike, so
// either can be resolved without looking at its parent.
constexpr int kKindRole = Qt::UserRole;
// Holds the record's index from 0, or -1 on a group, which stands for the whole table.
constexpr int kIndexRole = Qt::UserRole + 1;

using Item = SysInfoGroupItem;

// The new row has no parent yet. It has to be handed to an item or a tree, which then owns it, or
// be deleted by the caller.
QTreeWidgetItem* mk(const QString& name, const QString& value)
{
    return SysInfoGroupItem::row(name, value);
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// Only the digits are turned to upper case, so the prefix keeps its small x: 983040 becomes
// "0xF0000".
QString hex(uint64_t value)
{
    return QStringLiteral("0x%1").arg(QString::number(value, 16).toUpper());
}

// Expands |item| and its rows that have rows, as deep as they go (a record, its flag groups).
void expandItem(QTreeWidgetItem* item)
{
    // A row without children has nothing to open, and this is also where the recursion ends.
    if (item->childCount() == 0)
        return;
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i) expandItem(item->child(i));
}

// The first text that is not empty, else an empty text.
QString firstOf(std::initializer_list<const std::string*> fields)
{
    // The order of the list is the order of preference. The fields are passed by address, so only
    // the chosen text is converted; they must stay alive for the length of the call, which fields
    // of dmi_ do.
    for (const std::string* field : fields)
    {
        if (!field->empty())
            return QString::fromStdString(*field);
    }
    return QString();
}

}  // namespace

SysInfoWidgetDmi::SysInfoWidgetDmi(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoDmi>())
{
    ui->setupUi(this);
    // Equal sizes make the two panes start with the same share of the splitter.
    ui->splitter->setSizes({250, 250});

    // The copy actions work on the tree whose menu opened last, and on none before that.
    connectParameterActions({}, ui->action_copy_row, ui->action_copy_name, ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetDmi::onContextMenu);
    connect(ui->tree_params, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetDmi::onParametersContextMenu);
    // This connection is what fills the right pane. setSystemInfo only sets the current item and
    // relies on the signal to do the rest.
    connect(ui->tree, &QTreeWidget::currentItemChanged, this,
            &SysInfoWidgetDmi::onCurrentTableChanged);
    // Double-click copies a row in the parameters pane only; the left tree has no such connection.
    connect(ui->tree_params, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int /* column */) { copyRow(item); });
}

// Defined here because the unique pointer needs the complete Ui::SysInfoDmi to delete it, and that
// type comes from the generated header included above.
SysInfoWidgetDmi::~SysInfoWidgetDmi() = default;

std::string SysInfoWidgetDmi::category() const
{
    return kSystemInfo_Dmi;
}

// Replaces everything the page shows. The old state is taken down completely before the new reply
// is looked at, so a reply without DMI data leaves both trees empty and dmi_ null.
void SysInfoWidgetDmi::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    // This comes first because a waiting step still holds the kind and the record count of the old
    // message, and would go on adding rows to the cleared pane.
    params_runner_.cancel();
    // Clearing may change the current item and so call onCurrentTableChanged. The old message is
    // still in place at this point, and the handler returns early when there is no current item.
    ui->tree->clear();
    // Without decoration the groups are not indented for an arrow. addGroup turns it on again as
    // soon as one group has records under it.
    ui->tree->setRootIsDecorated(false);
    ui->tree_params->clear();
    // From here until the copy below, a null dmi_ means that there is no data. The record counts,
    // the report, tableItems and the selection handler all test for it.
    dmi_.reset();

    // The result also decides the state of the parameters tree, which is not the one treeWidget
    // returns and so has to be switched here.
    const bool carried = updateTreeEnabled(system_info);
    ui->tree_params->setEnabled(carried);
    if (!carried)
        return;

    // A copy is needed because the message is read long after this call, whenever another item is
    // picked or a report is built.
    dmi_ = std::make_unique<proto::system_info::Dmi>(system_info.dmi());

    for (int kind = 0; kind < kKindCount; ++kind)
    {
        // The count as sent is compared here because recordCount is already capped and could not
        // show that anything was left out. A table of exactly kMaxRecords is complete and gives no
        // warning.
        if (const int sent = sentRecordCount(kind); sent > kMaxRecords)
        {
            LOG(LS_WARNING) << "DMI table" << groupCaption(kind) << "cut to" << kMaxRecords << "of"
                            << sent << "records";
            noteCutList(kMaxRecords);
        }
        // The number of titles decides the shape of the group: none means no group, one means a
        // group without children, and more means one child for each title.
        QStringList titles;
        // The title given here is not seen in the left tree, since addGroup shows titles only from
        // two up. It matters that the list is not empty; tableItems sets the same text on the item
        // in the right pane.
        if (kind == kMisc)
        {
            if (dmi_->has_misc())
                titles.append(tr("DMI Properties"));
        }
        else if (isSingleTable(kind))
        {
            // However many strings the table has, it gets one title. Forty OEM strings are
            // therefore one entry on the left and forty rows on the right.
            if (recordCount(kind) > 0)
                titles.append(groupCaption(kind));
        }
        else
        {
            // Uses the capped count, so a record past the limit has no item through which it could
            // be picked.
            for (int index = 0; index < recordCount(kind); ++index)
                titles.append(recordTitle(kind, index));
        }
        // Types the computer does not report are left out, so the first group in the tree is the
        // first kind that has data.
        if (!titles.isEmpty())
            addGroup(kind, groupIcon(kind), groupCaption(kind), titles);
    }

    fitColumns(1);
    // Picking the first group fires currentItemChanged, which fills the parameters pane. It has to
    // come after the loop, with dmi_ set and the groups in place. With no groups the pane stays
    // empty.
    if (ui->tree->topLevelItemCount() > 0)
        ui->tree->setCurrentItem(ui->tree->topLevelItem(0));
}

// The base class gets the left tree only. The parameters tree is handled by this class itself.
QTreeWidget* SysInfoWidgetDmi::treeWidget() const
{
    return ui->tree;
}

// Adds one table to the report for each group in the left tree, with all of its records. The rows
// are built afresh through tableItems and do not come from the parameters pane, which holds just
// the current pick and may still be filling.
void SysInfoWidgetDmi::buildReport(SysInfoReport* report)
{
    if (!dmi_)
        return;
    // Made only now: most replies are never reported. A record's items go as soon as its rows
    // are in the table, so that only the rows stay.
    const QStringList header = parametersHeader();
    // The width of the report's rows follows the columns of the parameters tree, so its headings
    // and cells agree.
    const int columns = static_cast<int>(header.size());
    for (int group_index = 0; group_index < ui->tree->topLevelItemCount(); ++group_index)
    {
        const QTreeWidgetItem* group = ui->tree->topLevelItem(group_index);
        const int kind = group->data(0, kKindRole).toInt();
        // A single table counts as one record here. tableItems ignores the index for such a table,
        // so looping over five OEM strings would add the whole list five times.
        const int count = isSingleTable(kind) ? 1 : recordCount(kind);
        SysInfoReport::Table table{group->text(0), header, {}};
        // Every record of the type, whatever is picked on the page, as its rows show it.
        for (int record = 0; record < count; ++record)
        {
            // With an index from 0 up, the list holds just this one record, with its rows as
            // children.
            const QList<QTreeWidgetItem*> items = tableItems(kind, record);
            for (const QTreeWidgetItem* item : items)
                SysInfoReport::addRow(&table, item, columns, 0);
            // These items never enter a tree, so nothing else deletes them. Deleting a record's
            // item also deletes its rows.
            qDeleteAll(items);
        }
        report->addTable(std::move(table));
    }
}

void SysInfoWidgetDmi::onContextMenu(const QPoint& point)
{
    showContextMenu(ui->tree, point);
}

void SysInfoWidgetDmi::onParametersContextMenu(const QPoint& point)
{
    showContextMenu(ui->tree_params, point);
}

// Rebuilds the parameters pane for the current item of the left tree. A record or a single table
// is shown in one go; a group shows all its records, the first of them before this method returns
// and the others in later steps.
void SysInfoWidgetDmi::onCurrentTableChanged()
{
    // Steps left over from the former pick would otherwise add their records below those of the
    // new one.
    params_runner_.cancel();
    ui->tree_params->clear();
    const QTreeWidgetItem* current = ui->tree->currentItem();
    // There is no current item while the tree is being cleared or when the reply had no tables,
    // and then the pane stays empty.
    if (!current || !dmi_)
        return;

    const int kind = current->data(0, kKindRole).toInt();
    const int index = current->data(0, kIndexRole).toInt();
    // A group with one record has no children and an index of -1, so it takes the path below with
    // a count of 1. Single tables also have -1 on their group, but are built whole here.
    if (index >= 0 || isSingleTable(kind))
    {
        // One record.
        ui->tree_params->addTopLevelItems(tableItems(kind, index));
        // Everything in the pane belongs to this one entry, so opening the whole tree is enough.
        ui->tree_params->expandAll();
        fitParameters();
        return;
    }

    // Every record of the type: the first ones at once, so that a table a computer has is whole
    // in this pass, and the rest a slice at a time.
    auto step =
        [this, kind, count = recordCount(kind), next = 0](const QDeadlineTimer& deadline) mutable
    {
        // The captured next is the index of the first record not yet built and lives on between
        // passes. kind and count stay fixed, which holds because every change of the pick or of
        // the message cancels the runner.
        QList<QTreeWidgetItem*> records;
        // The deadline counts only from record 100 on. With 250 records, the first pass builds 100
        // whatever the time, goes on to perhaps 130 while time is left, and the next pass starts
        // at 130.
        while (next < count && (next < kParametersAtOnce || !deadline.hasExpired()))
            records.append(tableItems(kind, next++));
        // The records must be in the tree before they are expanded, because setExpanded does
        // nothing on an item that belongs to no tree.
        ui->tree_params->addTopLevelItems(records);
        for (QTreeWidgetItem* record : records) expandItem(record);
        // next counts the records of all passes, records only those of this one, so the two are
        // equal in the first pass. After 130 and then 120 records, the second pass compares 120
        // with 250.
        const bool first = records.size() == next;
        // Measuring the contents costs time that grows with the table, so the columns are fitted
        // when the first rows appear and once more when the last ones are in.
        if (first || next == count)
            fitParameters();
        // True says that no records are left. A table with no records is finished at once.
        return next == count;
    };
    // The first pass runs directly, so the pane is never shown empty while it waits for the event
    // loop. Only if records remain does the runner take over, and the moved step carries its next
    // along, so no record is built twice.
    if (!step(QDeadlineTimer(params_runner_.slice())))
        params_runner_.start(std::move(step));
}

// Has to run after the rows are expanded, since the tree view measures the rows it lays out and
// leaves out those inside closed items.
void SysInfoWidgetDmi::fitParameters()
{
    for (int column = 0; column < ui->tree_params->columnCount(); ++column)
        ui->tree_params->resizeColumnToContents(column);
}

// Both trees offer the same three actions, so the tree is passed along to say which one the menu
// belongs to.
void SysInfoWidgetDmi::showContextMenu(QTreeWidget* tree, const QPoint& point)
{
    runContextMenu(tree, point, {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}

// Adds one table type to the left tree. The items hold no record data, only the two roles that
// onCurrentTableChanged reads back.
void SysInfoWidgetDmi::addGroup(int kind, const char* icon, const QString& caption,
                                const QStringList& titles)
{
    QList<QTreeWidgetItem*> children;
    // For a lone record a child would only repeat the group, so none is made, and picking the
    // group shows that record.
    if (titles.size() > 1)
    {
        for (int index = 0; index < titles.size(); ++index)
        {
            auto* child = new QTreeWidgetItem();
            child->setText(0, titles[index]);
            child->setData(0, kKindRole, kind);
            // The position in titles is the record's index in the message, as the titles were
            // collected in that order from 0.
            child->setData(0, kIndexRole, index);
            children.append(child);
        }
    }

    auto* group = new Item(icon, caption, children);
    group->setData(0, kKindRole, kind);
    // Marks the group as the whole table. Any value from 0 up would make the selection handler
    // show that one record.
    group->setData(0, kIndexRole, -1);
    // One group with children is enough to need the expand arrows; if no group has any, the list
    // stays flat.
    if (!children.isEmpty())
        ui->tree->setRootIsDecorated(true);
    ui->tree->addTopLevelItem(group);
}

// Builds the right-hand items for one record, or for the whole table when the index is negative.
// Both the pane and the report go through here, which keeps their rows the same. The items have no
// parent, and the caller must put them into a tree or delete them.
QList<QTreeWidgetItem*> SysInfoWidgetDmi::tableItems(int kind, int index) const
{
    QList<QTreeWidgetItem*> items;
    // The kind comes from item data, so a value outside the enum gives an empty list here and does
    // not reach the lookups below.
    if (!dmi_ || kind < 0 || kind >= kKindCount)
        return items;

    if (isSingleTable(kind))
    {
        // The group on the left is called "Misc", but its item on the right is titled "DMI
        // Properties".
        const QString title = kind == kMisc ? tr("DMI Properties") : groupCaption(kind);
        items.append(new Item(groupIcon(kind), title, recordParameters(kind, 0)));
        // The index plays no part for a single table; -1 and 0 give the same item.
        return items;
    }

    const int count = recordCount(kind);
    const int first = index < 0 ? 0 : index;
    // An index past the end gives a last of -1, so the loop does not run. With three records, -1
    // covers 0 to 2, 1 covers just 1, and 3 would go from 3 to -1 and yields nothing.
    const int last = index < 0 ? count - 1 : (index < count ? index : -1);
    for (int record = first; record <= last; ++record)
    {
        items.append(
            new Item(groupIcon(kind), recordTitle(kind, record), recordParameters(kind, record)));
    }
    return items;
}

// Reads the headings from the tree itself, so the report uses the same wording and the same number
// of columns as the page.
QStringList SysInfoWidgetDmi::parametersHeader() const
{
    QStringList header;
    const QTreeWidgetItem* item = ui->tree_params->headerItem();
    for (int column = 0; column < ui->tree_params->columnCount(); ++column)
        header.append(item->text(column));
    return header;
}

// The count to use for every loop over records. The tree, the pane and the report all stop at the
// same limit because they take it from here.
int SysInfoWidgetDmi::recordCount(int kind) const
{
    return std::min(sentRecordCount(kind), kMaxRecords);
}

// The count before the limit is applied. Other than for recordCount, it is needed only to tell
// that a table was cut.
int SysInfoWidgetDmi::sentRecordCount(int kind) const
{
    // Having no message counts as having no records, so callers can loop without a test of their
    // own.
    if (!dmi_)
        return 0;
    switch (kind)
    {
        case kBios:
            return dmi_->bios_size();
        case kBaseboard:
            return dmi_->baseboard_size();
        case kChassis:
            return dmi_->chassis_size();
        case kProcessor:
            return dmi_->processor_size();
        case kCache:
            return dmi_->cache_size();
        case kPortConnector:
            return dmi_->port_connector_size();
        case kSystemSlot:
            return dmi_->system_slot_size();
        case kOnBoardDevice:
            return dmi_->on_board_device_size();
        case kOemStrings:
            return dmi_->oem_string_size();
        case kConfigurationOptions:
            return dmi_->configuration_option_size();
        case kMemoryArray:
            return dmi_->memory_array_size();
        case kMemoryDevice:
            return dmi_->memory_device_size();
        case kMemoryError:
            return dmi_->memory_error_size();
        case kMemoryArrayAddress:
            return dmi_->memory_array_address_size();
        case kMemoryDeviceAddress:
            return dmi_->memory_device_address_size();
        case kVoltageProbe:
            return dmi_->voltage_probe_size();
        case kCoolingDevice:
            return dmi_->cooling_device_size();
        case kTemperatureProbe:
            return dmi_->temperature_probe_size();
        case kCurrentProbe:
            return dmi_->current_probe_size();
        case kSystemBoot:
            // The boot status is one text and not a list, so it makes a table of one record when
            // it is filled and none when it is empty.
            return dmi_->boot_status().empty() ? 0 : 1;
        case kAdditionalInfo:
            return dmi_->additional_info_size();
        case kTpmDevice:
            return dmi_->tpm_device_size();
        case kProcessorInfoExt:
            return dmi_->processor_info_ext_size();
        case kFirmwareInventory:
            return dmi_->firmware_inventory_size();
        case kMisc:
            // Presence alone counts: a message that is there but has no values still gets its
            // group.
            return dmi_->has_misc() ? 1 : 0;
        default:
            return 0;
    }
}

// Gives the name of one record for the left tree and for its item on the right. The index must be
// below recordCount(kind), as neither this method nor the title methods check it.
QString SysInfoWidgetDmi::recordTitle(int kind, int index) const
{
    switch (kind)
    {
        case kBios:
            return biosTitle(index);
        case kBaseboard:
            return baseboardTitle(index);
        case kChassis:
            return chassisTitle(index);
        case kProcessor:
            return processorTitle(index);
        case kCache:
            return cacheTitle(index);
        case kPortConnector:
            return portConnectorTitle(index);
        case kSystemSlot:
            return systemSlotTitle(index);
        case kOnBoardDevice:
            return onBoardDeviceTitle(index);
        case kMemoryArray:
            return memoryArrayTitle(index);
        case kMemoryDevice:
            return memoryDeviceTitle(index);
        case kMemoryError:
            return memoryErrorTitle(index);
        case kMemoryArrayAddress:
            return memoryArrayAddressTitle(index);
        case kMemoryDeviceAddress:
            return memoryDeviceAddressTitle(index);
        // The three probe types differ only in the list they are read from, so the kind is passed
        // on to pick it.
        case kVoltageProbe:
        case kTemperatureProbe:
        case kCurrentProbe:
            return probeTitle(kind, index);
        case kCoolingDevice:
            return coolingDeviceTitle(index);
        case kAdditionalInfo:
            return additionalInfoTitle(index);
        case kTpmDevice:
            return tpmDeviceTitle(index);
        case kProcessorInfoExt:
            return processorInfoExtTitle(index);
        case kFirmwareInventory:
            return firmwareInventoryTitle(index);
        // Reached for the single tables, which have no titles by record; callers sort them out
        // with isSingleTable before they get here.
        default:
            return QString();
    }
}

// Gives the rows of one record, without a parent and owned by the caller. As with recordTitle, the
// index has to be in range; tableItems, the one caller, sees to that.
QList<QTreeWidgetItem*> SysInfoWidgetDmi::recordParameters(int kind, int index) const
{
    switch (kind)
    {
        case kBios:
            return biosParameters(index);
        case kBaseboard:
            return baseboardParameters(index);
        case kChassis:
            return chassisParameters(index);
        case kProcessor:
            return processorParameters(index);
        case kCache:
            return cacheParameters(index);
        case kPortConnector:
            return portConnectorParameters(index);
        case kSystemSlot:
            return systemSlotParameters(index);
        case kOnBoardDevice:
            return onBoardDeviceParameters(index);
        // The rows of the single tables are built from the whole table, so the index is dropped
        // here.
        case kOemStrings:
            return oemStringsParameters();
        case kConfigurationOptions:
            return configurationOptionParameters();
        case kMemoryArray:
            return memoryArrayParameters(index);
        case kMemoryDevice:
            return memoryDeviceParameters(index);
        case kMemoryError:
            return memoryErrorParameters(index);
        case kMemoryArrayAddress:
            return memoryArrayAddressParameters(index);
        case kMemoryDeviceAddress:
            return memoryDeviceAddressParameters(index);
        case kVoltageProbe:
        case kTemperatureProbe:
        case kCurrentProbe:
            return probeParameters(kind, index);
        case kCoolingDevice:
            return coolingDeviceParameters(index);
        case kSystemBoot:
            return systemBootParameters();
        case kAdditionalInfo:
            return additionalInfoParameters(index);
        case kTpmDevice:
            return tpmDeviceParameters(index);
        case kProcessorInfoExt:
            return processorInfoExtParameters(index);
        case kFirmwareInventory:
            return firmwareInventoryParameters(index);
        case kMisc:
            return miscParameters();
        default:
            return {};
    }
}

// The caption names the group on the left, the table in the report and the entry in the log, and
// for single tables other than the last kind it is also the title of the item on the right.
QString SysInfoWidgetDmi::groupCaption(int kind) const
{
    switch (kind)
    {
        case kBios:
            return tr("BIOS");
        case kBaseboard:
            return tr("Motherboard");
        case kChassis:
            return tr("Chassis");
        case kProcessor:
            return tr("Processors");
        case kCache:
            return tr("Caches");
        case kPortConnector:
            return tr("Port Connectors");
        case kSystemSlot:
            return tr("System Slots");
        case kOnBoardDevice:
            return tr("On-board Devices");
        case kOemStrings:
            return tr("OEM Strings");
        case kConfigurationOptions:
            return tr("Configuration Options");
        case kMemoryArray:
            return tr("Memory Arrays");
        case kMemoryDevice:
            return tr("Memory Devices");
        case kMemoryError:
            return tr("Memory Errors");
        case kMemoryArrayAddress:
            return tr("Memory Array Addresses");
        case kMemoryDeviceAddress:
            return tr("Memory Device Addresses");
        case kVoltageProbe:
            return tr("Voltage Probes");
        case kCoolingDevice:
            return tr("Cooling Devices");
        case kTemperatureProbe:
            return tr("Temperature Probes");
        case kCurrentProbe:
            return tr("Current Probes");
        case kSystemBoot:
            return tr("System Boot");
        case kAdditionalInfo:
            return tr("Additional Information");
        case kTpmDevice:
            return tr("TPM Device");
        case kProcessorInfoExt:
            return tr("Processor Additional Information");
        case kFirmwareInventory:
            return tr("Firmware Inventory");
        case kMisc:
            return tr("Misc");
        default:
            return QString();
    }
}

// static
const char* SysInfoWidgetDmi::groupIcon(int kind)
{
    switch (kind)
    {
        case kBaseboard:
            return kMotherboardIcon;
        case kChassis:
            return kComputerCaseIcon;
        case kPortConnector:
        case kSystemSlot:
            return kPs2MaleIcon;
        case kOnBoardDevice:
            return kNetworkCardIcon;
        case kOemStrings:
        case kAdditionalInfo:
            return kFileDocumentIcon;
        case kConfigurationOptions:
            return kGearIcon;
        case kMemoryArray:
        case kMemoryDevice:
        case kMemoryError:
        case kMemoryArrayAddress:
        case kMemoryDeviceAddress:
            return kMemorySlotIcon;
        case kVoltageProbe:
        case kTemperatureProbe:
        case kCurrentProbe:
            return kElectricalIcon;
        case kCoolingDevice:
            return kHeartMonitorIcon;
        case kSystemBoot:
            return kRestartIcon;
        case kTpmDevice:
            return kCertificateIcon;
        case kFirmwareInventory:
            return kProcessorIcon;
        case kMisc:
            return kInfoIcon;
        default:
            return kMicrochipIcon;  // BIOS, processors, caches, processor information.
    }
}

// static
bool SysInfoWidgetDmi::isSingleTable(int kind)
{
    // A single table is shown as one entry whatever number of values it has, with no title for
    // each of them. The list, the pane, tableItems and the report all branch on this, so adding a
    // kind here changes all four, and the kind then also needs a row builder that covers the whole
    // table.
    return kind == kOemStrings || kind == kConfigurationOptions || kind == kSystemBoot ||
           kind == kMisc;
}

QString SysInfoWidgetDmi::biosTitle(int index) const
{
    const QString title = text(dmi_->bios(index).vendor());
    // This fallback has no number, so several BIOS records without a vendor would all read "BIOS".
    return title.isEmpty() ? tr("BIOS") : title;
}

QString SysInfoWidgetDmi::baseboardTitle(int index) const
{
    const auto& board = dmi_->baseboard(index);
    const QString title = firstOf({&board.product(), &board.manufacturer()});
    // Numbers shown to the user start at 1: the first board with neither product nor manufacturer
    // is "Board 1". The other numbered fallbacks below work the same way.
    return title.isEmpty() ? tr("Board %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::chassisTitle(int index) const
{
    const auto& chassis = dmi_->chassis(index);
    // The type comes before the manufacturer, so the maker's name is used only when the kind of
    // case is not given.
    const QString title = firstOf({&chassis.type(), &chassis.manufacturer()});
    return title.isEmpty() ? tr("Chassis %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::processorTitle(int index) const
{
    const auto& processor = dmi_->processor(index);
    // The version text usually holds the model name. An empty socket tends to have no such text,
    // and is then named by its socket designation.
    const QString title = firstOf({&processor.version(), &processor.socket_designation()});
    return title.isEmpty() ? tr("Processor %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::cacheTitle(int index) const
{
    const auto& cache = dmi_->cache(index);
    const QString title = text(cache.designation());
    // The fallback is made from the level and not from the index, so two unnamed level 2 caches
    // both read "L2 Cache".
    return title.isEmpty() ? tr("L%1 Cache").arg(cache.level()) : title;
}

QString SysInfoWidgetDmi::portConnectorTitle(int index) const
{
    const auto& port = dmi_->port_connector(index);
    // The label on the outside of the computer is preferred, then the one on the board, and the
    // bare port type comes last.
    const QString title =
        firstOf({&port.external_designator(), &port.internal_designator(), &port.type()});
    return title.isEmpty() ? tr("Port %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::systemSlotTitle(int index) const
{
    const auto& slot = dmi_->system_slot(index);
    // The slot's own label tells two slots of the same type apart, so it is tried before the type.
    const QString title = firstOf({&slot.designation(), &slot.type()});
    return title.isEmpty() ? tr("Slot %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::onBoardDeviceTitle(int index) const
{
    const auto& device = dmi_->on_board_device(index);
    const QString title = firstOf({&device.description(), &device.type()});
    return title.isEmpty() ? tr("Device %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::memoryArrayTitle(int index) const
{
    const auto& array = dmi_->memory_array(index);
    // The use is tried before the location, and the number is left for arrays that give neither.
    const QString title = firstOf({&array.use(), &array.location()});
    return title.isEmpty() ? tr("Array %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::memoryDeviceTitle(int index) const
{
    const auto& device = dmi_->memory_device(index);
    // Location comes before bank, as in the rows of memoryDeviceParameters, where both are shown.
    const QString title = firstOf({&device.location(), &device.bank()});
    return title.isEmpty() ? tr("Device %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::memoryErrorTitle(int index) const
{
    // Numbered in every case: none of the fields that memoryErrorParameters shows would name a
    // single record.
    return tr("Record %1").arg(index + 1);
}

QString SysInfoWidgetDmi::memoryArrayAddressTitle(int index) const
{
    const QString title = text(dmi_->memory_array_address(index).array());
    return title.isEmpty() ? tr("Range %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::memoryDeviceAddressTitle(int index) const
{
    const QString title = text(dmi_->memory_device_address(index).device());
    return title.isEmpty() ? tr("Range %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::probeTitle(int kind, int index) const
{
    // The three lists hold the same message type, which lets one reference be bound to any of them
    // without a copy. A kind that is neither voltage nor temperature is read as a current probe.
    const auto& probe = kind == kVoltageProbe       ? dmi_->voltage_probe(index)
                        : kind == kTemperatureProbe ? dmi_->temperature_probe(index)
                                                    : dmi_->current_probe(index);
    const QString title = firstOf({&probe.description(), &probe.location()});
    return title.isEmpty() ? tr("Probe %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::coolingDeviceTitle(int index) const
{
    const auto& device = dmi_->cooling_device(index);
    const QString title = firstOf({&device.description(), &device.type()});
    return title.isEmpty() ? tr("Device %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::additionalInfoTitle(int index) const
{
    // The entry's own text is its title and shows again as the "String" row, so a long text
    // appears in full in both places.
    const QString title = text(dmi_->additional_info(index).text());
    return title.isEmpty() ? tr("Entry %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::tpmDeviceTitle(int index) const
{
    const auto& device = dmi_->tpm_device(index);
    // The description is tried first, and the vendor ID only stands in for it.
    const QString title = firstOf({&device.description(), &device.vendor_id()});
    return title.isEmpty() ? tr("Device %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::processorInfoExtTitle(int index) const
{
    const auto& info = dmi_->processor_info_ext(index);
    // The name of the processor is preferred to its architecture, which several entries may have
    // in common.
    const QString title = firstOf({&info.processor(), &info.architecture()});
    return title.isEmpty() ? tr("Entry %1").arg(index + 1) : title;
}

QString SysInfoWidgetDmi::firmwareInventoryTitle(int index) const
{
    const QString title = text(dmi_->firmware_inventory(index).name());
    return title.isEmpty() ? tr("Firmware %1").arg(index + 1) : title;
}

namespace
{

// The rows of one record, each added only when its condition holds.
class Rows
{
public:
    // Only the pointer is kept, so the context text must outlive the object. kContext, the one
    // used here, lives as long as the program.
    explicit Rows(const char* context) : context_(context) {}

    QString translated(const char* text) const
    {
        // The lookup happens when the row is made. QT_TRANSLATE_NOOP at the callers only marks the
        // literal for the translation tools and passes it on unchanged, which is why labels arrive
        // here in plain English. A label without an entry in this context is shown as it is.
        return QCoreApplication::translate(context_, text);
    }
    QString yesNo(bool value) const
    {
        return value ? translated(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Yes"))
                     : translated(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "No"));
    }

    void text(const char* label, const std::string& value)
    {
        // An empty value means the field was not reported, so there is no row for it. Inside this
        // class the name text means this method and hides the free function, hence the direct
        // conversion.
        if (!value.empty())
            rows_.append(mk(translated(label), QString::fromStdString(value)));
    }
    void number(const char* label, uint64_t value)
    {
        // Zero is taken as not reported. Where zero is a real value, such as a cache level or a
        // slot ID, the caller uses always instead.
        if (value)
            rows_.append(mk(translated(label), QString::number(value)));
    }
    void hexNumber(const char* label, uint64_t value)
    {
        // The same rule for zero applies here, so an address of 0 would get no row through this
        // method.
        if (value)
            rows_.append(mk(translated(label), hex(value)));
    }
    void size(const char* label, uint64_t value)
    {
        if (value)
            rows_.append(mk(translated(label), Formatter::sizeToString(value)));
    }
    // |unit| is a translated pattern with the value as %1.
    void unit(const char* label, const char* pattern, uint64_t value)
    {
        // The pattern is translated before the number goes in, so a language can move or change
        // the unit. "%1 U" with 2 gives "2 U".
        if (value)
            rows_.append(mk(translated(label), translated(pattern).arg(value)));
    }
    void frequency(const char* label, const char* pattern, uint64_t value)
    {
        if (value)
        {
            // Differs from unit only in the icon at the front of the row. The pattern sets the
            // unit, which lets memory speeds in MT/s use it too.
            rows_.append(SysInfoGroupItem::row(SysInfoWidget::kFrequencyIcon, translated(label),
                                               translated(pattern).arg(value)));
        }
    }
    // A mapped address range: its ends only when it has a size.
    void addressRange(uint64_t start, uint64_t end, uint64_t size)
    {
        // The size decides and not the addresses, because a range may well start at 0. That is
        // also why both ends go through always: a start of 0 is shown as "0x0".
        if (size)
        {
            always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Starting Address"), hex(start));
            always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Ending Address"), hex(end));
        }
        // The parameter hides the method of the same name, so the call needs this->. It skips the
        // row by itself when the size is zero.
        this->size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Size"), size);
    }
    // Both answers get a row, since "No" is information here and not a missing value.
    void flag(const char* label, bool value) { rows_.append(mk(translated(label), yesNo(value))); }
    void always(const char* label, const QString& value)
    {
        // Adds the row without any test. Callers that need their own condition or format check the
        // value first and then come here.
        rows_.append(mk(translated(label), value));
    }
    // A flag group: a label over rows of its own.
    void group(const char* label, const QList<QTreeWidgetItem*>& children)
    {
        // The new item takes over the children, so they go with it when it is deleted. An empty
        // list would still leave a bare label, and callers with optional lists test for that
        // first.
        auto* item = new QTreeWidgetItem();
        item->setText(0, translated(label));
        item->addChildren(children);
        rows_.append(item);
    }

    // Ends the use of the object and passes the rows on. Rows does not delete items itself, so
    // rows that were added and never taken would be leaked; a nested set is taken too, when it is
    // passed to group.
    QList<QTreeWidgetItem*> take() { return std::move(rows_); }

private:
    const char* context_;
    QList<QTreeWidgetItem*> rows_;
};

// Must match the context written in each QT_TRANSLATE_NOOP, or the lookup finds no translation. It
// is also the class name that tr uses, so both ways of translating share one set of texts.
constexpr char kContext[] = "SysInfoWidgetDmi";

}  // namespace

QList<QTreeWidgetItem*> SysInfoWidgetDmi::biosParameters(int index) const
{
    const auto& bios = dmi_->bios(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Vendor"), bios.vendor());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version"), bios.version());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Release Date"), bios.release_date());
    // Shown in hexadecimal, as addresses usually are: 917504 reads "0xE0000".
    rows.hexNumber(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Address"), bios.address());
    rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "ROM Size"), bios.rom_size());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Revision"), bios.revision());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Firmware Revision"), bios.firmware_revision());
    // Tested here because group would otherwise add a label with nothing under it.
    if (bios.characteristic_size() > 0)
    {
        QList<QTreeWidgetItem*> characteristics;
        // The characteristic is its own statement, so it goes into the name column and the value
        // stays empty.
        for (const std::string& characteristic : bios.characteristic())
            characteristics.append(mk(text(characteristic), QString()));
        rows.group(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Characteristics"), characteristics);
    }
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::baseboardParameters(int index) const
{
    const auto& board = dmi_->baseboard(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Manufacturer"), board.manufacturer());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Product"), board.product());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version"), board.version());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Serial Number"), board.serial_number());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Asset Tag"), board.asset_tag());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Location in Chassis"), board.location());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), board.type());

    // The flags are collected in a second Rows and hung below one label. They are added whether
    // true or false, so this group always has its five rows, even for a board with no texts at
    // all.
    Rows features(kContext);
    features.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Hosting Board"), board.hosting_board());
    features.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Requires Daughter Board"),
                  board.requires_daughter_board());
    features.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Removable"), board.removable());
    features.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Replaceable"), board.replaceable());
    features.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Hot Swappable"), board.hot_swappable());
    rows.group(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Features"), features.take());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::chassisParameters(int index) const
{
    const auto& chassis = dmi_->chassis(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Manufacturer"), chassis.manufacturer());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), chassis.type());
    // Shown for every chassis, while the texts around it appear only when they are filled.
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Lock Present"), chassis.lock_present());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version"), chassis.version());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Serial Number"), chassis.serial_number());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Asset Tag"), chassis.asset_tag());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "SKU Number"), chassis.sku_number());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Boot-up State"), chassis.boot_up_state());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Power Supply State"),
              chassis.power_supply_state());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Thermal State"), chassis.thermal_state());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Security Status"), chassis.security_status());
    // A height of 2 reads "2 U"; a height of 0 gives no row.
    rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Height"),
              QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 U"), chassis.height());
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Power Cords"), chassis.power_cords());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::processorParameters(int index) const
{
    const auto& processor = dmi_->processor(index);
    Rows rows(kContext);
    // An empty socket gets this one row, and none of the fields below are read for it. The socket
    // can still be told from the record's title, which falls back to the socket designation.
    if (!processor.populated())
    {
        rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Installed"), tr("No"));
        return rows.take();
    }

    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Manufacturer"), processor.manufacturer());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version"), processor.version());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Family"), processor.family());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), processor.type());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Status"), processor.status());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Socket Designation"),
              processor.socket_designation());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Socket"), processor.socket());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Socket Type"), processor.socket_type());
    // The test for zero is made here because always would print it as sixteen zeros.
    if (processor.id())
    {
        // Padded with zeros to sixteen digits, the full width of a 64-bit value, so that IDs line
        // up and compare easily: 255 reads "00000000000000FF". There is no prefix, so turning all
        // of it to upper case does no harm.
        rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "ID"),
                    QStringLiteral("%1").arg(processor.id(), 16, 16, QLatin1Char('0')).toUpper());
    }
    // Formatted here because the voltage has a fraction, which the integer parameter of unit would
    // cut off: 1.2 has to read "1.2 V" and not "1 V".
    if (processor.voltage() > 0)
    {
        rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Voltage"),
                    tr("%1 V").arg(QString::number(processor.voltage(), 'f', 1)));
    }
    rows.frequency(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "External Clock"),
                   QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 MHz"), processor.external_clock());
    rows.frequency(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Max Speed"),
                   QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 MHz"), processor.max_speed());
    rows.frequency(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Current Speed"),
                   QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 MHz"), processor.current_speed());
    // Total and enabled counts are separate rows, and each is left out on its own when it is zero.
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Core Count"), processor.core_count());
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Cores Enabled"), processor.core_enabled());
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Thread Count"), processor.thread_count());
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Threads Enabled"),
                processor.thread_enabled());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Serial Number"), processor.serial_number());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Asset Tag"), processor.asset_tag());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Part Number"), processor.part_number());
    // From here on every row is shown with Yes or No, so an installed processor never has an empty
    // list.
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "64-bit Capable"), processor.support_64bit());
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Multi-Core"), processor.support_multi_core());
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Hardware Thread"),
              processor.support_hardware_thread());
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Execute Protection"),
              processor.support_execute_protection());
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Enhanced Virtualization"),
              processor.support_enhanced_virtualization());
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Power/Performance Control"),
              processor.support_power_control());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::cacheParameters(int index) const
{
    const auto& cache = dmi_->cache(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Socket Designation"), cache.designation());
    // Goes through always so that a level of 0 is shown as well; number would drop it.
    rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Level"), QString::number(cache.level()));
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), cache.type());
    // Installed and maximum size are independent rows, so a cache that gives just one of them
    // shows just that one.
    rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Installed Size"), cache.current_size());
    rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Maximum Size"), cache.max_size());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Location"), cache.location());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Operational Mode"), cache.mode());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "SRAM Type"), cache.sram_type());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Supported SRAM Types"),
              cache.supported_sram_type());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Error Correction Type"),
              cache.error_correction_type());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Associativity"), cache.associativity());
    rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Speed"),
              QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 ns"), cache.speed());
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Enabled"), cache.enabled());
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Socketed"), cache.socketed());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::portConnectorParameters(int index) const
{
    const auto& port = dmi_->port_connector(index);
    Rows rows(kContext);
    // All five rows are optional texts, so a port that reports nothing is an entry with a title
    // and no rows.
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Port Type"), port.type());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Internal Designator"),
              port.internal_designator());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Internal Connector Type"),
              port.internal_connector_type());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "External Designator"),
              port.external_designator());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "External Connector Type"),
              port.external_connector_type());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::systemSlotParameters(int index) const
{
    const auto& slot = dmi_->system_slot(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Designation"), slot.designation());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), slot.type());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Data Bus Width"), slot.data_bus_width());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Current Usage"), slot.usage());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Length"), slot.length());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Bus Address"), slot.bus_address());
    // 0 is a usable slot ID, so the row must not depend on the value.
    rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "ID"), QString::number(slot.id()));

    // As with the board's features, the flags form a group of their own that is present for every
    // slot, each flag with its Yes or No.
    Rows characteristics(kContext);
    characteristics.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "5 V Provided"),
                         slot.provides_5_volts());
    // The field's name says 3 volts, while the label gives the 3.3 V of the supply.
    characteristics.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "3.3 V Provided"),
                         slot.provides_3_volts());
    characteristics.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Shared"), slot.shared());
    characteristics.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "PME Signal"), slot.supports_pme());
    characteristics.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Hot Plug"),
                         slot.supports_hot_plug());
    characteristics.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "SMBus Signal"),
                         slot.supports_smbus());
    characteristics.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Bifurcation"),
                         slot.supports_bifurcation());
    rows.group(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Characteristics"), characteristics.take());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::onBoardDeviceParameters(int index) const
{
    const auto& device = dmi_->on_board_device(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Description"), device.description());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), device.type());
    // An instance of 0 is treated as not given and has no row.
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type Instance"), device.instance());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Bus Address"), device.bus_address());
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Enabled"), device.enabled());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::oemStringsParameters() const
{
    QList<QTreeWidgetItem*> rows;
    // Stops at the capped count like the other tables, although all strings share one item. Empty
    // strings keep their row, so "String 3" is the third string of the message even when the
    // second is blank.
    for (int i = 0; i < recordCount(kOemStrings); ++i)
        rows.append(mk(tr("String %1").arg(i + 1), text(dmi_->oem_string(i))));
    return rows;
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::configurationOptionParameters() const
{
    QList<QTreeWidgetItem*> rows;
    // Works as the OEM strings do: one row for each option, numbered from 1, with empty ones kept
    // so that the numbers hold.
    for (int i = 0; i < recordCount(kConfigurationOptions); ++i)
        rows.append(mk(tr("Option %1").arg(i + 1), text(dmi_->configuration_option(i))));
    return rows;
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::memoryArrayParameters(int index) const
{
    const auto& array = dmi_->memory_array(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Location"), array.location());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Use"), array.use());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Error Correction"), array.error_correction());
    rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Maximum Capacity"), array.max_capacity());
    // A count of 0 is worth showing for an array, so it bypasses the rule that drops zeros.
    rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Number of Devices"),
                QString::number(array.device_count()));
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::memoryDeviceParameters(int index) const
{
    const auto& device = dmi_->memory_device(index);
    Rows rows(kContext);
    // Location and bank come before the test for an installed module, so an empty slot still tells
    // where it is.
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Location"), device.location());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Bank"), device.bank());
    // Nothing below this describes an empty slot, so the record ends with "Installed: No" and the
    // other fields are not read.
    if (!device.present())
    {
        rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Installed"), tr("No"));
        return rows.take();
    }

    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Manufacturer"), device.manufacturer());
    rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Size"), device.size());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), device.type());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type Detail"), device.type_detail());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Form Factor"), device.form_factor());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Technology"), device.technology());
    // Goes through frequency for its icon only; the pattern gives transfers and not clock cycles.
    // Rated and configured speed are separate, as a module may run below its rating.
    rows.frequency(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Speed"),
                   QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 MT/s"), device.speed());
    rows.frequency(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configured Speed"),
                   QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 MT/s"), device.configured_speed());
    rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Total Width"),
              QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 bit"), device.total_width());
    rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Data Width"),
              QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 bit"), device.data_width());
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Rank"), device.rank());
    // The three voltages stay in whole millivolts as received, so 1200 reads "1200 mV". The
    // processor's voltage, in contrast, is shown in volts.
    rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Minimum Voltage"),
              QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 mV"), device.min_voltage());
    rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Maximum Voltage"),
              QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 mV"), device.max_voltage());
    rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configured Voltage"),
              QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 mV"), device.configured_voltage());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Part Number"), device.part_number());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Serial Number"), device.serial_number());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Asset Tag"), device.asset_tag());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Firmware Version"), device.firmware_version());
    // These sizes go with the total above. A module reports the ones it has, and those that are
    // zero leave no row behind.
    rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Non-volatile Size"),
              device.non_volatile_size());
    rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Volatile Size"), device.volatile_size());
    rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Cache Size"), device.cache_size());
    rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Logical Size"), device.logical_size());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::memoryErrorParameters(int index) const
{
    const auto& error = dmi_->memory_error(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), error.type());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Granularity"), error.granularity());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Operation"), error.operation());
    // Syndrome and addresses are shown in hexadecimal, and a value of zero leaves the row out.
    rows.hexNumber(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Vendor Syndrome"), error.syndrome());
    rows.hexNumber(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Array Address"),
                   error.array_address());
    rows.hexNumber(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Device Address"), error.device_address());
    // The resolution stays a plain byte count, as a value such as 4096 is read more exactly as
    // "4096 bytes".
    rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Resolution"),
              QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 bytes"), error.resolution());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::memoryArrayAddressParameters(int index) const
{
    const auto& address = dmi_->memory_array_address(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Array"), address.array());
    // Adds up to three rows, or none for a range of size 0. The range in
    // memoryDeviceAddressParameters is written by the same method, so both tables show it alike.
    rows.addressRange(address.start_address(), address.end_address(), address.size());
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Partition Width"),
                address.partition_width());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::memoryDeviceAddressParameters(int index) const
{
    const auto& address = dmi_->memory_device_address(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Device"), address.device());
    rows.addressRange(address.start_address(), address.end_address(), address.size());
    // The positions and the depth are dropped when zero, so a device that is not interleaved shows
    // just its range.
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Partition Row Position"),
                address.row_position());
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Interleave Position"),
                address.interleave_position());
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Interleaved Data Depth"),
                address.interleave_depth());
    return rows.take();
}

// Gives the rows of a voltage, temperature or current probe. The fields are the same for all
// three; the kind decides the list to read, the unit and the scale of the numbers.
QList<QTreeWidgetItem*> SysInfoWidgetDmi::probeParameters(int kind, int index) const
{
    const bool voltage = kind == kVoltageProbe;
    const bool temperature = kind == kTemperatureProbe;
    const auto& probe = voltage       ? dmi_->voltage_probe(index)
                        : temperature ? dmi_->temperature_probe(index)
                                      : dmi_->current_probe(index);
    // Voltage and current are shown in thousandths as they arrive. The unit is translated once and
    // used for the readings and the resolution.
    const QString unit = voltage ? tr("mV") : temperature ? tr("C") : tr("mA");
    // Temperatures arrive in tenths of a degree, so 455 reads "45.5 C" and -55 reads "-5.5 C".
    // Voltage and current need no scaling: 12000 reads "12000 mV". The captures are references to
    // locals, so the function must not outlive this call.
    auto measured = [&](int32_t value)
    {
        const QString number =
            temperature ? QString::number(value / 10.0, 'f', 1) : QString::number(value);
        return QStringLiteral("%1 %2").arg(number, unit);
    };

    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Description"), probe.description());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Location"), probe.location());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Status"), probe.status());
    // The values stay signed, since a temperature may be below zero. Rows::number would turn a
    // negative one into a huge positive number, because its parameter is unsigned.
    const std::pair<const char*, int32_t> values[] = {
        {QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Nominal Value"), probe.nominal_value()},
        {QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Maximum Value"), probe.max_value()},
        {QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Minimum Value"), probe.min_value()},
        {QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Tolerance"), probe.tolerance()},
    };
    for (const auto& [label, value] : values)
    {
        // Zero is taken as not reported here too, so a reading of exactly 0 has no row.
        if (value)
            rows.always(label, measured(value));
    }
    // The resolution has a finer scale than the readings: thousandths of a degree for temperature,
    // so 100 reads "0.100 C", and tenths of the unit for the others, so 5 reads "0.5 mV".
    if (probe.resolution())
    {
        const QString number = temperature ? QString::number(probe.resolution() / 1000.0, 'f', 3)
                                           : QString::number(probe.resolution() / 10.0, 'f', 1);
        rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Resolution"),
                    QStringLiteral("%1 %2").arg(number, unit));
    }
    // The accuracy is in hundredths of a percent whatever the kind of probe: 150 reads "1.50%". In
    // the pattern the %1 is replaced, and the second percent sign stays as text.
    if (probe.accuracy())
    {
        rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Accuracy"),
                    QStringLiteral("%1%").arg(QString::number(probe.accuracy() / 100.0, 'f', 2)));
    }
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::coolingDeviceParameters(int index) const
{
    const auto& device = dmi_->cooling_device(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Description"), device.description());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), device.type());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Status"), device.status());
    // A group number of 0 is treated as not given.
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Cooling Unit Group"), device.unit_group());
    // The speed is optional, so a device that reports none has no such row and not "0 rpm".
    rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Nominal Speed"),
              QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 rpm"), device.nominal_speed());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::systemBootParameters() const
{
    // The row needs no test of its own, because the table is listed only when the boot status is
    // not empty.
    return {mk(tr("Boot Status"), text(dmi_->boot_status()))};
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::additionalInfoParameters(int index) const
{
    const auto& info = dmi_->additional_info(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "String"), info.text());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Value"), info.value());
    // Handle and offset are shown even when zero, as 0 is valid for both. The handle is padded to
    // four digits, so 62 reads "0x003e"; unlike in hex, the digits stay in lower case.
    rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Referenced Handle"),
                QStringLiteral("0x%1").arg(info.referenced_handle(), 4, 16, QLatin1Char('0')));
    // Padded to two digits: 5 reads "0x05". The width is a minimum, so a larger value is not cut.
    rows.always(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Referenced Offset"),
                QStringLiteral("0x%1").arg(info.referenced_offset(), 2, 16, QLatin1Char('0')));
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::tpmDeviceParameters(int index) const
{
    const auto& device = dmi_->tpm_device(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Description"), device.description());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Vendor ID"), device.vendor_id());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Specification Version"),
              device.spec_version());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Firmware Version"), device.firmware_version());

    // Who may configure the module is shown as three answers in a group, present for every device
    // whether or not any of them is Yes.
    Rows characteristics(kContext);
    characteristics.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configurable by Firmware"),
                         device.configurable_by_firmware());
    characteristics.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configurable by Software"),
                         device.configurable_by_software());
    characteristics.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configurable by OEM"),
                         device.configurable_by_oem());
    rows.group(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Characteristics"), characteristics.take());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::processorInfoExtParameters(int index) const
{
    const auto& info = dmi_->processor_info_ext(index);
    Rows rows(kContext);
    // Both fields are optional texts. They are also the two that the title is chosen from, so an
    // entry without rows is one titled by its number.
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Processor"), info.processor());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Architecture"), info.architecture());
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::firmwareInventoryParameters(int index) const
{
    const auto& firmware = dmi_->firmware_inventory(index);
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Name"), firmware.name());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Manufacturer"), firmware.manufacturer());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version"), firmware.version());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version Format"), firmware.version_format());
    // Kept apart from the current version above; either may be missing without affecting the
    // other.
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Lowest Supported Version"),
              firmware.lowest_version());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Release Date"), firmware.release_date());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "ID"), firmware.id());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "ID Format"), firmware.id_format());
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "State"), firmware.state());
    rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Image Size"), firmware.image_size());
    // Both flags are shown for every entry, so firmware that reports no texts still has two rows.
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Updatable"), firmware.updatable());
    rows.flag(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Write-protected"), firmware.write_protected());
    // The label is added only when there are components to put under it.
    if (firmware.component_size() > 0)
    {
        QList<QTreeWidgetItem*> components;
        // Components are numbered from 1 in the order of the message, and a blank one keeps its
        // row and its number.
        for (int i = 0; i < firmware.component_size(); ++i)
            components.append(mk(tr("Component %1").arg(i + 1), text(firmware.component(i))));
        rows.group(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Associated Components"), components);
    }
    return rows.take();
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::miscParameters() const
{
    // Reading an absent message this way is harmless in protobuf and does not create one. Its
    // fields are all empty or zero, so every row below is skipped.
    const proto::system_info::Dmi_Misc& misc = dmi_->misc();  // The default one when absent.
    Rows rows(kContext);
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "SMBIOS Version"), misc.smbios_version());
    // The number of structures and their total size are separate facts; each row is dropped when
    // its value is zero.
    rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Structures"), misc.structure_count());
    rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Structures Size"),
              QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 bytes"), misc.structure_size());
    return rows.take();
}
