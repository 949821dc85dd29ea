#include "client/ui/desktop/desktop_capabilities.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

proto::control::Capabilities flags(const std::vector<std::pair<const char*, bool>>& list)
{
    proto::control::Capabilities capabilities;
    for (const auto& [name, value] : list)
    {
        proto::control::Capabilities_Flag* flag = capabilities.add_flag();
        flag->set_name(name);
        flag->set_value(value);
    }
    return capabilities;
}

TEST(DesktopCapabilitiesTest, NoFlagsLeaveEverythingButWaitForHost)
{
    const DesktopCapabilities c = DesktopCapabilities::read(flags({}));
    EXPECT_EQ(c.host_os, HostOs::UNKNOWN);
    EXPECT_TRUE(c.wait_for_host);
    for (const std::optional<bool>* feature :
         {&c.ctrl_alt_del, &c.reboot_in_safe_mode, &c.paste_as_keystrokes, &c.power_control,
          &c.screen_select, &c.task_manager, &c.text_chat, &c.terminal, &c.system_info,
          &c.file_clipboard})
    {
        EXPECT_FALSE(feature->has_value());
    }
}

TEST(DesktopCapabilitiesTest, Matrix)
{
    using O = std::optional<bool>;
    struct Case
    {
        std::vector<std::pair<const char*, bool>> flags;
        HostOs host_os;
        bool wait_for_host;
        O ctrl_alt_del, safe_mode, power, chat, terminal, system_info;
    };
    const std::vector<Case> cases = {
        // A system flag counts by its name whatever its value; the last one wins.
        {{{"windows", false}}, HostOs(1), true, true, true, {}, {}, {}, {}},
        {{{"linux", false}, {"windows", false}}, HostOs(1), true, true, true, {}, {}, {}, {}},
        {{{"windows", true}, {"linux", true}}, HostOs(3), true, true, true, {}, {}, {}, {}},
        {{{"macos", true}}, HostOs(2), true, {}, {}, {}, {}, {}, {}},
        {{{"android", false}}, HostOs(4), true, {}, {}, {}, {}, {}, {}},
        // Portable: off with the rest; elevated keeps Ctrl+Alt+Del and power as they were.
        {{{"portable", true}}, HostOs(0), false, false, false, false, false, false, false},
        {{{"windows", true}, {"power_control", true}, {"portable", true}, {"elevated", true}},
         HostOs(1),
         false,
         true,
         false,
         true,
         false,
         false,
         false},
        {{{"windows", true}, {"power_control", true}, {"portable", true}},
         HostOs(1),
         false,
         false,
         false,
         false,
         false,
         false,
         false},
        {{{"portable", false}, {"elevated", true}}, HostOs(0), true, {}, {}, {}, {}, {}, {}},
        {{{"power_control", false}, {"something_new", true}},
         HostOs(0),
         true,
         {},
         {},
         false,
         {},
         {},
         {}},
        // The client's own flags from a host mean nothing.
        {{{"vp8", true}, {"opus", true}}, HostOs(0), true, {}, {}, {}, {}, {}, {}},
    };
    for (const Case& c : cases)
    {
        const DesktopCapabilities r = DesktopCapabilities::read(flags(c.flags));
        SCOPED_TRACE(c.flags.front().first);
        EXPECT_EQ(r.host_os, c.host_os);
        EXPECT_EQ(r.wait_for_host, c.wait_for_host);
        EXPECT_EQ(r.ctrl_alt_del, c.ctrl_alt_del);
        EXPECT_EQ(r.reboot_in_safe_mode, c.safe_mode);
        EXPECT_EQ(r.power_control, c.power);
        EXPECT_EQ(r.text_chat, c.chat);
        EXPECT_EQ(r.terminal, c.terminal);
        EXPECT_EQ(r.system_info, c.system_info);
    }
}

TEST(DesktopCapabilitiesTest, FeatureValuesAndTheFirstFileClipboardFlag)
{
    const DesktopCapabilities c = DesktopCapabilities::read(flags({{"file_clipboard", true},
                                                                   {"paste_as_keystrokes", true},
                                                                   {"select_screen", false},
                                                                   {"task_manager", true},
                                                                   {"file_clipboard", false}}));
    EXPECT_EQ(c.file_clipboard, true);
    EXPECT_EQ(c.paste_as_keystrokes, true);
    EXPECT_EQ(c.screen_select, false);
    EXPECT_EQ(c.task_manager, true);

    // Names match by their exact bytes only.
    const DesktopCapabilities d =
        DesktopCapabilities::read(flags({{"Windows", true}, {"linux ", true}}));
    EXPECT_EQ(d.host_os, HostOs::UNKNOWN);
}

TEST(DesktopCapabilitiesTest, ClientFlagsOnTheWire)
{
    const std::string wire = DesktopCapabilities::clientCapabilities().SerializeAsString();
    // Three flags, each {name, true}, in the order vp8, vp9, opus.
    const std::string expected(
        "\x0a\x07\x0a\x03vp8\x10\x01"
        "\x0a\x07\x0a\x03vp9\x10\x01"
        "\x0a\x08\x0a\x04opus\x10\x01",
        28);
    EXPECT_EQ(wire, expected);
}

}  // namespace
