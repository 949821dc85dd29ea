#ifndef MESSAGES_CAPABILITY_FLAGS_H
#define MESSAGES_CAPABILITY_FLAGS_H

// Names of the capability flags exchanged in proto::control::Capabilities. A received flag
// matches a name when both have the same length and the same bytes.

// Sent by the client, each with the value true.
inline constexpr char kFlagVideoVP8[] = "vp8";
inline constexpr char kFlagVideoVP9[] = "vp9";
inline constexpr char kFlagAudioOpus[] = "opus";

// Sent by hosts.
inline constexpr char kFlagOSWindows[] = "windows";
inline constexpr char kFlagOSMacOS[] = "macos";
inline constexpr char kFlagOSLinux[] = "linux";
inline constexpr char kFlagOSAndroid[] = "android";
inline constexpr char kFlagPasteAsKeystrokes[] = "paste_as_keystrokes";
inline constexpr char kFlagPowerControl[] = "power_control";
inline constexpr char kFlagSelectScreen[] = "select_screen";
inline constexpr char kFlagTaskManager[] = "task_manager";
inline constexpr char kFlagFileClipboard[] = "file_clipboard";
inline constexpr char kFlagPortable[] = "portable";
inline constexpr char kFlagElevated[] = "elevated";

#endif  // MESSAGES_CAPABILITY_FLAGS_H
