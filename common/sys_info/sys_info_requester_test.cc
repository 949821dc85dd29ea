#include "common/sys_info/sys_info_requester.h"

#include "base/serialization.h"
#include "messages/system_info_constants.h"
#include "tests/support/captured_log.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{

using proto::system_info::EventLogs_Event;
using proto::system_info::EventLogsData;
using proto::system_info::SystemInfo;
using proto::system_info::SystemInfoRequest;
using Move = SysInfoRequester::EventLogMove;

constexpr std::array<Move, 4> kMoves = {Move::FIRST, Move::PREVIOUS, Move::NEXT, Move::LAST};

const char* const kCategories[] = {
    kSystemInfo_Computer,      kSystemInfo_OperatingSystem,
    kSystemInfo_Processor,     kSystemInfo_LogicalDrives,
    kSystemInfo_Printers,      kSystemInfo_NetworkAdapters,
    kSystemInfo_NetworkShares, kSystemInfo_Devices,
    kSystemInfo_VideoAdapters, kSystemInfo_Monitors,
    kSystemInfo_PowerOptions,  kSystemInfo_Drivers,
    kSystemInfo_Services,      kSystemInfo_EnvironmentVariables,
    kSystemInfo_EventLogs,     kSystemInfo_Routes,
    kSystemInfo_Connections,   kSystemInfo_Licenses,
    kSystemInfo_Applications,  kSystemInfo_OpenFiles,
    kSystemInfo_LocalUsers,    kSystemInfo_LocalUserGroups,
    kSystemInfo_Processes,     kSystemInfo_Drives,
    kSystemInfo_Dmi,
};

SystemInfo reply(const std::string& category)
{
    SystemInfo reply;
    reply.mutable_header()->set_category(category);
    return reply;
}

// An event-log page with cursors named after its ends.
SystemInfo page(bool at_newest, bool at_oldest)
{
    SystemInfo r = reply(kSystemInfo_EventLogs);
    r.mutable_event_logs()->set_first_cursor(std::string("new\0", 4));
    r.mutable_event_logs()->set_last_cursor("old");
    r.mutable_event_logs()->set_at_newest(at_newest);
    r.mutable_event_logs()->set_at_oldest(at_oldest);
    return r;
}

std::string offered(const SysInfoRequester& requester)
{
    std::string text;
    for (Move move : kMoves) text += requester.canMove(move) ? '1' : '0';
    return text;
}

TEST(SysInfoRequesterTest, CategoryTextsAreTheConstantsAndNothingElse)
{
    std::set<int> fields;
    for (const char* category : kCategories)
    {
        EXPECT_EQ(strlen(category), 36u);
        const int field = SysInfoRequester::replyField(category);
        EXPECT_GE(field, 2) << category;
        EXPECT_LE(field, 26) << category;
        fields.insert(field);
    }
    EXPECT_EQ(fields.size(), 25u);  // one field each, none shared
    EXPECT_EQ(SysInfoRequester::replyField(kSystemInfo_Devices), 9);
    EXPECT_EQ(SysInfoRequester::replyField(kSystemInfo_Drives), 25);
    EXPECT_EQ(SysInfoRequester::replyField(kSystemInfo_LogicalDrives), 5);

    const std::string computer = kSystemInfo_Computer;
    std::string lower = computer;
    for (char& c : lower) c = static_cast<char>(tolower(c));
    for (const std::string& text : {lower, "{" + computer + "}", " " + computer + " ",
                                    computer + '\0', computer.substr(1), std::string()})
        EXPECT_EQ(SysInfoRequester::replyField(text), 0) << text;
}

// Field |number| of SystemInfo, present and empty, straight from the wire.
std::string emptyField(int number)
{
    std::string out;
    uint32_t tag = static_cast<uint32_t>(number) << 3 | 2;
    for (; tag >= 0x80; tag >>= 7) out.push_back(static_cast<char>((tag & 0x7F) | 0x80));
    out.push_back(static_cast<char>(tag));
    out.push_back('\0');
    return out;
}

TEST(SysInfoRequesterTest, CarriesFindsTheOneFieldOfEachCategory)
{
    for (const char* category : kCategories)
    {
        SystemInfo r;
        ASSERT_TRUE(r.ParseFromString(emptyField(SysInfoRequester::replyField(category))));
        for (const char* other : kCategories)
            EXPECT_EQ(SysInfoRequester::carries(r, other), other == category)
                << category << " " << other;
        EXPECT_FALSE(SysInfoRequester::carries(r, "nonsense"));
    }
}

