#include "common/sys_info/sys_info_requester.h"

#include "base/logging.h"
#include "base/serialization.h"
#include "messages/system_info.h"
#include "messages/system_info_constants.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace
{

using google::protobuf::internal::WireFormatLite;
using proto::system_info::Dmi;
using proto::system_info::Dmi_Bios;
using proto::system_info::Dmi_FirmwareInventory;
using proto::system_info::EventLogs;
using proto::system_info::EventLogs_Event;
using proto::system_info::EventLogsData;
using proto::system_info::Licenses;
using proto::system_info::Licenses_License;
using proto::system_info::LocalUsers;
using proto::system_info::LocalUsers_LocalUser;
using proto::system_info::Monitors;
using proto::system_info::Monitors_Monitor;
using proto::system_info::NetworkAdapters;
using proto::system_info::NetworkAdapters_Adapter;
using proto::system_info::PhysicalDrives;
using proto::system_info::PhysicalDrives_Drive;
using proto::system_info::SystemInfo;

using FieldBytes = std::string_view;

// Each field of the message in |bytes| in turn, as its bytes on the wire with its tag and number.
// False when the bytes do not read as a message.
bool forEachField(FieldBytes bytes, const std::function<void(FieldBytes field, int number)>& each)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    google::protobuf::io::CodedInputStream input(data, static_cast<int>(bytes.size()));
    for (;;)
    {
        const int start = input.CurrentPosition();
        const uint32_t tag = input.ReadTag();
        if (tag == 0)
            return input.ConsumedEntireMessage();
        if (!WireFormatLite::SkipField(&input, tag))
            return false;
        each(bytes.substr(static_cast<size_t>(start),
                          static_cast<size_t>(input.CurrentPosition() - start)),
             WireFormatLite::GetTagFieldNumber(tag));
    }
}

// The body of a length-delimited |field|.
FieldBytes bodyOf(FieldBytes field)
{
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(field.data()),
                                                 static_cast<int>(field.size()));
    uint32_t size = 0;
    input.ReadTag();
    input.ReadVarint32(&size);
    return field.substr(static_cast<size_t>(input.CurrentPosition()), size);
}

// Reply fields 2 to 26 each carry one category; its message holds the category's lists.
constexpr int kListOwners = SystemInfo::kDmiFieldNumber + 1;
// The fields of a category's message that are counted. Every list of every category has a
// smaller number; a higher one is unknown to the parser, which keeps it as bytes, not objects.
constexpr int kCountedFields = 64;
using ListCounts = std::array<std::array<int64_t, kCountedFields>, kListOwners>;

bool isCategory(FieldBytes field, int number)
{
    return number > SystemInfo::kHeaderFieldNumber && number < kListOwners &&
           WireFormatLite::GetTagWireType(static_cast<uint8_t>(field.front())) ==
               WireFormatLite::WIRETYPE_LENGTH_DELIMITED;
}

bool isCounted(int inner)
{
    return inner >= 0 && inner < kCountedFields;
}

// How many of field |inner| of category field |number| are kept: the event-log page asked for
// and one more (which tells the page that the host sent too many), and for every other list
// the bound that no computer reaches.
int64_t keptOf(int number, int inner)
{
    if (number == SystemInfo::kEventLogsFieldNumber && inner == EventLogs::kEventFieldNumber)
        return SysInfoRequester::kEventLogRecordCount + 1;
    // The processor's lists (identities, caches and feature sets) describe one chip.
    if (number == SystemInfo::kProcessorFieldNumber &&
        inner >= proto::system_info::Processor::kIdentityFieldNumber)
        return SysInfoRequester::kMaxNestedEntries;
    // The DMI tables describe one computer's boards, chips and slots.
    if (number == SystemInfo::kDmiFieldNumber)
        return SysInfoRequester::kMaxDmiRecords;
    return SysInfoRequester::kMaxListEntries;
}

// A list inside each entry of a category's list: field |list| of the entries in field |entry|
// of reply field |category|.
struct NestedList
{
    int category;
    int entry;
    int list;
};

