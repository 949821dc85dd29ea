/*
 * Checks the list model and the page of temporary hosts at three levels: the model alone, two
 * pages over a fake router, and the same pages inside the management tab. The page tests put hosts
 * into the router's directory, call showRouter() to start the fetching, and then compare the
 * model's rows with the requests the router recorded. Replies arrive through the event loop, so
 * the tests wait for a row count, a request count or a page index before they look at results.
 * Message boxes are answered by a handler that a test installs and TearDown() removes. The tab
 * tests build on the page fixture but use the pages the tab creates instead of the fixture's own
 * two.
 */
#include "client/ui/router_admin/router_temp_hosts_widget.h"

#include "client/router/router_controller_fixture.h"
#include "client/router/router_session.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/ui/management/management_action_rules.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/router_admin/temp_host_list_model.h"
#include "common/ui/msg_box.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_constants.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace Qt::StringLiterals;
using router_test::RouterControllerFixture;

namespace
{

// Host i of a test list gets the ID kFirstId + i, so 900000003 in an expectation means the host
// with index 2.
constexpr quint64 kFirstId = 900000001;

// Fills the client's own struct directly, so the model can be tested without a router or a message
// to parse.
RouterTempHost modelHost(quint64 id, const QString& name, const QString& os, const QString& version,
                         const QString& address, bool portable, qint64 connect_time)
{
    RouterTempHost host;
    host.temp_id = id;
    host.computer_name = name;
    host.os_name = os;
    host.version = version;
    host.address = address;
    host.portable = portable;
    host.connect_time = connect_time;
    return host;
}

// The router's side of the same data, as a protobuf message for the fake router's directory. Only
// the ID, the name and the portable flag vary; the flag decides which of the two pages lists the
// host.
proto::router::TempHost tempHost(uint64_t id, const std::string& name, bool portable = false)
{
    proto::router::TempHost host;
    host.set_temp_id(id);
    host.set_computer_name(name);
    host.set_os_name("Linux");
    host.set_version("3.1.0");
    host.set_address("10.0.0.1");
    host.set_portable(portable);
    host.set_connect_time(1700000000);
    return host;
}

// The IDs run without gaps from kFirstId and the names are pc0, pc1 and so on, so tests can name a
// host by its index alone.
std::vector<proto::router::TempHost> numberedHosts(int count, bool portable = false)
{
    std::vector<proto::router::TempHost> hosts;
    for (int i = 0; i < count; ++i)
        hosts.push_back(tempHost(kFirstId + i, "pc" + std::to_string(i), portable));
    return hosts;
}

// Keeps the order of the model's rows, which is what lets the sort checks compare whole lists.
QList<quint64> idsOf(const TempHostListModel& model)
{
    QList<quint64> ids;
    for (const RouterTempHost& host : model.hosts()) ids.append(host.temp_id);
    return ids;
}

QList<quint64> idsOf(const QList<RouterTempHost>& hosts)
{
    QList<quint64> ids;
    for (const RouterTempHost& host : hosts) ids.append(host.temp_id);
    return ids;
}

//--------------------------------------------------------------------------------------------------
// The model.

TEST(TempHostListModelTest, CellsIconsAndTheSortKeyOfEachColumn)
{
    // The collator is made from the default locale.
    const QLocale old_locale;
    // Must precede the model's construction below, because the name and address orders expected
    // here depend on the locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The default locale belongs to the whole process. The guard puts it back even when an ASSERT
    // leaves the test early, so later tests do not run with this one.
    const auto restore = qScopeGuard([&]() { QLocale::setDefault(old_locale); });
    // Handed to the model as 3, 1, 2, so the router's order differs from both directions of the ID
    // sort and the unsorted check can tell them apart.
    const quint64 a = 900000003, b = 900000001, c = 900000002;
    TempHostListModel model(nullptr);
    model.setHosts(
        {modelHost(a, u"pc10"_s, u"Windows"_s, u"10.0.1"_s, u"10.0.0.10"_s, false, 1700000000),
         modelHost(b, u"PC2"_s, u"linux"_s, u"9.2.0"_s, u"10.0.0.9"_s, true, 0),
         modelHost(c, u"pc1"_s, u"Linux"_s, u"V1"_s, u"10.0.0.100"_s, false, 1600000000)});
    // Fatal on purpose: the loop below goes over exactly six columns and indexes the list of
    // titles with the same number.
    ASSERT_EQ(model.columnCount(), 6);
    // Unsorted until a column is chosen: the router's order.
    EXPECT_EQ(idsOf(model), (QList<quint64>{a, b, c}));

    const QStringList headers = {u"ID"_s,      u"Computer Name"_s, u"Operating System"_s,
                                 u"Version"_s, u"Address"_s,       u"Connect Time"_s};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  headers[column]);