TEST(SysInfoRequesterTest, RequestsOnTheWire)
{
    SysInfoRequester requester;
    const SystemInfoRequest computer = requester.request(kSystemInfo_Computer);
    EXPECT_EQ(computer.SerializeAsString(), std::string("\x0A\x24") + kSystemInfo_Computer);
    EXPECT_FALSE(computer.has_event_logs_data());

    // The first event-log request is the newest page of the system log: 45 bytes.
    const SystemInfoRequest newest = requester.request(kSystemInfo_EventLogs);
    EXPECT_EQ(QByteArray::fromStdString(newest.SerializeAsString()).toHex(),
              QByteArray(QByteArray("\x0A\x24") + kSystemInfo_EventLogs +
                         QByteArray::fromHex("5a05080310e807"))
                  .toHex());
    EXPECT_EQ(newest.SerializeAsString(),
              requester.selectEventLog(EventLogs_Event::TYPE_SYSTEM).SerializeAsString());
}

struct MoveCase
{
    const char* name;
    std::vector<SystemInfo> replies;
    const char* offered;  // FIRST, PREVIOUS, NEXT, LAST
};

TEST(SysInfoRequesterTest, MovesOfferedByTheLastPage)
{
    const MoveCase cases[] = {
        {"before any page", {}, "0000"},
        {"one-page log", {page(true, true)}, "0000"},
        {"at the newest end", {page(true, false)}, "0011"},
        {"at the oldest end", {page(false, true)}, "1100"},
        {"in the middle", {page(false, false)}, "1111"},
        {"a reply without a page after one with moves",
         {page(false, false), reply(kSystemInfo_EventLogs)},
         "0000"},
        {"a page after a reply without one",
         {reply(kSystemInfo_EventLogs), page(false, true)},
         "1100"},
        {"another category's reply changes nothing",
         {page(false, true), reply(kSystemInfo_Computer)},
         "1100"},
        {"a page under another category's header is not a page",
         {page(false, false),
          []
          {
              SystemInfo r = page(true, true);
              r.mutable_header()->set_category(kSystemInfo_Computer);
              return r;
          }()},
         "1111"},
    };
    for (const MoveCase& c : cases)
    {
        SysInfoRequester requester;
        requester.request(kSystemInfo_EventLogs);
        for (const SystemInfo& r : c.replies) requester.onReply(r);
        EXPECT_EQ(offered(requester), c.offered) << c.name;
        for (Move move : kMoves)
            EXPECT_EQ(requester.move(move).has_value(), requester.canMove(move)) << c.name;
    }
}

TEST(SysInfoRequesterTest, EachMoveSendsItsCursorAndDirection)
{
    struct Expected
    {
        Move move;
        std::string cursor;
        EventLogsData::Direction direction;
    };
    const Expected expected[] = {
        {Move::FIRST, "", EventLogsData::DIRECTION_OLDER},
        {Move::PREVIOUS, std::string("new\0", 4), EventLogsData::DIRECTION_NEWER},
        {Move::NEXT, "old", EventLogsData::DIRECTION_OLDER},
        {Move::LAST, "", EventLogsData::DIRECTION_NEWER},
    };
    for (const Expected& e : expected)
    {
        SysInfoRequester requester;
        requester.selectEventLog(EventLogs_Event::TYPE_SECURITY);
        requester.onReply(page(false, false));

        const std::optional<SystemInfoRequest> request = requester.move(e.move);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->category(), kSystemInfo_EventLogs);
        const EventLogsData& data = request->event_logs_data();
        EXPECT_EQ(data.type(), EventLogs_Event::TYPE_SECURITY);
        EXPECT_EQ(data.record_count(), 1000u);
        EXPECT_EQ(data.cursor(), e.cursor);
        EXPECT_EQ(data.direction(), e.direction);
        EXPECT_TRUE(requester.isPending(kSystemInfo_EventLogs));

        // A refresh asks for the same page again, until another log is chosen.
        EXPECT_EQ(requester.request(kSystemInfo_EventLogs).SerializeAsString(),
                  request->SerializeAsString());
        const SystemInfoRequest chosen =
            requester.selectEventLog(EventLogs_Event::TYPE_APPLICATION);
        EXPECT_EQ(chosen.event_logs_data().type(), EventLogs_Event::TYPE_APPLICATION);
        EXPECT_TRUE(chosen.event_logs_data().cursor().empty());
        EXPECT_EQ(chosen.event_logs_data().direction(), EventLogsData::DIRECTION_OLDER);
        EXPECT_EQ(requester.eventLog(), EventLogs_Event::TYPE_APPLICATION);
    }
}

