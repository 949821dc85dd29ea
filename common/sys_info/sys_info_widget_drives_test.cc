#include "common/sys_info/sys_info_widget_drives.h"

#include "common/sys_info/sys_info_page_test_util.h"
#include "messages/system_info_constants.h"

#include <gtest/gtest.h>

TEST(SysInfoWidgetDrivesTest, Cases)
{
    EXPECT_EQ(SysInfoWidgetDrives(nullptr).category(), kSystemInfo_Drives);
    test::expectSysInfoPageCases(QStringLiteral("drives"),
                                 [] { return std::make_unique<SysInfoWidgetDrives>(nullptr); });
}