    // Rows are looked up by ID because a host's position changes with the sorting.
    const int row_b = model.rowOf(b);
    EXPECT_EQ(model.data(model.index(row_b, 0), Qt::DisplayRole).toString(), u"900000001"_s);
    // No connect time reported: an empty cell.
    EXPECT_TRUE(model.data(model.index(row_b, 5), Qt::DisplayRole).toString().isEmpty());
    EXPECT_FALSE(model.data(model.index(model.rowOf(a), 5), Qt::DisplayRole).toString().isEmpty());

    // QIcon has no equality operator, so both icons are drawn at the same size and their pixels
    // are compared.
    const auto iconImage = [](const QVariant& value)
    {
        return value.value<QIcon>().pixmap(16, 16).toImage();
    };
    EXPECT_EQ(iconImage(model.data(model.index(row_b, 0), Qt::DecorationRole)),
              iconImage(QIcon(u":/img/computer-qs.svg"_s)));
    EXPECT_EQ(iconImage(model.data(model.index(model.rowOf(a), 0), Qt::DecorationRole)),
              iconImage(QIcon(u":/img/computer.svg"_s)));
    // The icon belongs to the ID column only; an invalid variant tells the view that there is
    // nothing to draw or show.
    EXPECT_FALSE(model.data(model.index(row_b, 1), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(model.index(row_b, 1), Qt::ToolTipRole).isValid());

    struct Case
    {
        int column;
        Qt::SortOrder order;
        QList<quint64> ids;
    };
    // The cases run one after another on the same model, each sorting what the previous one left.
    // Names show the collator at work: pc1, PC2, pc10 gives c, b, a. Versions show plain
    // comparison: "10.0.1", "9.2.0", "V1" gives a, b, c, since '1' comes before '9' and '9' before
    // 'V'.
    const Case cases[] = {
        {TempHostListModel::COLUMN_ID, Qt::AscendingOrder, {b, c, a}},
        {TempHostListModel::COLUMN_ID, Qt::DescendingOrder, {a, c, b}},
        // The collator ignores case and reads digit runs as numbers.
        {TempHostListModel::COLUMN_COMPUTER_NAME, Qt::AscendingOrder, {c, b, a}},
        {TempHostListModel::COLUMN_ADDRESS, Qt::AscendingOrder, {b, a, c}},
        // Plain code units: upper case before lower case, "10." before "9.".
        {TempHostListModel::COLUMN_OPERATING_SYSTEM, Qt::AscendingOrder, {c, a, b}},
        {TempHostListModel::COLUMN_VERSION, Qt::AscendingOrder, {a, b, c}},
        // A host without a connect time comes first.
        {TempHostListModel::COLUMN_CONNECT_TIME, Qt::AscendingOrder, {b, c, a}},
        {TempHostListModel::COLUMN_CONNECT_TIME, Qt::DescendingOrder, {a, c, b}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.column);
        model.sort(test.column, test.order);
        EXPECT_EQ(idsOf(model), test.ids);
    }

    // A new page keeps the chosen order.
    model.setHosts(
        {modelHost(5, u"b"_s, {}, {}, {}, false, 5), modelHost(6, u"a"_s, {}, {}, {}, false, 0)});
    // The last case left the model on connect time, descending, so the host with time 5 stands
    // before the one with time 0. By name the order would be 6, 5.
    EXPECT_EQ(idsOf(model), (QList<quint64>{5, 6}));
}

//--------------------------------------------------------------------------------------------------
// The page.

// Both temporary-host pages over a fake router, signed in at the level a test chooses, with the
// message boxes answered by the test.
class RouterTempHostsWidgetTest : public RouterControllerFixture
{
protected:
    // What a message box looked like when it was raised, copied out so that it can be checked
    // after the box is gone.
    struct Box
    {
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        bool yes_counting_down = false;
    };

