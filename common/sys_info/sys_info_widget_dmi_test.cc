#include "common/sys_info/sys_info_widget_dmi.h"

#include "base/serialization.h"
#include "common/sys_info/sys_info_page_test_util.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_view.h"
#include "common/sys_info/sys_info_widget_summary.h"
#include "messages/system_info_constants.h"
#include "tests/support/captured_log.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <string>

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

namespace
{

constexpr int kTable = static_cast<int>(SysInfoRequester::kMaxDmiRecords);

// Every row of every table of |report|, one text per row.
QStringList reportLines(const SysInfoReport& report)
{
    QStringList lines;
    for (const SysInfoReport::Table& table : report.tables())
    {
        lines.append(QStringLiteral("## ") + table.title + QStringLiteral(" | ") +
                     table.columns.join(QStringLiteral(" | ")));
        for (const SysInfoReport::Row& row : table.rows)
            lines.append(QString::number(row.level) + QStringLiteral(" ") +
                         row.values.join(QStringLiteral(" | ")));
    }
    return lines;
}

}  // namespace

// A table keeps the records a computer can have: more are cut, with a log line, on the page and
// in its report; the other tables and an honest count stay whole.
TEST(SysInfoWidgetDmiTest, ATableShowsTheRecordsAComputerCanHave)
{
    struct Case
    {
        const char* name;
        int sent;
        std::function<void(proto::system_info::Dmi*, int index)> add;
        int children;     // Of the table's group in the tables tree.
        int report_rows;  // Of its table in the report.
    };
    const Case cases[] = {
        {"three BIOS records", 3, [](auto* dmi, int) { dmi->add_bios(); }, 3, 3},
        {"a BIOS flood", 100000, [](auto* dmi, int) { dmi->add_bios(); }, kTable, kTable},
        {"memory errors one over", kTable + 1, [](auto* dmi, int) { dmi->add_memory_error(); },
         kTable, kTable},
        // One record of as many rows as strings.
        {"OEM strings", 5000, [](auto* dmi, int i) { dmi->add_oem_string(std::to_string(i)); }, 0,
         1 + kTable},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        proto::system_info::SystemInfo reply;
        for (int i = 0; i < c.sent; ++i) c.add(reply.mutable_dmi(), i);
        reply.mutable_dmi()->mutable_misc()->set_smbios_version("3.4");
        reply.mutable_dmi()->mutable_misc()->set_structure_count(12);

        SysInfoWidgetDmi page(nullptr);
        const QString log = test::capturedLog([&] { page.setSystemInfo(reply); });
        const bool cut = c.sent > kTable;
        EXPECT_EQ(log.contains(QStringLiteral("cut to 1000 of %1 records").arg(c.sent)), cut)
            << log.toStdString();

        auto* tree = page.findChild<QTreeWidget*>(QStringLiteral("tree"));
        auto* params = page.findChild<QTreeWidget*>(QStringLiteral("tree_params"));
        ASSERT_EQ(tree->topLevelItemCount(), 2);
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), c.children);
        // The first table is on screen, and its records alone are rows: a hundred of them at
        // once, the rest in the passes that follow.
        const int records = c.children == 0 ? 1 : c.children;
        EXPECT_GE(params->topLevelItemCount(), std::min(records, 100));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isFillingParameters(); }, 30000));
        ASSERT_EQ(params->topLevelItemCount(), records);
        EXPECT_TRUE(params->topLevelItem(records - 1)->isExpanded() ||
                    params->topLevelItem(records - 1)->childCount() == 0);
        if (c.children == 0)
        {
            EXPECT_EQ(params->topLevelItem(0)->childCount(), kTable);
        }

        SysInfoReport report;
        page.buildReport(&report);
        ASSERT_EQ(report.tables().size(), 2);
        EXPECT_EQ(report.tables()[0].rows.size(), c.report_rows);
        // The tables that were not flooded are whole.
        EXPECT_EQ(reportLines(report).mid(c.report_rows + 1),
                  QStringList({QStringLiteral("## Misc | Parameter | Value"),
                               QStringLiteral("0 DMI Properties | "),
                               QStringLiteral("1 SMBIOS Version | 3.4"),
                               QStringLiteral("1 Structures | 12")}));
    }
}

