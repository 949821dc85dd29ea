#include "common/sys_info/sys_info_widget_dmi.h"

#include "common/sys_info/sys_info_page_test_util.h"
#include "messages/system_info_constants.h"

#include <QAction>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using test::clipboardText;

TEST(SysInfoWidgetDmiTest, Cases)
{
    EXPECT_EQ(SysInfoWidgetDmi(nullptr).category(), kSystemInfo_Dmi);
    test::expectSysInfoPageCases(QStringLiteral("dmi"),
                                 [] { return std::make_unique<SysInfoWidgetDmi>(nullptr); });
}

// The copy actions work on the tree whose menu opened last, and on none before the first menu.
TEST(SysInfoWidgetDmiTest, MenusAndCopiesFollowTheTreeAskedLast)
{
    SysInfoWidgetDmi page(nullptr);
    page.resize(600, 1000);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    proto::system_info::SystemInfo reply;
    reply.mutable_dmi()->add_bios()->set_vendor("Firmware Co");
    auto* board = reply.mutable_dmi()->add_baseboard();
    board->set_manufacturer("Boards");
    board->set_product("B650");
    page.setSystemInfo(reply);

    auto* tree = page.findChild<QTreeWidget*>(QStringLiteral("tree"));
    auto* params = page.findChild<QTreeWidget*>(QStringLiteral("tree_params"));
    auto* copy_row = page.findChild<QAction*>(QStringLiteral("action_copy_row"));
    auto* copy_value = page.findChild<QAction*>(QStringLiteral("action_copy_value"));
    ASSERT_TRUE(tree && params && copy_row && copy_value);

    test::setClipboardText(QStringLiteral("untouched"));
    copy_row->trigger();
    copy_value->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("untouched"));

    // A right click on a table shows its records before the menu opens.
    const QStringList menu = {QStringLiteral("Copy Row"), QStringLiteral("Copy Name"),
                              QStringLiteral("Copy Value")};
    EXPECT_EQ(test::contextMenuAt(tree->topLevelItem(1), QStringLiteral("Copy Row")), menu);
    EXPECT_EQ(clipboardText(), QStringLiteral("Motherboard: "));
    ASSERT_EQ(params->topLevelItemCount(), 1);
    EXPECT_EQ(params->topLevelItem(0)->text(0), QStringLiteral("B650"));

    // Empty space opens nothing and keeps the tables tree as the one copied from.
    const QPoint below(5, params->viewport()->height() - 3);
    ASSERT_EQ(params->itemAt(below), nullptr);
    EXPECT_EQ(test::contextMenuAt(params, below), QStringList());
    copy_row->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("Motherboard: "));

    QTreeWidgetItem* manufacturer = params->topLevelItem(0)->child(0);
    EXPECT_EQ(test::contextMenuAt(manufacturer, QStringLiteral("Copy Value")), menu);
    EXPECT_EQ(clipboardText(), QStringLiteral("Boards"));

    // A double click copies any row of the parameters, and nothing of the tables.
    Q_EMIT params->itemDoubleClicked(params->topLevelItem(0)->child(2), 0);  // "Features".
    EXPECT_EQ(clipboardText(), QStringLiteral("Features: "));
    Q_EMIT tree->itemDoubleClicked(tree->topLevelItem(0), 0);
    EXPECT_EQ(clipboardText(), QStringLiteral("Features: "));
}