    void TearDown() override
    {
        // Handlers capture locals of the test body by reference, and those are gone by now. The
        // handler is removed first so that nothing below can call it.
        MsgBox::setAnswerForTesting({});
        unapproved_.reset();
        quick_.reset();
        // Objects passed to deleteLater() wait for an event loop that no longer runs here, so
        // their deletion is forced. It happens once while the router fixture still exists and once
        // more for whatever the fixture's own teardown leaves behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Signs in first and then makes both pages. Neither page has asked for its list when this
    // returns: a test must call showRouter() on each page it needs.
    void start(std::vector<proto::router::TempHost> hosts,
               int level = proto::router::SESSION_TYPE_ADMIN)
    {
        authenticated_ = 0;
        FakeRouter::Options options = adminRouterOptions();
        options.directory.temp_hosts = std::move(hosts);
        signInAsAdmin(std::move(options), level);

        unapproved_ = std::make_unique<RouterTempHostsWidget>(false, nullptr);
        // This page is never made visible, which lets tests check that a hidden page is kept up to
        // date as well.
        quick_ = std::make_unique<RouterTempHostsWidget>(true, nullptr);
        unapproved_->resize(800, 400);
        unapproved_->show();
    }

    // Runs the event loop for up to five seconds. It returns at once if the count already matches,
    // so it proves a refresh only when the number of rows changes; otherwise a test has to wait
    // for a request or a page index first.
    static bool waitForRows(RouterTempHostsWidget* page, int rows)
    {
        return QTest::qWaitFor([&]() { return page->model()->rowCount() == rows; }, 5000);
    }

    // Picks the list requests out of the messages recorded on the client channel, in order of
    // arrival; a null pointer marks a message of another kind. The list keeps growing during a
    // session, so tests note its size before an action and compare afterwards.
    std::vector<proto::router::TempHostListRequest> listRequests() const
    {
        return receivedMembers<proto::router::ClientToRouter, proto::router::TempHostListRequest>(
            proto::router::CHANNEL_ID_CLIENT,
            [](const proto::router::ClientToRouter& message) {
                return message.has_temp_host_list_request() ? &message.temp_host_list_request()
                                                            : nullptr;
            });
    }

    // Approvals travel on the admin channel, unlike the list requests, so the two kinds are
    // collected separately.
    std::vector<proto::router::HostRequest> hostRequests() const
    {
        return receivedMembers<proto::router::AdminToRouter, proto::router::HostRequest>(
            proto::router::CHANNEL_ID_ADMIN, [](const proto::router::AdminToRouter& message)
            { return message.has_host_request() ? &message.host_request() : nullptr; });
    }

    // Replaces the selection. The rows are added one by one in the order of |ids|, so the
    // selection changes several times on the way; an empty list just clears it.
    static void selectIds(RouterTempHostsWidget* page, const QList<quint64>& ids)
    {
        QItemSelectionModel* selection = page->treeView()->selectionModel();
        selection->clearSelection();
        for (quint64 id : ids)
        {
            selection->select(page->model()->index(page->model()->rowOf(id), 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Runs |action| with the boxes answered in turn (Ok once the list runs out).
    std::vector<Box> answerBoxes(const std::function<void()>& action,
                                 std::deque<QMessageBox::StandardButton> answers)
    {
        // Filled as boxes are raised while |action| runs. An action that expects a box caused by a
        // router's answer must therefore do the waiting itself.
        std::vector<Box> boxes;
        MsgBox::setAnswerForTesting(
            [&](MsgBox* box)
            {
                // Null for a box without a Yes button, such as a plain warning, and the flag then
                // stays false. With one, a disabled button at this moment means that the user has
                // to wait before confirming.
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                boxes.push_back({box->text(), box->textFormat(), yes && !yes->isEnabled()});
                QMessageBox::StandardButton answer = QMessageBox::Ok;
                if (!answers.empty())
                {
                    answer = answers.front();
                    answers.pop_front();
                }
                return answer;
            });
        action();
        return boxes;
    }

    template <class T>
    static T* child(QWidget* page, const QString& name)
    {
        // A missing widget is reported with its name, but the null pointer is still returned: the
        // ASSERT macros cannot be used in a function that returns a value.
        T* widget = page->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // Both are null until start() and again after TearDown(). Tab tests leave them null and work
    // with the tab's pages.
    std::unique_ptr<RouterTempHostsWidget> unapproved_;
    std::unique_ptr<RouterTempHostsWidget> quick_;
};

// Covers which hosts each page requests and from when on it reacts to notices. The directory holds
// one ordinary and two portable hosts, so the row counts 1 and 2 already show that the lists are
// not mixed up.
TEST_F(RouterTempHostsWidgetTest, EachPageAsksForItsOwnKindOnceShown)
{
    start({tempHost(kFirstId, "waiting"), tempHost(kFirstId + 1, "support", true),
           tempHost(kFirstId + 2, "support 2", true)});
    EXPECT_EQ(unapproved_->contentType(), ContentWidget::ROUTER_TEMP_HOSTS);
    EXPECT_EQ(quick_->contentType(), ContentWidget::ROUTER_QS_HOSTS);

    // A notice before the pages were shown fetches nothing.
    proto::router::Notification notice;
    notice.set_temp_hosts_dirty(true);
    const size_t before = router_->received().size();
    router_->notify(notice);
    // There is no event to wait for when nothing should happen, so a fixed time is given for an
    // unwanted request to arrive.
    QTest::qWait(300);
    EXPECT_TRUE(listRequests().empty());
    // Compares the messages of every kind, so a request other than the list request would be
    // noticed too.
    EXPECT_EQ(router_->received().size(), before);

    unapproved_->showRouter();
    ASSERT_TRUE(waitForRows(unapproved_.get(), 1));
    quick_->showRouter();
    ASSERT_TRUE(waitForRows(quick_.get(), 2));
    std::vector<proto::router::TempHostListRequest> requests = listRequests();
    // The first page's rows were awaited before the second page was shown, which fixes the order
    // of the two requests.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].portable());
    EXPECT_TRUE(requests[1].portable());
    for (const proto::router::TempHostListRequest& request : requests)
    {
        EXPECT_EQ(request.offset(), 0);
        EXPECT_EQ(request.count(), 100);
    }
    EXPECT_EQ(idsOf(*unapproved_->model()), QList<quint64>{kFirstId});

    // Once shown, each notice fetches both pages again, the one not visible too.
    router_->notify(notice);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return listRequests().size() == 4; }, 5000));
    requests = listRequests();
    // One request per page, in either order: the test relies only on the two flags being
    // different, not on which page reacts to the notice first.
    EXPECT_NE(requests[2].portable(), requests[3].portable());
}

// Walks the paging bar through an empty list, three full pages, a list that shrinks below the
// current page, and the loss of the connection.
TEST_F(RouterTempHostsWidgetTest, PagingFollowsTheTotalAndMovesBackWhenTheListShrinks)
{
    start({});
    auto* page_combo = child<QComboBox>(unapproved_.get(), u"combo_temp_hosts_page"_s);
    auto* size_combo = child<QComboBox>(unapproved_.get(), u"combo_temp_hosts_page_size"_s);
    auto* previous = child<QAbstractButton>(unapproved_.get(), u"button_temp_hosts_prev"_s);
    auto* next = child<QAbstractButton>(unapproved_.get(), u"button_temp_hosts_next"_s);
    EXPECT_EQ(size_combo->currentText(), u"100"_s);

    // Nothing waits: one page, nothing to move to.
    unapproved_->showRouter();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return listRequests().size() == 1; }, 5000));
    // The request has reached the router at this point, but its reply may still be on the way; the
    // bar is checked after a short pause.
    QTest::qWait(100);
    EXPECT_EQ(page_combo->count(), 1);
    EXPECT_EQ(page_combo->currentText(), u"1"_s);
    EXPECT_FALSE(page_combo->isEnabled());
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_FALSE(next->isEnabled());

