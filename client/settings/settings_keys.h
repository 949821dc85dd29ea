#ifndef CLIENT_SETTINGS_SETTINGS_KEYS_H
#define CLIENT_SETTINGS_SETTINGS_KEYS_H

// Keys of the client's settings files. They never change at run time and may be read from any
// thread.

// Keys of the user settings file.
namespace user_settings
{
inline constexpr char kVersionParam[] = "version";
inline constexpr char kLocaleParam[] = "locale";
inline constexpr char kThemeParam[] = "theme";
inline constexpr char kLastDatabaseParam[] = "last_database";
inline constexpr char kSessionTypeParam[] = "session_type";
inline constexpr char kOneTimePasswordCheckedParam[] = "one_time_password_checked";
inline constexpr char kWindowGeometryParam[] = "window_geometry";
inline constexpr char kWindowStateParam[] = "window_state";
inline constexpr char kQuickConnectStateParam[] = "quick_connect_state";
inline constexpr char kDialogGeometryParam[] = "dialog_geometry";
inline constexpr char kLargeIconsParam[] = "large_icons";
inline constexpr char kToolbarParam[] = "toolbar";
inline constexpr char kSearchFieldParam[] = "search_field";
inline constexpr char kAlwaysOnTopParam[] = "always_on_top";
inline constexpr char kOpenSessionsInTabsParam[] = "open_sessions_in_tabs";
inline constexpr char kOnlineCheckParam[] = "online_check";
inline constexpr char kLastDirectoryParam[] = "last_directory";
inline constexpr char kConfirmCloseParam[] = "confirm_close";
inline constexpr char kCheckUpdatesParam[] = "check_updates";
inline constexpr char kUpdateChannelParam[] = "update_channel";
inline constexpr char kMcpEnabledParam[] = "mcp_enabled";
inline constexpr char kMcpAutoConfirmParam[] = "mcp_auto_confirm";
inline constexpr char kMcpSignInParam[] = "mcp_sign_in";
inline constexpr char kMcpSessionTypesParam[] = "mcp_session_types";
}  // namespace user_settings

// The per-database settings files: their folder and their keys. "version" is the same text as
// in the user settings file, but the two files are separate.
namespace instance_settings
{
inline constexpr char kDirectoryName[] = "client";
inline constexpr char kVersionParam[] = "version";
inline constexpr char kTabStateParam[] = "tab_state";
inline constexpr char kQuickConnectHistoryParam[] = "quick_connect_history";
inline constexpr char kLocalGroupExpandedParam[] = "local_group_expanded";
inline constexpr char kWorkspaceExpandedParam[] = "workspace_expanded";
inline constexpr char kRouterGroupExpandedParam[] = "router_group_expanded";
}  // namespace instance_settings

// Keys of the system-wide settings file.
namespace system_settings
{
inline constexpr char kUpdateServerParam[] = "update/address";
inline constexpr char kUpdatePublicKeyParam[] = "update/public_key";
}  // namespace system_settings

// Keys of the remote task manager window's settings.
namespace task_manager_settings
{
inline constexpr char kWindowStateParam[] = "TaskManager/WindowState";
inline constexpr char kProcessColumnStateParam[] = "TaskManager/ProcessColumnState";
inline constexpr char kServiceColumnStateParam[] = "TaskManager/ServiceColumnState";
inline constexpr char kUserColumnStateParam[] = "TaskManager/UserColumnState";
inline constexpr char kUpdateSpeedParam[] = "TaskManager/UpdateSpeed";
}  // namespace task_manager_settings

#endif  // CLIENT_SETTINGS_SETTINGS_KEYS_H
