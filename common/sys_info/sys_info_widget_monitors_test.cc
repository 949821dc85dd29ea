/*
 * Checks the monitors page: its category key, the shared page cases run on freshly made widgets
 * without a parent, and the static mapping from input signal type to text.
 */
#include "common/sys_info/sys_info_widget_monitors.h"

#include "common/sys_info/sys_info_page_test_util.h"
#include "messages/system_info_constants.h"

#include <gtest/gtest.h>

TEST(SysInfoWidgetMonitorsTest, Cases)
{
    EXPECT_EQ(SysInfoWidgetMonitors(nullptr).category(), kSystemInfo_Monitors);
    test::expectSysInfoPageCases(QStringLiteral("monitors"),
                                 [] { return std::make_unique<SysInfoWidgetMonitors>(nullptr); });
}

TEST(SysInfoWidgetMonitorsTest, InputSignalTypes)
{
    using Type = proto::system_info::Monitors_Monitor_InputSignalType;
    EXPECT_EQ(SysInfoWidgetMonitors::inputSignalTypeToString(Type(0)), QStringLiteral("Unknown"));
    EXPECT_EQ(SysInfoWidgetMonitors::inputSignalTypeToString(Type(1)), QStringLiteral("Analog"));
    EXPECT_EQ(SysInfoWidgetMonitors::inputSignalTypeToString(Type(2)), QStringLiteral("Digital"));
    // 77 has no text of its own, so it must read like 0 and not come back empty.
    EXPECT_EQ(SysInfoWidgetMonitors::inputSignalTypeToString(Type(77)), QStringLiteral("Unknown"));
}
