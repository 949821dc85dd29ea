// The pages of a computer's own devices (drives, video adapters, monitors, batteries) given an
// honest list and one longer than any computer has: the long one is cut with a log line, and
// entries of many rows each go in over several passes of the event loop.

#include "common/sys_info/sys_info_widget.h"
#include "common/sys_info/sys_info_widget_drives.h"
#include "common/sys_info/sys_info_widget_monitors.h"
#include "common/sys_info/sys_info_widget_power_options.h"
#include "common/sys_info/sys_info_widget_smart.h"
#include "common/sys_info/sys_info_widget_video_adapters.h"
#include "messages/system_info_constants.h"
#include "tests/support/captured_log.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace
{

using proto::system_info::SystemInfo;

struct DevicePage
{
    const char* name;
    std::function<std::unique_ptr<SysInfoWidget>()> make;
    const char* category;
    // The list named in the log line of a cut.
    const char* what;
    // Adds entry |index|, shown as a top-level row whose text is |title|(index) with |rows|
    // rows under it at least.
    std::function<void(SystemInfo* reply, int index, int rows)> add;
    std::function<QString(int index)> title;
    // Top-level rows the page shows besides the entries'.
    int fixed_rows;
};

template <typename T>
std::function<std::unique_ptr<SysInfoWidget>()> maker()
{
    return []
    {
        return std::make_unique<T>(nullptr);
    };
}

QString numbered(const char* prefix, int index)
{
    return QString::fromLatin1(prefix) + QString::number(index);
}

const DevicePage kPages[] = {
    {"drives", maker<SysInfoWidgetDrives>(), kSystemInfo_Drives, "physical drives",
     [](SystemInfo* r, int i, int /* rows */)
     { r->mutable_physical_drives()->add_drive()->set_model("drive" + std::to_string(i)); },
     [](int i) { return numbered("drive", i); }, 0},
    {"video_adapters", maker<SysInfoWidgetVideoAdapters>(), kSystemInfo_VideoAdapters,
     "video adapters",
     [](SystemInfo* r, int i, int /* rows */) {
         r->mutable_video_adapters()->add_adapter()->set_description("adapter" + std::to_string(i));
     },
     [](int i) { return numbered("adapter", i); }, 0},
    {"monitors", maker<SysInfoWidgetMonitors>(), kSystemInfo_Monitors, "monitors",
     [](SystemInfo* r, int i, int rows)
     {
         auto* monitor = r->mutable_monitors()->add_monitor();
         monitor->set_system_name("monitor" + std::to_string(i));
         for (int t = 0; t < rows; ++t)
         {
             auto* timing = monitor->add_timings();
             timing->set_width(640 + t);
             timing->set_height(480);
             timing->set_frequency(60);
         }
     },
     [](int i) { return numbered("monitor", i); }, 0},
    // Power Source, Battery Status and Battery Life Percent come first.
    {"power_options", maker<SysInfoWidgetPowerOptions>(), kSystemInfo_PowerOptions, "batteries",
     [](SystemInfo* r, int i, int /* rows */)
     {
         auto* power = r->mutable_power_options();
         power->set_battery_status(proto::system_info::PowerOptions::BATTERY_STATUS_HIGH);
         power->add_battery()->set_device_name("battery" + std::to_string(i));
     },
     [](int i) { return QStringLiteral("Battery #%1").arg(i + 1); }, 3},
};

SystemInfo reply(const DevicePage& page, int count, int rows = 0)
{
    SystemInfo system_info;
    system_info.mutable_header()->set_category(page.category);
    for (int i = 0; i < count; ++i) page.add(&system_info, i, rows);
    return system_info;
}

bool waitForFill(const SysInfoWidget* page)
{
    // Only a hang fails: a sanitizer build on a busy machine is slow.
    return test::waitFor([page] { return !page->isFilling(); }, std::chrono::minutes(5));
}

TEST(SysInfoDevicePagesTest, AListLongerThanAnyComputerHasIsCutWithALogLine)
{
    constexpr int kBound = SysInfoWidget::kMaxDeviceEntries;
    struct Count
    {
        int sent;
        int shown;
    };
    for (const DevicePage& entry : kPages)
    {
        for (const Count count : {Count{3, 3}, Count{kBound, kBound}, Count{kBound + 1, kBound},
                                  Count{5 * kBound, kBound}})
        {
            SCOPED_TRACE(std::string(entry.name) + ", " + std::to_string(count.sent) + " sent");
            const std::unique_ptr<SysInfoWidget> page = entry.make();
            const SystemInfo sent = reply(entry, count.sent);
            const QString log = test::capturedLog(
                [&]
                {
                    page->setSystemInfo(sent);
                    ASSERT_TRUE(waitForFill(page.get()));
                });

            const QString line = QStringLiteral("System information list of %1 cut to %2 of %3")
                                     .arg(QString::fromLatin1(entry.what))
                                     .arg(kBound)
                                     .arg(count.sent);
            EXPECT_EQ(log.contains(line), count.sent > kBound) << log.toStdString();
            EXPECT_EQ(log.contains(QStringLiteral("cut to")), count.sent > kBound);

            // The first ones sent, in order, each expanded.
            const QTreeWidget* tree = page->treeWidget();
            EXPECT_TRUE(tree->isEnabled());
            ASSERT_EQ(tree->topLevelItemCount(), entry.fixed_rows + count.shown);
            for (int i = 0; i < count.shown; ++i)
            {
                const QTreeWidgetItem* row = tree->topLevelItem(entry.fixed_rows + i);
                ASSERT_EQ(row->text(0), entry.title(i));
                ASSERT_TRUE(row->isExpanded());
            }
        }
    }
}

// The S.M.A.R.T. page shows the drives of the drives page's reply: its drive list is cut alike.
TEST(SysInfoDevicePagesTest, TheSmartPageListsTheDrivesThatAreKept)
{
    for (const int sent : {2, SysInfoWidget::kMaxDeviceEntries + 1})
    {
        SCOPED_TRACE(sent);
        SysInfoWidgetSmart page(nullptr);
        const QString log = test::capturedLog([&] { page.setSystemInfo(reply(kPages[0], sent)); });
        EXPECT_EQ(log.contains(QStringLiteral("cut to")), sent > SysInfoWidget::kMaxDeviceEntries);
        const auto* drives = page.findChild<QTreeWidget*>(QStringLiteral("tree"));
        ASSERT_NE(drives, nullptr);
        const int kept = std::min(sent, SysInfoWidget::kMaxDeviceEntries);
        ASSERT_EQ(drives->topLevelItemCount(), kept);
        EXPECT_TRUE(drives->topLevelItem(kept - 1)->text(0).contains(kPages[0].title(kept - 1)));
    }
}

TEST(SysInfoDevicePagesTest, EntriesOfManyRowsGoInOverSeveralPasses)
{
    const DevicePage& monitors = kPages[2];
    ASSERT_STREQ(monitors.name, "monitors");
    constexpr int kTimings = 40;
    struct Case
    {
        int monitors;
        // A list of few rows is whole on return, however slow the machine.
        bool whole_at_once;
    };
    for (const Case c : {Case{4, true}, Case{SysInfoWidget::kMaxDeviceEntries, false}})
    {
        SCOPED_TRACE(c.monitors);
        const std::unique_ptr<SysInfoWidget> page = monitors.make();
        // Every slice ends as soon as it may: after its first kFillSliceMaxRows rows, however
        // few entries made them.
        page->setFillSlice(std::chrono::milliseconds(0));
        page->setSystemInfo(reply(monitors, c.monitors, kTimings));
        const QTreeWidget* tree = page->treeWidget();
        EXPECT_EQ(page->isFilling(), !c.whole_at_once);
        if (!c.whole_at_once)
        {
            EXPECT_GT(tree->topLevelItemCount(), 0);
            EXPECT_LE(tree->topLevelItemCount(), SysInfoWidget::kFillSliceMaxRows / kTimings + 1);
        }
        ASSERT_TRUE(waitForFill(page.get()));
        ASSERT_EQ(tree->topLevelItemCount(), c.monitors);
        const QTreeWidgetItem* last = tree->topLevelItem(c.monitors - 1);
        EXPECT_EQ(last->text(0), monitors.title(c.monitors - 1));
        EXPECT_TRUE(last->isExpanded());
        // The columns are fitted once the last slice is in.
        EXPECT_TRUE(page->saveState().value(QStringLiteral("columns_fitted")).toBool());
    }
}

// A reply that comes while the last one is still going in replaces it.
TEST(SysInfoDevicePagesTest, AReplyDuringAFillReplacesIt)
{
    const DevicePage& monitors = kPages[2];
    const std::unique_ptr<SysInfoWidget> page = monitors.make();
    page->setFillSlice(std::chrono::milliseconds(0));
    page->setSystemInfo(reply(monitors, SysInfoWidget::kMaxDeviceEntries, 40));
    ASSERT_TRUE(page->isFilling());

    page->setSystemInfo(reply(monitors, 2));
    EXPECT_FALSE(page->isFilling());
    const QTreeWidget* tree = page->treeWidget();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("monitor1"));
    // No row of the old reply comes back in a later pass.
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(tree->topLevelItemCount(), 2);
}

}  // namespace
