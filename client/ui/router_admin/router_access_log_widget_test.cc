/*
 * Drives the access log page against a fake router that records each request and answers from the
 * entries a test has added. A test adds entries, starts the router, shows the page and then works
 * its child controls, found by object name, checking both the last request sent and the rows,
 * labels or files that result. Requests and replies cross threads, so a test waits for a request
 * count, a row count or a snapshot id before it looks at the outcome. Offline handling and capped
 * totals are tested by emitting the status signal or calling the reply slot directly.
 */
#include "client/ui/router_admin/router_access_log_widget.h"

#include "client/ui/router_admin/access_log_list_model.h"
#include "client/ui/router_admin/router_monitor_page_test.h"
#include "common/ui/date_edit.h"
#include "messages/router_constants.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Leaves entry_id unset: entries added through monitor_ come back numbered from 1 in the order
// they were added, while one handed straight to the page keeps id 0.
proto::router::AccessLogEntry makeEntry(int64_t time, const std::string& user, int type)
{
    proto::router::AccessLogEntry entry;
    entry.set_time(time);
    entry.set_user_name(user);
    entry.set_session_type(static_cast<proto::peer::SessionType>(type));
    entry.set_client_address("10.1.0.1");
    entry.set_client_computer_name("client-pc");
    entry.set_client_version("2.7.0");
    entry.set_client_os_name("Linux");
    // Ties the host id to the time, so entries less than 1000 seconds apart get different ids:
    // 1700000000 gives 100 and 1700000100 gives 200.
    entry.set_host_id(100 + static_cast<uint64_t>(time % 1000));
    entry.set_host_computer_name("host-pc");
    entry.set_host_address("10.2.0.1");
    return entry;
}

// Times rise by one second per entry, so the last one added is the newest and the router lists it
// first. The users cycle through user0, user1 and user2.
std::vector<proto::router::AccessLogEntry> entries(int count, int64_t first_time = 1700000000)
{
    std::vector<proto::router::AccessLogEntry> result;
    for (int i = 0; i < count; ++i)
        result.push_back(makeEntry(first_time + i, "user" + std::to_string(i % 3), 1));
    return result;
}

class RouterAccessLogWidgetTest : public RouterMonitorPageTest<RouterAccessLogWidget>
{
protected:
    // Returns a fresh copy on each call, so a reference taken from requests().back() dies with the
    // statement that made it. The vector may be empty; wait for a count before calling back().
    std::vector<proto::router::AccessLogListRequest> requests() const
    {
        return adminRequests<proto::router::AccessLogListRequest>(
            [](const proto::router::AdminToRouter& m)
            { return m.has_access_log_list_request() ? &m.access_log_list_request() : nullptr; });
    }
    // Spins the event loop, which lets the page's filter timer fire and replies arrive. It
    // succeeds on count or more, so a test that must rule out an extra request waits a little
    // longer and then compares the exact size.
    bool waitForRequests(size_t count)
    {
        return QTest::qWaitFor([&]() { return requests().size() >= count; }, 5000);
    }
    // The ids shown, in the table's order.
    std::vector<int64_t> shownIds() const
    {
        std::vector<int64_t> ids;
        for (int row = 0; row < page_->model()->rowCount(); ++row)
            ids.push_back(page_->model()->entryAt(row)->entry_id());
        return ids;
    }
};