    // 75 hosts by 25: the third of three pages.
    router_->setTempHosts(numberedHosts(75));
    // The first entry is 25 rows per page. Changing the size fetches again, which also brings in
    // the 75 hosts set just before.
    size_combo->setCurrentIndex(0);
    ASSERT_TRUE(waitForRows(unapproved_.get(), 25));
    next->click();
    // All three pages have 25 rows, so the row count could not show the move; the index of the
    // page can.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return page_combo->currentIndex() == 1; }, 5000));
    next->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return page_combo->currentIndex() == 2; }, 5000));
    // Page index 2 times 25 rows is offset 50, and 50 + 25 reaches the total of 75, so there is no
    // next page.
    EXPECT_EQ(listRequests().back().offset(), 50);
    EXPECT_FALSE(next->isEnabled());

    // Now 50 remain: the reply for page three moves to page two, which is fetched.
    router_->setTempHosts(numberedHosts(50));
    const size_t requests = listRequests().size();
    unapproved_->reload();
    // Two requests from one reload: the first still asks for offset 50, and its reply reports only
    // 50 hosts. These fill two pages, so the page moves to index 1 and asks again with offset 25.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return listRequests().size() == requests + 2; }, 5000));
    EXPECT_EQ(listRequests().back().offset(), 25);
    ASSERT_TRUE(waitForRows(unapproved_.get(), 25));
    EXPECT_EQ(page_combo->currentIndex(), 1);
    EXPECT_EQ(page_combo->count(), 2);

    // Leaving online empties the rows; the paging bar keeps its values.
    router_->closeConnections();
    ASSERT_TRUE(waitForRows(unapproved_.get(), 0));
    EXPECT_EQ(page_combo->count(), 2);
    EXPECT_EQ(page_combo->currentIndex(), 1);
}

