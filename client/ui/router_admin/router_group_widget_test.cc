#include "client/ui/router_admin/router_group_widget.h"

#include "client/router/router_session.h"
#include "client/ui/management/router_host_mime_data.h"
#include "client/ui/router_admin/host_list_model.h"
#include "client/ui/router_admin/router_page_test_fixture.h"
#include "common/ui/msg_box.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_constants.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

constexpr int64_t kMain = 5;
constexpr int64_t kAux = 6;
constexpr int64_t kServers = 10;

proto::router::Host makeHost(uint64_t id, const std::string& name, int64_t workspace, int64_t group)
{
    proto::router::Host host;
    host.set_host_id(id);
    host.set_display_name(name);
    host.set_computer_name("pc-" + name);
    host.set_workspace_id(workspace);
    host.set_group_id(group);
    host.set_online(id % 2 == 0);
    host.set_os_name("Linux");
    host.set_version("2.1.0");
    return host;
}

// The page of a space or group over a fake router: space 5 holds 60 hosts at its top ("Host 00"
// to "Host 59", ids counting down so that name and id order differ) and 3 in group 10; space 6
// holds 2.
class RouterGroupWidgetTest : public RouterPageTest<RouterGroupWidget>
{
protected:
    void start(int level = proto::router::SESSION_TYPE_ADMIN)
    {
        FakeRouter::Options options = adminRouterOptions();
        for (int i = 0; i < 60; ++i)
        {
            char name[16];
            std::snprintf(name, sizeof(name), "Host %02d", i);
            options.directory.hosts.push_back(makeHost(1000 - i, name, kMain, 0));
        }
        for (int i = 0; i < 3; ++i)
            options.directory.hosts.push_back(
                makeHost(2000 + i, "Server " + std::to_string(i), kMain, kServers));
        options.directory.hosts.push_back(makeHost(3000, "Aux one", kAux, 0));
        options.directory.hosts.push_back(makeHost(3001, "Aux two", kAux, 0));
        signInAsAdmin(std::move(options), level);

        showPage(900, 400);
    }

    // Waits until every reply the router sent before this call has been handled: the router
    // answers in order, so the answer to one more request comes last.
    void drainReplies()
    {
        bool answered = false;
        QObject owner;
        RouterController::session()->checkHostStatus(1,
                                                     {&owner, [&](const proto::router::HostStatus&)
                                                      {
                                                          answered = true;
                                                      }});
        ASSERT_TRUE(QTest::qWaitFor([&]() { return answered; }, 5000));
    }

    QStringList shownNames() const
    {
        QStringList names;
        for (const RouterHost& host : page_->model()->hosts()) names.append(host.display_name);
        return names;
    }

    static QStringList hostNames(int from, int to)
    {
        QStringList names;
        for (int i = from; i < to; ++i) names.append(u"Host %1"_s.arg(i, 2, 10, QLatin1Char('0')));
        return names;
    }

    bool waitForNames(const QStringList& names)
    {
        return QTest::qWaitFor([&]() { return shownNames() == names; }, 5000);
    }

    void selectRows(const QList<int>& rows)
    {
        QItemSelectionModel* selection = page_->treeView()->selectionModel();
        selection->clearSelection();
        for (int row : rows)
            selection->select(page_->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // A list as the router would send it for the page shown.
    RouterHostList listOf(int64_t workspace, int64_t group, qint64 total) const
    {
        RouterHostList list;
        list.error_code = QString::fromLatin1(proto::router::kErrorOk);
        list.workspace_id = workspace;
        list.group_id = group;
        list.total_count = total;
        RouterHost host;
        host.host_id = 42;
        host.display_name = u"Elsewhere"_s;
        list.hosts = {host};
        return list;
    }
};

TEST_F(RouterGroupWidgetTest, ASpaceComesSortedByNameFromTheRouterAndItsGroupApart)
{
    start();
    page_->showGroup(kMain, 0);
    ASSERT_TRUE(waitForNames(hostNames(0, 60)));

    const std::vector<proto::router::HostListRequest> requests = hostListRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].mode(), proto::router::HostListRequest::MODE_FILTERED);
    EXPECT_EQ(requests[0].workspace_id(), kMain);
    EXPECT_EQ(requests[0].group_id(), 0);
    EXPECT_EQ(requests[0].offset(), 0);
    EXPECT_EQ(requests[0].count(), 100);
    EXPECT_EQ(requests[0].sort().field(), proto::router::HostSort::FIELD_NAME);
    EXPECT_FALSE(requests[0].sort().descending());
    EXPECT_FALSE(requests[0].has_filter());

