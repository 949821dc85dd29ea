#include "messages/message_meta_types.h"
#include "messages/printer_test_util.h"
#include "messages/system_info.h"
#include "messages/system_info_constants.h"

#include <QDebug>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <limits>

#include <gtest/gtest.h>

namespace
{

using namespace proto::system_info;

template <typename T>
QString printedNoSpace(const T& value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

template <typename T>
QString printedNoQuote(const T& value)
{
    QString text;
    QDebug(&text).noquote() << value;
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

const PrinterGolden kGolden[] = {
    {"default computer", [] { return printed(Computer()); },
     "Computer( name: \"\" domain: \"\" workgroup: \"\" uptime: 0 )"},
    {"header-only reply",
     []
     {
         SystemInfo m;
         m.mutable_header()->set_category(kSystemInfo_Computer);
         return printed(m);
     },
     "SystemInfo( header: SystemInfoHeader( category: \"B8D4F27A-6E13-4C95-9F80-2A5E7B31C6D9\" ) "
     ")"},
    {"request without event-log data",
     []
     {
         SystemInfoRequest m;
         m.set_category(kSystemInfo_Processor);
         return printed(m);
     },
     "SystemInfoRequest( category: \"5C1A9F3E-6B84-4D27-A0E9-2F7C3D815B4A\" )"},
    {"request with present but empty event-log data",
     []
     {
         SystemInfoRequest m;
         m.mutable_event_logs_data();
         return printed(m);
     },
     "SystemInfoRequest( category: \"\" event_logs_data: EventLogsData( type: 0 record_count: 0 "
     "cursor: \"\" direction: DIRECTION_OLDER ) )"},
    {"event-log page: cursor bytes in hexadecimal, log type and level as numbers",
     []
     {
         SystemInfo m;
         auto* page = m.mutable_event_logs();
         page->set_type(EventLogs::Event::TYPE_SYSTEM);
         auto* event = page->add_event();
         event->set_level(EventLogs::Event::LEVEL_WARNING);
         event->set_time(-1);
         event->set_event_id(4294967295u);
         event->set_source("Disk");
         event->set_description("a \"quoted\"\nline");
         page->set_first_cursor(std::string("\x00\xAB\x10", 3));
         page->set_at_oldest(true);
         return printed(m);
     },
     "SystemInfo( event_logs: EventLogs( type: 3 event# 0 : Event( level: 4 time: -1 event_id: "
     "4294967295 source: \"Disk\" description: \"a \\\"quoted\\\"\\nline\" ) first_cursor: "
     "\"00ab10\" last_cursor: \"\" at_newest: false at_oldest: true ) )"},
    {"paging request",
     []
     {
         EventLogsData m;
         m.set_type(EventLogs::Event::TYPE_APPLICATION);
         m.set_record_count(1000);
         m.set_cursor("\xFF");
         m.set_direction(EventLogsData::DIRECTION_NEWER);
         return printed(m) + QLatin1Char('|') + printed(static_cast<EventLogsData_Direction>(2));
     },
     "EventLogsData( type: 1 record_count: 1000 cursor: \"ff\" direction: DIRECTION_NEWER )|"
     "proto::system_info::EventLogsData_Direction(UNKNOWN)"},
    {"power source without a name",
     []
     {
         PowerOptions m;
         m.set_power_source(static_cast<PowerOptions_PowerSource>(7));
         m.set_battery_status(PowerOptions::BATTERY_STATUS_NO_BATTERY);
         m.set_full_battery_life_time(std::numeric_limits<uint64_t>::max());
         auto* battery = m.add_battery();
         battery->set_device_name("BAT0");
         battery->set_state(0x9);
         return printed(m);
     },
     "PowerOptions( power_source: proto::system_info::PowerOptions_PowerSource(UNKNOWN) "
     "battery_status: BATTERY_STATUS_NO_BATTERY full_battery_life_time: 18446744073709551615 "
     "remaining_battery_life_time: 0 battery_life_percent: 0 battery# 0 : Battery( device_name: "
     "\"BAT0\" manufacturer: \"\" manufacture_date: \"\" unique_id: \"\" serial_number: \"\" "
     "temperature: \"\" design_capacity: 0 type: \"\" full_charged_capacity: 0 depreciation: 0 "
     "current_capacity: 0 voltage: 0 state: 9 ) )"},
    {"battery status without a name",
     [] { return printed(static_cast<PowerOptions_BatteryStatus>(6)); },
     "proto::system_info::PowerOptions_BatteryStatus(UNKNOWN)"},
    {"masked key, empty and of 29 characters alike",
     []
     {
         OperatingSystem empty_key;
         OperatingSystem key;
         key.set_key("ABCDE-FGHIJ-KLMNO-PQRST-UVWXY");
         key.set_install_date(-86400);
         return printed(empty_key) + QLatin1Char('|') + printed(key);
     },
     "OperatingSystem( name: \"\" version: \"\" arch: \"\" key: *** install_date: 0 "
     "last_logon_user: \"\" )|OperatingSystem( name: \"\" version: \"\" arch: \"\" key: *** "
     "install_date: -86400 last_logon_user: \"\" )"},
    {"licence field: unnamed type as a number, value masked whatever the type",
     []
     {
         Licenses m;
         auto* licence = m.add_license();
         licence->set_product_name("Suite");
         auto* odd = licence->add_field();
         odd->set_type(static_cast<Licenses_License_Field_Type>(42));
         odd->set_value("XXXXX-XXXXX");
         auto* owner = licence->add_field();
         owner->set_type(Licenses::License::Field::TYPE_OWNER);
         auto* negative = licence->add_field();
         negative->set_type(static_cast<Licenses_License_Field_Type>(-5));
         return printed(m);
     },
     "Licenses( license# 0 : License( product_name: \"Suite\" field# 0 : Field( type: 42 value: "
     "*** ) field# 1 : Field( type: 2 value: *** ) field# 2 : Field( type: -5 value: *** ) ) )"},
    {"both drive kinds print as Drive",
     []
     {
         PhysicalDrives physical;
         auto* drive = physical.add_drive();
         drive->set_bus_type(static_cast<PhysicalDrives_Drive_BusType>(21));
         drive->set_media_type(PhysicalDrives::Drive::MEDIA_TYPE_SOLID_STATE);
         drive->add_smart_attribute()->set_id(194);
         physical.add_drive()->mutable_nvme_health()->add_temperature_sensor(310);
         LogicalDrives logical;
         logical.add_drive()->set_total_size(std::numeric_limits<uint64_t>::max());
         return printed(physical) + QLatin1Char('|') + printed(logical);
     },
     "PhysicalDrives( drive# 0 : Drive( path: \"\" model: \"\" serial_number: \"\" "
     "firmware_revision: \"\" bus_type: 21 size: 0 rotation_rate: 0 buffer_size: 0 removable: "
     "false media_type: 2 smart_attribute# 0 : SmartAttribute( id: 194 status_flags: 0 value: 0 "
     "worst_value: 0 threshold: 0 raw: 0 ) ) drive# 1 : Drive( path: \"\" model: \"\" "
     "serial_number: \"\" firmware_revision: \"\" bus_type: 0 size: 0 rotation_rate: 0 "
     "buffer_size: 0 removable: false media_type: 0 nvme_health: NvmeHealth( critical_warning: 0 "
     "composite_temperature: 0 temperature_sensor# 0 : 310 available_spare: 0 "
     "available_spare_threshold: 0 percentage_used: 0 data_units_read: 0 data_units_written: 0 "
     "host_read_commands: 0 host_write_commands: 0 controller_busy_time: 0 power_cycles: 0 "
     "power_on_hours: 0 unsafe_shutdowns: 0 media_errors: 0 error_log_entries: 0 "
     "warning_temperature_time: 0 critical_temperature_time: 0 ) ) )|LogicalDrives( drive# 0 : "
     "Drive( path: \"\" file_system: \"\" total_size: 18446744073709551615 free_size: 0 ) )"},
    {"empty containers",
     [] { return printed(PhysicalDrives()) + QLatin1Char('|') + printed(Routes()); },
     "PhysicalDrives( )|Routes( )"},
    {"route under its own spelling",
     []
     {
         Routes m;
         auto* route = m.add_route();
         route->set_destonation("0.0.0.0");
         route->set_metric(4294967295u);
         return printed(m);
     },
     "Routes( route# 0 : Route( destonation: \"0.0.0.0\" mask: \"\" gateway: \"\" metric: "
     "4294967295 ) )"},
    {"empty DMI: only the boot status", [] { return printed(Dmi()); }, "Dmi( boot_status: \"\" )"},
    {"DMI: strings, probes under their list, boot status, misc last",
     []
     {
         Dmi m;
         m.add_oem_string("OEM");
         m.add_current_probe()->set_min_value(-100);
         m.set_boot_status("ok");
         m.mutable_misc();
         return printed(m);
     },
     "Dmi( oem_string# 0 : \"OEM\" current_probe# 0 : Probe( description: \"\" location: \"\" "
     "status: \"\" max_value: 0 min_value: -100 nominal_value: 0 tolerance: 0 resolution: 0 "
     "accuracy: 0 ) boot_status: \"ok\" misc: Misc( smbios_version: \"\" structure_count: 0 "
     "structure_size: 0 ) )"},
    {"empty socket: every field still printed, voltage in the default notation",
     []
     {
         Dmi_Processor m;
         m.set_socket_designation("CPU2");
         m.set_id(std::numeric_limits<uint64_t>::max());
         m.set_voltage(1.35);
         return printed(m);
     },
     "Processor( populated: false manufacturer: \"\" version: \"\" family: \"\" type: \"\" "
     "status: \"\" socket_designation: \"CPU2\" socket: \"\" socket_type: \"\" serial_number: "
     "\"\" asset_tag: \"\" part_number: \"\" id: 18446744073709551615 voltage: 1.35 "
     "external_clock: 0 max_speed: 0 current_speed: 0 core_count: 0 core_enabled: 0 "
     "thread_count: 0 thread_enabled: 0 support_64bit: false support_multi_core: false "
     "support_hardware_thread: false support_execute_protection: false "
     "support_enhanced_virtualization: false support_power_control: false )"},
    {"monitor: doubles in the default notation, enum as a number",
     []
     {
         Monitors m;
         auto* monitor = m.add_monitor();
         monitor->set_system_name("DISPLAY1");
         monitor->set_vertical_resoulution(1440);
         monitor->set_gamma(2.2);
         monitor->set_pixel_clock(1234567.0);
         monitor->set_input_signal_type(static_cast<Monitors_Monitor_InputSignalType>(3));
         for (int i = 0; i < 3; ++i) monitor->add_timings()->set_width(640 * (i + 1));
         return printed(m);
     },
     "Monitors( monitor# 0 : Monitor( system_name: \"DISPLAY1\" monitor_name: \"\" "
     "manufacturer_name: \"\" monitor_id: \"\" serial_number: \"\" edid_version: 0 edid_revision: "
     "0 week_of_manufacture: 0 year_of_manufacture: 0 max_horizontal_image_size: 0 "
     "max_vertical_image_size: 0 horizontal_resolution: 0 vertical_resoulution: 1440 gamma: 2.2 "
     "min_horizontal_rate: 0 max_horizontal_rate: 0 min_vertical_rate: 0 max_vertical_rate: 0 "
     "pixel_clock: 1.23457e+06 max_pixel_clock: 0 input_signal_type: 3 default_gtf_supported: "
     "false suspend_supported: false standby_supported: false active_off_supported: false "
     "preferred_timing_mode_supported: false srgb_supported: false timings# 0 : Timing( width: "
     "640 height: 0 frequency: 0 ) timings# 1 : Timing( width: 1280 height: 0 frequency: 0 ) "
     "timings# 2 : Timing( width: 1920 height: 0 frequency: 0 ) ) )"},
    {"services and drivers: states as numbers",
     []
     {
         Services services;
         auto* service = services.add_service();
         service->set_status(Services::Service::STATUS_STOPPED);
         service->set_startup_type(Services::Service::STARTUP_TYPE_DISABLED);
         Drivers drivers;
         drivers.add_driver()->set_status(static_cast<Drivers_Driver_Status>(8));
         return printed(services) + QLatin1Char('|') + printed(drivers);
     },
     "Services( service# 0 : Service( name: \"\" display_name: \"\" description: \"\" status: 7 "
     "startup_type: 3 binary_path: \"\" start_name: \"\" ) )|Drivers( driver# 0 : Driver( name: "
     "\"\" display_name: \"\" description: \"\" status: 8 startup_type: 0 binary_path: \"\" ) )"},
    {"user groups between home_dir and disabled, both group kinds alike",
     []
     {
         LocalUsers users;
         auto* user = users.add_local_user();
         user->set_name("ann");
         for (const char* group : {"users", "sudo", ""}) user->add_group()->set_name(group);
         LocalUserGroups_LocalUserGroup group;
         group.set_name("users");
         return printed(users) + QLatin1Char('|') + printed(group);
     },
     "LocalUsers( local_user# 0 : LocalUser( name: \"ann\" full_name: \"\" home_dir: \"\" group# 0 "
     ": LocalUserGroup( name: \"users\" ) group# 1 : LocalUserGroup( name: \"sudo\" ) group# 2 : "
     "LocalUserGroup( name: \"\" ) disabled: false password_expired: false dont_expire_password: "
     "false last_logon_time: 0 ) )|LocalUserGroup( name: \"users\" )"},
    {"feature and environment, as in the examples",
     []
     {
         Processor_Feature feature;
         feature.set_name("avx2");
         feature.set_supported(true);
         EnvironmentVariables variables;
         variables.add_variable()->set_name("A");
         variables.add_variable()->set_value("2");
         return printed(feature) + QLatin1Char('|') + printed(variables);
     },
     "Feature( name: \"avx2\" supported: true )|EnvironmentVariables( variable# 0 : Variable( "
     "name: \"A\" value: \"\" ) variable# 1 : Variable( name: \"\" value: \"2\" ) )"},
    {"processor cache type as a number",
     []
     {
         Processor m;
         m.set_temperature(367);
         m.add_cache()->set_type(static_cast<Processor_Cache_Type>(7));
         return printed(m);
     },
     "Processor( vendor: \"\" model: \"\" packages: 0 cores: 0 threads: 0 temperature: 367 cache# "
     "0 : Cache( type: 7 level: 0 size: 0 ways: 0 line_size: 0 sets: 0 threads: 0 "
     "fully_associative: false ) )"},
    {"spacing off",
     []
     {
         Processor_Feature feature;
         feature.set_name("avx2");
         EnvironmentVariables variables;
         variables.add_variable()->set_name("A");
         PowerOptions power;
         return printedNoSpace(feature) + QLatin1Char('|') + printedNoSpace(variables) +
                QLatin1Char('|') + printedNoSpace(power);
     },
     "Feature(name:\"avx2\"supported:false)|EnvironmentVariables(variable#0:Variable(name:\"A\""
     "value:\"\"))|PowerOptions(power_source:POWER_SOURCE_UNKNOWNbattery_status:"
     "BATTERY_STATUS_UNKNOWNfull_battery_life_time:0remaining_battery_life_time:0"
     "battery_life_percent:0)"},
    {"quoting off",
     []
     {
         EventLogs page;
         page.set_first_cursor(std::string("\x00\xAB\x10", 3));
         page.add_event()->set_source("a \"b\"");
         return printedNoQuote(page);
     },
     "EventLogs( type: 0 event# 0 : Event( level: 0 time: 0 event_id: 0 source: a \"b\" "
     "description:  ) first_cursor: 00ab10 last_cursor:  at_newest: false at_oldest: false )"},
};

TEST(SystemInfoPrinterTest, GoldenTexts)
{
    for (const PrinterGolden& golden : kGolden)
        EXPECT_EQ(golden.print().toStdString(), golden.expected) << golden.name;
}

// A printer neither saves nor changes the stream's modes: what follows it is written in the
// mode the caller had set.
TEST(SystemInfoPrinterTest, LeavesTheStreamsModesAlone)
{
    QString text;
    {
        QDebug out(&text);
        out.nospace() << Computer() << "after" << 1;
    }
    EXPECT_EQ(text.toStdString(), "Computer(name:\"\"domain:\"\"workgroup:\"\"uptime:0)after1");

    text.clear();
    {
        QDebug out(&text);
        out << static_cast<PowerOptions_PowerSource>(2) << "next";
    }
    EXPECT_EQ(text.toStdString(), "POWER_SOURCE_AC_LINE next ");
}

// Every class of the schema by its class name and by its nesting; printed enums by both.
const char* const kMessageClasses[] = {
    "SystemInfoRequest",
    "SystemInfoHeader",
    "SystemInfo",
    "EventLogsData",
    "Computer",
    "OperatingSystem",
    "Processor",
    "Processor_Identity",
    "Processor_Cache",
    "Processor_Feature",
    "PowerOptions",
    "PowerOptions_Battery",
    "EnvironmentVariables",
    "EnvironmentVariables_Variable",
    "EventLogs",
    "EventLogs_Event",
    "Dmi",
    "Dmi_Bios",
    "Dmi_Baseboard",
    "Dmi_Chassis",
    "Dmi_Processor",
    "Dmi_Cache",
    "Dmi_PortConnector",
    "Dmi_SystemSlot",
    "Dmi_OnBoardDevice",
    "Dmi_MemoryArray",
    "Dmi_MemoryDevice",
    "Dmi_MemoryError",
    "Dmi_MemoryArrayAddress",
    "Dmi_MemoryDeviceAddress",
    "Dmi_Probe",
    "Dmi_CoolingDevice",
    "Dmi_AdditionalInfo",
    "Dmi_ProcessorInfoExt",
    "Dmi_TpmDevice",
    "Dmi_FirmwareInventory",
    "Dmi_Misc",
    "PhysicalDrives",
    "PhysicalDrives_Drive",
    "PhysicalDrives_Drive_SmartAttribute",
    "PhysicalDrives_Drive_NvmeHealth",
    "LogicalDrives",
    "LogicalDrives_Drive",
    "Printers",
    "Printers_Printer",
    "NetworkAdapters",
    "NetworkAdapters_Adapter",
    "NetworkAdapters_Adapter_Address",
    "NetworkShares",
    "NetworkShares_Share",
    "Routes",
    "Routes_Route",
    "Connections",
    "Connections_Connection",
    "Licenses",
    "Licenses_License",
    "Licenses_License_Field",
    "Applications",
    "Applications_Application",
    "OpenFiles",
    "OpenFiles_OpenFile",
    "LocalUsers",
    "LocalUsers_LocalUser",
    "LocalUsers_LocalUser_LocalUserGroup",
    "LocalUserGroups",
    "LocalUserGroups_LocalUserGroup",
    "Processes",
    "Processes_Process",
    "VideoAdapters",
    "VideoAdapters_Adapter",
    "Monitors",
    "Monitors_Monitor",
    "Monitors_Monitor_Timing",
    "WindowsDevices",
    "WindowsDevices_Device",
    "Drivers",
    "Drivers_Driver",
    "Services",
    "Services_Service",
};

QByteArray qualified(const char* name)
{
    return QByteArrayLiteral("proto::system_info::") + name;
}

QByteArray nested(const char* name)
{
    return QByteArrayLiteral("proto::system_info::") + QByteArray(name).replace('_', "::");
}

TEST(SystemInfoMetaTypeTest, EveryMessageResolvesByBothNames)
{
    registerMessageMetaTypes();
    EXPECT_EQ(std::size(kMessageClasses), 79u);

    for (const char* name : kMessageClasses)
    {
        QMetaType type = QMetaType::fromName(qualified(name));
        ASSERT_TRUE(type.isValid()) << name;
        EXPECT_EQ(QByteArray(type.name()), qualified(name));
        EXPECT_EQ(QMetaType::fromName(nested(name)), type) << nested(name).toStdString();
        EXPECT_TRUE(type.hasRegisteredDebugStreamOperator()) << name;

        // A default value prints through the meta-type as through its printer: its head first.
        QVariant value(type);
        QString text;
        QDebug debug(&text);
        ASSERT_TRUE(type.debugStream(debug, value.constData())) << name;
        const QString head = QString::fromLatin1(name).section(QLatin1Char('_'), -1);
        EXPECT_TRUE(text.startsWith(head + QLatin1Char('('))) << text.toStdString();
    }

    // A variant prints the value as its printer does.
    Computer computer;
    computer.set_name("pc");
    QString via_variant;
    QDebug(&via_variant) << QVariant::fromValue(computer);
    EXPECT_TRUE(via_variant.contains(QLatin1String("Computer(name:\"pc\"domain:")))
        << via_variant.toStdString();
}

TEST(SystemInfoMetaTypeTest, OnlyThreeEnumsAreMetaTypes)
{
    registerMessageMetaTypes();
    const char* const printed_enums[] = {"PowerOptions_PowerSource", "PowerOptions_BatteryStatus",
                                         "EventLogsData_Direction"};
    for (const char* name : printed_enums)
    {
        const QMetaType type = QMetaType::fromName(qualified(name));
        ASSERT_TRUE(type.isValid()) << name;
        EXPECT_EQ(QMetaType::fromName(nested(name)), type) << name;
        EXPECT_TRUE(type.hasRegisteredDebugStreamOperator()) << name;
    }
    EXPECT_EQ(QMetaType::fromName("proto::system_info::EventLogsData::Direction"),
              QMetaType::fromType<EventLogsData_Direction>());

    const char* const unprinted_enums[] = {"EventLogs_Event_Type",
                                           "EventLogs_Event_Level",
                                           "Processor_Cache_Type",
                                           "Licenses_License_Field_Type",
                                           "Drivers_Driver_Status",
                                           "Drivers_Driver_StartupType",
                                           "Services_Service_Status",
                                           "Services_Service_StartupType",
                                           "Monitors_Monitor_InputSignalType",
                                           "PhysicalDrives_Drive_BusType",
                                           "PhysicalDrives_Drive_MediaType"};
    for (const char* name : unprinted_enums)
    {
        EXPECT_FALSE(QMetaType::fromName(qualified(name)).isValid()) << name;
        EXPECT_FALSE(QMetaType::fromName(nested(name)).isValid()) << name;
    }
}

}  // namespace