// The selection is kept by host and not by row: removing the first host shifts rows, and a
// selection remembered by row number could end up on another host.
TEST_F(RouterTempHostsWidgetTest, SelectionFollowsTheHostsAcrossARefresh)
{
    start(numberedHosts(3));
    unapproved_->showRouter();
    ASSERT_TRUE(waitForRows(unapproved_.get(), 3));
    selectIds(unapproved_.get(), {kFirstId, kFirstId + 2});
    // Two hosts are selected, and both calls are about exactly one, so the answer is "none" and
    // not the first of them.
    EXPECT_FALSE(unapproved_->hasSelectedHost());
    EXPECT_TRUE(unapproved_->selectedHostConfig().address.isEmpty());

    QSignalSpy current(unapproved_.get(), &RouterTempHostsWidget::sig_currentChanged);
    std::vector<proto::router::TempHost> hosts = numberedHosts(3);
    hosts.erase(hosts.begin());
    router_->setTempHosts(hosts);
    unapproved_->reload();
    ASSERT_TRUE(waitForRows(unapproved_.get(), 2));
    EXPECT_EQ(idsOf(unapproved_->selectedHosts()), QList<quint64>{kFirstId + 2});
    EXPECT_TRUE(unapproved_->hasSelectedHost());
    // At least one, because the test leaves open how many times the signal is sent while the rows
    // are replaced.
    EXPECT_GE(current.count(), 1);
}

TEST_F(RouterTempHostsWidgetTest, OneSelectedHostIsASessionTargetAQuickSupportOneAsksForAnOtp)
{
    start({tempHost(kFirstId, "waiting"), tempHost(kFirstId + 1, "helpdesk pc", true)});
    unapproved_->showRouter();
    quick_->showRouter();
    ASSERT_TRUE(waitForRows(unapproved_.get(), 1));
    ASSERT_TRUE(waitForRows(quick_.get(), 1));

    selectIds(quick_.get(), {kFirstId + 1});
    HostConfig config = quick_->selectedHostConfig();
    EXPECT_EQ(config.address, u"900000002"_s);
    EXPECT_EQ(config.name, u"helpdesk pc"_s);
    EXPECT_EQ(config.id, 0);
    EXPECT_TRUE(config.portable);

    selectIds(unapproved_.get(), {kFirstId});
    config = unapproved_->selectedHostConfig();
    EXPECT_EQ(config.address, u"900000001"_s);
    EXPECT_FALSE(config.portable);

    selectIds(unapproved_.get(), {});
    EXPECT_FALSE(unapproved_->hasSelectedHost());
    EXPECT_TRUE(unapproved_->selectedHostConfig().address.isEmpty());
}

// The pointer decides which host the menu is for: a click on an unselected row replaces an earlier
// selection, so the menu cannot act on hosts the user did not click.
TEST_F(RouterTempHostsWidgetTest, ARightClickSelectsTheRowUnderThePointerBeforeAskingForAMenu)
{
    start(numberedHosts(3));
    unapproved_->showRouter();
    ASSERT_TRUE(waitForRows(unapproved_.get(), 3));
    QTreeView* tree = unapproved_->treeView();
    QSignalSpy menus(unapproved_.get(), &RouterTempHostsWidget::sig_contextMenu);
    const auto rightClick = [&](const QPoint& pos)
    {
        // The slot is private, so it is called by name through the meta-object. The position is in
        // the coordinates of the tree's viewport.
        ASSERT_TRUE(
            QMetaObject::invokeMethod(unapproved_.get(), "onContextMenu", Q_ARG(QPoint, pos)));
    };

    // Empty space with nothing selected: no menu.
    rightClick(QPoint(10, tree->viewport()->height() - 5));
    EXPECT_EQ(menus.count(), 0);

    selectIds(unapproved_.get(), {kFirstId, kFirstId + 1});
    const int row = unapproved_->model()->rowOf(kFirstId + 2);
    // A point in the second column, since the click has to select the whole row wherever it lands.
    const QPoint pos = tree->visualRect(unapproved_->model()->index(row, 1)).center();
    rightClick(pos);
    EXPECT_EQ(idsOf(unapproved_->selectedHosts()), QList<quint64>{kFirstId + 2});
    ASSERT_EQ(menus.count(), 1);
    EXPECT_EQ(menus.at(0).at(0).toPoint(), tree->viewport()->mapToGlobal(pos));
}