    EXPECT_EQ(child<QLabel>(u"label_hosts_count"_s)->text(), u"60 host(s)"_s);
    QHeaderView* header = page_->treeView()->header();
    HostListModel* model = page_->model();
    EXPECT_EQ(model->sectionOf(HostListModel::COLUMN_DISPLAY_NAME), 0);
    EXPECT_EQ(model->sectionOf(HostListModel::COLUMN_SPACE), -1);
    for (HostListModel::Column column :
         {HostListModel::COLUMN_ADDRESS, HostListModel::COLUMN_COMMENT,
          HostListModel::COLUMN_ARCHITECTURE})
        EXPECT_TRUE(header->isSectionHidden(model->sectionOf(column)));
    EXPECT_FALSE(model->index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(child<QComboBox>(u"combo_hosts_page"_s)->isEnabled());

    page_->showGroup(kMain, kServers);
    ASSERT_TRUE(waitForNames({u"Server 0"_s, u"Server 1"_s, u"Server 2"_s}));
    EXPECT_EQ(child<QLabel>(u"label_hosts_count"_s)->text(), u"3 host(s)"_s);

    // Nothing is asked before a space was shown, also on the router's notice.
    RouterGroupWidget fresh(nullptr);
    const size_t before = hostListRequests().size();
    fresh.reload();
    proto::router::Notification notice;
    notice.set_hosts_dirty(true);
    router_->notify(notice);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return hostListRequests().size() == before + 1; }, 5000));
    drainReplies();
    EXPECT_EQ(hostListRequests().size(), before + 1);  // The shown page's own re-fetch.
    EXPECT_EQ(fresh.model()->rowCount(), 0);
}

