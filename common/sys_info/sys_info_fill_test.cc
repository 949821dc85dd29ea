// The list pages fed lists as long as a reply may hold, through the road a reply takes (the
// payload cut and parsed by the requester, then the view): the rows go in over several passes of
// the event loop, every entry ends up as one row, a reply that comes during a fill replaces it,
// and whatever reads a page (the page list, a report) sees it whole.

#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_view.h"
#include "common/sys_info/sys_info_widget.h"
#include "messages/system_info_constants.h"
#include "tests/support/test_util.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace
{

using proto::system_info::SystemInfo;

struct ListPage
{
    const char* key;
    const char* category;
    // Adds an entry whose row (its text in column 0) is |name|.
    std::function<void(SystemInfo* reply, const std::string& name)> add;
};

const ListPage kPages[] = {
    {"processes", kSystemInfo_Processes,
     [](SystemInfo* r, const std::string& name)
     {
         r->mutable_processes()->add_process()->set_name(name);
     }},
    {"connections", kSystemInfo_Connections,
     [](SystemInfo* r, const std::string& name)
     {
         r->mutable_connections()->add_connection()->set_process_name(name);
     }},
    {"open_files", kSystemInfo_OpenFiles,
     [](SystemInfo* r, const std::string& name)
     {
         r->mutable_open_files()->add_open_file()->set_file_path(name);
     }},
    {"services", kSystemInfo_Services,
     [](SystemInfo* r, const std::string& name)
     {
         r->mutable_services()->add_service()->set_display_name(name);
     }},
    {"drivers", kSystemInfo_Drivers,
     [](SystemInfo* r, const std::string& name)
     {
         r->mutable_drivers()->add_driver()->set_display_name(name);
     }},
    {"applications", kSystemInfo_Applications,
     [](SystemInfo* r, const std::string& name)
     {
         r->mutable_applications()->add_application()->set_name(name);
     }},
    {"devices", kSystemInfo_Devices,
     [](SystemInfo* r, const std::string& name)
     {
         r->mutable_windows_devices()->add_device()->set_friendly_name(name);
     }},
    // Pages of groups, which do not sort.
    {"users", kSystemInfo_LocalUsers,
     [](SystemInfo* r, const std::string& name)
     {
         r->mutable_local_users()->add_local_user()->set_name(name);
     }},
    {"network_adapters", kSystemInfo_NetworkAdapters,
     [](SystemInfo* r, const std::string& name)
     {
         r->mutable_network_adapters()->add_adapter()->set_connection_name(name);
     }},
};

// A reply of |page| with |count| entries named |prefix|0, |prefix|1, ..., sent in an order that
// is not theirs (7919 is a prime) so that a sorting page has work to do.
SystemInfo reply(const ListPage& page, const std::string& prefix, int count)
{
    SystemInfo system_info;
    system_info.mutable_header()->set_category(page.category);
    // Those past the bound are named by their place, so that the kept ones are |prefix|0 to
    // |prefix|(bound - 1).
    const int kept = std::min(count, static_cast<int>(SysInfoRequester::kMaxListEntries));
    for (int i = 0; i < count; ++i)
        page.add(&system_info, prefix + std::to_string(i < kept ? (i * 7919) % kept : i));
    return system_info;
}

// Takes |sent| as the session window does: cut and parsed by the requester, shown by the view.
void deliver(SysInfoView* view, const SystemInfo& sent)
{
    SysInfoRequester requester;
    SystemInfo received;
    ASSERT_TRUE(
        requester.onPayload(QByteArray::fromStdString(sent.SerializeAsString()), &received));
    view->onSystemInfo(received);
}

SysInfoWidget* pageOf(const SysInfoView& view, const char* category)
{
    for (SysInfoWidget* page : view.findChildren<SysInfoWidget*>())
    {
        if (page->category() == category)
            return page;
    }
    return nullptr;
}

bool refreshing(const SysInfoView& view, const char* key)
{
    for (const SysInfoView::Page& page : view.pages())
    {
        if (page.key == QLatin1String(key))
            return page.refreshing;
    }
    ADD_FAILURE() << "no page " << key;
    return false;
}

// Each row's column-0 text; a failure for a text not named |prefix|n with n below |count|, or
// named twice.
void expectEachOnce(const QTreeWidget* tree, const QString& prefix, int count)
{
    ASSERT_EQ(tree->topLevelItemCount(), count);
    std::vector<bool> seen(static_cast<size_t>(count), false);
    for (int i = 0; i < count; ++i)
    {
        const QString text = tree->topLevelItem(i)->text(0);
        bool number = false;
        const int n = text.startsWith(prefix) ? text.mid(prefix.size()).toInt(&number) : -1;
        ASSERT_TRUE(number && n >= 0 && n < count && !seen[static_cast<size_t>(n)])
            << text.toStdString() << " at row " << i;
        seen[static_cast<size_t>(n)] = true;
    }
}

// A failure when the rows the view shows come from more than one list (their column-0 texts
// differ ahead of the number).
void expectOneList(const QTreeWidget* tree)
{
    const QAbstractItemModel* model = tree->model();
    const int count = model->rowCount(tree->rootIndex());
    auto prefix = [&](int row)
    {
        const QString text = model->index(row, 0, tree->rootIndex()).data().toString();
        qsizetype end = text.size();
        while (end > 0 && text[end - 1].isDigit()) --end;
        return text.left(end);
    };
    for (int row = 1; row < count; ++row)
        ASSERT_EQ(prefix(row), prefix(0)) << "row " << row << " of " << count;
}

bool waitForFill(const SysInfoWidget* page)
{
    // Only a hang fails: a sanitizer build on a busy machine is slow.
    return test::waitFor([page] { return !page->isFilling(); }, std::chrono::minutes(5));
}

TEST(SysInfoFillSlowTest, AListAtTheBoundFillsInSlicesAndANewReplyReplacesTheFillUnderWay)
{
    constexpr int kBound = static_cast<int>(SysInfoRequester::kMaxListEntries);
    SysInfoView view(nullptr);
    for (const ListPage& entry : kPages)
    {
        SCOPED_TRACE(entry.key);
        ASSERT_TRUE(view.showPage(QString::fromLatin1(entry.key)));
        SysInfoWidget* page = pageOf(view, entry.category);
        ASSERT_NE(page, nullptr);
        const QTreeWidget* tree = page->treeWidget();
        const bool sorts = tree->isSortingEnabled();

        // The old reply's fill is under way when the new one comes: a page that does not sort
        // shows the rows made so far, one that sorts holds them until they are sorted.
        deliver(&view, reply(entry, "old", kBound));
        ASSERT_TRUE(page->isFilling());
        EXPECT_TRUE(refreshing(view, entry.key));
        QCoreApplication::processEvents();
        ASSERT_TRUE(page->isFilling());
        EXPECT_EQ(tree->topLevelItemCount() > 0, !sorts);

        // One more than the bound is sent: the last one is cut.
        deliver(&view, reply(entry, "new", kBound + 1));
        ASSERT_TRUE(waitForFill(page));
        EXPECT_FALSE(refreshing(view, entry.key));
        expectEachOnce(tree, QStringLiteral("new"), kBound);
        EXPECT_EQ(tree->isSortingEnabled(), sorts);
        if (sorts)
        {
            // In the tree's order, so that its own sort would move nothing.
            const int column = tree->header()->sortIndicatorSection();
            const bool descending = tree->header()->sortIndicatorOrder() == Qt::DescendingOrder;
            for (int i = 1; i < kBound; ++i)
            {
                const QTreeWidgetItem* before = tree->topLevelItem(i - 1);
                const QTreeWidgetItem* after = tree->topLevelItem(i);
                ASSERT_FALSE(descending ? *before < *after : *after < *before)
                    << "rows " << i - 1 << " and " << i << " in column " << column;
            }
            EXPECT_TRUE(tree->header()->isSortIndicatorShown());
        }

        // A short list replacing the long one goes in once the long one has left the tree, a
        // block at a time; a flat list is out of sight at once. Sent again before that, it ends
        // with the last one's rows, and no pass shows rows of two lists together.
        const bool flat = tree->topLevelItem(0)->childCount() == 0;
        deliver(&view, reply(entry, "short", 300));
        EXPECT_TRUE(page->isFilling());
        if (flat)
        {
            EXPECT_EQ(tree->model()->rowCount(tree->rootIndex()), 0);
        }
        QCoreApplication::processEvents();
        deliver(&view, reply(entry, "again", 300));
        for (int pass = 0; page->isFilling() && pass < 100000; ++pass)
        {
            expectOneList(tree);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(page->isFilling());
        expectEachOnce(tree, QStringLiteral("again"), 300);
        EXPECT_EQ(tree->model()->rowCount(tree->rootIndex()), 300);

        // A list of some hundred entries after a short one is whole in the pass it came in.
        deliver(&view, reply(entry, "short", 300));
        EXPECT_FALSE(page->isFilling());
        expectEachOnce(tree, QStringLiteral("short"), 300);
    }
}

TEST(SysInfoFillTest, AReportAskedForDuringAFillHoldsTheWholeList)
{
    constexpr int kBound = static_cast<int>(SysInfoRequester::kMaxListEntries);
    SysInfoView view(nullptr);
    const ListPage& entry = kPages[0];
    ASSERT_TRUE(view.showPage(QString::fromLatin1(entry.key)));
    SysInfoWidget* page = pageOf(view, entry.category);
    ASSERT_NE(page, nullptr);
    const QTreeWidget* tree = page->treeWidget();

    // A report asked for during a fill holds the whole list.
    deliver(&view, reply(kPages[0], "report", kBound));
    ASSERT_TRUE(page->isFilling());
    SysInfoReport report;
    view.buildReport(&report);
    EXPECT_FALSE(page->isFilling());
    expectEachOnce(tree, QStringLiteral("report"), kBound);
    ASSERT_FALSE(report.tables().isEmpty());
    qsizetype report_rows = 0;
    for (const SysInfoReport::Table& table : report.tables())
    {
        for (const SysInfoReport::Row& row : table.rows) report_rows += row.level == 0;
    }
    EXPECT_EQ(report_rows, kBound);
}

}  // namespace