// The report's tables are made when a report is asked for, from the last reply: every report of
// it is the same, whatever the passes in between did. A new reply starts over.
TEST(SysInfoWidgetDmiTest, ReportsAreMadeFromTheLastReplyWhenAskedFor)
{
    proto::system_info::SystemInfo first;
    proto::system_info::Dmi* dmi = first.mutable_dmi();
    for (int i = 0; i < kTable; ++i)
    {
        auto* device = dmi->add_memory_device();
        device->set_present(true);
        device->set_location("DIMM" + std::to_string(i));
        device->set_size(uint64_t{8} << 30);
        device->set_speed(3200);
        dmi->add_cache()->set_level(static_cast<uint32_t>(i % 3 + 1));
        dmi->add_oem_string("oem " + std::to_string(i));
    }
    dmi->set_boot_status("No errors detected");

    SysInfoWidgetDmi page(nullptr);
    page.setSystemInfo(first);
    SysInfoReport report;
    page.buildReport(&report);
    const QStringList lines = reportLines(report);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    SysInfoReport again;
    page.buildReport(&again);
    EXPECT_EQ(reportLines(again), lines);

    // Every record of each table, a record's rows below it; the tables in the tree's order.
    ASSERT_EQ(lines.size(), (1 + kTable * 4) + (1 + kTable * 4) + (1 + 1 + kTable) + (1 + 2));
    EXPECT_EQ(lines[0], QStringLiteral("## Caches | Parameter | Value"));
    EXPECT_EQ(lines[1], QStringLiteral("0 L1 Cache | "));
    EXPECT_EQ(lines.indexOf(QStringLiteral("## OEM Strings | Parameter | Value")), 1 + kTable * 4);
    EXPECT_EQ(lines.indexOf(QStringLiteral("## Memory Devices | Parameter | Value")),
              (1 + kTable * 4) + (2 + kTable));
    EXPECT_TRUE(lines.contains(QStringLiteral("0 DIMM999 | ")));
    EXPECT_EQ(lines.mid(lines.size() - 3),
              QStringList({QStringLiteral("## System Boot | Parameter | Value"),
                           QStringLiteral("0 System Boot | "),
                           QStringLiteral("1 Boot Status | No errors detected")}));

    // The report of a later reply holds that one alone.
    proto::system_info::SystemInfo second;
    second.mutable_dmi()->add_bios()->set_vendor("Firmware Co");
    page.setSystemInfo(second);
    SysInfoReport replaced;
    page.buildReport(&replaced);
    EXPECT_EQ(reportLines(replaced), QStringList({QStringLiteral("## BIOS | Parameter | Value"),
                                                  QStringLiteral("0 Firmware Co | "),
                                                  QStringLiteral("1 Vendor | Firmware Co")}));

    // A reply without the tables: no report.
    page.setSystemInfo(proto::system_info::SystemInfo());
    SysInfoReport none;
    page.buildReport(&none);
    EXPECT_TRUE(none.tables().isEmpty());
}

// The records of the table picked: a hundred in the pass that picks it, the rest in the passes
// that follow, each expanded; picking another table drops the rest.
TEST(SysInfoWidgetDmiTest, TheTablePickedGoesInASliceAtATime)
{
    proto::system_info::SystemInfo reply;
    proto::system_info::Dmi* dmi = reply.mutable_dmi();
    for (int i = 0; i < kTable; ++i)
    {
        auto* device = dmi->add_memory_device();
        device->set_present(true);
        device->set_location("DIMM" + std::to_string(i));
        device->set_manufacturer("Memory Maker");
        device->set_part_number("PN-" + std::to_string(i));
        device->set_speed(4800);
    }
    dmi->add_chassis()->set_manufacturer("Case Maker");

    SysInfoWidgetDmi page(nullptr);
    auto* tree = page.findChild<QTreeWidget*>(QStringLiteral("tree"));
    auto* params = page.findChild<QTreeWidget*>(QStringLiteral("tree_params"));
    page.setSystemInfo(reply);
    ASSERT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Chassis"));

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        tree->setCurrentItem(tree->topLevelItem(1));  // Memory Devices.
        EXPECT_GE(params->topLevelItemCount(), 100);
        EXPECT_EQ(params->topLevelItem(99)->text(0), QStringLiteral("DIMM99"));
        if (round == 1)
        {
            // Another table before the rest is in.
            tree->setCurrentItem(tree->topLevelItem(0));
            EXPECT_FALSE(page.isFillingParameters());
            ASSERT_EQ(params->topLevelItemCount(), 1);
            QCoreApplication::processEvents();
            EXPECT_EQ(params->topLevelItemCount(), 1);
            EXPECT_EQ(params->topLevelItem(0)->text(0), QStringLiteral("Case Maker"));
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isFillingParameters(); }, 30000));
        ASSERT_EQ(params->topLevelItemCount(), kTable);
        for (int i = 0; i < kTable; ++i)
        {
            const QTreeWidgetItem* record = params->topLevelItem(i);
            ASSERT_EQ(record->text(0), QStringLiteral("DIMM%1").arg(i));
            ASSERT_TRUE(record->isExpanded());
            ASSERT_EQ(record->childCount(), 4);
        }
    }
}