// Every nested list the pages show. Each entry keeps its first kMaxNestedEntries of each, and
// the entries of a category together keep nestedTotal of each, so that a host cannot make up
// for the bound with many entries.
constexpr std::array<NestedList, 10> kNestedLists = {{
    {SystemInfo::kNetworkAdaptersFieldNumber, NetworkAdapters::kAdapterFieldNumber,
     NetworkAdapters_Adapter::kGatewayFieldNumber},
    {SystemInfo::kNetworkAdaptersFieldNumber, NetworkAdapters::kAdapterFieldNumber,
     NetworkAdapters_Adapter::kAddressFieldNumber},
    {SystemInfo::kNetworkAdaptersFieldNumber, NetworkAdapters::kAdapterFieldNumber,
     NetworkAdapters_Adapter::kDnsFieldNumber},
    {SystemInfo::kNetworkAdaptersFieldNumber, NetworkAdapters::kAdapterFieldNumber,
     NetworkAdapters_Adapter::kDhcpFieldNumber},
    {SystemInfo::kMonitorsFieldNumber, Monitors::kMonitorFieldNumber,
     Monitors_Monitor::kTimingsFieldNumber},
    {SystemInfo::kLicensesFieldNumber, Licenses::kLicenseFieldNumber,
     Licenses_License::kFieldFieldNumber},
    {SystemInfo::kLocalUsersFieldNumber, LocalUsers::kLocalUserFieldNumber,
     LocalUsers_LocalUser::kGroupFieldNumber},
    {SystemInfo::kPhysicalDrivesFieldNumber, PhysicalDrives::kDriveFieldNumber,
     PhysicalDrives_Drive::kSmartAttributeFieldNumber},
    {SystemInfo::kDmiFieldNumber, Dmi::kBiosFieldNumber, Dmi_Bios::kCharacteristicFieldNumber},
    {SystemInfo::kDmiFieldNumber, Dmi::kFirmwareInventoryFieldNumber,
     Dmi_FirmwareInventory::kComponentFieldNumber},
}};

// Entries of nested list |index| (of kNestedLists) that the entries of its category keep in all:
// the tables of one computer's DMI describe its own few firmware features and components.
int64_t nestedTotal(size_t index)
{
    return kNestedLists[index].category == SystemInfo::kDmiFieldNumber
               ? SysInfoRequester::kMaxDmiRecords
               : SysInfoRequester::kMaxListEntries;
}

// The index in kNestedLists of list |list| of the entries in field |entry| of reply field
// |category|; -1 for none.
int nestedIndex(int category, int entry, int list)
{
    for (size_t i = 0; i < kNestedLists.size(); ++i)
    {
        const NestedList& nested = kNestedLists[i];
        if (nested.category == category && nested.entry == entry && nested.list == list)
            return static_cast<int>(i);
    }
    return -1;
}

// Whether the entries in field |entry| of reply field |category| hold a nested list.
bool hasNestedLists(int category, int entry)
{
    return std::any_of(kNestedLists.begin(), kNestedLists.end(),
                       [&](const NestedList& nested)
                       { return nested.category == category && nested.entry == entry; });
}

bool isMessageField(FieldBytes field)
{
    return WireFormatLite::GetTagWireType(static_cast<uint8_t>(field.front())) ==
           WireFormatLite::WIRETYPE_LENGTH_DELIMITED;
}

// Appends field |number| with the length-delimited |body| to |out|.
void appendMessageField(std::string* out, int number, std::string_view body)
{
    uint8_t head[16];
    uint8_t* end =
        WireFormatLite::WriteTagToArray(number, WireFormatLite::WIRETYPE_LENGTH_DELIMITED, head);
    end = google::protobuf::io::CodedOutputStream::WriteVarint32ToArray(
        static_cast<uint32_t>(body.size()), end);
    out->append(reinterpret_cast<const char*>(head), static_cast<size_t>(end - head));
    out->append(body);
}