TEST_F(RouterGroupWidgetTest, OnlyReloadsNoticesDialogsAndAMovedPageAskTheRouterAgain)
{
    start();
    size_t expected = 0;
    // A trigger that must reach the router: one more request, and its reply shown.
    const auto asks =
        [&](const char* what, const std::function<void()>& trigger, const QStringList& names)
    {
        SCOPED_TRACE(what);
        trigger();
        ++expected;
        ASSERT_TRUE(QTest::qWaitFor([&]() { return hostListRequests().size() >= expected; }, 5000));
        ASSERT_TRUE(waitForNames(names));
        drainReplies();
        EXPECT_EQ(hostListRequests().size(), expected);
    };
    // A trigger the cache answers: the rows are there when the call returns, nothing is sent.
    const auto cached =
        [&](const char* what, const std::function<void()>& trigger, const QStringList& names)
    {
        SCOPED_TRACE(what);
        trigger();
        EXPECT_EQ(shownNames(), names);
        drainReplies();
        EXPECT_EQ(hostListRequests().size(), expected);
    };

    QComboBox* page_size = child<QComboBox>(u"combo_hosts_page_size"_s);
    QAbstractButton* next = child<QAbstractButton>(u"button_hosts_next"_s);
    QAbstractButton* previous = child<QAbstractButton>(u"button_hosts_prev"_s);
    QHeaderView* header = page_->treeView()->header();
    const QStringList servers = {u"Server 0"_s, u"Server 1"_s, u"Server 2"_s};

    asks(
        "first show", [&]() { page_->showGroup(kMain, 0); }, hostNames(0, 60));
    asks(
        "another group", [&]() { page_->showGroup(kMain, kServers); }, servers);
    cached(
        "the space again", [&]() { page_->showGroup(kMain, 0); }, hostNames(0, 60));
    EXPECT_EQ(child<QLabel>(u"label_hosts_count"_s)->text(), u"60 host(s)"_s);

    asks(
        "page size 25", [&]() { page_size->setCurrentIndex(0); }, hostNames(0, 25));
    asks(
        "next page", [&]() { next->click(); }, hostNames(25, 50));
    cached(
        "previous page", [&]() { previous->click(); }, hostNames(0, 25));
    cached(
        "page size 100 again", [&]() { page_size->setCurrentIndex(2); }, hostNames(0, 60));

    QStringList descending = hostNames(0, 60);
    std::reverse(descending.begin(), descending.end());
    asks(
        "sorted descending", [&]() { header->setSortIndicator(0, Qt::DescendingOrder); },
        descending);
    cached(
        "sorted ascending again", [&]() { header->setSortIndicator(0, Qt::AscendingOrder); },
        hostNames(0, 60));

    asks(
        "reload", [&]() { page_->reload(); }, hostNames(0, 60));
    proto::router::Notification notice;
    notice.set_hosts_dirty(true);
    asks(
        "notice", [&]() { router_->notify(notice); }, hostNames(0, 60));

    // The page shown by the same request again: an accepted host dialog still asks the router.
    asks(
        "accepted host dialog",
        [&]()
        {
            selectRows({3});
            test::playModals([&]() { page_->onEditHost(); }, {},
                             [](QDialog* dialog) { dialog->accept(); });
        },
        hostNames(0, 60));
    EXPECT_EQ(page_->selectedHost().display_name, u"Host 03"_s);

    // A rejected dialog asks nothing.
    cached(
        "rejected host dialog",
        [&]()
        {
            test::playModals([&]() { page_->onEditHost(); }, {},
                             [](QDialog* dialog) { dialog->reject(); });
        },
        hostNames(0, 60));
}

TEST_F(RouterGroupWidgetTest, APageThatNoLongerExistsIsFetchedFromTheRouterAtTheLastPage)
{
    start();
    page_->showGroup(kMain, 0);
    ASSERT_TRUE(waitForNames(hostNames(0, 60)));
    child<QComboBox>(u"combo_hosts_page_size"_s)->setCurrentIndex(0);
    ASSERT_TRUE(waitForNames(hostNames(0, 25)));
    child<QAbstractButton>(u"button_hosts_next"_s)->click();
    ASSERT_TRUE(waitForNames(hostNames(25, 50)));
    child<QAbstractButton>(u"button_hosts_next"_s)->click();
    ASSERT_TRUE(waitForNames(hostNames(50, 60)));
    const size_t before = hostListRequests().size();

    // The router now counts 40 hosts: page 3 of 3 is gone, page 2 (cached) is asked for again.
    page_->onHostListReceived(listOf(kMain, 0, 40));
    EXPECT_EQ(page_->pageModel().current_page, 1);
    EXPECT_EQ(child<QComboBox>(u"combo_hosts_page"_s)->count(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return hostListRequests().size() == before + 1; }, 5000));
    EXPECT_EQ(hostListRequests().back().offset(), 25);
    EXPECT_EQ(hostListRequests().back().count(), 25);
    ASSERT_TRUE(waitForNames(hostNames(25, 50)));
    drainReplies();
    EXPECT_EQ(hostListRequests().size(), before + 1);
}

TEST_F(RouterGroupWidgetTest, TotalsAreCappedAndTheCountLabelCountsThePageRows)
{
    start();
    page_->showGroup(kMain, 0);
    ASSERT_TRUE(waitForNames(hostNames(0, 60)));
    const struct
    {
        qint64 total;
        int pages;
    } cases[] = {{700000, 5000}, {1000000000000, 5000}, {250, 3}, {0, 1}};
    QComboBox* pages = child<QComboBox>(u"combo_hosts_page"_s);
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.total);
        page_->onHostListReceived(listOf(kMain, 0, test.total));
        EXPECT_EQ(pages->count(), test.pages);
        EXPECT_EQ(pages->isEnabled(), test.pages > 1);
        EXPECT_EQ(child<QLabel>(u"label_hosts_count"_s)->text(), u"1 host(s)"_s);
    }
}

