#include "client/ui/desktop/desktop_capabilities.h"

#include "messages/capability_flags.h"

#include <cstring>
#include <string>

namespace
{

bool is(const std::string& name, const char* flag)
{
    return name.size() == std::strlen(flag) && std::memcmp(name.data(), flag, name.size()) == 0;
}

}  // namespace

// static
DesktopCapabilities DesktopCapabilities::read(const proto::control::Capabilities& capabilities)
{
    DesktopCapabilities result;

    for (const proto::control::Capabilities_Flag& flag : capabilities.flag())
    {
        if (is(flag.name(), kFlagFileClipboard))
        {
            result.file_clipboard = flag.value();
            break;
        }
    }

    // A host that names nothing is taken as one that can come back after a reboot.
    if (capabilities.flag_size() == 0)
        return result;

    bool portable = false;
    bool elevated = false;
    for (const proto::control::Capabilities_Flag& flag : capabilities.flag())
    {
        const std::string& name = flag.name();
        const bool value = flag.value();
        // The system flags count by their presence; the last one wins.
        if (is(name, kFlagOSWindows))
        {
            result.host_os = HostOs::WINDOWS;
            result.ctrl_alt_del = true;
            result.reboot_in_safe_mode = true;
        }
        else if (is(name, kFlagOSMacOS))
        {
            result.host_os = HostOs::MACOS;
        }
        else if (is(name, kFlagOSLinux))
        {
            result.host_os = HostOs::LINUX;
        }
        else if (is(name, kFlagOSAndroid))
        {
            result.host_os = HostOs::ANDROID;
        }
        else if (is(name, kFlagPasteAsKeystrokes))
        {
            result.paste_as_keystrokes = value;
        }
        else if (is(name, kFlagPowerControl))
        {
            result.power_control = value;
        }
        else if (is(name, kFlagSelectScreen))
        {
            result.screen_select = value;
        }
        else if (is(name, kFlagTaskManager))
        {
            result.task_manager = value;
        }
        else if (is(name, kFlagPortable))
        {
            portable = value;
        }
        else if (is(name, kFlagElevated))
        {
            elevated = value;
        }
    }

    result.wait_for_host = !portable;
    if (portable)
    {
        // A host that runs without installation cannot start these after a reboot or outside
        // the user's own session.
        result.text_chat = false;
        result.terminal = false;
        result.system_info = false;
        result.reboot_in_safe_mode = false;
        if (!elevated)
        {
            result.ctrl_alt_del = false;
            result.power_control = false;
        }
    }
    return result;
}

// static
proto::control::Capabilities DesktopCapabilities::clientCapabilities()
{
    proto::control::Capabilities capabilities;
    for (const char* name : {kFlagVideoVP8, kFlagVideoVP9, kFlagAudioOpus})
    {
        proto::control::Capabilities_Flag* flag = capabilities.add_flag();
        flag->set_name(name);
        flag->set_value(true);
    }
    return capabilities;
}