// Runs whole approval rounds from the question to the list the router keeps. With hosts 0, 1 and 2
// selected and errors set for 0 and 2, only host 1 is approved: the warning counts 2 failures, and
// hosts 0, 2 and 3 stay listed.
TEST_F(RouterTempHostsWidgetTest, ApprovingAsksFirstAndSumsUpTheFailuresOnce)
{
    struct Case
    {
        const char* name;
        QList<int> selected;  // Indexes of the four hosts below.
        // Error codes the router answers with, by host index. A selected host without an entry is
        // approved.
        std::map<int, std::string> codes;
        QMessageBox::StandardButton answer;
        QStringList texts;  // The question, then the warning if any.
        // The Yes button starts disabled only when the question covers more than one host.
        bool counting_down;
        QList<int> left;  // The hosts the router still lists afterwards.
    };
    const QString one =
        u"Approving a host will give it permanent access to the router. Are you "
        "sure you want to approve host \"%1\"?"_s;
    const Case cases[] = {
        {"three, two fail",
         {0, 1, 2},
         {{0, "access_denied"}, {2, "not_found"}},
         QMessageBox::Yes,
         {u"Approving hosts will give them permanent access to the router. Are you sure you want "
          "to approve 3 hosts?"_s,
          u"Failed to approve 2 of the selected hosts."_s},
         true,
         {0, 2, 3}},
        {"one fails",
         {3},
         {{3, "access_denied"}},
         QMessageBox::Yes,
         {one.arg(u"<b>pc</b>"_s), u"Failed to approve the host."_s},
         false,
         {0, 1, 2, 3}},
        {"one approved", {1}, {}, QMessageBox::Yes, {one.arg(u"pc1"_s)}, false, {0, 2, 3}},
        {"one, answered No", {1}, {}, QMessageBox::No, {one.arg(u"pc1"_s)}, false, {0, 1, 2, 3}},
        {"two, answered No",
         {0, 1},
         {},
         QMessageBox::No,
         {u"Approving hosts will give them permanent access to the router. Are you sure you want "
          "to approve 2 hosts?"_s},
         true,
         {0, 1, 2, 3}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        std::vector<proto::router::TempHost> hosts = numberedHosts(3);
        // The name looks like markup on purpose: the question has to show the tags as text and not
        // as bold type.
        hosts.push_back(tempHost(kFirstId + 3, "<b>pc</b>"));
        start(hosts);
        for (const auto& [index, code] : test.codes)
            router_->setHostCommandCode(kFirstId + index, code);
        unapproved_->showRouter();
        ASSERT_TRUE(waitForRows(unapproved_.get(), 4));
        QList<quint64> ids;
        for (int index : test.selected) ids.append(kFirstId + index);
        selectIds(unapproved_.get(), ids);
        // Taken before approving, so a larger count later can only come from a fetch made after
        // this point.
        const size_t lists = listRequests().size();

        const std::vector<Box> boxes = answerBoxes(
            [&]()
            {
                unapproved_->onApproveHost();
                if (test.answer == QMessageBox::Yes)
                {
                    // The last answer fetches the list again.
                    ASSERT_TRUE(
                        QTest::qWaitFor([&]() { return listRequests().size() > lists; }, 5000));
                }
                // Gives a second, unwanted box time to appear. After a No this is the only wait,
                // and it leaves time for requests that must not be sent.
                QTest::qWait(200);
            },
            {test.answer});

        QStringList texts;
        for (const Box& box : boxes) texts.append(box.text);
        // Comparing the full list also checks the number of boxes: a fully successful approval
        // shows the question and nothing more, and several failures still give a single warning.
        EXPECT_EQ(texts, test.texts);
        ASSERT_FALSE(boxes.empty());
        // The host's own words are shown as written.
        EXPECT_EQ(boxes[0].format, Qt::PlainText);
        EXPECT_EQ(boxes[0].yes_counting_down, test.counting_down);

        const std::vector<proto::router::HostRequest> requests = hostRequests();
        if (test.answer == QMessageBox::Yes)
        {
            ASSERT_EQ(requests.size(), static_cast<size_t>(test.selected.size()));
            for (const proto::router::HostRequest& request : requests)
                EXPECT_EQ(request.command_name(), "approve");
        }
        else
        {
            EXPECT_TRUE(requests.empty());
            EXPECT_EQ(listRequests().size(), lists);
        }
        QList<quint64> left;
        for (int index : test.left) left.append(kFirstId + index);
        QList<quint64> listed;
        for (const proto::router::TempHost& host : router_->directory().temp_hosts)
            listed.append(host.temp_id());
        EXPECT_EQ(listed, left);
        ASSERT_TRUE(waitForRows(unapproved_.get(), static_cast<int>(left.size())));

        // Each case gets a new fixture, so error codes, hosts and recorded requests do not carry
        // over. The SetUp() after the last case is matched by the TearDown() that gtest runs
        // itself.
        TearDown();
        SetUp();
    }
}

// An approval without an answer must not leave the round open: when the session ends, the pending
// requests are counted as failed and the one summary still appears.
TEST_F(RouterTempHostsWidgetTest, ApprovalsPendingWhenTheSessionEndsCountAsFailures)
{
    start(numberedHosts(2));
    unapproved_->showRouter();
    ASSERT_TRUE(waitForRows(unapproved_.get(), 2));
    selectIds(unapproved_.get(), {kFirstId, kFirstId + 1});
    // One call for each of the two approvals. They come after the list has loaded, so that the
    // drops hit the approvals and not the list request.
    router_->misbehave(FakeRouter::Misbehaviour::DROP);
    router_->misbehave(FakeRouter::Misbehaviour::DROP);

    QStringList texts;
    MsgBox::setAnswerForTesting(
        [&](MsgBox* box)
        {
            texts.append(box->text());
            // The text was appended just before, so size 1 means the question, which gets Yes; the
            // later warning gets Ok.
            return texts.size() == 1 ? QMessageBox::Yes : QMessageBox::Ok;
        });
    unapproved_->onApproveHost();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return hostRequests().size() == 2; }, 5000));
    QTest::qWait(200);
    // Both requests have arrived but are unanswered, so there is only the question so far and no
    // early summary.
    EXPECT_EQ(texts.size(), 1);
    router_->closeConnections();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return texts.size() == 2; }, 5000));
    EXPECT_EQ(texts[1], u"Failed to approve 2 of the selected hosts."_s);
    EXPECT_EQ(unapproved_->model()->rowCount(), 0);
}