TEST_F(RouterGroupWidgetTest, OnlyTheNewestReplyForTheShownSpaceAndGroupFillsTheTable)
{
    start();
    page_->showGroup(kMain, 0);
    ASSERT_TRUE(waitForNames(hostNames(0, 60)));
    child<QComboBox>(u"combo_hosts_page_size"_s)->setCurrentIndex(0);
    ASSERT_TRUE(waitForNames(hostNames(0, 25)));

    // Two quick page changes; the router answers the second first.
    QAbstractButton* next = child<QAbstractButton>(u"button_hosts_next"_s);
    router_->misbehave(FakeRouter::Misbehaviour::REORDER);
    next->click();
    next->click();
    drainReplies();
    EXPECT_EQ(shownNames(), hostNames(50, 60));
    EXPECT_EQ(page_->pageModel().current_page, 2);

    // A space shown and another at once: the first one's reply is dropped.
    page_->showGroup(kAux, 0);
    page_->showGroup(kMain, kServers);
    drainReplies();
    EXPECT_EQ(shownNames(), QStringList({u"Server 0"_s, u"Server 1"_s, u"Server 2"_s}));

    // Lists for another space or group, and a refusal, leave the rows and the count as they are.
    QLabel* count = child<QLabel>(u"label_hosts_count"_s);
    page_->onHostListReceived(listOf(kAux, kServers, 1));
    page_->onHostListReceived(listOf(kMain, 0, 1));
    RouterHostList refused = listOf(kMain, kServers, 1);
    refused.error_code = QString::fromLatin1(proto::router::kErrorAccessDenied);
    page_->onHostListReceived(refused);
    EXPECT_EQ(shownNames(), QStringList({u"Server 0"_s, u"Server 1"_s, u"Server 2"_s}));
    EXPECT_EQ(count->text(), u"3 host(s)"_s);
}

TEST_F(RouterGroupWidgetTest, SelectionFollowsItsHostsAndOfflineKeepsTheRows)
{
    start();
    page_->showGroup(kMain, 0);
    ASSERT_TRUE(waitForNames(hostNames(0, 60)));
    selectRows({2, 5});
    page_->treeView()->selectionModel()->setCurrentIndex(page_->model()->index(5, 0),
                                                         QItemSelectionModel::NoUpdate);
    page_->reload();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return hostListRequests().size() == 2; }, 5000));
    drainReplies();
    QStringList selected;
    for (const RouterHost& host : page_->selectedHosts()) selected.append(host.display_name);
    selected.sort();
    EXPECT_EQ(selected, QStringList({u"Host 02"_s, u"Host 05"_s}));
    EXPECT_EQ(page_->treeView()->currentIndex().row(), 5);
    EXPECT_FALSE(page_->hasSelectedHost());
    EXPECT_TRUE(page_->selectedHostConfig().address.isEmpty());

    // One host with an empty display name is named after its computer.
    RouterHostList list = listOf(kMain, 0, 1);
    list.hosts[0].display_name.clear();
    list.hosts[0].computer_name = u"pc-42"_s;
    page_->onHostListReceived(list);
    selectRows({0});
    EXPECT_TRUE(page_->hasSelectedHost());
    EXPECT_EQ(page_->selectedHostConfig().name, u"pc-42"_s);
    EXPECT_EQ(page_->selectedHostConfig().address, u"42"_s);

    page_->reload();
    ASSERT_TRUE(waitForNames(hostNames(0, 60)));
    router_->closeConnections();
    ASSERT_TRUE(
        QTest::qWaitFor([]() { return RouterController::status() != RouterStatus::ONLINE; }, 5000));
    page_->reload();
    EXPECT_EQ(shownNames(), hostNames(0, 60));
    EXPECT_EQ(child<QLabel>(u"label_hosts_count"_s)->text(), u"60 host(s)"_s);
}

