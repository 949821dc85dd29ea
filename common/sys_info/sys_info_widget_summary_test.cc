#include "common/sys_info/sys_info_widget_summary.h"

#include "base/serialization.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"

#include <QApplication>
#include <QClipboard>
#include <QTreeWidget>
#include <QVersionNumber>

#include <chrono>
#include <limits>

#include <gtest/gtest.h>

namespace
{

using proto::system_info::SystemInfo;

SystemInfo reply(const char* category)
{
    SystemInfo result;
    result.mutable_header()->set_category(category);
    return result;
}

// The page's rows as "Group" and "Group/Label=Value" lines (modules: "Memory/Loc/Label=Value").
QStringList rows(const QTreeWidget* tree)
{
    QStringList lines;
    std::function<void(const QTreeWidgetItem*, const QString&)> walk =
        [&](const QTreeWidgetItem* item, const QString& prefix)
    {
        const QString path = prefix.isEmpty() ? item->text(0) : prefix + u'/' + item->text(0);
        if (item->childCount() == 0)
            lines.append(path + u'=' + item->text(1));
        else
            lines.append(path);
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), path);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i), QString());
    return lines;
}

QStringList groups(const QTreeWidget* tree)
{
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names.append(tree->topLevelItem(i)->text(0));
    return names;
}

class SysInfoWidgetSummaryTest : public testing::Test
{
protected:
    SysInfoWidgetSummary page{nullptr};
    QTreeWidget* tree = page.treeWidget();
};

}  // namespace

TEST_F(SysInfoWidgetSummaryTest, AsksForItsThreeCategoriesAndHasNoneOfItsOwn)
{
    EXPECT_EQ(page.category(), std::string());
    const auto requests = page.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].category(), kSystemInfo_Computer);
    EXPECT_EQ(requests[1].category(), kSystemInfo_OperatingSystem);
    EXPECT_EQ(requests[2].category(), kSystemInfo_LogicalDrives);
}

TEST_F(SysInfoWidgetSummaryTest, OtherKindsAndVersionsAloneChangeNothing)
{
    page.setClientVersion(QVersionNumber(3, 6, 1));
    SystemInfo printers = reply(kSystemInfo_Printers);
    printers.mutable_printers()->add_printer()->set_name("P1");
    page.setSystemInfo(printers);
    EXPECT_EQ(tree->topLevelItemCount(), 0);

    page.setSystemInfo(reply(kSystemInfo_Computer));  // Header only, no field.
    EXPECT_EQ(tree->topLevelItemCount(), 0);

    SystemInfo computer = reply(kSystemInfo_Computer);
    computer.mutable_computer();
    page.setSystemInfo(computer);
    EXPECT_EQ(groups(tree), QStringList{QStringLiteral("Fyrel Information")});

    // Column widths stay when a reply of another kind arrives.
    tree->setColumnWidth(0, 317);
    page.setSystemInfo(printers);
    EXPECT_EQ(tree->columnWidth(0), 317);
}

TEST_F(SysInfoWidgetSummaryTest, VersionRows)
{
    struct Case
    {
        QVersionNumber host, client, router;
        QStringList expected;
    };
    const Case cases[] = {
        {QVersionNumber(3, 6, 0),
         QVersionNumber(3, 6, 1),
         QVersionNumber(3, 5, 2),
         {QStringLiteral("Fyrel Information"),
          QStringLiteral("Fyrel Information/Host Version=3.6.0"),
          QStringLiteral("Fyrel Information/Client Version=3.6.1"),
          QStringLiteral("Fyrel Information/Router Version=3.5.2")}},
        {QVersionNumber(3, 6, 0),
         QVersionNumber(3, 6, 1),
         QVersionNumber(),
         {QStringLiteral("Fyrel Information"),
          QStringLiteral("Fyrel Information/Host Version=3.6.0"),
          QStringLiteral("Fyrel Information/Client Version=3.6.1"),
          QStringLiteral("Fyrel Information/Router Version=No")}},
        {QVersionNumber(3, 6, 0),
         QVersionNumber(),
         QVersionNumber(),
         {QStringLiteral("Fyrel Information"),
          QStringLiteral("Fyrel Information/Host Version=3.6.0")}},
    };
    for (const Case& c : cases)
    {
        SysInfoWidgetSummary summary(nullptr);
        summary.setHostVersion(c.host);
        summary.setClientVersion(c.client);
        summary.setRouterVersion(c.router);
        SystemInfo drives = reply(kSystemInfo_LogicalDrives);
        drives.mutable_logical_drives();
        summary.setSystemInfo(drives);
        EXPECT_EQ(rows(summary.treeWidget()), c.expected);
    }
}

