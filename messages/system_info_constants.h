#ifndef MESSAGES_SYSTEM_INFO_CONSTANTS_H
#define MESSAGES_SYSTEM_INFO_CONSTANTS_H

// The categories of a system-information request, one GUID text each, compared byte for byte.
// A reply's header repeats the text of its request; the comment after each names the field of
// proto::system_info::SystemInfo that carries the category. These are the only copies of the
// texts: every requester and every comparison takes them from here.

inline constexpr char kSystemInfo_Computer[37] =
    "B8D4F27A-6E13-4C95-9F80-2A5E7B31C6D9";  // computer
inline constexpr char kSystemInfo_OperatingSystem[37] =
    "D9FE7CED-175C-4069-AB80-9B4F897EB376";  // operating_system
inline constexpr char kSystemInfo_Processor[37] =
    "5C1A9F3E-6B84-4D27-A0E9-2F7C3D815B4A";  // processor
inline constexpr char kSystemInfo_LogicalDrives[37] =
    "7A4E2C91-38DB-4F60-B5C3-1E9D0A67F284";  // logical_drives
inline constexpr char kSystemInfo_Printers[37] =
    "19193E9A-D2A6-44F8-83D2-A6B0F8651DAC";  // printers
inline constexpr char kSystemInfo_NetworkAdapters[37] =
    "A27B3B0E-BF55-43B3-989B-40705DAF3290";  // network_adapters
inline constexpr char kSystemInfo_NetworkShares[37] =
    "EC295A1A-6CBD-4334-9697-38E542687902";  // network_shares
inline constexpr char kSystemInfo_Devices[37] =
    "1451B77D-276E-47BB-989B-D8B61A468F8B";  // windows_devices
inline constexpr char kSystemInfo_VideoAdapters[37] =
    "D2867BED-1408-467C-8ABE-6BD8B32DE17B";  // video_adapters
inline constexpr char kSystemInfo_Monitors[37] =
    "344E1796-EFF2-4F4D-B48B-3A10CEA834B8";  // monitors
inline constexpr char kSystemInfo_PowerOptions[37] =
    "838C76EA-D13F-4718-8C7E-D483221ECF99";  // power_options
inline constexpr char kSystemInfo_Drivers[37] = "82E18359-39CC-41FA-A8DA-70077F1340FB";  // drivers
inline constexpr char kSystemInfo_Services[37] =
    "F56D910E-9A08-4459-8F11-F0F42817F0CD";  // services
inline constexpr char kSystemInfo_EnvironmentVariables[37] =
    "F06EA182-23FB-4347-9C9E-F66582C9EF71";  // env_vars
inline constexpr char kSystemInfo_EventLogs[37] =
    "8F2499F5-30B8-42B5-82DF-6FBE0BCCDD6F";  // event_logs
inline constexpr char kSystemInfo_Routes[37] = "224C9198-FF86-40B6-96FD-19938B952021";  // routes
inline constexpr char kSystemInfo_Connections[37] =
    "E720729A-7C96-4603-A46B-91FBC95420D6";  // connections
inline constexpr char kSystemInfo_Licenses[37] =
    "7D3320B3-E5A6-43AD-8768-09F9304CEFC7";  // licenses
inline constexpr char kSystemInfo_Applications[37] =
    "E2057608-971B-439C-9A2E-31CB0BA6C6CC";  // applications
inline constexpr char kSystemInfo_OpenFiles[37] =
    "F851332D-D70E-4D68-A30D-7A3F00E69324";  // open_files
inline constexpr char kSystemInfo_LocalUsers[37] =
    "00489EAB-09BF-4BB2-837C-0F975183698F";  // local_users
inline constexpr char kSystemInfo_LocalUserGroups[37] =
    "FDB3703C-A943-4A0B-873F-B980B0ACA0E5";  // local_user_groups
inline constexpr char kSystemInfo_Processes[37] =
    "91165E05-A152-4B07-B988-EF8E48DA66C3";  // processes
inline constexpr char kSystemInfo_Drives[37] =
    "F46D7E01-D42D-45E8-9CF7-DDAD5630D568";  // physical_drives
inline constexpr char kSystemInfo_Dmi[37] = "3B7D95C4-1F0A-4E62-9A55-7C8E4D2B61F3";  // dmi

#endif  // MESSAGES_SYSTEM_INFO_CONSTANTS_H
