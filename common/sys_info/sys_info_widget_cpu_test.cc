/*
 * Checks that the processor page names its category and passes the page cases that the devices
 * page is also run through.
 */
#include "common/sys_info/sys_info_widget_cpu.h"

#include "common/sys_info/sys_info_page_test_util.h"
#include "messages/system_info_constants.h"

#include <gtest/gtest.h>

TEST(SysInfoWidgetCpuTest, Cases)
{
    EXPECT_EQ(SysInfoWidgetCpu(nullptr).category(), kSystemInfo_Processor);
    test::expectSysInfoPageCases(QStringLiteral("cpu"),
                                 [] { return std::make_unique<SysInfoWidgetCpu>(nullptr); });
}