TEST(SysInfoRequesterTest, OutstandingCategories)
{
    SysInfoRequester requester;
    requester.request(kSystemInfo_Drives);
    requester.request(kSystemInfo_Drives);  // the drives and S.M.A.R.T. views share it
    requester.request(kSystemInfo_Computer);
    requester.request(kSystemInfo_EventLogs);
    EXPECT_EQ(requester.pendingCount(), 3u);

    // Texts that only look like a category clear nothing.
    const std::string drives = kSystemInfo_Drives;
    std::string lower = drives;
    for (char& c : lower) c = static_cast<char>(tolower(c));
    for (const std::string& text : {lower, "{" + drives + "}", drives + " ", std::string()})
        requester.onReply(reply(text));
    EXPECT_EQ(requester.pendingCount(), 3u);
    requester.onReply(SystemInfo());  // no header at all
    EXPECT_EQ(requester.pendingCount(), 3u);

    // An unparsable payload is logged and dropped: nothing changes and nothing is handed on.
    SystemInfo parsed;
    std::string bad = reply(kSystemInfo_Drives).SerializeAsString();
    bad[bad.size() - 1] = '\xFF';  // invalid UTF-8 in the header's category
    EXPECT_FALSE(requester.onPayload(QByteArray::fromStdString(bad), &parsed));
    EXPECT_FALSE(requester.onPayload(QByteArray("\x0A\x05\x0A", 3), &parsed));  // truncated
    EXPECT_TRUE(requester.isPending(kSystemInfo_Drives));

    // A header-only reply clears its category, byte for byte; so does one nobody asked for.
    EXPECT_TRUE(requester.onPayload(
        QByteArray::fromStdString(reply(kSystemInfo_Drives).SerializeAsString()), &parsed));
    EXPECT_EQ(parsed.header().category(), kSystemInfo_Drives);
    EXPECT_FALSE(requester.isPending(kSystemInfo_Drives));
    EXPECT_TRUE(requester.isPending(kSystemInfo_Computer));
    requester.onReply(reply(kSystemInfo_Dmi));
    EXPECT_EQ(requester.pendingCount(), 2u);

    // The event-log reply clears its category whether or not it carries a page.
    requester.onReply(reply(kSystemInfo_EventLogs));
    EXPECT_FALSE(requester.isPending(kSystemInfo_EventLogs));
    EXPECT_EQ(offered(requester), "0000");
}

}  // namespace

