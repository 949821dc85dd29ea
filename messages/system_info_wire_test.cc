#include "messages/reference_encoder_test_util.h"
#include "messages/system_info.pb.h"
#include "messages/system_info_constants.h"

#include <QByteArray>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace
{

using namespace proto::system_info;

constexpr uint64_t kMax64 = std::numeric_limits<uint64_t>::max();

std::string bytes(std::initializer_list<uint8_t> list)
{
    return std::string(list.begin(), list.end());
}

QByteArray hex(const std::string& data)
{
    return QByteArray::fromStdString(data).toHex();
}

std::string doubleBytes(double value)
{
    std::string out(sizeof(value), '\0');
    std::memcpy(out.data(), &value, sizeof(value));  // little-endian, as on the wire
    return out;
}

TEST(SystemInfoWireTest, RequestVectors)
{
    SystemInfoRequest computer;
    computer.set_category(kSystemInfo_Computer);
    const std::string expected = bytes({0x0A, 0x24}) + kSystemInfo_Computer;
    EXPECT_EQ(computer.SerializeAsString(), expected);
    EXPECT_EQ(computer.ByteSizeLong(), 38u);

    // The newest page of the system log: the empty cursor and DIRECTION_OLDER are defaults.
    SystemInfoRequest newest;
    newest.set_category(kSystemInfo_EventLogs);
    newest.mutable_event_logs_data()->set_type(EventLogs::Event::TYPE_SYSTEM);
    newest.mutable_event_logs_data()->set_record_count(1000);
    newest.mutable_event_logs_data()->set_direction(EventLogsData::DIRECTION_OLDER);
    const std::string expected_newest = bytes({0x0A, 0x24}) + kSystemInfo_EventLogs +
                                        bytes({0x5A, 0x05, 0x08, 0x03, 0x10, 0xE8, 0x07});
    EXPECT_EQ(newest.SerializeAsString(), expected_newest);
    EXPECT_EQ(newest.ByteSizeLong(), 45u);

    SystemInfoRequest back;
    ASSERT_TRUE(back.ParseFromString(expected_newest));
    EXPECT_EQ(back.event_logs_data().direction(), EventLogsData::DIRECTION_OLDER);
    EXPECT_TRUE(back.event_logs_data().cursor().empty());

    // The same parameters under field 2 are not the event-log data.
    SystemInfoRequest misplaced;
    ASSERT_TRUE(misplaced.ParseFromString(bytes({0x12, 0x02, 0x08, 0x03})));
    EXPECT_FALSE(misplaced.has_event_logs_data());

    EXPECT_TRUE(SystemInfoRequest().SerializeAsString().empty());
    SystemInfoRequest empty_category;
    empty_category.set_category("");
    EXPECT_TRUE(empty_category.SerializeAsString().empty());
}

TEST(SystemInfoWireTest, TagsAndPresence)
{
    Monitors_Monitor monitor;
    EXPECT_TRUE(monitor.SerializeAsString().empty());  // gamma 0 is not written
    monitor.set_gamma(2.2);
    EXPECT_EQ(monitor.SerializeAsString(), bytes({0x71}) + doubleBytes(2.2));
    monitor.set_gamma(0);
    monitor.set_pixel_clock(241.5);
    EXPECT_EQ(monitor.SerializeAsString(), bytes({0x99, 0x01}) + doubleBytes(241.5));

    Dmi_Processor processor;
    processor.set_voltage(1.35);
    EXPECT_EQ(processor.SerializeAsString(), bytes({0x71}) + doubleBytes(1.35));
    Dmi_Processor processor_back;
    ASSERT_TRUE(processor_back.ParseFromString(processor.SerializeAsString()));
    EXPECT_EQ(processor_back.voltage(), 1.35);

    // Sub-messages keep their presence with every field at its default.
    Dmi dmi;
    EXPECT_TRUE(dmi.SerializeAsString().empty());
    Dmi dmi_back;
    ASSERT_TRUE(dmi_back.ParseFromString(""));
    EXPECT_FALSE(dmi_back.has_misc());
    dmi.mutable_misc();
    EXPECT_EQ(hex(dmi.SerializeAsString()), "ca0100");
    ASSERT_TRUE(dmi_back.ParseFromString(dmi.SerializeAsString()));
    EXPECT_TRUE(dmi_back.has_misc());

    PhysicalDrives drives;
    drives.add_drive()->mutable_nvme_health();
    drives.add_drive();
    EXPECT_EQ(hex(drives.SerializeAsString()), "0a0262000a00");
    PhysicalDrives drives_back;
    ASSERT_TRUE(drives_back.ParseFromString(drives.SerializeAsString()));
    ASSERT_EQ(drives_back.drive_size(), 2);
    EXPECT_TRUE(drives_back.drive(0).has_nvme_health());
    EXPECT_FALSE(drives_back.drive(1).has_nvme_health());

    SystemInfo header_only;
    header_only.mutable_header();
    EXPECT_EQ(hex(header_only.SerializeAsString()), "0a00");
}

TEST(SystemInfoWireTest, SignedAndWideNumbers)
{
    // A negative int32 goes out sign-extended: ten bytes of varint.
    Dmi_Probe probe;
    probe.set_min_value(-100);
    EXPECT_EQ(hex(probe.SerializeAsString()), "289cffffffffffffffff01");
    Dmi_Probe probe_back;
    ASSERT_TRUE(probe_back.ParseFromString(probe.SerializeAsString()));
    EXPECT_EQ(probe_back.min_value(), -100);

    VideoAdapters_Adapter adapter;
    adapter.set_bus_number(-1);
    adapter.set_device_number(-1);
    adapter.set_function_number(-1);
    EXPECT_EQ(hex(adapter.SerializeAsString()),
              "68ffffffffffffffffff0170ffffffffffffffffff0178ffffffffffffffffff01");

    LogicalDrives_Drive drive;
    drive.set_total_size(kMax64);
    PhysicalDrives_Drive_SmartAttribute attribute;
    attribute.set_raw((uint64_t{1} << 48) - 1);
    LogicalDrives_Drive drive_back;
    PhysicalDrives_Drive_SmartAttribute attribute_back;
    ASSERT_TRUE(drive_back.ParseFromString(drive.SerializeAsString()));
    ASSERT_TRUE(attribute_back.ParseFromString(attribute.SerializeAsString()));
    EXPECT_EQ(drive_back.total_size(), kMax64);
    EXPECT_EQ(attribute_back.raw(), (uint64_t{1} << 48) - 1);

    // Install dates and event times before 1970 are negative and stay so.
    OperatingSystem os;
    os.set_install_date(-86400);
    OperatingSystem os_back;
    ASSERT_TRUE(os_back.ParseFromString(os.SerializeAsString()));
    EXPECT_EQ(os_back.install_date(), -86400);
}

TEST(SystemInfoWireTest, PackedSensorsAlsoReadUnpacked)
{
    PhysicalDrives_Drive_NvmeHealth health;
    health.add_temperature_sensor(310);
    health.add_temperature_sensor(0);
    health.add_temperature_sensor(320);
    EXPECT_EQ(hex(health.SerializeAsString()), "1a05b60200c002");

    PhysicalDrives_Drive_NvmeHealth unpacked;
    ASSERT_TRUE(unpacked.ParseFromString(bytes({0x18, 0xB6, 0x02, 0x18, 0x00, 0x18, 0xC0, 0x02})));
    ASSERT_EQ(unpacked.temperature_sensor_size(), 3);
    EXPECT_EQ(unpacked.temperature_sensor(0), 310u);
    EXPECT_EQ(unpacked.temperature_sensor(1), 0u);
    EXPECT_EQ(unpacked.temperature_sensor(2), 320u);
    EXPECT_EQ(unpacked.SerializeAsString(), health.SerializeAsString());
}

TEST(SystemInfoWireTest, DefaultElementsStillCount)
{
    // Containers of every category with elements whose fields are all defaults: each element
    // writes an empty record of its own and comes back.
    SystemInfo reply;
    reply.mutable_network_shares();
    reply.mutable_routes()->add_route();
    reply.mutable_routes()->add_route();
    reply.mutable_processes()->add_process();
    reply.mutable_dmi()->add_temperature_probe();
    reply.mutable_dmi()->add_firmware_inventory();
    reply.mutable_dmi()->add_oem_string("");
    reply.mutable_local_users()->add_local_user()->add_group();
    EXPECT_EQ(reply.network_shares().ByteSizeLong(), 0u);
    EXPECT_EQ(reply.routes().route(0).ByteSizeLong(), 0u);

    SystemInfo back;
    ASSERT_TRUE(back.ParseFromString(reply.SerializeAsString()));
    EXPECT_TRUE(back.has_network_shares());
    EXPECT_EQ(back.network_shares().share_size(), 0);
    EXPECT_EQ(back.routes().route_size(), 2);
    EXPECT_EQ(back.processes().process_size(), 1);
    EXPECT_EQ(back.dmi().temperature_probe_size(), 1);
    EXPECT_EQ(back.dmi().firmware_inventory_size(), 1);
    EXPECT_EQ(back.dmi().oem_string_size(), 1);
    EXPECT_EQ(back.local_users().local_user(0).group_size(), 1);
    EXPECT_FALSE(back.has_computer());
}

// Each fixture, encoded by the independent Python encoder, parses here and is written back to
// the same bytes.
TEST(SystemInfoWireTest, FixturesOfEveryCategoryRoundTrip)
{
    struct Expected
    {
        const char* category;
        int field;
    };
    const std::map<std::string, Expected> expected = {
        {"computer", {kSystemInfo_Computer, 2}},
        {"operating_system", {kSystemInfo_OperatingSystem, 3}},
        {"processor", {kSystemInfo_Processor, 4}},
        {"logical_drives", {kSystemInfo_LogicalDrives, 5}},
        {"printers", {kSystemInfo_Printers, 6}},
        {"network_adapters", {kSystemInfo_NetworkAdapters, 7}},
        {"network_shares", {kSystemInfo_NetworkShares, 8}},
        {"devices", {kSystemInfo_Devices, 9}},
        {"video_adapters", {kSystemInfo_VideoAdapters, 10}},
        {"monitors", {kSystemInfo_Monitors, 11}},
        {"power_options", {kSystemInfo_PowerOptions, 12}},
        {"drivers", {kSystemInfo_Drivers, 13}},
        {"services", {kSystemInfo_Services, 14}},
        {"environment_variables", {kSystemInfo_EnvironmentVariables, 15}},
        {"event_logs", {kSystemInfo_EventLogs, 16}},
        {"routes", {kSystemInfo_Routes, 17}},
        {"connections", {kSystemInfo_Connections, 18}},
        {"licenses", {kSystemInfo_Licenses, 19}},
        {"applications", {kSystemInfo_Applications, 20}},
        {"open_files", {kSystemInfo_OpenFiles, 21}},
        {"local_users", {kSystemInfo_LocalUsers, 22}},
        {"local_user_groups", {kSystemInfo_LocalUserGroups, 23}},
        {"processes", {kSystemInfo_Processes, 24}},
        {"drives", {kSystemInfo_Drives, 25}},
        {"dmi", {kSystemInfo_Dmi, 26}},
    };

    // Values at the edges of their types, as the fixtures carry them.
    const std::map<std::string, std::function<void(const SystemInfo&)>> checks = {
        {"computer",
         [](const SystemInfo& r)
         {
             EXPECT_EQ(r.computer().uptime(), kMax64);
         }},
        {"operating_system",
         [](const SystemInfo& r)
         {
             EXPECT_EQ(r.operating_system().install_date(), -86400);
         }},
        {"drives",
         [](const SystemInfo& r)
         {
             ASSERT_EQ(r.physical_drives().drive_size(), 4);
             EXPECT_EQ(r.physical_drives().drive(0).smart_attribute(1).raw(),
                       (uint64_t{1} << 48) - 1);
             EXPECT_EQ(r.physical_drives().drive(1).size(), kMax64);
             EXPECT_EQ(static_cast<int>(r.physical_drives().drive(1).bus_type()), 21);
             EXPECT_EQ(r.physical_drives().drive(1).nvme_health().data_units_read(), kMax64);
             EXPECT_EQ(r.physical_drives().drive(1).nvme_health().temperature_sensor_size(), 3);
             EXPECT_TRUE(r.physical_drives().drive(2).has_nvme_health());
             EXPECT_FALSE(r.physical_drives().drive(3).has_nvme_health());
         }},
        {"dmi",
         [](const SystemInfo& r)
         {
             EXPECT_EQ(r.dmi().processor(0).id(), kMax64);
             EXPECT_EQ(r.dmi().processor(0).voltage(), 1.35);
             EXPECT_EQ(r.dmi().temperature_probe(0).min_value(), -100);
             EXPECT_EQ(r.dmi().temperature_probe(0).accuracy(),
                       std::numeric_limits<int32_t>::min());
             EXPECT_EQ(r.dmi().memory_array(0).max_capacity(), kMax64);
             EXPECT_EQ(r.dmi().misc().structure_size(), std::numeric_limits<uint32_t>::max());
             EXPECT_EQ(r.dmi().firmware_inventory_size(), 2);
         }},
        {"licenses",
         [](const SystemInfo& r)
         {
             EXPECT_EQ(static_cast<int>(r.licenses().license(0).field(3).type()), 42);
             EXPECT_EQ(static_cast<int>(r.licenses().license(0).field(4).type()), -5);
         }},
        {"monitors",
         [](const SystemInfo& r)
         {
             EXPECT_EQ(r.monitors().monitor(0).gamma(), 2.2);
             EXPECT_EQ(static_cast<int>(r.monitors().monitor(0).input_signal_type()), 3);
             EXPECT_EQ(r.monitors().monitor(0).timings_size(), 3);
         }},
        {"processes",
         [](const SystemInfo& r)
         {
             EXPECT_EQ(r.processes().process(1).memory(), std::numeric_limits<int64_t>::max());
             EXPECT_EQ(r.processes().process(2).memory(), -1);
         }},
        {"video_adapters",
         [](const SystemInfo& r)
         {
             EXPECT_EQ(r.video_adapters().adapter(0).bus_number(), -1);
         }},
        {"event_logs",
         [](const SystemInfo& r)
         {
             EXPECT_EQ(r.event_logs().first_cursor(), bytes({0x00, 0xAB, 0x10}));
             EXPECT_EQ(static_cast<int>(r.event_logs().event(1).level()), 64);
             EXPECT_EQ(r.event_logs().event(1).time(), -1);
         }},
    };

    const std::map<std::string, std::string> encodings = referenceEncodings("system_info");
    EXPECT_EQ(encodings.size(), expected.size());
    for (const auto& [name, wire] : encodings)
    {
        auto it = expected.find(name);
        ASSERT_NE(it, expected.end()) << name;

        SystemInfo reply;
        ASSERT_TRUE(reply.ParseFromString(wire)) << name;
        EXPECT_EQ(reply.header().category(), it->second.category) << name;
        EXPECT_EQ(reply.SerializeAsString(), wire) << name;

        // Besides the header the reply holds exactly the one field of its category.
        SystemInfo body = reply;
        body.clear_header();
        const std::string rest = body.SerializeAsString();
        google::protobuf::io::CodedInputStream in(reinterpret_cast<const uint8_t*>(rest.data()),
                                                  static_cast<int>(rest.size()));
        EXPECT_EQ(in.ReadTag(), static_cast<uint32_t>(it->second.field << 3 | 2)) << name;
        uint32_t length = 0;
        ASSERT_TRUE(in.ReadVarint32(&length)) << name;
        ASSERT_TRUE(in.Skip(static_cast<int>(length))) << name;
        EXPECT_EQ(in.ReadTag(), 0u) << name;

        auto check = checks.find(name);
        if (check != checks.end())
            check->second(reply);
    }
}

// A newer host's fields, at the top and deep inside, are kept and written back after the known
// ones.
TEST(SystemInfoWireTest, UnknownFieldsSurvive)
{
    // Dmi.Misc with field 3 and an unknown field 9; Dmi with an unknown field 99 (varint 7).
    const std::string misc = bytes({0x18, 0x05, 0x48, 0x2A});
    const std::string dmi =
        bytes({0xCA, 0x01, static_cast<uint8_t>(misc.size())}) + misc + bytes({0x98, 0x06, 0x07});
    const std::string wire = bytes({0x98, 0x0F, 0x01}) +  // unknown field 243 of SystemInfo
                             bytes({0xD2, 0x01, static_cast<uint8_t>(dmi.size())}) + dmi;
    SystemInfo reply;
    ASSERT_TRUE(reply.ParseFromString(wire));
    EXPECT_EQ(reply.dmi().misc().structure_size(), 5u);

    // The known field first, then what was not understood, in the order met.
    const std::string expected =
        bytes({0xD2, 0x01, static_cast<uint8_t>(dmi.size())}) + dmi + bytes({0x98, 0x0F, 0x01});
    EXPECT_EQ(hex(reply.SerializeAsString()), hex(expected));
    SystemInfo copy = reply;
    EXPECT_EQ(copy.SerializeAsString(), expected);

    // Open enums keep a number without a name.
    Services_Service service;
    ASSERT_TRUE(service.ParseFromString(bytes({0x20, 0x08, 0x28, 0x06})));
    EXPECT_EQ(static_cast<int>(service.status()), 8);
    EXPECT_EQ(static_cast<int>(service.startup_type()), 6);
    EXPECT_EQ(hex(service.SerializeAsString()), "20082806");
}

// One string per category, at its depth in the reply: invalid UTF-8 there fails the whole reply,
// the same reply with valid text parses.
TEST(SystemInfoWireTest, InvalidUtf8AnywhereFailsTheReply)
{
    const std::string marker = "@@@@";
    const std::string invalid = bytes({0xC3, 0x28, 0xFF, 0xFE});
    const std::map<std::string, std::function<void(SystemInfo*)>> placements = {
        {"header",
         [&](SystemInfo* r)
         {
             r->mutable_header()->set_category(marker);
         }},
        {"computer",
         [&](SystemInfo* r)
         {
             r->mutable_computer()->set_workgroup(marker);
         }},
        {"os key",
         [&](SystemInfo* r)
         {
             r->mutable_operating_system()->set_key(marker);
         }},
        {"processor identity",
         [&](SystemInfo* r)
         {
             r->mutable_processor()->add_identity()->set_value(marker);
         }},
        {"processor feature",
         [&](SystemInfo* r)
         {
             r->mutable_processor()->add_other()->set_name(marker);
         }},
        {"logical drive",
         [&](SystemInfo* r)
         {
             r->mutable_logical_drives()->add_drive()->set_file_system(marker);
         }},
        {"printer",
         [&](SystemInfo* r)
         {
             r->mutable_printers()->add_printer()->set_share_name(marker);
         }},
        {"adapter dns",
         [&](SystemInfo* r)
         {
             r->mutable_network_adapters()->add_adapter()->add_dns(marker);
         }},
        {"adapter address",
         [&](SystemInfo* r)
         {
             r->mutable_network_adapters()->add_adapter()->add_address()->set_mask(marker);
         }},
        {"share",
         [&](SystemInfo* r)
         {
             r->mutable_network_shares()->add_share()->set_local_path(marker);
         }},
        {"device",
         [&](SystemInfo* r)
         {
             r->mutable_windows_devices()->add_device()->set_device_id(marker);
         }},
        {"video adapter",
         [&](SystemInfo* r)
         {
             r->mutable_video_adapters()->add_adapter()->set_dac_type(marker);
         }},
        {"monitor",
         [&](SystemInfo* r)
         {
             r->mutable_monitors()->add_monitor()->set_serial_number(marker);
         }},
        {"battery",
         [&](SystemInfo* r)
         {
             r->mutable_power_options()->add_battery()->set_temperature(marker);
         }},
        {"driver",
         [&](SystemInfo* r)
         {
             r->mutable_drivers()->add_driver()->set_binary_path(marker);
         }},
        {"service",
         [&](SystemInfo* r)
         {
             r->mutable_services()->add_service()->set_start_name(marker);
         }},
        {"variable",
         [&](SystemInfo* r)
         {
             r->mutable_env_vars()->add_variable()->set_value(marker);
         }},
        {"event",
         [&](SystemInfo* r)
         {
             r->mutable_event_logs()->add_event()->set_description(marker);
         }},
        {"route",
         [&](SystemInfo* r)
         {
             r->mutable_routes()->add_route()->set_destonation(marker);
         }},
        {"connection",
         [&](SystemInfo* r)
         {
             r->mutable_connections()->add_connection()->set_state(marker);
         }},
        {"licence value",
         [&](SystemInfo* r)
         {
             r->mutable_licenses()->add_license()->add_field()->set_value(marker);
         }},
        {"application",
         [&](SystemInfo* r)
         {
             r->mutable_applications()->add_application()->set_publisher(marker);
         }},
        {"open file",
         [&](SystemInfo* r)
         {
             r->mutable_open_files()->add_open_file()->set_file_path(marker);
         }},
        {"user group",
         [&](SystemInfo* r)
         {
             r->mutable_local_users()->add_local_user()->add_group()->set_name(marker);
         }},
        {"group",
         [&](SystemInfo* r)
         {
             r->mutable_local_user_groups()->add_local_user_group()->set_name(marker);
         }},
        {"process",
         [&](SystemInfo* r)
         {
             r->mutable_processes()->add_process()->set_user(marker);
         }},
        {"drive",
         [&](SystemInfo* r)
         {
             r->mutable_physical_drives()->add_drive()->set_model(marker);
         }},
        {"dmi oem string",
         [&](SystemInfo* r)
         {
             r->mutable_dmi()->add_oem_string(marker);
         }},
        {"dmi boot status",
         [&](SystemInfo* r)
         {
             r->mutable_dmi()->set_boot_status(marker);
         }},
        {"dmi firmware component",
         [&](SystemInfo* r)
         {
             r->mutable_dmi()->add_firmware_inventory()->add_component(marker);
         }},
        {"dmi misc",
         [&](SystemInfo* r)
         {
             r->mutable_dmi()->mutable_misc()->set_smbios_version(marker);
         }},
    };

    google::protobuf::LogSilencer silence;  // the runtime logs each refusal
    for (const auto& [name, place] : placements)
    {
        SystemInfo reply;
        reply.mutable_header()->set_category(kSystemInfo_Dmi);
        place(&reply);
        const std::string good = reply.SerializeAsString();
        SystemInfo parsed;
        EXPECT_TRUE(parsed.ParseFromString(good)) << name;

        std::string bad = good;
        const size_t at = bad.find(marker);
        ASSERT_NE(at, std::string::npos) << name;
        bad.replace(at, marker.size(), invalid);
        EXPECT_FALSE(parsed.ParseFromString(bad)) << name;
    }

    // Bytes are not text: any cursor is fine.
    EventLogs page;
    page.set_first_cursor(invalid);
    EventLogs page_back;
    ASSERT_TRUE(page_back.ParseFromString(page.SerializeAsString()));
    EXPECT_EQ(page_back.first_cursor(), invalid);
}

}  // namespace
