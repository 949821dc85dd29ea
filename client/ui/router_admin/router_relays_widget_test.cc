/*
 * Drives the relays page against a fake router and checks what a user would meet: rows, selection,
 * menus, message boxes, clipboard and exported files. A case gives relays_ its list, calls
 * startAs() to open a session and attach the fake to the router, and then shows the page, which
 * has no rows until then. Requests are read back from what the router received, so a case can also
 * show that nothing was sent. Positive results are polled for with a limit; negative ones are
 * checked after a short fixed wait, which gives a wrong request time to appear.
 */
#include "client/ui/router_admin/router_relays_widget.h"

#include "base/gui/gui_test_util.h"
#include "client/ui/router_admin/peer_list_model.h"
#include "client/ui/router_admin/relay_list_model.h"
#include "client/ui/router_admin/router_monitor_page_test.h"
#include "client/ui/theme_pictures_test_util.h"
#include "common/text/router_error_text.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_constants.h"
#include "tests/peers/fake_router_relays.h"
#include "tests/support/captured_log.h"
#include "tests/support/full_file_system.h"
#include "tests/support/test_util.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using proto::router::RelayInfo;

// With |peers| at -1 the relay has no statistics, with 0 it has statistics without connections.
// Other values follow from |id|, and the expectations below depend on that: relay 1 with 3 peers
// has the peer ids 1001 to 1003, and relay 3 has pool size 24, uptime 10800 and version 3.6.3.
RelayInfo relay(int64_t id, const std::string& address, int peers)
{
    return FakeRouterRelays::makeRelay(id, address, peers);
}

class RouterRelaysWidgetTest : public RouterMonitorPageTest<RouterRelaysWidget>
{
protected:
    // Puts the fake's answers into the options that the router is made from.
    void installLists(FakeRouter::Options* options) override { relays_.install(options); }

    // The order is fixed: start() makes router_, and attach() needs it.
    void startAs(int level)
    {
        start(level);
        relays_.attach(router_.get());
    }

    // The lambda picks one kind of message out of the administrator's traffic; null skips the
    // others. The result covers the case from its beginning, so later checks compare sizes or look
    // at the newest entries.
    std::vector<proto::router::RelayListRequest> listRequests() const
    {
        return adminRequests<proto::router::RelayListRequest>(
            [](const proto::router::AdminToRouter& m)
            { return m.has_relay_list_request() ? &m.relay_list_request() : nullptr; });
    }
    std::vector<proto::router::RelayRequest> relayDisconnects() const
    {
        return adminRequests<proto::router::RelayRequest>(
            [](const proto::router::AdminToRouter& m)
            { return m.has_relay_request() ? &m.relay_request() : nullptr; });
    }
    std::vector<proto::router::PeerRequest> peerDisconnects() const
    {
        return adminRequests<proto::router::PeerRequest>(
            [](const proto::router::AdminToRouter& m)
            { return m.has_peer_request() ? &m.peer_request() : nullptr; });
    }

    // Looks at the relay table alone. The page has two models, so a wait on a single
    // page_->model() would not fit it.
    bool waitForRows(int rows)
    {
        return QTest::qWaitFor([&]() { return page_->relayModel()->rowCount() == rows; }, 5000);
    }
    // Counts requests, not replies: when this returns true the answer may still be on its way. "At
    // least" is used because a notice can add a fetch of its own.
    bool waitForLists(size_t count)
    {
        return QTest::qWaitFor([&]() { return listRequests().size() >= count; }, 5000);
    }
    // Shows the page and waits for |rows| relays.
    void showAndWait(int rows)
    {
        // Calls the waitForRows() of this class. The assertion leaves only this helper, so a case
        // goes on after a failed wait.
        page_->showRouter();
        ASSERT_TRUE(waitForRows(rows));
    }