TEST_F(RouterAccessLogWidgetTest, FilterControlsSendTheirRequests)
{
    monitor_.addLogEntries(entries(5));
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(5);
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_TRUE(requests()[0].has_filter());
    // The filter message is present yet encodes to zero bytes: no field is set, so nothing is
    // narrowed.
    EXPECT_EQ(requests()[0].filter().ByteSizeLong(), 0u);
    EXPECT_EQ(requests()[0].count(), 100);
    EXPECT_EQ(child<QLabel>(u"label_count"_s)->text(), u"5 entry(s)"_s);

    // Chat at once.
    child<QComboBox>(u"combo_filter_session_type"_s)->setCurrentIndex(4);
    ASSERT_TRUE(waitForRequests(2));
    // Index 4 of the combo stands for session type 16, the value sent. The entries all have type
    // 1, hence the empty table that follows.
    EXPECT_EQ(requests().back().filter().session_type(), 16);
    ASSERT_TRUE(waitForRows(0));

    // Three quick letters (and blanks): one request after the pause, trimmed.
    QLineEdit* user = child<QLineEdit>(u"edit_filter_user"_s);
    QTest::keyClicks(user, u" us "_s);
    QElapsedTimer since_typed;
    since_typed.start();
    QTest::qWait(100);
    // Not yet, unless a busy machine held the wait past the 300 ms pause.
    if (since_typed.elapsed() < 270)
    {
        EXPECT_EQ(requests().size(), 2u);
    }
    ASSERT_TRUE(waitForRequests(3));
    // Outlasts the 300 ms pause once more, so a second request caused by the same typing would
    // show up in the exact count.
    QTest::qWait(400);
    ASSERT_EQ(requests().size(), 3u);
    EXPECT_EQ(requests().back().filter().user_name(), "us");
    EXPECT_EQ(requests().back().filter().session_type(), 16);
    EXPECT_EQ(user->maxLength(), 100);

    // "From" checked and unchecked: at once each, the field follows.
    QCheckBox* from = child<QCheckBox>(u"check_filter_from"_s);
    DateEdit* from_date = child<DateEdit>(u"date_filter_from"_s);
    // A disabled day filters nothing, but its change fetches. (The fake router reads requests on
    // its own thread: the fourth may be there as soon as the change returns.)
    from_date->setDate(QDate(2023, 11, 14));
    ASSERT_TRUE(waitForRequests(4));
    from->setChecked(true);
    ASSERT_TRUE(waitForRequests(5));
    EXPECT_TRUE(from_date->isEnabled());
    // The day is sent as its first second in local time, which makes the chosen day itself part of
    // the range.
    EXPECT_EQ(requests().back().filter().time_from(),
              QDate(2023, 11, 14).startOfDay().toSecsSinceEpoch());
    from->setChecked(false);
    ASSERT_TRUE(waitForRequests(6));
    EXPECT_FALSE(from_date->isEnabled());
    EXPECT_EQ(requests().back().filter().time_from(), 0);

    // Reset: one request without anything, today in both disabled fields.
    child<QCheckBox>(u"check_filter_to"_s)->setChecked(true);
    ASSERT_TRUE(waitForRequests(7));
    child<QAbstractButton>(u"button_filter_reset"_s)->click();
    ASSERT_TRUE(waitForRequests(8));
    // Reset changes several controls at once, the delayed text field among them. Waiting past the
    // pause shows that clearing the text does not send a ninth request.
    QTest::qWait(400);
    ASSERT_EQ(requests().size(), 8u);
    // A copy, not a reference: the vector returned by requests() is gone after this statement.
    const proto::router::AccessLogFilter reset = requests().back().filter();
    EXPECT_EQ(reset.ByteSizeLong(), 0u);
    for (const char* name : {"date_filter_from", "date_filter_to"})
    {
        DateEdit* date = child<DateEdit>(QString::fromLatin1(name));
        EXPECT_FALSE(date->isEnabled()) << name;
        EXPECT_EQ(date->date(), QDate::currentDate()) << name;
    }
    EXPECT_EQ(user->text(), QString());
    ASSERT_TRUE(waitForRows(5));
}

