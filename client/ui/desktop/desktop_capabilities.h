#ifndef CLIENT_UI_DESKTOP_DESKTOP_CAPABILITIES_H
#define CLIENT_UI_DESKTOP_DESKTOP_CAPABILITIES_H

#include "client/ui/desktop/host_os.h"
#include "messages/desktop_control.pb.h"

#include <optional>

// What a host's capability flags mean for the desktop window: the host's system, and which tool
// bar features to switch on or off. A feature left empty is not touched, so what an earlier
// message or the session start set stays. Plain values; any thread.
struct DesktopCapabilities
{
    HostOs host_os = HostOs::UNKNOWN;
    bool wait_for_host = true;

    std::optional<bool> ctrl_alt_del;
    std::optional<bool> reboot_in_safe_mode;
    std::optional<bool> paste_as_keystrokes;
    std::optional<bool> power_control;
    std::optional<bool> screen_select;
    std::optional<bool> task_manager;
    std::optional<bool> text_chat;
    std::optional<bool> terminal;
    std::optional<bool> system_info;
    // Whether file lists may travel through the clipboard: the first such flag decides.
    std::optional<bool> file_clipboard;

    static DesktopCapabilities read(const proto::control::Capabilities& capabilities);

    // The client's own flags: the codecs it decodes.
    static proto::control::Capabilities clientCapabilities();
};

#endif  // CLIENT_UI_DESKTOP_DESKTOP_CAPABILITIES_H