//--------------------------------------------------------------------------------------------------
// The pages in the management tab.

class TempHostsTabTest : public RouterTempHostsWidgetTest
{
protected:
    void SetUp() override
    {
        RouterTempHostsWidgetTest::SetUp();
        // Comes before any settings are used here, because setPath() has no effect on QSettings
        // objects that already exist.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(u"config"_s));
        InstanceSettings::select(database_id_);
        UserSettings().setOnlineCheckEnabled(false);
    }
    void TearDown() override
    {
        // Repeated from the base class because the tab is destroyed before the base TearDown()
        // gets to run.
        MsgBox::setAnswerForTesting({});
        tab_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterTempHostsWidgetTest::TearDown();
    }

    // Used in place of start(): the tab exists before the sign-in and builds the temporary-host
    // pages itself. The wait at the end ensures that the sidebar already has the entry that show()
    // selects.
    void startTab(std::vector<proto::router::TempHost> hosts)
    {
        FakeRouter::Options options = adminRouterOptions();
        options.directory.temp_hosts = std::move(hosts);
        startAdminForInstance(std::move(options));
        tab_ = std::make_unique<ManagementTab>(nullptr);
        tab_->resize(900, 500);
        tab_->show();
        connect_spy_ = std::make_unique<QSignalSpy>(tab_.get(), &Tab::sig_connectRequested);

        // A fatal failure in a called function only ends that function; the wrapper makes it end
        // this one too.
        ASSERT_NO_FATAL_FAILURE(signInThroughInstance());
        ASSERT_TRUE(QTest::qWaitFor([this]() { return item(u"Unapproved Hosts"_s); }, 5000));
    }

    // Searches nested entries as well. The result is null while the entry does not exist, which is
    // what startTab() polls for.
    QTreeWidgetItem* item(const QString& text) const
    {
        const QList<QTreeWidgetItem*> items =
            tab_->sidebar()->treeWidget()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }

    // Switches pages as a user would, by way of the sidebar, and returns the page once it has
    // |rows| rows. The result is null if the entry leads to a page of another class. Both
    // temporary-host pages share one class, so callers check isQuickSupport() to tell them apart.
    RouterTempHostsWidget* show(const QString& text, int rows)
    {
        tab_->sidebar()->treeWidget()->setCurrentItem(item(text));
        auto* page = qobject_cast<RouterTempHostsWidget*>(tab_->currentPage());
        EXPECT_NE(page, nullptr);
        EXPECT_EQ(tab_->currentTempHostsWidget(), page);
        if (page)
        {
            EXPECT_TRUE(waitForRows(page, rows));
        }
        return page;
    }

    // The entries of the menu the page's request opens.
    static QStringList menu(RouterTempHostsWidget* page)
    {
        // Sends the signal directly, without a click, so the selection stays as the test made it
        // and decides the entries. A separator reads "-", and a request that opens nothing reads
        // "<no menu>".
        return test::menuTexts([page] { Q_EMIT page->sig_contextMenu(QPoint(10, 10)); });
    }

    // Expected menu entries are taken from the actions themselves, so the menu checks depend on
    // which actions appear and not on their wording.
    QString text(ManagementActionRules::Action action) const
    {
        return tab_->action(action)->text();
    }

    std::unique_ptr<ManagementTab> tab_;
    std::unique_ptr<QSignalSpy> connect_spy_;
};