// What the nested lists of a payload hold and what their cut keeps, kNestedLists' order.
struct NestedCounts
{
    // Entries kept of each nested list, across the entries of its category.
    std::array<int64_t, kNestedLists.size()> total{};
    // Entries whose list is longer than an entry keeps, and the longest such list.
    std::array<int64_t, kNestedLists.size()> long_entries{};
    std::array<int64_t, kNestedLists.size()> longest{};
    // Entries sent of each nested list, across the entries of its category.
    std::array<int64_t, kNestedLists.size()> sent{};
    // Entries dropped from a list within an entry's bound, its category's being reached.
    std::array<int64_t, kNestedLists.size()> over_total{};
};

// The fields of the entry |body| (in field |entry| of reply field |category|) that its nested
// lists keep, counted into |counts|: the first kMaxNestedEntries of each list, while its
// category keeps fewer than nestedTotal in all. Calls |keep| with each field kept, in order,
// and returns whether a field was dropped; false also when |body| does not read as a message.
bool cutEntry(FieldBytes body, int category, int entry, NestedCounts* counts,
              const std::function<void(FieldBytes field)>& keep)
{
    std::array<int64_t, kNestedLists.size()> in_entry{};
    bool dropped = false;
    const bool readable = forEachField(body,
                                       [&](FieldBytes field, int number)
                                       {
                                           const int index = nestedIndex(category, entry, number);
                                           if (index < 0)
                                           {
                                               keep(field);
                                               return;
                                           }
                                           const auto i = static_cast<size_t>(index);
                                           ++counts->sent[i];
                                           if (++in_entry[i] <= SysInfoRequester::kMaxNestedEntries)
                                           {
                                               if (counts->total[i] < nestedTotal(i))
                                               {
                                                   ++counts->total[i];
                                                   keep(field);
                                                   return;
                                               }
                                               ++counts->over_total[i];
                                           }
                                           dropped = true;
                                       });
    for (size_t i = 0; i < kNestedLists.size(); ++i)
    {
        if (in_entry[i] > SysInfoRequester::kMaxNestedEntries)
        {
            ++counts->long_entries[i];
            counts->longest[i] = std::max(counts->longest[i], in_entry[i]);
        }
    }
    return readable && dropped;
}

// What the text cut dropped: the texts cut and the longest of them, in bytes.
struct TextCuts
{
    int64_t count = 0;
    int64_t longest = 0;
};

// The start of |text| that is kept when it is cut: whole characters only, room for the mark.
std::string_view keptText(std::string_view text)
{
    constexpr size_t kMark = std::char_traits<char>::length(SysInfoRequester::kCutMark);
    size_t keep = static_cast<size_t>(SysInfoRequester::kMaxTextBytes) - kMark;
    // A character of UTF-8 is four bytes at most: back over the continuation bytes of the one
    // that the cut would split.
    for (int i = 0; i < 3 && keep > 0 && (static_cast<uint8_t>(text[keep]) & 0xC0) == 0x80; ++i)
        --keep;
    return text.substr(0, keep);
}

// The schema nests messages four deep (no message holds one of its own type), so a walk over it
// never goes deeper than this, whatever the bytes say.
constexpr int kMaxMessageDepth = 8;