namespace
{

// An event-log reply of |events| events, numbered by their id, with a cursor at each end.
SystemInfo pageOfEvents(int events)
{
    SystemInfo r = page(false, true);
    for (int i = 0; i < events; ++i) r.mutable_event_logs()->add_event()->set_event_id(i);
    return r;
}

QByteArray bytesOf(const SystemInfo& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

}  // namespace

TEST(SysInfoRequesterTest, AnEventLogPageIsCutToTheAskedOnesBeforeItIsParsed)
{
    SystemInfo split = pageOfEvents(800);
    SystemInfo second;
    for (int i = 800; i < 1600; ++i) second.mutable_event_logs()->add_event()->set_event_id(i);
    second.mutable_event_logs()->set_last_cursor("older");
    SystemInfo applications = reply(kSystemInfo_Applications);
    for (int i = 0; i < 5000; ++i) applications.mutable_applications()->add_application();

    struct Case
    {
        const char* name;
        QByteArray payload;
        bool cut;
        int events;  // Once parsed.
        const char* last_cursor;
    };
    const Case cases[] = {
        {"a full page", bytesOf(pageOfEvents(1000)), false, 1000, "old"},
        {"one more tells the page", bytesOf(pageOfEvents(1001)), false, 1001, "old"},
        {"two more", bytesOf(pageOfEvents(1002)), true, 1001, "old"},
        {"a flood of empty events", bytesOf(pageOfEvents(100000)), true, 1001, "old"},
        // Parsing joins the two fields; the cut counts across them and keeps the rest of both.
        {"split over two fields", bytesOf(split) + bytesOf(second), true, 1001, "older"},
        {"another category", bytesOf(applications), false, 0, ""},
        {"no message at all", QByteArray("\x0a\xff\xff", 3), false, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QByteArray result;
        const QString log =
            test::capturedLog([&]() { result = SysInfoRequester::cutLists(c.payload); });
        EXPECT_EQ(log.contains(QStringLiteral("Event log page cut to 1000 of")), c.cut)
            << log.toStdString();
        if (!c.cut)
        {
            EXPECT_EQ(result, c.payload);
            continue;
        }
        EXPECT_LT(result.size(), c.payload.size());
        SystemInfo parsed;
        ASSERT_TRUE(parseFromBytes(result, &parsed));
        EXPECT_EQ(parsed.header().category(), kSystemInfo_EventLogs);
        ASSERT_EQ(parsed.event_logs().event_size(), c.events);
        for (int i = 0; i < c.events; ++i)
            ASSERT_EQ(parsed.event_logs().event(i).event_id(), static_cast<uint32_t>(i));
        EXPECT_EQ(parsed.event_logs().first_cursor(), std::string("new\0", 4));
        EXPECT_EQ(parsed.event_logs().last_cursor(), c.last_cursor);
        EXPECT_TRUE(parsed.event_logs().at_oldest());
    }

    // The requester takes the cut page as any other.
    SysInfoRequester requester;
    SystemInfo parsed;
    ASSERT_TRUE(requester.onPayload(bytesOf(pageOfEvents(5000)), &parsed));
    EXPECT_EQ(parsed.event_logs().event_size(), 1001);
    EXPECT_TRUE(requester.canMove(Move::FIRST));
}

namespace
{

constexpr int kBound = static_cast<int>(SysInfoRequester::kMaxListEntries);
constexpr int kTable = static_cast<int>(SysInfoRequester::kMaxDmiRecords);

}  // namespace

TEST(SysInfoRequesterTest, EveryListOfAReplyIsCutToTheBoundBeforeItIsParsed)
{
    const auto applications = [](int from, int to)
    {
        SystemInfo r = reply(kSystemInfo_Applications);
        for (int i = from; i < to; ++i)
            r.mutable_applications()->add_application()->set_version(std::to_string(i));
        return r;
    };
    const auto processes = [](int count)
    {
        SystemInfo r;
        for (int i = 0; i < count; ++i)
            r.mutable_processes()->add_process()->set_pid(static_cast<uint32_t>(i));
        return r;
    };
    // Two tables over the bound of a computer's and one within it, with a field that is no list
    // among them.
    SystemInfo dmi = reply(kSystemInfo_Dmi);
    for (int i = 0; i < 90000; ++i) dmi.mutable_dmi()->add_bios();
    for (int i = 0; i < kTable + 1; ++i) dmi.mutable_dmi()->add_oem_string(std::to_string(i));
    for (int i = 0; i < kTable; ++i) dmi.mutable_dmi()->add_memory_device();
    dmi.mutable_dmi()->set_boot_status("ok");
    SystemInfo vars = reply(kSystemInfo_EnvironmentVariables);
    for (int i = 0; i < kBound; ++i) vars.mutable_env_vars()->add_variable()->set_name("PATH");
    // A category field whose body is no message: the parser refuses it, not the cut.
    QByteArray broken = bytesOf(processes(kBound + 5));
    broken += QByteArray("\xc2\x01\x03\xff\xff\xff", 6);

    struct Case
    {
        const char* name;
        QByteArray payload;
        std::vector<std::string> logs;  // Empty: the payload comes back unchanged.
        std::function<void(const SystemInfo&)> check;
    };
    const Case cases[] = {
        {"applications at the bound", bytesOf(applications(0, kBound)), {}, {}},
        {"environment at the bound", bytesOf(vars), {}, {}},
        {"one application more",
         bytesOf(applications(0, kBound + 1)),
         {"System information list cut to 100000 of 100001 entries in list field 1 of reply "
          "field 20"},
         [](const SystemInfo& parsed)
         {
             EXPECT_EQ(parsed.header().category(), kSystemInfo_Applications);
             ASSERT_EQ(parsed.applications().application_size(), kBound);
             EXPECT_EQ(parsed.applications().application(kBound - 1).version(),
                       std::to_string(kBound - 1));
         }},
        // Parsing joins the two fields; the cut counts across them and keeps the first ones.
        {"applications split over two fields, the header last",
         bytesOf(applications(0, 60000)) + bytesOf(applications(60000, 150000)),
         {"System information list cut to 100000 of 150000 entries"},
         [](const SystemInfo& parsed)
         {
             ASSERT_EQ(parsed.applications().application_size(), kBound);
             for (int i = 0; i < kBound; i += 9999)
                 EXPECT_EQ(parsed.applications().application(i).version(), std::to_string(i));
         }},
        {"a flood of empty processes before the header",
         bytesOf(processes(2000000)) + bytesOf(reply(kSystemInfo_Processes)),
         {"System information list cut to 100000 of 2000000 entries in list field 1 of reply "
          "field 24"},
         [](const SystemInfo& parsed)
         {
             EXPECT_EQ(parsed.header().category(), kSystemInfo_Processes);
             ASSERT_EQ(parsed.processes().process_size(), kBound);
             EXPECT_EQ(parsed.processes().process(kBound - 1).pid(), kBound - 1u);
         }},
        {"each list of the tables on its own",
         bytesOf(dmi),
         {"System information list cut to 1000 of 90000 entries in list field 1 of reply field 26",
          "System information list cut to 1000 of 1001 entries in list field 9 of reply field 26"},
         [](const SystemInfo& parsed)
         {
             EXPECT_EQ(parsed.dmi().bios_size(), kTable);
             ASSERT_EQ(parsed.dmi().oem_string_size(), kTable);
             EXPECT_EQ(parsed.dmi().oem_string(kTable - 1), std::to_string(kTable - 1));
             EXPECT_EQ(parsed.dmi().memory_device_size(), kTable);
             EXPECT_EQ(parsed.dmi().boot_status(), "ok");
         }},
        {"a category that is no message", broken, {}, {}},
        {"a truncated payload", bytesOf(processes(kBound + 5)).chopped(1), {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QByteArray result;
        const QString log =
            test::capturedLog([&]() { result = SysInfoRequester::cutLists(c.payload); });
        if (c.logs.empty())
        {
            EXPECT_FALSE(log.contains(QStringLiteral("cut to"))) << log.toStdString();
            EXPECT_EQ(result, c.payload);
            continue;
        }
        for (const std::string& line : c.logs)
            EXPECT_TRUE(log.contains(QString::fromStdString(line))) << log.toStdString();
        EXPECT_EQ(log.count(QStringLiteral("cut to")), static_cast<int>(c.logs.size()))
            << log.toStdString();
        SystemInfo parsed;
        ASSERT_TRUE(parseFromBytes(result, &parsed));
        c.check(parsed);
    }
}

TEST(SysInfoRequesterTest, ListsInsideAnEntryAreCutToTheirBoundBeforeTheReplyIsParsed)
{
    constexpr int kNested = static_cast<int>(SysInfoRequester::kMaxNestedEntries);
    struct Case
    {
        const char* name;
        // A reply whose list under test holds |count| entries, beside other data.
        std::function<SystemInfo(int count)> make;
        // The end of the log line of a cut.
        const char* log;
    };
    const Case cases[] = {
        {"an adapter's addresses",
         [](int count)
         {
             SystemInfo r = reply(kSystemInfo_NetworkAdapters);
             auto* adapter = r.mutable_network_adapters()->add_adapter();
             adapter->set_adapter_name("eth0");
             adapter->add_dns("192.0.2.53");
             for (int i = 0; i < count; ++i)
                 adapter->add_address()->set_ip("10.0." + std::to_string(i));
             adapter->set_mac("00:00:5e:00:53:01");
             r.mutable_network_adapters()->add_adapter()->set_adapter_name("eth1");
             return r;
         },
         "entries in list field 8 of list field 1 of reply field 7 in 1 entries"},
        {"an adapter's gateways",
         [](int count)
         {
             SystemInfo r = reply(kSystemInfo_NetworkAdapters);
             auto* adapter = r.mutable_network_adapters()->add_adapter();
             for (int i = 0; i < count; ++i) adapter->add_gateway(std::to_string(i));
             return r;
         },
         "in list field 7 of list field 1 of reply field 7"},
        {"the BIOS characteristics",
         [](int count)
         {
             SystemInfo r = reply(kSystemInfo_Dmi);
             auto* bios = r.mutable_dmi()->add_bios();
             bios->set_vendor("Firmware Vendor");
             for (int i = 0; i < count; ++i) bios->add_characteristic(std::to_string(i));
             r.mutable_dmi()->add_oem_string("oem");
             return r;
         },
         "in list field 8 of list field 1 of reply field 26"},
        {"a firmware's components",
         [](int count)
         {
             SystemInfo r = reply(kSystemInfo_Dmi);
             auto* firmware = r.mutable_dmi()->add_firmware_inventory();
             for (int i = 0; i < count; ++i) firmware->add_component(std::to_string(i));
             return r;
         },
         "in list field 13 of list field 24 of reply field 26"},
        {"a drive's attributes",
         [](int count)
         {
             SystemInfo r = reply(kSystemInfo_Drives);
             auto* drive = r.mutable_physical_drives()->add_drive();
             drive->set_model("Disk");
             for (int i = 0; i < count; ++i)
                 drive->add_smart_attribute()->set_id(static_cast<uint32_t>(i));
             drive->mutable_nvme_health()->set_power_cycles(7);
             return r;
         },
         "in list field 11 of list field 1 of reply field 25"},
        {"a user's groups",
         [](int count)
         {
             SystemInfo r = reply(kSystemInfo_LocalUsers);
             auto* user = r.mutable_local_users()->add_local_user();
             user->set_name("admin");
             for (int i = 0; i < count; ++i) user->add_group()->set_name(std::to_string(i));
             return r;
         },
         "in list field 4 of list field 1 of reply field 22"},
        {"a monitor's timings",
         [](int count)
         {
             SystemInfo r = reply(kSystemInfo_Monitors);
             auto* monitor = r.mutable_monitors()->add_monitor();
             for (int i = 0; i < count; ++i) monitor->add_timings()->set_width(i);
             return r;
         },
         "in list field 28 of list field 1 of reply field 11"},
        {"a license's fields",
         [](int count)
         {
             SystemInfo r = reply(kSystemInfo_Licenses);
             auto* license = r.mutable_licenses()->add_license();
             license->set_product_name("Product");
             for (int i = 0; i < count; ++i) license->add_field()->set_value(std::to_string(i));
             return r;
         },
         "in list field 2 of list field 1 of reply field 19"},
        {"the processor's caches",
         [](int count)
         {
             SystemInfo r = reply(kSystemInfo_Processor);
             r.mutable_processor()->set_model("Processor Model 9000");
             for (int i = 0; i < count; ++i)
                 r.mutable_processor()->add_cache()->set_level(static_cast<uint32_t>(i));
             r.mutable_processor()->add_instruction_set()->set_name("sse2");
             return r;
         },
         "entries in list field 8 of reply field 4"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QByteArray at_bound = bytesOf(c.make(kNested));
        QByteArray result;
        SysInfoRequester::Cuts cuts;
        QString log =
            test::capturedLog([&] { result = SysInfoRequester::cutLists(at_bound, &cuts); });
        EXPECT_EQ(result, at_bound);
        EXPECT_FALSE(log.contains(QStringLiteral("cut to"))) << log.toStdString();
        EXPECT_EQ(cuts.lists, 0);

        // One more: the reply as if the last had not been sent, everything else as it was; the
        // page is told of the one list cut.
        log = test::capturedLog(
            [&] { result = SysInfoRequester::cutLists(bytesOf(c.make(kNested + 1)), &cuts); });
        EXPECT_EQ(cuts.lists, 1);
        EXPECT_EQ(cuts.fewest_kept, kNested);
        EXPECT_EQ(cuts.most_kept, kNested);
        EXPECT_EQ(cuts.texts, 0);
        EXPECT_EQ(log.count(QStringLiteral("cut to")), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("System information list cut to 1000 of 1001 ")))
            << log.toStdString();
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.log))) << log.toStdString();
        SystemInfo parsed;
        ASSERT_TRUE(parseFromBytes(result, &parsed));
        EXPECT_EQ(parsed.SerializeAsString(), c.make(kNested).SerializeAsString());
    }
}

TEST(SysInfoRequesterTest, EachEntryKeepsItsOwnNestedListsAndTheCategoryABoundInAll)
{
    constexpr int kNested = static_cast<int>(SysInfoRequester::kMaxNestedEntries);
    const auto adapters = [](int first, int last, int dns)
    {
        SystemInfo r = reply(kSystemInfo_NetworkAdapters);
        for (int a = first; a < last; ++a)
        {
            auto* adapter = r.mutable_network_adapters()->add_adapter();
            adapter->set_adapter_name("eth" + std::to_string(a));
            for (int i = 0; i < dns; ++i)
                adapter->add_dns(std::to_string(a) + "." + std::to_string(i));
        }
        return r;
    };
    const auto cut = [](const QByteArray& payload, QString* log)
    {
        QByteArray result;
        *log = test::capturedLog([&] { result = SysInfoRequester::cutLists(payload); });
        SystemInfo parsed;
        EXPECT_TRUE(parseFromBytes(result, &parsed));
        return parsed;
    };

    // Three adapters over the bound among ones within it, sent in two copies of the category
    // field: each adapter is cut on its own, with one log line for them all.
    SystemInfo within = adapters(0, 2, 3);
    QString log;
    SystemInfo parsed = cut(bytesOf(adapters(0, 2, kNested + 5)) + bytesOf(within) +
                                bytesOf(adapters(2, 3, kNested + 1)),
                            &log);
    EXPECT_TRUE(log.contains(QStringLiteral(
        "System information list cut to 1000 of 1005 entries in list field 9 of list field 1 "
        "of reply field 7 in 3 entries")))
        << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("cut to")), 1) << log.toStdString();
    ASSERT_EQ(parsed.network_adapters().adapter_size(), 5);
    const int kept[] = {kNested, kNested, 3, 3, kNested};
    for (int a = 0; a < 5; ++a)
    {
        const auto& adapter = parsed.network_adapters().adapter(a);
        ASSERT_EQ(adapter.dns_size(), kept[a]) << a;
        EXPECT_EQ(adapter.dns(kept[a] - 1),
                  adapter.adapter_name().substr(3) + "." + std::to_string(kept[a] - 1));
    }

    // Many adapters within their own bound: the category keeps kMaxListEntries in all, the first
    // ones sent.
    constexpr int kAdapters = static_cast<int>(SysInfoRequester::kMaxListEntries) / kNested + 2;
    parsed = cut(bytesOf(adapters(0, kAdapters, kNested)), &log);
    EXPECT_TRUE(
        log.contains(QStringLiteral("System information lists cut to 100000 of 102000 "
                                    "entries in all in list field 9 of list field 1 of "
                                    "reply field 7")))
        << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("cut to")), 1) << log.toStdString();
    ASSERT_EQ(parsed.network_adapters().adapter_size(), kAdapters);
    int64_t total = 0;
    for (const auto& adapter : parsed.network_adapters().adapter()) total += adapter.dns_size();
    EXPECT_EQ(total, SysInfoRequester::kMaxListEntries);
    EXPECT_EQ(parsed.network_adapters().adapter(kAdapters - 3).dns_size(), kNested);
    EXPECT_EQ(parsed.network_adapters().adapter(kAdapters - 1).dns_size(), 0);
    EXPECT_EQ(parsed.network_adapters().adapter(kAdapters - 1).adapter_name(),
              "eth" + std::to_string(kAdapters - 1));

    // A DMI table keeps as many of a nested list in all as it keeps records: the BIOS's
    // characteristics over the records of one computer.
    SystemInfo dmi = reply(kSystemInfo_Dmi);
    for (int b = 0; b < 3; ++b)
    {
        auto* bios = dmi.mutable_dmi()->add_bios();
        bios->set_vendor("Vendor " + std::to_string(b));
        for (int i = 0; i < 600; ++i) bios->add_characteristic(std::to_string(i));
    }
    parsed = cut(bytesOf(dmi), &log);
    EXPECT_TRUE(log.contains(QStringLiteral(
        "System information lists cut to 1000 of 1800 entries in all in list field 8 of list "
        "field 1 of reply field 26")))
        << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("cut to")), 1) << log.toStdString();
    ASSERT_EQ(parsed.dmi().bios_size(), 3);
    const int characteristics[] = {600, 400, 0};
    for (int b = 0; b < 3; ++b)
    {
        EXPECT_EQ(parsed.dmi().bios(b).characteristic_size(), characteristics[b]) << b;
        EXPECT_EQ(parsed.dmi().bios(b).vendor(), "Vendor " + std::to_string(b));
    }
}