TEST_F(RouterGroupWidgetTest, ContextMenuOnlyOverARowAndF2EditsOneHost)
{
    start();
    page_->showGroup(kMain, kServers);
    ASSERT_TRUE(waitForNames({u"Server 0"_s, u"Server 1"_s, u"Server 2"_s}));
    QSignalSpy menus(page_.get(), &RouterGroupWidget::sig_contextMenu);
    QTreeView* tree = page_->treeView();
    page_->onHostContextMenu(tree->visualRect(page_->model()->index(1, 1)).center());
    ASSERT_EQ(menus.count(), 1);
    EXPECT_EQ(page_->selectedHost().display_name, u"Server 1"_s);
    page_->onHostContextMenu(QPoint(5, tree->viewport()->height() - 3));
    EXPECT_EQ(menus.count(), 1);

    // F2 with two hosts does nothing; with one it opens the host dialog.
    int dialogs = 0;
    const auto pressF2 = [&]()
    {
        test::playModals([&]() { QTest::keyClick(tree, Qt::Key_F2); }, {},
                         [&](QDialog* dialog)
                         {
                             ++dialogs;
                             dialog->reject();
                         });
    };
    selectRows({0, 1});
    pressF2();
    EXPECT_EQ(dialogs, 0);
    selectRows({2});
    pressF2();
    EXPECT_EQ(dialogs, 1);
}

//--------------------------------------------------------------------------------------------------
// Dragging, by access level.

struct DragCase
{
    int level;
    bool drags;
};

class RouterGroupDragTest : public RouterGroupWidgetTest,
                            public ::testing::WithParamInterface<DragCase>
{
};

TEST_P(RouterGroupDragTest, SelectedRowsDragUnderThePageTypeUnlessAnOperator)
{
    start(GetParam().level);
    page_->showGroup(kMain, kServers);
    ASSERT_TRUE(waitForNames({u"Server 0"_s, u"Server 1"_s, u"Server 2"_s}));
    EXPECT_TRUE(
        QRegularExpression(
            u"^application/\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"_s)
            .match(page_->mimeType())
            .hasMatch())
        << page_->mimeType().toStdString();
    EXPECT_NE(page_->mimeType(), RouterGroupWidget(nullptr).mimeType());

    QList<quint64> dragged;
    page_->setDragExecForTesting(
        [&](QDrag* drag, Qt::DropActions actions)
        {
            EXPECT_EQ(actions, Qt::MoveAction);
            EXPECT_TRUE(drag->mimeData()->hasFormat(page_->mimeType()));
            const auto* data = qobject_cast<const RouterHostMimeData*>(drag->mimeData());
            EXPECT_NE(data, nullptr);
            if (data)
                for (const RouterHost& host : data->hosts()) dragged.append(host.host_id);
            return Qt::MoveAction;
        });

    QTreeView* tree = page_->treeView();
    QWidget* viewport = tree->viewport();
    const auto dragFrom = [&](int row)
    {
        const QPoint from = tree->visualRect(page_->model()->index(row, 1)).center();
        const QPoint to = from + QPoint(QApplication::startDragDistance() + 5, 0);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    };

    selectRows({0, 2});
    dragFrom(0);
    std::sort(dragged.begin(), dragged.end());
    if (GetParam().drags)
        EXPECT_EQ(dragged, QList<quint64>({2000, 2002}));
    else
        EXPECT_TRUE(dragged.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RouterGroupDragTest,
    ::testing::Values(DragCase{proto::router::SESSION_TYPE_ADMIN, true},
                      DragCase{proto::router::SESSION_TYPE_MANAGER, true},
                      DragCase{proto::router::SESSION_TYPE_OPERATOR, false}),
    [](const ::testing::TestParamInfo<DragCase>& info)
    {
        return std::string(info.param.level == proto::router::SESSION_TYPE_ADMIN ? "Administrator"
                           : info.param.level == proto::router::SESSION_TYPE_MANAGER ? "Manager"
                                                                                     : "Operator");
    });

}  // namespace