// The bytes of message |type| (a number of proto::system_info::wireField) with every text longer
// than kMaxTextBytes cut (keptText and the mark), in it and in its messages. Only a field longer
// than the bound can hold such a text, so a walk looks into no other. Nothing when no text is
// cut, also when the bytes do not read as a message (the parser's to refuse).
std::optional<std::string> cutTexts(FieldBytes bytes, int type, int depth, TextCuts* cuts)
{
    using proto::system_info::WireField;
    constexpr auto kBound = static_cast<size_t>(SysInfoRequester::kMaxTextBytes);

    std::string out;
    size_t copied = 0;  // |bytes| before this offset are in |out|.
    bool cut = false;
    const bool readable = forEachField(
        bytes,
        [&](FieldBytes field, int number)
        {
            if (field.size() <= kBound || !isMessageField(field))
                return;
            const FieldBytes body = bodyOf(field);
            if (body.size() <= kBound)
                return;

            std::string replaced;
            int message = -1;
            switch (proto::system_info::wireField(type, number, &message))
            {
                case WireField::TEXT:
                    ++cuts->count;
                    cuts->longest = std::max(cuts->longest, static_cast<int64_t>(body.size()));
                    replaced.append(keptText(body));
                    replaced.append(SysInfoRequester::kCutMark);
                    break;
                case WireField::MESSAGE:
                {
                    if (depth >= kMaxMessageDepth)
                        return;
                    std::optional<std::string> inner = cutTexts(body, message, depth + 1, cuts);
                    if (!inner)
                        return;
                    replaced = std::move(*inner);
                    break;
                }
                default:
                    return;
            }
            const auto start = static_cast<size_t>(field.data() - bytes.data());
            out.append(bytes.substr(copied, start - copied));
            appendMessageField(&out, number, replaced);
            copied = start + field.size();
            cut = true;
        });
    if (!readable || !cut)
        return std::nullopt;
    out.append(bytes.substr(copied));
    return out;
}

// |payload| with every text cut to kMaxTextBytes (cutTexts), and a log line when one was; the
// texts cut are counted into |counted|.
QByteArray cutLongTexts(const QByteArray& payload, SysInfoRequester::Cuts* counted)
{
    TextCuts cuts;
    std::optional<std::string> cut =
        cutTexts(FieldBytes(payload.constData(), static_cast<size_t>(payload.size())),
                 proto::system_info::kWireIndex<SystemInfo>, 0, &cuts);
    if (!cut)
        return payload;
    counted->texts += cuts.count;
    LOG(LS_WARNING) << "System information texts cut to" << SysInfoRequester::kMaxTextBytes
                    << "bytes:" << cuts.count << "texts, the longest of" << cuts.longest << "bytes";
    return QByteArray::fromStdString(*cut);
}

// |payload| with its lists cut (SysInfoRequester::cutLists), counted into |cuts|.
QByteArray cutListEntries(const QByteArray& payload, SysInfoRequester::Cuts* cuts);

struct Category
{
    std::string_view text;
    int field;
};

// Every category with the one reply field that carries it.
constexpr std::array<Category, 25> kCategories = {{
    {kSystemInfo_Computer, SystemInfo::kComputerFieldNumber},
    {kSystemInfo_OperatingSystem, SystemInfo::kOperatingSystemFieldNumber},
    {kSystemInfo_Processor, SystemInfo::kProcessorFieldNumber},
    {kSystemInfo_LogicalDrives, SystemInfo::kLogicalDrivesFieldNumber},
    {kSystemInfo_Printers, SystemInfo::kPrintersFieldNumber},
    {kSystemInfo_NetworkAdapters, SystemInfo::kNetworkAdaptersFieldNumber},
    {kSystemInfo_NetworkShares, SystemInfo::kNetworkSharesFieldNumber},
    {kSystemInfo_Devices, SystemInfo::kWindowsDevicesFieldNumber},
    {kSystemInfo_VideoAdapters, SystemInfo::kVideoAdaptersFieldNumber},
    {kSystemInfo_Monitors, SystemInfo::kMonitorsFieldNumber},
    {kSystemInfo_PowerOptions, SystemInfo::kPowerOptionsFieldNumber},
    {kSystemInfo_Drivers, SystemInfo::kDriversFieldNumber},
    {kSystemInfo_Services, SystemInfo::kServicesFieldNumber},
    {kSystemInfo_EnvironmentVariables, SystemInfo::kEnvVarsFieldNumber},
    {kSystemInfo_EventLogs, SystemInfo::kEventLogsFieldNumber},
    {kSystemInfo_Routes, SystemInfo::kRoutesFieldNumber},
    {kSystemInfo_Connections, SystemInfo::kConnectionsFieldNumber},
    {kSystemInfo_Licenses, SystemInfo::kLicensesFieldNumber},
    {kSystemInfo_Applications, SystemInfo::kApplicationsFieldNumber},
    {kSystemInfo_OpenFiles, SystemInfo::kOpenFilesFieldNumber},
    {kSystemInfo_LocalUsers, SystemInfo::kLocalUsersFieldNumber},
    {kSystemInfo_LocalUserGroups, SystemInfo::kLocalUserGroupsFieldNumber},
    {kSystemInfo_Processes, SystemInfo::kProcessesFieldNumber},
    {kSystemInfo_Drives, SystemInfo::kPhysicalDrivesFieldNumber},
    {kSystemInfo_Dmi, SystemInfo::kDmiFieldNumber},
}};

}  // namespace