TEST_F(RouterAccessLogWidgetTest, PagesOfOneListingStayPutWhileTheRouterLogsMore)
{
    monitor_.addLogEntries(entries(120));
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(100);
    EXPECT_EQ(requests().back().max_entry_id(), 0);
    // The snapshot is the newest id at the time of the first reply. Later page moves send it as
    // max_entry_id, whereas 0 asks for a new listing.
    EXPECT_EQ(page_->snapshotId(), 120);

    // New sessions arrive; page 2 is still the oldest 20 of the first listing.
    monitor_.addLogEntries(entries(7, 1800000000));
    // Without the bound of 120, offset 100 into the 127 entries would give ids 27 to 1, repeating
    // seven rows of page 1. With it the page holds ids 20 to 1.
    child<QComboBox>(u"combo_page"_s)->setCurrentIndex(1);
    ASSERT_TRUE(waitForRows(20));
    EXPECT_EQ(requests().back().max_entry_id(), 120);
    EXPECT_EQ(requests().back().offset(), 100);
    std::vector<int64_t> oldest;
    for (int64_t id = 20; id >= 1; --id) oldest.push_back(id);
    EXPECT_EQ(shownIds(), oldest);

    // Previous keeps the listing too.
    child<QAbstractButton>(u"button_prev"_s)->click();
    ASSERT_TRUE(waitForRows(100));
    EXPECT_EQ(requests().back().max_entry_id(), 120);
    EXPECT_EQ(page_->model()->entryAt(0)->entry_id(), 120);

    // Reload, page size and filter start new listings.
    page_->reload();
    // Waits for the snapshot because the row count is 100 both before and after the reload and
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return page_->snapshotId() == 127; }));
    EXPECT_EQ(requests().back().max_entry_id(), 0);
    child<QComboBox>(u"combo_page"_s)->setCurrentIndex(1);
    // The new listing has 127 entries, so its second page holds 27.
    ASSERT_TRUE(waitForRows(27));
    child<QComboBox>(u"combo_page_size"_s)->setCurrentIndex(1);  // 50
    ASSERT_TRUE(waitForRows(50));
    EXPECT_EQ(requests().back().max_entry_id(), 0);
    EXPECT_EQ(requests().back().offset(), 0);
    // Both pages have 50 rows here, so the move is detected by counting requests instead of rows.
    const size_t before_move = requests().size();
    child<QComboBox>(u"combo_page"_s)->setCurrentIndex(1);
    ASSERT_TRUE(waitForRequests(before_move + 1));
    EXPECT_EQ(requests().back().max_entry_id(), 127);
    EXPECT_EQ(requests().back().offset(), 50);
    const size_t before_filter = requests().size();
    // Sent from page 2 on purpose: a filter change must drop both the offset of 50 and the
    // snapshot of 127.
    child<QComboBox>(u"combo_filter_session_type"_s)->setCurrentIndex(1);
    ASSERT_TRUE(waitForRequests(before_filter + 1));
    EXPECT_EQ(requests().back().max_entry_id(), 0);
    EXPECT_EQ(requests().back().offset(), 0);
}

TEST_F(RouterAccessLogWidgetTest, HugeTotalsAreCappedAndOfflineEmptiesUntilShownAgain)
{
    monitor_.addLogEntries(entries(3));
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(3);

    // Handed to the slot directly, so the total need not match the single entry in the list.
    // 2000000 is cut to kMaxTotalCount, and 1000000 at 100 per page makes 10000 pages.
    proto::router::AccessLogList huge;
    huge.set_error_code(proto::router::kErrorOk);
    huge.set_total_count(2000000);
    *huge.add_entry() = makeEntry(1, "x", 1);
    page_->onAccessLogReceived(huge);
    EXPECT_EQ(page_->pageModel().pageCount(), 10000);
    EXPECT_EQ(child<QLabel>(u"label_count"_s)->text(), u"1000000 entry(s)"_s);

    // A failed list changes nothing.
    proto::router::AccessLogList failed;
    failed.set_error_code(proto::router::kErrorAccessDenied);
    page_->onAccessLogReceived(failed);
    // The one row left is from the huge reply; the failed list neither cleared nor replaced it.
    EXPECT_EQ(page_->model()->rowCount(), 1);

    child<QLineEdit>(u"edit_filter_host"_s)->setText(u"host"_s);
    ASSERT_TRUE(waitForRequests(2));
    // Just the signal is emitted, so the fake router can still answer later. The checks below run
    // without a wait: the page has to empty itself while the signal is being delivered.
    Q_EMIT controller_->sig_statusChanged(RouterStatus::CONNECTING);
    EXPECT_EQ(page_->model()->rowCount(), 0);
    // An empty listing still offers one page.
    EXPECT_EQ(child<QComboBox>(u"combo_page"_s)->count(), 1);
    EXPECT_EQ(child<QLabel>(u"label_count"_s)->text(), u"0 entry(s)"_s);

    page_->showRouter();
    ASSERT_TRUE(waitForRows(3));
    // Going offline drops the rows but keeps the filter row, so the text typed earlier goes out
    // again with the new listing.
    EXPECT_EQ(requests().back().filter().host(), "host");
    EXPECT_EQ(requests().back().offset(), 0);
}