TEST_F(SysInfoWidgetSummaryTest, ComputerAndOperatingSystemRows)
{
    SystemInfo computer = reply(kSystemInfo_Computer);
    computer.mutable_computer()->set_name("HOST1");
    computer.mutable_computer()->set_workgroup("WG");
    page.setSystemInfo(computer);
    EXPECT_EQ(rows(tree),
              (QStringList{QStringLiteral("Computer"), QStringLiteral("Computer/Name=HOST1"),
                           QStringLiteral("Computer/Workgroup=WG")}));

    computer.mutable_computer()->set_uptime(90061);
    computer.mutable_computer()->set_name("HOST2");
    SystemInfo os = reply(kSystemInfo_OperatingSystem);
    os.mutable_operating_system()->set_name("Debian");
    os.mutable_operating_system()->set_install_date(-86400);
    os.mutable_operating_system()->set_last_logon_user("J\xc3\xbcrgen");
    page.setSystemInfo(os);
    page.setSystemInfo(computer);
    EXPECT_EQ(
        rows(tree),
        (QStringList{
            QStringLiteral("Computer"), QStringLiteral("Computer/Name=HOST2"),
            QStringLiteral("Computer/Workgroup=WG"),
            QStringLiteral("Computer/Uptime=") +
                Formatter::delayToString(std::chrono::seconds(90061)),
            QStringLiteral("Operating System"), QStringLiteral("Operating System/Name=Debian"),
            QStringLiteral("Operating System/Install Date=") + Formatter::timeToString(-86400),
            QString::fromUtf8("Operating System/Last User=J\xc3\xbcrgen")}));

    // The largest uptime the host can send does not wrap to a negative duration.
    computer.mutable_computer()->set_uptime(std::numeric_limits<uint64_t>::max());
    page.setSystemInfo(computer);
    EXPECT_FALSE(tree->topLevelItem(0)->child(2)->text(1).contains(u'-'));
}

TEST_F(SysInfoWidgetSummaryTest, DmiAndProcessorGroupsInTheirPlaces)
{
    SystemInfo dmi = reply(kSystemInfo_Dmi);
    auto* bios = dmi.mutable_dmi()->add_bios();
    bios->set_vendor("BV");
    bios->set_release_date("2020");
    auto* absent = dmi.mutable_dmi()->add_memory_device();
    absent->set_location("DIMM0");
    auto* empty = dmi.mutable_dmi()->add_memory_device();
    empty->set_present(true);
    empty->set_location("DIMM1");
    auto* module = dmi.mutable_dmi()->add_memory_device();
    module->set_present(true);
    module->set_location("DIMM2");
    module->set_size(8ull << 30);
    module->set_speed(3200);
    page.setSystemInfo(dmi);
    EXPECT_EQ(groups(tree), (QStringList{QStringLiteral("BIOS"), QStringLiteral("Memory")}));
    EXPECT_EQ(
        rows(tree).mid(3),
        (QStringList{QStringLiteral("Memory"), QStringLiteral("Memory/DIMM0"),
                     QStringLiteral("Memory/DIMM0/Installed=No"), QStringLiteral("Memory/DIMM2"),
                     QStringLiteral("Memory/DIMM2/Size=") + Formatter::sizeToString(8ull << 30),
                     QStringLiteral("Memory/DIMM2/Speed=3200 MT/s")}));

    // Icons: the modules and their rows take the memory-slot icon, the speed keeps its own.
    const QTreeWidgetItem* memory = tree->topLevelItem(1);
    const QTreeWidgetItem* dimm2 = memory->child(1);
    EXPECT_EQ(dimm2->icon(0).cacheKey() != 0, true);
    EXPECT_EQ(dimm2->child(0)->icon(0).cacheKey(), memory->icon(0).cacheKey());
    EXPECT_NE(dimm2->child(1)->icon(0).cacheKey(), memory->icon(0).cacheKey());
    EXPECT_TRUE(memory->isExpanded());
    EXPECT_FALSE(dimm2->isExpanded());

    SystemInfo processor = reply(kSystemInfo_Processor);
    processor.mutable_processor()->set_model("CPU X");
    processor.mutable_processor()->set_cores(8);
    page.setSystemInfo(processor);
    EXPECT_EQ(groups(tree), (QStringList{QStringLiteral("Processor"), QStringLiteral("BIOS"),
                                         QStringLiteral("Memory")}));

    dmi.mutable_dmi()->add_baseboard()->set_product("Board");
    page.setSystemInfo(dmi);
    EXPECT_EQ(groups(tree), (QStringList{QStringLiteral("Motherboard"), QStringLiteral("Processor"),
                                         QStringLiteral("BIOS"), QStringLiteral("Memory")}));

    // Every module left out: no Memory group.
    const proto::system_info::Dmi_MemoryDevice empty_module = *empty;
    dmi.mutable_dmi()->clear_memory_device();
    *dmi.mutable_dmi()->add_memory_device() = empty_module;
    page.setSystemInfo(dmi);
    EXPECT_FALSE(groups(tree).contains(QStringLiteral("Memory")));
}