namespace
{

constexpr auto kTextBound = static_cast<size_t>(SysInfoRequester::kMaxTextBytes);

// |text| as the cut leaves it: |kept| bytes of it and the mark.
std::string cutText(const std::string& text, size_t kept)
{
    return text.substr(0, kept) + SysInfoRequester::kCutMark;
}

// |count| characters of |character| (UTF-8).
std::string repeated(const std::string& character, size_t count)
{
    std::string text;
    text.reserve(character.size() * count);
    for (size_t i = 0; i < count; ++i) text += character;
    return text;
}

}  // namespace

TEST(SysInfoRequesterTest, EveryTextLongerThanACellShowsIsCutWithAMark)
{
    // What the cut keeps of a text over the bound: the bytes before the mark, whole characters.
    constexpr size_t kBeforeMark = kTextBound - 3;
    const std::string ascii_over(kTextBound + 1, 'n');
    const std::string huge(5000000, 'W');
    // 65,533 bytes would keep two bytes of a three-byte character (at 65,531), and three of a
    // four-byte one (at 65,530): they go too.
    const std::string euros = "ab" + repeated("\xe2\x82\xac", 30000);
    const std::string faces = "ab" + repeated("\xf0\x9f\x98\x80", 20000);

    struct Case
    {
        const char* name;
        std::function<void(SystemInfo*, bool cut)> make;  // The reply as sent, or as cut.
        int texts_cut;                                    // 0: the payload comes back unchanged.
        size_t longest;
    };
    const Case cases[] = {
        {"a name that fills a cell",
         [](SystemInfo* r, bool) { r->mutable_computer()->set_name(std::string(kTextBound, 'n')); },
         0, 0},
        {"one byte more",
         [&](SystemInfo* r, bool cut)
         {
             r->mutable_computer()->set_name(cut ? cutText(ascii_over, kBeforeMark) : ascii_over);
             r->mutable_computer()->set_domain("corp.example");
         },
         1, kTextBound + 1},
        {"five million characters",
         [&](SystemInfo* r, bool cut)
         {
             r->mutable_header()->set_category(kSystemInfo_Computer);
             r->mutable_computer()->set_name(cut ? cutText(huge, kBeforeMark) : huge);
             r->mutable_computer()->set_uptime(42);
         },
         1, huge.size()},
        {"whole characters of three bytes",
         [&](SystemInfo* r, bool cut) {
             r->mutable_operating_system()->set_name(cut ? cutText(euros, kBeforeMark - 2) : euros);
         },
         1, euros.size()},
        {"whole characters of four bytes",
         [&](SystemInfo* r, bool cut)
         { r->mutable_operating_system()->set_key(cut ? cutText(faces, kBeforeMark - 3) : faces); },
         1, faces.size()},
        {"in a list inside a table entry",
         [&](SystemInfo* r, bool cut)
         {
             auto* bios = r->mutable_dmi()->add_bios();
             bios->set_vendor("Firmware Vendor");
             bios->add_characteristic("PCI");
             bios->add_characteristic(cut ? cutText(huge, kBeforeMark) : huge);
             r->mutable_dmi()->add_bios()->set_version("2");
         },
         1, huge.size()},
        {"in several entries of a list",
         [&](SystemInfo* r, bool cut)
         {
             for (int i = 0; i < 3; ++i)
             {
                 auto* process = r->mutable_processes()->add_process();
                 process->set_pid(static_cast<uint32_t>(i));
                 if (i != 1)
                     process->set_path(cut ? cutText(ascii_over, kBeforeMark) : ascii_over);
             }
         },
         2, kTextBound + 1},
        // Cursors are the host's own bytes, sent back as they came.
        {"event-log cursors",
         [&](SystemInfo* r, bool) { r->mutable_event_logs()->set_first_cursor(huge); }, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SystemInfo sent;
        c.make(&sent, false);
        const QByteArray payload = bytesOf(sent);
        QByteArray result;
        const QString log =
            test::capturedLog([&]() { result = SysInfoRequester::cutLists(payload); });
        if (c.texts_cut == 0)
        {
            EXPECT_EQ(result, payload);
            EXPECT_FALSE(log.contains(QStringLiteral("cut to"))) << log.toStdString();
            continue;
        }
        EXPECT_TRUE(log.contains(QStringLiteral("System information texts cut to 65536 bytes: %1 "
                                                "texts, the longest of %2 bytes")
                                     .arg(c.texts_cut)
                                     .arg(c.longest)))
            << log.toStdString();
        SystemInfo parsed;
        ASSERT_TRUE(parseFromBytes(result, &parsed));
        SystemInfo expected;
        c.make(&expected, true);
        EXPECT_EQ(parsed.SerializeAsString(), expected.SerializeAsString());
        // What is cut stays cut: a second pass changes nothing.
        EXPECT_EQ(SysInfoRequester::cutLists(result), result);
    }
}