SysInfoRequester::SysInfoRequester()
    : log_(EventLogs_Event::TYPE_SYSTEM), direction_(EventLogsData::DIRECTION_OLDER)
{
}

proto::system_info::SystemInfoRequest SysInfoRequester::request(std::string_view category)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return doMakeRequest(category);
}

proto::system_info::SystemInfoRequest SysInfoRequester::selectEventLog(
    proto::system_info::EventLogs_Event_Type log)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    log_ = log;
    cursor_.clear();
    direction_ = EventLogsData::DIRECTION_OLDER;
    return doMakeRequest(kSystemInfo_EventLogs);
}

proto::system_info::EventLogs_Event_Type SysInfoRequester::eventLog() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return log_;
}

bool SysInfoRequester::canMove(EventLogMove move) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!has_page_)
        return false;
    switch (move)
    {
        case EventLogMove::FIRST:
        case EventLogMove::PREVIOUS:
            return !at_newest_;
        case EventLogMove::NEXT:
        case EventLogMove::LAST:
            return !at_oldest_;
    }
    return false;
}

std::optional<proto::system_info::SystemInfoRequest> SysInfoRequester::move(EventLogMove move)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!canMove(move))
        return std::nullopt;

    switch (move)
    {
        case EventLogMove::FIRST:
            cursor_.clear();
            direction_ = EventLogsData::DIRECTION_OLDER;
            break;
        case EventLogMove::PREVIOUS:
            cursor_ = first_cursor_;
            direction_ = EventLogsData::DIRECTION_NEWER;
            break;
        case EventLogMove::NEXT:
            cursor_ = last_cursor_;
            direction_ = EventLogsData::DIRECTION_OLDER;
            break;
        case EventLogMove::LAST:
            cursor_.clear();
            direction_ = EventLogsData::DIRECTION_NEWER;
            break;
    }
    return doMakeRequest(kSystemInfo_EventLogs);
}

bool SysInfoRequester::onPayload(const QByteArray& payload, proto::system_info::SystemInfo* reply)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!parseMessage(cutLists(payload), reply, "Unable to parse system info"))
        return false;
    onReply(*reply);
    return true;
}

void SysInfoRequester::onReply(const proto::system_info::SystemInfo& reply)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    const std::string& category = reply.header().category();
    if (auto it = pending_.find(category); it != pending_.end())
        pending_.erase(it);

    if (category != std::string_view(kSystemInfo_EventLogs))
        return;

    // A reply without a page keeps the old cursors but offers no way to use them.
    has_page_ = reply.has_event_logs();
    if (!has_page_)
        return;
    const proto::system_info::EventLogs& page = reply.event_logs();
    first_cursor_ = page.first_cursor();
    last_cursor_ = page.last_cursor();
    at_newest_ = page.at_newest();
    at_oldest_ = page.at_oldest();
}

void SysInfoRequester::Cuts::addList(int64_t kept)
{
    fewest_kept = lists == 0 ? kept : std::min(fewest_kept, kept);
    most_kept = std::max(most_kept, kept);
    ++lists;
}

