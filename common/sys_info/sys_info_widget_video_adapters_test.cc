#include "common/sys_info/sys_info_widget_video_adapters.h"

#include "common/sys_info/sys_info_page_test_util.h"
#include "messages/system_info_constants.h"

#include <gtest/gtest.h>

TEST(SysInfoWidgetVideoAdaptersTest, Cases)
{
    EXPECT_EQ(SysInfoWidgetVideoAdapters(nullptr).category(), kSystemInfo_VideoAdapters);
    test::expectSysInfoPageCases(QStringLiteral("video_adapters"), []
                                 { return std::make_unique<SysInfoWidgetVideoAdapters>(nullptr); });
}