TEST_F(SysInfoWidgetSummaryTest, LogicalDriveRows)
{
    SystemInfo drives = reply(kSystemInfo_LogicalDrives);
    auto* root = drives.mutable_logical_drives()->add_drive();
    root->set_path("C:");
    root->set_file_system("NTFS");
    root->set_total_size(2048);
    root->set_free_size(1024);
    auto* full = drives.mutable_logical_drives()->add_drive();
    full->set_path("/");
    full->set_file_system("ext4");
    full->set_total_size(std::numeric_limits<uint64_t>::max());
    auto* bare = drives.mutable_logical_drives()->add_drive();
    bare->set_path("/media/usb");
    page.setSystemInfo(drives);
    EXPECT_EQ(rows(tree), (QStringList{QStringLiteral("Logical Drives"),
                                       QStringLiteral("Logical Drives/C: (NTFS)=") +
                                           Formatter::sizeToString(2048) + QStringLiteral(" (") +
                                           Formatter::sizeToString(1024) + QStringLiteral(" free)"),
                                       QStringLiteral("Logical Drives/\u002f (ext4)="),
                                       QStringLiteral("Logical Drives//media/usb=")}));
}

TEST_F(SysInfoWidgetSummaryTest, CopyRowAndReportLevels)
{
    SystemInfo computer = reply(kSystemInfo_Computer);
    computer.mutable_computer()->set_name("HOST1");
    page.setSystemInfo(computer);

    auto* copy_row = page.findChild<QAction*>(QStringLiteral("action_copy_row"));
    ASSERT_NE(copy_row, nullptr);
    tree->setCurrentItem(tree->topLevelItem(0));
    copy_row->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Computer: "));
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    copy_row->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Name: HOST1"));

    SysInfoReport report;
    page.buildReport(&report);
    ASSERT_EQ(report.tables().size(), 1);
    EXPECT_EQ(report.tables()[0].columns,
              (QStringList{QStringLiteral("Parameter"), QStringLiteral("Value")}));
    ASSERT_EQ(report.tables()[0].rows.size(), 2);
    EXPECT_EQ(report.tables()[0].rows[0].level, 0);
    EXPECT_EQ(report.tables()[0].rows[0].values,
              (QStringList{QStringLiteral("Computer"), QString()}));
    EXPECT_EQ(report.tables()[0].rows[1].level, 1);
}

// A text longer than a cell shows arrives cut, with the mark, as the window takes a reply; the
// rebuilds for the other kinds keep it so. One that fills a cell is whole.
TEST_F(SysInfoWidgetSummaryTest, LongTextsAreCutBeforeTheyAreShown)
{
    constexpr int kBound = static_cast<int>(SysInfoRequester::kMaxTextBytes);
    const auto take = [this](const SystemInfo& sent)
    {
        const QByteArray payload = QByteArray::fromStdString(sent.SerializeAsString());
        SystemInfo received;
        ASSERT_TRUE(parseFromBytes(SysInfoRequester::cutLists(payload), &received));
        page.setSystemInfo(received);
    };
    const QString mark = QString::fromUtf8(SysInfoRequester::kCutMark);

    struct Case
    {
        const char* name;
        size_t length;
        QString shown;
    };
    const Case cases[] = {
        {"five million characters", 5000000, QString(kBound - 3, u'W') + mark},
        {"one over", kBound + 1, QString(kBound - 3, u'W') + mark},
        {"a cell full", kBound, QString(kBound, u'W')},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SystemInfo computer = reply(kSystemInfo_Computer);
        computer.mutable_computer()->set_name(std::string(c.length, 'W'));
        take(computer);
        SystemInfo os = reply(kSystemInfo_OperatingSystem);
        os.mutable_operating_system()->set_name("Debian GNU/Linux");
        take(os);
        SystemInfo dmi = reply(kSystemInfo_Dmi);
        dmi.mutable_dmi()->add_bios()->set_vendor("Firmware Co");
        take(dmi);

        EXPECT_EQ(groups(tree),
                  QStringList({QStringLiteral("Computer"), QStringLiteral("Operating System"),
                               QStringLiteral("BIOS")}));
        ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(1), c.shown);
    }
}

// The memory modules are those the DMI page shows: the first ones a computer can have.
TEST_F(SysInfoWidgetSummaryTest, MemoryShowsTheModulesAComputerCanHave)
{
    constexpr int kTable = static_cast<int>(SysInfoRequester::kMaxDmiRecords);
    for (const int sent : {4, kTable + 500})
    {
        SCOPED_TRACE(sent);
        SystemInfo dmi = reply(kSystemInfo_Dmi);
        for (int i = 0; i < sent; ++i)
            dmi.mutable_dmi()->add_memory_device()->set_location("DIMM" + std::to_string(i));
        page.setSystemInfo(dmi);
        ASSERT_EQ(groups(tree), QStringList({QStringLiteral("Memory")}));
        const QTreeWidgetItem* memory = tree->topLevelItem(0);
        const int shown = std::min(sent, kTable);
        ASSERT_EQ(memory->childCount(), shown);
        EXPECT_EQ(memory->child(shown - 1)->text(0), QStringLiteral("DIMM%1").arg(shown - 1));
    }
}