TEST_F(RouterAccessLogWidgetTest, ContextMenuOnlyOverRowsAndCopyingSkipsHiddenColumns)
{
    monitor_.addLogEntries(entries(2));
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(2);
    QTreeView* tree = page_->treeView();
    QSignalSpy menus(page_.get(), &RouterAccessLogWidget::sig_contextMenu);

    // A point near the viewport's bottom edge, below the two rows.
    Q_EMIT tree->customContextMenuRequested(QPoint(5, tree->viewport()->height() - 3));
    EXPECT_EQ(menus.count(), 0);
    EXPECT_FALSE(page_->hasCurrentEntry());

    // The model's own index is passed to the tree as it is, which works because the view shows
    // this model without a proxy; visualRect() gives an empty rectangle for another model's index.
    const QModelIndex second = page_->model()->index(1, AccessLogListModel::COLUMN_USER);
    Q_EMIT tree->customContextMenuRequested(tree->visualRect(second).center());
    ASSERT_EQ(menus.count(), 1);
    EXPECT_EQ(menus[0][1].toInt(), AccessLogListModel::COLUMN_USER);
    // The right click itself makes the row current, which the copy calls below depend on.
    EXPECT_TRUE(page_->hasCurrentEntry());
    EXPECT_TRUE(tree->selectionModel()->isRowSelected(1, QModelIndex()));

    page_->copyCurrentRow();
    EXPECT_FALSE(QApplication::clipboard()->text().contains(u"2.7.0"_s));
    EXPECT_FALSE(QApplication::clipboard()->text().contains(u"Linux"_s));
    tree->header()->setSectionHidden(AccessLogListModel::COLUMN_CLIENT_OS, false);
    page_->copyCurrentRow();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(u"Linux"_s));
    // The version column is still hidden: copying a row skips it, but asking for the column by
    // number copies it.
    page_->copyCurrentColumn(AccessLogListModel::COLUMN_CLIENT_VERSION);
    EXPECT_EQ(QApplication::clipboard()->text(), u"2.7.0"_s);
}

TEST_F(RouterAccessLogWidgetTest, ExportWritesThePageInTheTableOrderThatPythonReadsBack)
{
    proto::router::AccessLogEntry info = makeEntry(1700000000, "ann", 8);
    proto::router::AccessLogEntry unknown = makeEntry(1700000100, "bob", 0);
    unknown.set_host_id(0);
    monitor_.addLogEntries({info, unknown});
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(2);
    // The router's order is newest first, bob before ann. Sorting by host id downwards puts 100
    // before 0, so ann comes first and the file can match only if the export follows the table.
    page_->treeView()->sortByColumn(AccessLogListModel::COLUMN_HOST_ID, Qt::DescendingOrder);

    const QString path = dir_.filePath(u"log.json"_s);
    // Set up before save(), which does not return until its dialog has been answered.
    answerSaveDialog(path);
    EXPECT_TRUE(answerBoxes([&]() { page_->save(); }, {}).isEmpty());

    const auto time = [](qint64 s)
    {
        return QLocale().toString(QDateTime::fromSecsSinceEpoch(s), QLocale::LongFormat);
    };
    // If the locale's long and short formats were equal, the comparison below could not tell which
    // one the export used.
    ASSERT_NE(time(1700000000),
              QLocale().toString(QDateTime::fromSecsSinceEpoch(1700000000), QLocale::ShortFormat));
    const QString expected =
        uR"({
    "access_log": [
        {
            "client_computer_name": "client-pc",
            "client_ip_address": "10.1.0.1",
            "client_operating_system": "Linux",
            "client_version": "2.7.0",
            "host_computer_name": "host-pc",
            "host_id": "100",
            "host_ip_address": "10.2.0.1",
            "session_type": "System Information",
            "time": "%1",
            "user": "ann"
        },
        {
            "client_computer_name": "client-pc",
            "client_ip_address": "10.1.0.1",
            "client_operating_system": "Linux",
            "client_version": "2.7.0",
            "host_computer_name": "host-pc",
            "host_id": "0",
            "host_ip_address": "10.2.0.1",
            "session_type": "Unknown",
            "time": "%2",
            "user": "bob"
        }
    ]
}
)"_s.arg(time(1700000000), time(1700000100));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), expected.toStdString());
    // The exported log must give no access to group or others; the empty set means none of the
    // four bits is present.
    EXPECT_EQ(file.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s,
                                         u"import json,sys; d=json.load(open(sys.argv[1])); "
                                         u"print([e['host_id'] for e in d['access_log']])"_s,
                                         path});
    // Also fails when the interpreter cannot be started, so the test needs python3 at that path.
    ASSERT_TRUE(python.waitForFinished(10000));
    // The quotes in the printed list show that host ids are written as JSON strings, not numbers.
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "['100', '0']");
}

}  // namespace