// static
QByteArray SysInfoRequester::cutLists(const QByteArray& payload, Cuts* cuts)
{
    Cuts ignored;
    Cuts* counted = cuts ? cuts : &ignored;
    // The lists first: the texts of the entries dropped are not worth a walk.
    return cutLongTexts(cutListEntries(payload, counted), counted);
}

namespace
{

QByteArray cutListEntries(const QByteArray& payload, SysInfoRequester::Cuts* cuts)
{
    using Requester = SysInfoRequester;
    constexpr int64_t kEventLogRecordCount = Requester::kEventLogRecordCount;
    constexpr int64_t kMaxNestedEntries = Requester::kMaxNestedEntries;

    const FieldBytes bytes(payload.constData(), static_cast<size_t>(payload.size()));

    // A host may send a category's field more than once; parsing joins their lists, so the
    // entries of each list are counted across every copy. The nested lists of an entry are
    // counted in the entries that are kept.
    ListCounts counts{};
    NestedCounts nested{};
    bool nested_over = false;
    bool readable = true;
    readable &= forEachField(bytes,
                             [&](FieldBytes field, int number)
                             {
                                 if (!isCategory(field, number))
                                     return;
                                 readable &= forEachField(
                                     bodyOf(field),
                                     [&](FieldBytes entry, int inner)
                                     {
                                         if (!isCounted(inner))
                                             return;
                                         if (counts[number][inner]++ < keptOf(number, inner) &&
                                             hasNestedLists(number, inner) && isMessageField(entry))
                                         {
                                             nested_over |= cutEntry(bodyOf(entry), number, inner,
                                                                     &nested, [](FieldBytes) {});
                                         }
                                     });
                             });
    // What does not read as a message is the parser's to refuse.
    if (!readable)
        return payload;

    bool over = nested_over;
    for (int number = 0; number < kListOwners; ++number)
    {
        for (int inner = 0; inner < kCountedFields; ++inner)
        {
            const int64_t count = counts[number][inner];
            if (count <= keptOf(number, inner))
                continue;
            over = true;
            if (number == SystemInfo::kEventLogsFieldNumber &&
                inner == EventLogs::kEventFieldNumber)
            {
                LOG(LS_WARNING) << "Event log page cut to" << kEventLogRecordCount << "of" << count
                                << "events";
            }
            else
            {
                cuts->addList(keptOf(number, inner));
                LOG(LS_WARNING) << "System information list cut to" << keptOf(number, inner) << "of"
                                << count << "entries in list field" << inner << "of reply field"
                                << number;
            }
        }
    }
    for (size_t i = 0; i < kNestedLists.size(); ++i)
    {
        const NestedList& list = kNestedLists[i];
        if (nested.long_entries[i] > 0 || nested.over_total[i] > 0)
            cuts->addList(nested.over_total[i] > 0 ? nestedTotal(i) : kMaxNestedEntries);
        if (nested.long_entries[i] > 0)
        {
            LOG(LS_WARNING) << "System information list cut to" << kMaxNestedEntries << "of"
                            << nested.longest[i] << "entries in list field" << list.list
                            << "of list field" << list.entry << "of reply field" << list.category
                            << "in" << nested.long_entries[i] << "entries";
        }
        if (nested.over_total[i] > 0)
        {
            LOG(LS_WARNING) << "System information lists cut to" << nestedTotal(i) << "of"
                            << nested.sent[i] << "entries in all in list field" << list.list
                            << "of list field" << list.entry << "of reply field" << list.category;
        }
    }
    if (!over)
        return payload;

    std::string cut;
    ListCounts kept{};
    NestedCounts nested_kept{};
    forEachField(bytes,
                 [&](FieldBytes field, int number)
                 {
                     if (!isCategory(field, number))
                     {
                         cut.append(field);
                         return;
                     }
                     std::string list;
                     forEachField(
                         bodyOf(field),
                         [&](FieldBytes entry, int inner)
                         {
                             if (!isCounted(inner))
                             {
                                 list.append(entry);
                                 return;
                             }
                             if (kept[number][inner]++ >= keptOf(number, inner))
                                 return;
                             if (!hasNestedLists(number, inner) || !isMessageField(entry))
                             {
                                 list.append(entry);
                                 return;
                             }
                             std::string body;
                             if (cutEntry(bodyOf(entry), number, inner, &nested_kept,
                                          [&](FieldBytes kept_field) { body.append(kept_field); }))
                                 appendMessageField(&list, inner, body);
                             else
                                 list.append(entry);
                         });
                     appendMessageField(&cut, number, list);
                 });
    return QByteArray::fromStdString(cut);
}

}  // namespace