// Follows one session through both pages: what the selection makes visible, what the menus offer,
// and what activating or approving does. The steps build on each other, since the checked session
// type and the message box handler stay in force until they are replaced.
TEST_F(TempHostsTabTest, BothPagesTheirMenusApprovingAndConnecting)
{
    using Rules = ManagementActionRules;
    startTab({tempHost(kFirstId, "waiting"), tempHost(kFirstId + 1, "waiting 2"),
              tempHost(kFirstId + 2, "support", true), tempHost(kFirstId + 3, "support 2", true)});
    // The pages keep their state under their own keys.
    const QVariantMap state = tab_->saveState();
    EXPECT_TRUE(state.contains(u"router_temp_hosts"_s));
    EXPECT_TRUE(state.value(u"router_qs_hosts"_s).toMap().contains(u"columns"_s));

    RouterTempHostsWidget* unapproved = show(u"Unapproved Hosts"_s, 2);
    ASSERT_NE(unapproved, nullptr);
    EXPECT_FALSE(unapproved->isQuickSupport());
    EXPECT_FALSE(tab_->action(Rules::HOST_APPROVE)->isVisible());
    selectIds(unapproved, {kFirstId});
    EXPECT_TRUE(tab_->action(Rules::HOST_APPROVE)->isVisible());
    EXPECT_TRUE(tab_->action(Rules::RELOAD)->isVisible());
    EXPECT_FALSE(tab_->action(Rules::SAVE)->isVisible());
    EXPECT_EQ(menu(unapproved),
              QStringList({text(Rules::HOST_APPROVE), u"-"_s, text(Rules::DESKTOP_CONNECT),
                           text(Rules::TERMINAL_CONNECT), text(Rules::FILE_TRANSFER_CONNECT),
                           text(Rules::CHAT_CONNECT), text(Rules::SYSTEM_INFO_CONNECT)}));

    // The quick-support page: two selected get no menu, one only what it can open.
    RouterTempHostsWidget* quick = show(u"Quick Support"_s, 2);
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(quick->isQuickSupport());
    selectIds(quick, {kFirstId + 2, kFirstId + 3});
    EXPECT_EQ(menu(quick), QStringList{u"<no menu>"_s});
    selectIds(quick, {kFirstId + 2});
    EXPECT_FALSE(tab_->action(Rules::HOST_APPROVE)->isVisible());
    EXPECT_EQ(menu(quick),
              QStringList({text(Rules::DESKTOP_CONNECT), text(Rules::FILE_TRANSFER_CONNECT)}));

    // Chat is not offered to a quick-support host; the desktop is, with a one-time password.
    tab_->action(Rules::CHAT)->setChecked(true);
    QStringList warnings;
    MsgBox::setAnswerForTesting(
        [&](MsgBox* box)
        {
            warnings.append(box->text());
            return QMessageBox::Ok;
        });
    Q_EMIT quick->sig_activated();
    EXPECT_EQ(warnings, QStringList{u"The \"Chat\" session type is not available for Quick "
                                    "Support."_s});
    EXPECT_EQ(connect_spy_->count(), 0);
    tab_->action(Rules::DESKTOP)->setChecked(true);
    Q_EMIT quick->sig_activated();
    ASSERT_EQ(connect_spy_->count(), 1);
    const HostConfig config = connect_spy_->at(0).at(0).value<HostConfig>();
    EXPECT_EQ(config.address, u"900000003"_s);
    EXPECT_TRUE(config.portable);
    // Approving is never for quick support, whatever is selected there.
    tab_->action(Rules::HOST_APPROVE)->trigger();
    // The handler from above is still installed, so an approval question would have added a second
    // text.
    EXPECT_EQ(warnings.size(), 1);

    // Two selected on the unapproved page: only "Approve"; approving with Yes takes them off.
    unapproved = show(u"Unapproved Hosts"_s, 2);
    // The session entries need a single target, so with two hosts selected only approving is left.
    selectIds(unapproved, {kFirstId, kFirstId + 1});
    EXPECT_EQ(menu(unapproved), QStringList{text(Rules::HOST_APPROVE)});
    MsgBox::setAnswerForTesting([](MsgBox*) { return QMessageBox::Yes; });
    tab_->action(Rules::HOST_APPROVE)->trigger();
    ASSERT_TRUE(waitForRows(unapproved, 0));
    // Approving removed the two waiting hosts; the two portable ones are still in the router's
    // directory.
    EXPECT_EQ(router_->directory().temp_hosts.size(), 2u);
    EXPECT_FALSE(tab_->action(Rules::HOST_APPROVE)->isVisible());
}

}  // namespace