    // Selects by id, so it works in any sort order. It changes the selection and leaves the
    // current index alone; cases that need a current relay set one separately.
    void selectRelays(const std::vector<int64_t>& ids)
    {
        QTreeView* tree = page_->relayTree();
        tree->clearSelection();
        for (int64_t id : ids)
            tree->selectionModel()->select(
                page_->relayModel()->index(page_->relayModel()->rowOf(id), 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Goes through the view, which also selects the row and drops the earlier selection. The page
    // therefore hears of it through selectionChanged, as after a click.
    void makeCurrent(int64_t id)
    {
        page_->relayTree()->setCurrentIndex(
            page_->relayModel()->index(page_->relayModel()->rowOf(id), 0));
    }
    std::vector<int64_t> selectedIds() const
    {
        std::vector<int64_t> ids;
        for (const RelayInfo& r : page_->selectedRelays()) ids.push_back(r.entry_id());
        // Sorted, because the order of the selected rows depends on how the selection was built.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Left in row order on purpose, so a comparison also checks the order of the peer table.
    std::vector<int64_t> peerIds() const
    {
        std::vector<int64_t> ids;
        for (int row = 0; row < page_->peerModel()->rowCount(); ++row)
            ids.push_back(page_->peerModel()->peerAt(row)->peer_id());
        return ids;
    }

    // Opens the peer menu over |peer_row|; chooses |entry| ("" closes it), the menu's texts.
    QStringList peerMenu(int peer_row, const QString& entry)
    {
        QTreeView* tree = page_->peerTree();
        // A negative row gives a point just above the viewport's lower edge, below the rows.
        // Otherwise the point is the middle of column 1, the host id, and that cell is what "Copy
        // Value" takes.
        const QPoint pos = peer_row < 0
                               ? QPoint(5, tree->viewport()->height() - 3)
                               : tree->visualRect(page_->peerModel()->index(peer_row, 1)).center();
        // Stays empty when no menu opens, which is how the cases recognize that.
        QStringList texts;
        // The menu blocks in exec() while it is open, so its entries are read and chosen from the
        // second callback.
        test::inspectMenu([&]() { Q_EMIT tree->customContextMenuRequested(pos); },
                          [&](QMenu* menu)
                          {
                              QAction* chosen = nullptr;
                              for (QAction* action : menu->actions())
                              {
                                  texts.append(action->isSeparator() ? u"-"_s : action->text());
                                  if (!entry.isEmpty() && action->text() == entry)
                                      chosen = action;
                                  // None of the entries may carry an icon; separators are checked
                                  // too.
                                  EXPECT_TRUE(action->icon().isNull());
                              }
                              if (!chosen)
                                  return;
                              // Return triggers the active entry, so exec() hands it back to the
                              // page as it would for a user's choice.
                              menu->setActiveAction(chosen);
                              QTest::keyClick(menu, Qt::Key_Return);
                          });
        return texts;
    }

    // The router's side of the case: its list and its answer codes can be changed between steps,
    // and the next request is answered with the new values.
    FakeRouterRelays relays_;
};

TEST_F(RouterRelaysWidgetTest, TheCurrentRelaysConnectionsFillTheLowerTable)
{
    // One relay for each form of statistics: three peers, none sent, and sent but empty.
    relays_.setRelays({relay(1, "10.0.0.1", 3), relay(2, "10.0.0.2", -1), relay(3, "10.0.0.3", 0)});
    startAs(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(3);
    // One request brings the three relays; there is no paging.
    ASSERT_EQ(listRequests().size(), 1u);
    QTreeView* peers = page_->peerTree();

    // No current relay: empty and disabled.
    EXPECT_EQ(page_->peerModel()->rowCount(), 0);
    EXPECT_FALSE(peers->isEnabled());

    QSignalSpy changed(page_.get(), &RouterRelaysWidget::sig_currentChanged);
    // Selecting the row leads through onCurrentRelayChanged() to showPeers(), which fills the
    // table within this call, so nothing has to be waited for.
    makeCurrent(1);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(peerIds(), (std::vector<int64_t>{1001, 1002, 1003}));
    EXPECT_TRUE(peers->isEnabled());

    // Without statistics: empty but enabled; statistics without peers: empty too.
    for (int64_t id : {2, 3})
    {
        makeCurrent(id);
        EXPECT_EQ(page_->peerModel()->rowCount(), 0) << id;
        EXPECT_TRUE(peers->isEnabled()) << id;
    }

    // With two relays selected the lower table still shows the current one's.
    selectRelays({3, 1});
    // NoUpdate moves the current index to relay 1 and keeps both relays selected. No
    // selectionChanged comes from that, so the slot is called by hand on the next line.
    page_->relayTree()->selectionModel()->setCurrentIndex(page_->relayModel()->index(0, 0),
                                                          QItemSelectionModel::NoUpdate);
    page_->onCurrentRelayChanged();
    EXPECT_EQ(peerIds().size(), 3u);
    // Two are selected, yet the three peers above belong to the current relay alone.
    EXPECT_EQ(page_->selectedRelayCount(), 2);
}

TEST_F(RouterRelaysWidgetTest, RightClicksSelectAsTheListExpects)
{
    relays_.setRelays(
        {relay(1, "a", 0), relay(2, "b", 0), relay(3, "c", 0), relay(4, "d", 0), relay(5, "e", 0)});
    startAs(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(5);
    QTreeView* tree = page_->relayTree();
    QSignalSpy menus(page_.get(), &RouterRelaysWidget::sig_contextMenu);
    // Emits the view's own signal at a point in the row's column 2, so a column of 2 is expected
    // back. Rows count from 0: row 4 is relay 5.
    const auto rightClick = [&](int row)
    {
        const QPoint pos = row < 0 ? QPoint(5, tree->viewport()->height() - 3)
                                   : tree->visualRect(page_->relayModel()->index(row, 2)).center();
        Q_EMIT tree->customContextMenuRequested(pos);
    };

    selectRelays({1, 2, 3});
    rightClick(1);  // One of the three: all stay.
    EXPECT_EQ(selectedIds(), (std::vector<int64_t>{1, 2, 3}));
    rightClick(4);  // Another one: only it, and it is current.
    EXPECT_EQ(selectedIds(), (std::vector<int64_t>{5}));
    EXPECT_EQ(page_->currentRelay()->entry_id(), 5);
    rightClick(-1);  // Below the rows.
    // One signal for each of the three clicks, the one below the rows included. In a recorded
    // signal, entry 0 is the global position and entry 1 the column.
    ASSERT_EQ(menus.count(), 3);
    EXPECT_EQ(menus[1][1].toInt(), 2);
    EXPECT_EQ(menus[2][1].toInt(), -1);
    EXPECT_EQ(
        menus[1][0].toPoint(),
        tree->viewport()->mapToGlobal(tree->visualRect(page_->relayModel()->index(4, 2)).center()));
}

TEST_F(RouterRelaysWidgetTest, SelectionAndCurrentPeerSurviveANewListThatMovesThem)
{
    relays_.setRelays({relay(1, "c", 4), relay(2, "a", 0), relay(3, "b", 0)});
    startAs(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(3);
    // By address the rows are a, b, c, which is relays 2, 3, 1; relay 1 stands in row 2.
    page_->relayTree()->sortByColumn(RelayListModel::COLUMN_ADDRESS, Qt::AscendingOrder);
    selectRelays({1, 3});
    // Makes relay 1 current without giving up relay 3; the slot is then called by hand because the
    // selection did not change.
    page_->relayTree()->selectionModel()->setCurrentIndex(
        page_->relayModel()->index(page_->relayModel()->rowOf(1), 0),
        QItemSelectionModel::NoUpdate);
    page_->onCurrentRelayChanged();
    page_->peerTree()->setCurrentIndex(page_->peerModel()->index(2, 0));
    ASSERT_EQ(page_->currentPeer()->peer_id(), 1003);

    // A new relay sorts first, so every row moves down; relay 1 lost one of its peers.
    RelayInfo one = relay(1, "c", 4);
    // Takes out peer 1001, so the current peer 1003 moves from row 2 to row 1.
    one.mutable_statistics()->mutable_peer()->erase(
        one.mutable_statistics()->mutable_peer()->begin());
    // The order becomes 4, 2, 3, 1. Relay 1 moves from row 2 to row 3, and a selection kept by row
    // number would now land on relay 3.
    relays_.setRelays({relay(4, "0", 0), one, relay(2, "a", 0), relay(3, "b", 0)});
    page_->reload();
    // The row count goes from 3 to 4, which shows that the reply has been applied.
    ASSERT_TRUE(waitForRows(4));

    EXPECT_EQ(selectedIds(), (std::vector<int64_t>{1, 3}));
    ASSERT_NE(page_->currentRelay(), nullptr);
    EXPECT_EQ(page_->currentRelay()->entry_id(), 1);
    // The lower table comes from the new list, without 1001, and not from the rows shown before.
    EXPECT_EQ(peerIds(), (std::vector<int64_t>{1002, 1003, 1004}));
    ASSERT_NE(page_->currentPeer(), nullptr);
    EXPECT_EQ(page_->currentPeer()->peer_id(), 1003);

    // A list without the selected relays tells the tab its command has nothing to act on.
    QSignalSpy changed(page_.get(), &RouterRelaysWidget::sig_currentChanged);
    relays_.setRelays({relay(2, "a", 0)});
    page_->reload();
    ASSERT_TRUE(waitForRows(1));
    // The model reset drops the selection silently, so the count shows that the page sent the
    // signal itself.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(page_->selectedRelayCount(), 0);
    EXPECT_EQ(page_->peerModel()->rowCount(), 0);
    EXPECT_FALSE(page_->peerTree()->isEnabled());
}

// A refused list used to empty the table, so "access denied" read as "no relays connected".
TEST_F(RouterRelaysWidgetTest, ARefusedListKeepsTheRowsAndSaysWhy)
{
    relays_.setRelays({relay(1, "a", 2), relay(2, "b", 0)});
    startAs(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(2);
    // A current relay with peers is needed to see that the refusal leaves the lower table alone
    // too.
    makeCurrent(1);
    ASSERT_EQ(page_->peerModel()->rowCount(), 2);

    relays_.setListCode(proto::router::kErrorAccessDenied);
    const QStringList boxes = answerBoxes(
        [&]()
        {
            // The log is captured around the reload and the wait, because the error is written
            // when the reply arrives and not when the request goes out.
            const QString log = test::capturedLog(
                [&]()
                {
                    page_->reload();
                    // The first list came with showAndWait(); the second is the refused one.
                    ASSERT_TRUE(waitForLists(2));
                    // The rows are meant to stay, so no change in them could signal the reply; a
                    // fixed wait gives it time to arrive.
                    QTest::qWait(200);
                });
            EXPECT_TRUE(log.contains(u"Unable to get the list of the relays: \"access_denied\""_s))
                << log.toStdString();
        },
        {});
    // A refused list is reported in the log and opens no box.
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(page_->relayModel()->rowCount(), 2);
    EXPECT_EQ(page_->currentRelay()->entry_id(), 1);
    EXPECT_EQ(page_->peerModel()->rowCount(), 2);

    // The session's end answers the pending list with "lost_connection": the rows stay until the
    // status change empties them.
    proto::router::RelayList lost;
    lost.set_error_code(proto::router::kErrorLostConnection);
    // Handed to the slot directly, which tests this reply without ending the session.
    page_->onRelayListReceived(lost);
    EXPECT_EQ(page_->relayModel()->rowCount(), 2);
}

TEST_F(RouterRelaysWidgetTest, RelayDisconnectsAskFirstAndSumUpOnce)
{
    // One round of the table below: what is selected, which ids the router refuses, how the
    // question is answered, and what must follow.
    struct Case
    {
        const char* what;
        // The relays selected before the command.
        std::vector<int64_t> ids;
        // Those of |ids| that the router answers with "access denied".
        std::vector<int64_t> refused;
        QMessageBox::StandardButton answer;
        QString question;
        QString summary;  // Empty: no warning.
        // Disconnect requests expected in this round: none unless the answer is Yes, otherwise one
        // for each selected relay.
        size_t sent;
    };
    const QString both = u"Are you sure you want to disconnect 2 relays?"_s;
    // The markup in the address must appear in the question letter by letter.
    const QString one = u"Are you sure you want to disconnect relay \"<b>10.0.0.1</b>\"?"_s;
    // Three ways of not agreeing send nothing. After Yes, a single refused relay shows the
    // router's own text, while a selection of two gives the number of failures: 2 for both, 1 for
    // one of them.
    const std::vector<Case> cases = {
        {"No", {1}, {}, QMessageBox::No, one, {}, 0},
        {"Escape", {1}, {}, QMessageBox::Escape, one, {}, 0},
        {"closed", {1, 2}, {}, QMessageBox::NoButton, both, {}, 0},
        {"both refused",
         {1, 2},
         {1, 2},
         QMessageBox::Yes,
         both,
         u"Failed to disconnect 2 of the selected relays."_s,
         2},
        {"the only one refused",
         {1},
         {1},
         QMessageBox::Yes,
         one,
         routerErrorText(proto::router::kErrorAccessDenied),
         1},
        {"one of two refused",
         {1, 2},
         {2},
         QMessageBox::Yes,
         both,
         u"Failed to disconnect 1 of the selected relays."_s,
         2},
    };
    startAs(proto::router::SESSION_TYPE_ADMIN);
    // The rounds share one session and the counters keep growing, so each round notes them first
    // and checks the differences.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Set anew in each round, so that a relay disconnected in an earlier round is there again.
        relays_.setRelays({relay(1, "<b>10.0.0.1</b>", 0), relay(2, "10.0.0.2", 0)});
        // Both codes are set, also to success, or a refusal from an earlier round would carry
        // over.
        for (int64_t id : {1, 2})
            relays_.setRelayCode(
                id, std::find(c.refused.begin(), c.refused.end(), id) != c.refused.end()
                        ? proto::router::kErrorAccessDenied
                        : proto::router::kErrorOk);
        // Empties the table at once, so the wait below sees this round's reply and not the two
        // rows left from the last one.
        page_->showRouter();
        ASSERT_TRUE(waitForRows(2));
        selectRelays(c.ids);
        const size_t sent_before = relayDisconnects().size();
        const size_t lists_before = listRequests().size();
        const int boxes_before = this->answeredBoxes();

        // The waits belong inside the callback: a summary box opens only after the router's
        // answers, and it has to be answered while the answering is still in place.
        const QStringList texts = answerBoxes(
            [&]()
            {
                page_->onDisconnectRelay();
                if (c.sent > 0)
                {
                    ASSERT_TRUE(waitForLists(lists_before + 1));
                }
                // A success's notice may bring the list before the last answer: the summary
                // opens once every answer is in.
                if (!c.summary.isEmpty())
                {
                    // Two boxes more than before: the question and the summary.
                    ASSERT_TRUE(QTest::qWaitFor(
                        [&]() { return this->answeredBoxes() >= boxes_before + 2; }, 60000));
                }
            },
            {c.answer});
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts[0].toStdString(), c.question.toStdString());
        // One text for the question, a second only where a summary is due.
        EXPECT_EQ(texts.size(), c.summary.isEmpty() ? 1 : 2);
        if (!c.summary.isEmpty() && texts.size() > 1)
        {
            EXPECT_EQ(texts[1].toStdString(), c.summary.toStdString());
        }
        // Leaves time for a surplus request to show up before the counts are compared.
        QTest::qWait(100);
        ASSERT_EQ(relayDisconnects().size() - sent_before, c.sent);
        // One fetch after the last answer, failed or not (a notice may add one for a success).
        EXPECT_GE(listRequests().size() - lists_before, c.sent > 0 ? 1u : 0u);
        // When the router refuses everything there is no notice, so the count must be exactly one:
        // the fetch after the last answer.
        if (c.refused.size() == c.ids.size())
        {
            EXPECT_EQ(listRequests().size() - lists_before, c.sent > 0 ? 1u : 0u);
        }
        for (size_t i = sent_before; i < relayDisconnects().size(); ++i)
            EXPECT_EQ(relayDisconnects()[i].command_name(), proto::router::kCommandRelayDisconnect);
    }

    // Nothing selected: nothing asked.
    page_->relayTree()->clearSelection();
    // The command returns before the question when nothing is selected.
    EXPECT_TRUE(answerBoxes([&]() { page_->onDisconnectRelay(); }, {}).isEmpty());
}

TEST_F(RouterRelaysWidgetTest, ThePeerMenuDisconnectsOnlyOnYesAndCopies)
{
    RelayInfo one = relay(1, "10.0.0.1", 2);
    // Index 1 is the second peer, id 1002; it is the one that the copies and disconnects below
    // use.
    one.mutable_statistics()->mutable_peer(1)->set_client_user_name("<b>ann</b>");
    relays_.setRelays({one, relay(2, "10.0.0.2", 1)});
    startAs(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(2);

    // No current relay: no menu.
    EXPECT_TRUE(peerMenu(0, QString()).isEmpty());
    makeCurrent(1);
    EXPECT_TRUE(peerMenu(-1, QString()).isEmpty());  // Below the rows.
    EXPECT_EQ(peerMenu(0, QString()),
              QStringList({u"Disconnect"_s, u"-"_s, u"Copy Row"_s, u"Copy Value"_s}));

    // Copying: the row's non-empty texts, and the cell under the pointer (the host id).
    const proto::router::Peer& second = one.statistics().peer(1);
    peerMenu(1, u"Copy Value"_s);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::number(second.host_id()));
    peerMenu(1, u"Copy Row"_s);
    // Joins the cells without dropping empty ones; this matches the page's text because no cell of
    // this peer is empty.
    QStringList cells;
    for (int column = 0; column < PeerListModel::COLUMN_COUNT; ++column)
        cells.append(PeerListModel::textAt(second, column));
    EXPECT_EQ(QApplication::clipboard()->text(), cells.join(u' '));

    // Different ways of not saying Yes, among them Cancel, which the box does not offer. Whatever
    // is not Yes must count as no.
    for (QMessageBox::StandardButton answer :
         {QMessageBox::No, QMessageBox::Escape, QMessageBox::Cancel, QMessageBox::NoButton})
    {
        QStringList texts;
        // Installed by hand instead of through answerBoxes(), since the box itself is needed to
        // check its text format.
        MsgBox::setAnswerForTesting(
            [&](MsgBox* box)
            {
                texts.append(box->text());
                // The name is shown as it was typed, not as markup.
                EXPECT_EQ(box->textFormat(), Qt::PlainText);
                return answer;
            });
        peerMenu(1, u"Disconnect"_s);
        // Removed before the round ends, because the callback refers to |texts|, which lives for
        // one round.
        MsgBox::setAnswerForTesting({});
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].toStdString(),
                  "Are you sure you want to disconnect peer \"<b>ann</b>\"?");
    }
    // Checked once for all the rounds: after the wait, none of them may have sent a request.
    QTest::qWait(100);
    EXPECT_TRUE(peerDisconnects().empty());

    // Refused: the router's text, and no new list.
    relays_.setPeerCode(1002, proto::router::kErrorNotFound);
    const size_t lists = listRequests().size();
    // A running total over the whole process, so the wait below looks for two more than this.
    const int boxes = test::answeredMessageBoxes();
    QStringList texts = answerBoxes(
        [&]()
        {
            peerMenu(1, u"Disconnect"_s);
            // The request is seen first; the warning opens later, when the refusal comes back.
            // Both boxes have to be answered inside this callback.
            ASSERT_TRUE(QTest::qWaitFor([&]() { return peerDisconnects().size() == 1; }, 5000));
            (void)QTest::qWaitFor([&]() { return test::answeredMessageBoxes() >= boxes + 2; },
                                  10000);
            // Time for an unwanted fetch to arrive, without which the unchanged list count at the
            // end would prove little.
            QTest::qWait(200);
        },
        {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1], routerErrorText(proto::router::kErrorNotFound));
    EXPECT_EQ(listRequests().size(), lists);

    // Accepted: the connection goes; the router's notice brings the new list.
    relays_.setPeerCode(1002, proto::router::kErrorOk);
    texts = answerBoxes([&]() { peerMenu(1, u"Disconnect"_s); }, {QMessageBox::Yes});
    EXPECT_EQ(texts.size(), 1);
    // The page does not remove the row itself. Going from two peers to one therefore takes the
    // whole path: request, notice, new list.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return page_->peerModel()->rowCount() == 1; }, 5000));
    // Two requests in total: the refused one and the accepted one.
    ASSERT_EQ(peerDisconnects().size(), 2u);
    EXPECT_EQ(peerDisconnects()[1].relay_id(), 1);
    EXPECT_EQ(peerDisconnects()[1].peer_id(), 1002);
    EXPECT_EQ(peerDisconnects()[1].command_name(), proto::router::kCommandPeerDisconnect);
    EXPECT_EQ(peerIds(), (std::vector<int64_t>{1001}));
}

TEST_F(RouterRelaysWidgetTest, NoticesFetchOnlyOnceShownAndOfflineEmptiesBothTables)
{
    relays_.setRelays({relay(1, "a", 2)});
    startAs(proto::router::SESSION_TYPE_ADMIN);

    proto::router::Notification notice;
    notice.set_relays_dirty(true);
    // The page has not been shown yet, so shown_ is false and the notice must be ignored.
    router_->notify(notice);
    QTest::qWait(200);
    EXPECT_TRUE(listRequests().empty());

    showAndWait(1);
    makeCurrent(1);
    ASSERT_EQ(page_->peerModel()->rowCount(), 2);
    page_->hide();  // Another page of the tab shows; the notices still fetch.
    router_->notify(notice);
    // The second request is the notice's; the first came from showAndWait().
    ASSERT_TRUE(QTest::qWaitFor([&]() { return listRequests().size() == 2; }));

    const size_t lists = listRequests().size();
    // Emits the controller's signal without touching the connection. The session still works, so a
    // fetch upon ONLINE would get through and be counted.
    Q_EMIT controller_->sig_statusChanged(RouterStatus::CONNECTING);
    // Checked without a wait, because the slot empties both tables within the signal.
    EXPECT_EQ(page_->relayModel()->rowCount(), 0);
    EXPECT_EQ(page_->peerModel()->rowCount(), 0);
    EXPECT_FALSE(page_->peerTree()->isEnabled());
    Q_EMIT controller_->sig_statusChanged(RouterStatus::ONLINE);
    QTest::qWait(100);
    // Coming back online leaves the number of requests as it was.
    EXPECT_EQ(listRequests().size(), lists);
}

TEST_F(RouterRelaysWidgetTest, OperatorsFetchNothing)
{
    relays_.setRelays({relay(1, "a", 2)});
    startAs(proto::router::SESSION_TYPE_OPERATOR);
    // Both ways of asking are tried with an operator's session; neither may put a request on the
    // wire.
    page_->showRouter();
    page_->reload();
    QTest::qWait(200);
    EXPECT_TRUE(listRequests().empty());
    EXPECT_EQ(page_->relayModel()->rowCount(), 0);
}

TEST_F(RouterRelaysWidgetTest, StateSplitsInHalvesAndOnlyTheRelayHeaderHasAMenu)
{
    relays_.setRelays({relay(1, "a", 1)});
    startAs(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(1);
    auto* splitter = child<QSplitter>(u"splitter"_s);
    page_->resize(900, 600);
    // Lets the new size reach the splitter before its parts are measured.
    QTest::qWait(20);

    // An empty array stands for "nothing saved" and takes the path that splits in halves.
    page_->restoreState({{u"splitter"_s, QByteArray()}});
    const QList<int> sizes = splitter->sizes();
    ASSERT_EQ(sizes.size(), 2);
    // The halves may differ by the handle's width and a pixel of rounding.
    EXPECT_LE(std::abs(sizes[0] - sizes[1]), splitter->handleWidth() + 1);

    // A saved state comes back; sorting stays on.
    QHeaderView* relay_header = page_->relayTree()->header();
    QHeaderView* peer_header = page_->peerTree()->header();
    // One change for each part of the state: a hidden relay column, a peer column 77 wide, and
    // uneven tables.
    relay_header->setSectionHidden(RelayListModel::COLUMN_VERSION, true);
    peer_header->resizeSection(PeerListModel::COLUMN_DURATION, 77);
    splitter->setSizes({400, 150});
    const QVariantMap state = page_->saveState();
    // A QVariantMap keeps its keys sorted, so this order does not depend on the order of
    // insertion.
    EXPECT_EQ(state.keys(), QStringList({u"peers_columns"_s, u"relays_columns"_s, u"splitter"_s}));
    // The two column changes are undone first, so finding them again below must be the work of
    // restoreState().
    relay_header->setSectionHidden(RelayListModel::COLUMN_VERSION, false);
    peer_header->resizeSection(PeerListModel::COLUMN_DURATION, 40);
    page_->restoreState(state);
    EXPECT_TRUE(relay_header->isSectionHidden(RelayListModel::COLUMN_VERSION));
    EXPECT_EQ(peer_header->sectionSize(PeerListModel::COLUMN_DURATION), 77);
    EXPECT_GT(splitter->sizes()[0], splitter->sizes()[1]);
    // Both flags have to be on after a restore, or the user could no longer sort or see the sort.
    EXPECT_TRUE(relay_header->sectionsClickable());
    EXPECT_TRUE(peer_header->isSortIndicatorShown());

    QStringList texts;
    test::inspectMenu([&]() { Q_EMIT relay_header->customContextMenuRequested(QPoint(5, 5)); },
                      [&](QMenu* menu)
                      {
                          for (QAction* action : menu->actions()) texts.append(action->text());
                      },
                      0);
    // The address is missing from the list, so the menu offers no way to hide the column that
    // identifies a relay.
    EXPECT_EQ(texts, QStringList({u"Connect Time"_s, u"Pool Size"_s, u"Version"_s,
                                  u"Computer Name"_s, u"Architecture"_s, u"Operating System"_s}));
    EXPECT_NE(peer_header->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(RouterRelaysWidgetTest, CopyingARelayTakesHiddenColumnsToo)
{
    relays_.setRelays({relay(4, "10.0.0.4", 0)});
    startAs(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(1);
    // Hidden in the view, yet its text is expected in the copied row.
    page_->relayTree()->header()->setSectionHidden(RelayListModel::COLUMN_VERSION, true);
    // Starts from an empty clipboard, so that "nothing copied" can be told from an earlier text.
    QApplication::clipboard()->clear();
    page_->relayTree()->setCurrentIndex(QModelIndex());
    page_->copyCurrentRelayRow();  // No current row: nothing.
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    makeCurrent(4);
    page_->copyCurrentRelayRow();
    // Relay 4 has version 3.6.4, the value of the hidden column.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(u"3.6.4"_s));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(u"10.0.0.4 "_s));
    // The pool size of relay 4 is 32; a column copy puts down just that cell.
    page_->copyCurrentRelayColumn(RelayListModel::COLUMN_POOL_SIZE);
    EXPECT_EQ(QApplication::clipboard()->text(), u"32"_s);
    // Nothing is copied for column 7, so the 32 from the step before is still there.
    page_->copyCurrentRelayColumn(7);
    EXPECT_EQ(QApplication::clipboard()->text(), u"32"_s);
}

// Under a real X server in a process of its own, with the xcb platform. The suite's name puts it
// among the cases that take the shared X server one at a time: its windows would otherwise cover
// another case's screenshots.
class RouterRelaysWidgetX11Test : public RouterRelaysWidgetTest
{
};

// Plays two parts, told apart by an environment variable. The outer run starts this program again
// for this one case with the xcb platform and checks the pictures; the inner run builds the page
// and takes them.
TEST_F(RouterRelaysWidgetX11Test, PicturesOfThePageWithPeersInBothThemes)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (!qEnvironmentVariableIsSet("FYREL_RELAYS_PICTURES_CHILD"))
    {
        if (display.isEmpty())
            GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
        const QString out_dir = test::binaryDir() + u"/test_artifacts/gui"_s;
        // Old pictures go first, so that those found at the end must come from this run.
        for (const QString& theme : {u"light"_s, u"dark"_s})
            QFile::remove(u"%1/router-relays-page-%2.png"_s.arg(out_dir, theme));
        QTemporaryDir temp;
        QProcessEnvironment environment = test::guiChildEnvironment(temp.path());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"DISPLAY"_s, display);
        // Sends the child into the second half of the case; without it the child would start a
        // child of its own.
        environment.insert(u"FYREL_RELAYS_PICTURES_CHILD"_s, u"1"_s);
        // Removes an inherited scale, which would change the size of the pictures.
        environment.remove(u"QT_SCALE_FACTOR"_s);
        QProcess child;
        child.setProcessEnvironment(environment);
        // Merges errors into the output, so a failure message below shows both.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(
            QCoreApplication::applicationFilePath(),
            {u"--gtest_filter=RouterRelaysWidgetX11Test.PicturesOfThePageWithPeersInBothThemes"_s});
        ASSERT_TRUE(child.waitForFinished(180000));
        const QString output = QString::fromUtf8(child.readAll());
        ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
        // An exit code of 0 is not enough: a filter that matches nothing and a skipped case also
        // end with 0. This line appears when one test really passed.
        ASSERT_TRUE(output.contains(u"[  PASSED  ] 1 test"_s)) << output.toStdString();
        for (const QString& theme : {u"light"_s, u"dark"_s})
        {
            const QImage image(u"%1/router-relays-page-%2.png"_s.arg(out_dir, theme));
            ASSERT_FALSE(image.isNull()) << theme.toStdString();
            // The page is made 960 wide; the limit leaves some room below that.
            EXPECT_GE(image.width(), 900);
        }
        return;
    }

    // A child on another platform would take pictures that do not show what they are meant to
    // show.
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
    std::vector<RelayInfo> list;
    const char* names[] = {"ann", "bob", "carol.smith", "dave", "erin", "frank"};
    for (int64_t id = 1; id <= 4; ++id)
    {
        // Relay 2 gets six peers, one for each name, and the others two, so the lower table is
        // well filled once relay 2 is current.
        RelayInfo r = relay(id, "relay" + std::to_string(id) + ".example.net", id == 2 ? 6 : 2);
        // The remainder keeps the index inside the six names, whatever the number of peers.
        for (int i = 0; i < r.statistics().peer_size(); ++i)
            r.mutable_statistics()->mutable_peer(i)->set_client_user_name(names[i % 6]);
        list.push_back(r);
    }
    relays_.setRelays(list);
    startAs(proto::router::SESSION_TYPE_ADMIN);
    page_->resize(960, 520);
    showAndWait(4);
    // An empty state splits the page in halves, so the pictures do not depend on a saved layout.
    page_->restoreState({});
    makeCurrent(2);
    page_->peerTree()->setCurrentIndex(page_->peerModel()->index(1, 0));
    test::takeThemePictures(page_.get(), u"router-relays-page"_s);
}

//--------------------------------------------------------------------------------------------------
// Export.

class RouterRelaysExportTest : public RouterRelaysWidgetTest
{
protected:
    // Checks |path| with Python's json reader: every value of its type, the big host id intact.
    void expectPythonReads(const QString& path, const QString& extra_checks)
    {
        // An independent reader checks the types. A relay has 9 keys with statistics and 7
        // without, since "connections" and "uptime" come and go together; a connection has 7.
        // |extra_checks| are Python lines run after these.
        QProcess python;
        python.start(
            test::python3(),
            {u"-c"_s,
             u"import json, sys\n"
             "relays = json.load(open(sys.argv[1], encoding='utf-8'))['relays']\n"
             "for r in relays:\n"
             "    for k in ('architecture', 'computer_name', 'connect_time', 'ip_address',\n"
             "              'operating_system', 'pool_size', 'version'):\n"
             "        assert type(r[k]) is str, (k, r)\n"
             "    assert ('connections' in r) == ('uptime' in r), r\n"
             "    if 'uptime' in r:\n"
             "        assert type(r['uptime']) is int and type(r['connections']) is list\n"
             "        for c in r['connections']:\n"
             "            for k in ('host_address', 'host_id', 'client_address', 'user_name'):\n"
             "                assert type(c[k]) is str, (k, c)\n"
             "            for k in ('bytes_transferred', 'duration', 'idle'):\n"
             "                assert type(c[k]) is int, (k, c)\n"
             "            assert len(c) == 7, c\n"
             "    assert len(r) == (9 if 'uptime' in r else 7), r\n"_s +
                 extra_checks + u"print('read')\n"_s,
             path});
        ASSERT_TRUE(python.waitForFinished(30000));
        // "read" is printed by the last line of the script, so it is missing if an assertion
        // stopped the script earlier. The error output then says which one.
        EXPECT_EQ(python.readAllStandardOutput().trimmed(), "read")
            << python.readAllStandardError().toStdString();
    }
};

TEST_F(RouterRelaysExportTest, WritesTheTableInItsOrderWithConnectionsAsReceived)
{
    RelayInfo with_peers = relay(1, "10.0.0.1", 2);
    // The revision must not show up: the file is expected to say 3.6.1.
    with_peers.mutable_version()->set_revision(99);
    auto* peers = with_peers.mutable_statistics()->mutable_peer();
    // The largest unsigned 64-bit value, which a signed or floating-point conversion on the way
    // would change.
    peers->Mutable(0)->set_host_id(18446744073709551615ull);
    // Quotes, markup and a line break: the file has to escape the first and the last and leave the
    // markup alone.
    peers->Mutable(0)->set_client_user_name("zed \"<b>\"\n");
    peers->Mutable(0)->set_bytes_transferred(9007199254740993LL);  // 2^53 + 1: no double.
    peers->Mutable(1)->set_client_user_name("amy");
    // Carries neither statistics nor names. Its object keeps the text keys with empty values, has
    // version 0.0.0, and lacks "connections" and "uptime".
    RelayInfo bare;
    bare.set_entry_id(2);
    bare.set_timepoint(1700000002);
    bare.set_pool_size(5);
    // Has statistics but no peers, so an empty "connections" array and an uptime are expected.
    RelayInfo empty_statistics = relay(3, "10.0.0.3", 0);
    relays_.setRelays({with_peers, bare, empty_statistics});
    startAs(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(3);
    // The file follows the relay table's sort, not the peer table's.
    page_->relayTree()->sortByColumn(RelayListModel::COLUMN_POOL_SIZE, Qt::DescendingOrder);
    makeCurrent(1);
    page_->peerTree()->sortByColumn(PeerListModel::COLUMN_USER_NAME, Qt::AscendingOrder);
    // Shows that the peer table really has another order than the message. In the file "zed" still
    // comes first, as received.
    ASSERT_EQ(page_->peerModel()->peerAt(0)->client_user_name(), "amy");

    const QString path = dir_.filePath(u"relays.json"_s);
    answerSaveDialog(path);
    EXPECT_TRUE(answerBoxes([&]() { page_->save(); }, {}).isEmpty());

    // Pool sizes 24, 8 and 5 put the relays in the order 3, 1, 2, and the three times are filled
    // in to match. The comparison is byte for byte, so it fixes indentation and key order as well.
    const QString expected =
        uR"({
    "relays": [
        {
            "architecture": "x86_64",
            "computer_name": "relay-3",
            "connect_time": "%1",
            "connections": [
            ],
            "ip_address": "10.0.0.3",
            "operating_system": "Debian GNU/Linux 12",
            "pool_size": "24",
            "uptime": 10800,
            "version": "3.6.3"
        },
        {
            "architecture": "x86_64",
            "computer_name": "relay-1",
            "connect_time": "%2",
            "connections": [
                {
                    "bytes_transferred": 9007199254740993,
                    "client_address": "10.1.1.0:40000",
                    "duration": 60,
                    "host_address": "10.2.0.0",
                    "host_id": "18446744073709551615",
                    "idle": 0,
                    "user_name": "zed \"<b>\"\n"
                },
                {
                    "bytes_transferred": 2097152,
                    "client_address": "10.1.1.1:40001",
                    "duration": 120,
                    "host_address": "10.2.0.1",
                    "host_id": "100010001",
                    "idle": 1,
                    "user_name": "amy"
                }
            ],
            "ip_address": "10.0.0.1",
            "operating_system": "Debian GNU/Linux 12",
            "pool_size": "8",
            "uptime": 3600,
            "version": "3.6.1"
        },
        {
            "architecture": "",
            "computer_name": "",
            "connect_time": "%3",
            "ip_address": "",
            "operating_system": "",
            "pool_size": "5",
            "version": "0.0.0"
        }
    ]
}
)"_s.arg(shortTime(1700000003), shortTime(1700000001), shortTime(1700000002));
    EXPECT_EQ(QString::fromUtf8(readAll(path)).toStdString(), expected.toStdString());
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type; what is left must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Repeats the values that matter after parsing: escapes, the 64-bit id and the large integer
    // have to come out as they went in.
    expectPythonReads(
        path,
        u"assert [r['pool_size'] for r in relays] == ['24', '8', '5']\n"
        "c = relays[1]['connections']\n"
        "assert c[0]['host_id'] == str(2**64 - 1) and c[0]['user_name'] == 'zed \"<b>\"\\n'\n"
        "assert c[0]['bytes_transferred'] == 2**53 + 1\n"
        "assert relays[0]['connections'] == [] and relays[0]['uptime'] == 10800\n"
        "assert relays[1]['version'] == '3.6.1'\n"_s);
}

TEST_F(RouterRelaysExportTest, AnEmptyTableACancelAndTheFailures)
{
    startAs(proto::router::SESSION_TYPE_ADMIN);
    page_->showRouter();
    // Waits for the request and not for rows: the table has 0 rows before the reply and after it.
    ASSERT_TRUE(waitForLists(1));
    QTest::qWait(100);

    // Replacing a file that others could read leaves a private one.
    const QString path = dir_.filePath(u"relays.json"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Sets the mode explicitly, so that the umask of the test run plays no part.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    answerSaveDialog(path);
    EXPECT_TRUE(answerBoxes([&]() { page_->save(); }, {}).isEmpty());
    // No relays still give a complete document with an empty array.
    EXPECT_EQ(readAll(path), "{\n    \"relays\": [\n    ]\n}\n");
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    expectPythonReads(path, u"assert relays == []\n"_s);

    // Cancelled: nothing written, nothing shown.
    answerSaveDialog(QString());
    EXPECT_TRUE(answerBoxes([&]() { page_->save(); }, {}).isEmpty());
    // The file is as the export before left it; the cancelled save did not touch it.
    EXPECT_EQ(readAll(path), "{\n    \"relays\": [\n    ]\n}\n");

    // A folder that is not there (root writes anywhere else): the open fails and says so.
    const QString missing = dir_.filePath(u"gone/relays.json"_s);
    answerSaveDialog(missing);
    EXPECT_EQ(answerBoxes([&]() { page_->save(); }, {}),
              QStringList({u"Could not open file for writing."_s}));
    // A failed open must not leave a file behind, nor create the folder for it.
    EXPECT_FALSE(QFile::exists(missing));
}

// A disk that fills up while the export is written: the page says so and the old file stays. The
// case runs itself again on a small private tmpfs.
TEST_F(RouterRelaysExportTest, AFullDiskSaysSoAndKeepsTheOldFile)
{
    QString full_dir;
    // True means that the case is finished in this process. Otherwise it goes on with |full_dir|
    // on the small file system.
    if (test::rerunOnSmallTmpfs(u"RouterRelaysExportTest.AFullDiskSaysSoAndKeepsTheOldFile"_s,
                                u"64k"_s, 180000, &full_dir))
        return;

    // Indentation and keys alone come to more than 200 bytes for a connection, so 600 of them need
    // over 120 KB, far more than the 64 KB there are. The write must fail partway, after the open
    // has succeeded.
    relays_.setRelays({relay(1, "10.0.0.1", 600)});
    startAs(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(1);
    const QString path = full_dir + u"/relays.json"_s;
    {
        // The old content is short enough to fit; it is what has to survive.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    answerSaveDialog(path);
    // The text for a failed write, not the one for a failed open.
    EXPECT_EQ(answerBoxes([&]() { page_->save(); }, {}), QStringList({u"Unable to write file."_s}));
    EXPECT_EQ(readAll(path), "old contents");
    // No second file is listed beside the old one, so the part written so far has been cleared
    // away.
    EXPECT_EQ(QDir(full_dir).entryList(QDir::Files), QStringList({u"relays.json"_s}));
}

}  // namespace