bool SysInfoRequester::isPending(std::string_view category) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return pending_.find(category) != pending_.end();
}

size_t SysInfoRequester::pendingCount() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return pending_.size();
}

// static
int SysInfoRequester::replyField(std::string_view category)
{
    for (const Category& entry : kCategories)
    {
        if (entry.text == category)
            return entry.field;
    }
    return 0;
}

// static
bool SysInfoRequester::carries(const proto::system_info::SystemInfo& reply,
                               std::string_view category)
{
    switch (replyField(category))
    {
        case SystemInfo::kComputerFieldNumber:
            return reply.has_computer();
        case SystemInfo::kOperatingSystemFieldNumber:
            return reply.has_operating_system();
        case SystemInfo::kProcessorFieldNumber:
            return reply.has_processor();
        case SystemInfo::kLogicalDrivesFieldNumber:
            return reply.has_logical_drives();
        case SystemInfo::kPrintersFieldNumber:
            return reply.has_printers();
        case SystemInfo::kNetworkAdaptersFieldNumber:
            return reply.has_network_adapters();
        case SystemInfo::kNetworkSharesFieldNumber:
            return reply.has_network_shares();
        case SystemInfo::kWindowsDevicesFieldNumber:
            return reply.has_windows_devices();
        case SystemInfo::kVideoAdaptersFieldNumber:
            return reply.has_video_adapters();
        case SystemInfo::kMonitorsFieldNumber:
            return reply.has_monitors();
        case SystemInfo::kPowerOptionsFieldNumber:
            return reply.has_power_options();
        case SystemInfo::kDriversFieldNumber:
            return reply.has_drivers();
        case SystemInfo::kServicesFieldNumber:
            return reply.has_services();
        case SystemInfo::kEnvVarsFieldNumber:
            return reply.has_env_vars();
        case SystemInfo::kEventLogsFieldNumber:
            return reply.has_event_logs();
        case SystemInfo::kRoutesFieldNumber:
            return reply.has_routes();
        case SystemInfo::kConnectionsFieldNumber:
            return reply.has_connections();
        case SystemInfo::kLicensesFieldNumber:
            return reply.has_licenses();
        case SystemInfo::kApplicationsFieldNumber:
            return reply.has_applications();
        case SystemInfo::kOpenFilesFieldNumber:
            return reply.has_open_files();
        case SystemInfo::kLocalUsersFieldNumber:
            return reply.has_local_users();
        case SystemInfo::kLocalUserGroupsFieldNumber:
            return reply.has_local_user_groups();
        case SystemInfo::kProcessesFieldNumber:
            return reply.has_processes();
        case SystemInfo::kPhysicalDrivesFieldNumber:
            return reply.has_physical_drives();
        case SystemInfo::kDmiFieldNumber:
            return reply.has_dmi();
        default:
            return false;
    }
}

proto::system_info::SystemInfoRequest SysInfoRequester::doMakeRequest(std::string_view category)
{
    proto::system_info::SystemInfoRequest request;
    request.set_category(std::string(category));
    if (category == std::string_view(kSystemInfo_EventLogs))
    {
        EventLogsData* data = request.mutable_event_logs_data();
        data->set_type(log_);
        data->set_record_count(kEventLogRecordCount);
        data->set_cursor(cursor_);
        data->set_direction(direction_);
    }
    pending_.emplace(category);
    return request;
}
