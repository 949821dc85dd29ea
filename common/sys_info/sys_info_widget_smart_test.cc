#include "common/sys_info/sys_info_widget_smart.h"

#include "common/sys_info/sys_info_page_test_util.h"
#include "messages/system_info_constants.h"

#include <QAction>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <limits>

TEST(SysInfoWidgetSmartTest, Cases)
{
    EXPECT_EQ(SysInfoWidgetSmart(nullptr).category(), kSystemInfo_Drives);
    test::expectSysInfoPageCases(QStringLiteral("smart"),
                                 [] { return std::make_unique<SysInfoWidgetSmart>(nullptr); });
}

// A count of data units whose bytes do not fit in 64 bits reads as the largest size, never as
// the small size the product would wrap to.
TEST(SysInfoWidgetSmartTest, DataUnitsSaturate)
{
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    const struct
    {
        uint64_t units;
        uint64_t bytes;
    } cases[] = {
        {0, 0},
        {1, 512000},
        {kMax / 512000, kMax / 512000 * 512000},
        {kMax / 512000 + 1, kMax},  // Would wrap to 393216 bytes.
        {36028797018963968, kMax},  // 2^55: would wrap to 0.
        {kMax, kMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SysInfoWidgetSmart::dataUnitsToBytes(c.units), c.bytes) << c.units;
}

// The drive list's menu holds Copy Row alone; the health pane's all three. The actions work on the
// tree whose menu opened last, on none before.
TEST(SysInfoWidgetSmartTest, MenusAndCopies)
{
    SysInfoWidgetSmart page(nullptr);
    page.resize(600, 500);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    proto::system_info::SystemInfo reply;
    auto* drive = reply.mutable_physical_drives()->add_drive();
    drive->set_path("/dev/sda");
    auto* attribute = drive->add_smart_attribute();
    attribute->set_id(194);
    attribute->set_value(36);
    page.setSystemInfo(reply);

    auto* drives = page.findChild<QTreeWidget*>(QStringLiteral("tree"));
    auto* health = page.findChild<QTreeWidget*>(QStringLiteral("tree_health"));
    auto* copy_row = page.findChild<QAction*>(QStringLiteral("action_copy_row"));
    ASSERT_TRUE(drives && health && copy_row);
    health->setCurrentItem(health->topLevelItem(0));

    test::setClipboardText(QStringLiteral("untouched"));
    copy_row->trigger();
    Q_EMIT drives->itemDoubleClicked(drives->topLevelItem(0), 0);
    EXPECT_EQ(test::clipboardText(), QStringLiteral("untouched"));

    EXPECT_EQ(test::contextMenuAt(drives->topLevelItem(0), QStringLiteral("Copy Row")),
              QStringList{QStringLiteral("Copy Row")});
    EXPECT_EQ(test::clipboardText(), QStringLiteral("/dev/sda: "));

    EXPECT_EQ(test::contextMenuAt(health->topLevelItem(0), QStringLiteral("Copy Value")),
              (QStringList{QStringLiteral("Copy Row"), QStringLiteral("Copy Name"),
                           QStringLiteral("Copy Value")}));
    EXPECT_EQ(test::clipboardText(), QStringLiteral("36"));
    copy_row->trigger();
    EXPECT_EQ(test::clipboardText(),
              QStringLiteral("C2 Temperature 36 0 0 000000000000 OK. Always passed"));

    EXPECT_EQ(test::contextMenuAt(health, QPoint(5, health->viewport()->height() - 3)),
              QStringList());
}
