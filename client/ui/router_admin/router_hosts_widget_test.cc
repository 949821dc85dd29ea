/*
 * Drives the approved-hosts page against a fake router and checks both ends: the rows, texts and
 * message boxes the page shows, and the requests the router received. In the page tests start()
 * fills the router's directory, signs in and shows the page; the test then waits for rows, acts on
 * the page and compares. Replies come asynchronously, so results are awaited with
 * QTest::qWaitFor(), while fixed waits give unwanted requests or boxes time to turn up. The last
 * tests call JsonExportWriter directly, without a page, to check that a failed export leaves the
 * old file alone.
 */
#include "client/ui/router_admin/router_hosts_widget.h"

#include "client/router/router_session.h"
#include "client/ui/management/router_host_mime_data.h"
#include "client/ui/file_dialog.h"
#include "client/ui/router_admin/host_list_model.h"
#include "client/ui/router_admin/json_export_writer.h"
#include "client/ui/router_admin/router_page_test_fixture.h"
#include "client/ui/theme_pictures_test_util.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_constants.h"
#include "tests/support/full_file_system.h"
#include "tests/support/test_util.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QLocale>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTemporaryDir>
#include <QTreeView>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The computer name is the display name with "pc-" in front, so "Web" gives "pc-Web" and a test
// can tell which of the two names the page used. An empty name still gives the computer name
// "pc-".
proto::router::Host makeHost(uint64_t id, const char* name, int64_t workspace, bool online)
{
    proto::router::Host host;
    host.set_host_id(id);
    host.set_computer_name(std::string("pc-") + name);
    host.set_display_name(name);
    host.set_workspace_id(workspace);
    host.set_online(online);
    host.set_os_name("Linux");
    return host;
}

// The approved-hosts page over a fake router, signed in at the level a test chooses.
class RouterHostsWidgetTest : public RouterPageTest<RouterHostsWidget>
{
protected:
    // |adjust| runs after the default hosts and spaces are set and before the sign-in, so a test
    // may replace the hosts or add error codes and the router has them from the first request on.
    void start(int level, const std::function<void(FakeRouter::Options*)>& adjust = {})
    {
        FakeRouter::Options options = adminRouterOptions();
        // The hosts are given out of ID order, and numeric and text order differ too: as text,
        // 3000 would come before 7. Host 12 is in no space, host 7 is the only one offline, and
        // host 3000 has markup in its name.
        options.directory.hosts = {makeHost(120, "Web", 5, true), makeHost(12, "Alpha", 0, true),
                                   makeHost(7, "Zed", 5, false),
                                   makeHost(3000, "<b>pc</b>", 6, true)};
        // One message is reused for both spaces, as push_back() copies it. Main (5) goes in before
        // Aux (6), so sorting by name gives another order than sorting by ID.
        proto::router::Workspace workspace;
        workspace.set_entry_id(5);
        workspace.set_name("Main");
        options.directory.workspaces.push_back(workspace);
        workspace.set_entry_id(6);
        workspace.set_name("Aux");
        options.directory.workspaces.push_back(workspace);
        if (adjust)
            adjust(&options);
        signInAsAdmin(std::move(options), level);

        showPage(900, 400);
    }

    // Picks the host commands out of the administration channel's messages: the function returns
    // null for a message of another kind, such as a list request.
    std::vector<proto::router::HostRequest> hostCommands() const
    {
        return receivedMembers<proto::router::AdminToRouter, proto::router::HostRequest>(
            proto::router::CHANNEL_ID_ADMIN, [](const proto::router::AdminToRouter& message)
            { return message.has_host_request() ? &message.host_request() : nullptr; });
    }

    // Counts every message the router received, not just host commands, so an unchanged count
    // means that the page sent nothing at all.
    size_t requestCount() const { return router_->received().size(); }

    QList<quint64> shownIds() const
    {
        QList<quint64> ids;
        for (const RouterHost& host : page_->model()->hosts()) ids.append(host.host_id);
        return ids;
    }

    // Replaces the selection with whole rows. The IDs are looked up in the model at the time of
    // the call, so each of them must be on the shown page; rows may have moved since an earlier
    // call.
    void selectIds(const QList<quint64>& ids)
    {
        QItemSelectionModel* selection = page_->treeView()->selectionModel();
        selection->clearSelection();
        for (quint64 id : ids)
        {
            // Without the clear flag each call adds its row to the ones already selected.
            selection->select(page_->model()->index(page_->model()->rowOf(id), 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Answers the page's message boxes through the box hook: |answers| in order, noting texts and
    // whether a Yes button was still counting down.
    QStringList answerBoxes(const std::function<void()>& action,
                            std::deque<QMessageBox::StandardButton> answers,
                            bool* yes_was_disabled = nullptr)
    {
        QStringList texts;
        MsgBox::setAnswerForTesting(
            [&](MsgBox* box)
            {
                // Counted before the answer is given, so a test that waits on answeredBoxes() sees
                // the box as soon as the hook runs.
                ++answered_boxes_;
                texts.append(box->text());
                // Sampled as the box asks for its answer. Boxes without a Yes button leave the
                // flag alone; of several with one, the last decides.
                if (yes_was_disabled && box->button(QMessageBox::Yes))
                    *yes_was_disabled = !box->button(QMessageBox::Yes)->isEnabled();
                // Ok is the answer once the list runs out. With {Yes} and two boxes, the question
                // gets Yes and the summary after it gets Ok.
                QMessageBox::StandardButton answer = QMessageBox::Ok;
                if (!answers.empty())
                {
                    answer = answers.front();
                    answers.pop_front();
                }
                return answer;
            });
        action();
        return texts;
    }

    // Every box answerBoxes() has answered, for an action that waits for a box a reply opens.
    int answeredBoxes() const { return answered_boxes_; }

private:
    // Grows over the whole test and is not reset by answerBoxes(), so tests note its value first
    // and wait for a difference.
    int answered_boxes_ = 0;
};

TEST_F(RouterHostsWidgetTest, FirstPageComesSortedByHostIdWithSpaceNames)
{
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(4);

    // The directory lists 120, 12, 7, 3000; the page shows them in numeric order.
    EXPECT_EQ(shownIds(), QList<quint64>({7, 12, 120, 3000}));
    const std::vector<proto::router::HostListRequest> requests = hostListRequests();
    // Showing the page must cost a single list request, not one for each filter or sort setting
    // being set up.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].mode(), proto::router::HostListRequest::MODE_ALL);
    EXPECT_EQ(requests[0].offset(), 0);
    EXPECT_EQ(requests[0].count(), 100);
    EXPECT_EQ(requests[0].sort().field(), proto::router::HostSort::FIELD_HOST_ID);
    EXPECT_FALSE(requests[0].sort().descending());

    HostListModel* model = page_->model();
    const int space = model->sectionOf(HostListModel::COLUMN_SPACE);
    // The space names may come after the rows, hence the wait. Row 0 is host 7 in space 5, which
    // is Main; row 1 is host 12 with space 0, whose cell stays empty.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return model->index(0, space).data() == u"Main"_s; }));
    EXPECT_EQ(model->index(1, space).data().toString(), QString());
    EXPECT_EQ(child<QLabel>(u"label_hosts_count"_s)->text(), u"4 host(s)"_s);

    // The space filter lists the spaces by name after the two fixed items.
    QComboBox* spaces = child<QComboBox>(u"combo_filter_workspace"_s);
    // Two fixed items and the two spaces; Aux stands before Main although its ID is higher.
    ASSERT_EQ(spaces->count(), 4);
    EXPECT_EQ(spaces->itemText(0), u"All spaces"_s);
    EXPECT_EQ(spaces->itemText(1), u"Not in any space"_s);
    EXPECT_EQ(spaces->itemText(2), u"Aux"_s);
    EXPECT_EQ(spaces->itemText(3), u"Main"_s);

    // Comment and architecture start hidden.
    QHeaderView* header = page_->treeView()->header();
    EXPECT_TRUE(header->isSectionHidden(model->sectionOf(HostListModel::COLUMN_COMMENT)));
    EXPECT_TRUE(header->isSectionHidden(model->sectionOf(HostListModel::COLUMN_ARCHITECTURE)));
}

TEST_F(RouterHostsWidgetTest, PicturesInBothThemes)
{
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(4);
    // Puts a selected row in the pictures, so that the selection colours of each theme show too.
    selectIds({12});
    test::takeThemePictures(page_.get(), u"router-hosts-page"_s);
}

TEST_F(RouterHostsWidgetTest, FilterAndSortGoOutAsThePythonEncoderWritesThem)
{
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(4);

    QComboBox* spaces = child<QComboBox>(u"combo_filter_workspace"_s);
    spaces->setCurrentIndex(1);  // "Not in any space": fetches at once.
    // Host 12 is the only one with space 0, so one row is left.
    ASSERT_TRUE(waitForRows(1));
    const size_t after_space = hostListRequests().size();
    EXPECT_EQ(after_space, 2u);

    // Two digits give one request, after the second; letters and a 21st digit are refused.
    QLineEdit* id = child<QLineEdit>(u"edit_filter_id"_s);
    // The letter is dropped while the digits around it stay, which leaves "12".
    QTest::keyClicks(id, u"1a2"_s);
    EXPECT_EQ(id->text(), u"12"_s);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return hostListRequests().size() == after_space + 1; }));
    // Waits on after the request was seen: a second one, sent for the first digit or for the
    // refused letter, would show up in the count below.
    QTest::qWait(400);
    EXPECT_EQ(hostListRequests().size(), after_space + 1);

    // Status, clicked twice: descending, back to the first page.
    QHeaderView* header = page_->treeView()->header();
    const int status = page_->model()->sectionOf(HostListModel::COLUMN_STATUS);
    // A point five pixels inside the section's left edge, in the coordinates of the header's
    // viewport, which is the widget that takes the clicks.
    const QPoint at(header->sectionViewportPosition(status) + 5, 5);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    // One request for the ID and one for each of the two clicks: with two before them, five in
    // all.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return hostListRequests().size() == after_space + 3; }));

    proto::router::HostListRequest last = hostListRequests().back();
    EXPECT_TRUE(last.sort().descending());
    // The request ID depends on how many requests the session sent before, so it is set to a fixed
    // value to make the bytes comparable.
    last.set_request_id(7);
    const QByteArray ours = QByteArray::fromStdString(last.SerializeAsString()).toHex();
    EXPECT_EQ(ours, "0807100120643a070a01003a0231324204080b1001");

    // The same request is built with the Python classes and must give the same bytes. It sets no
    // offset, so a request that had not gone back to the first page would differ.
    QProcess python;
    python.start(
        test::python3(),
        {u"-c"_s,
         u"import sys; sys.path.insert(0, sys.argv[1] + '/messages/python')\n"
         "from messages import router_client_pb2 as c\n"
         "r = c.HostListRequest(request_id=7, mode=c.HostListRequest.MODE_ALL, count=100)\n"
         "r.filter.workspace_id.append(0); r.filter.host_id = '12'\n"
         "r.sort.field = c.HostSort.FIELD_STATUS; r.sort.descending = True\n"
         "print(r.SerializeToString().hex())"_s,
         test::binaryDir()});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), ours)
        << python.readAllStandardError().toStdString();

    // Types 21 digits after the "12" already there. The field stops at 20, which is as many as the
    // largest 64-bit ID, 18446744073709551615, has.
    QTest::keyClicks(id, u"123456789012345678901"_s);
    EXPECT_EQ(id->text().size(), 20);
}

TEST_F(RouterHostsWidgetTest, SelectionFollowsItsHostsThroughARefreshAndTheLastReplyWins)
{
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(4);
    selectIds({12, 3000});
    // Makes host 120 in row 2 the current row without selecting it, so that the current row and
    // the selection are followed separately.
    page_->treeView()->selectionModel()->setCurrentIndex(page_->model()->index(2, 0),
                                                         QItemSelectionModel::NoUpdate);

    // Descending by host ID: every row moves.
    page_->treeView()->header()->setSortIndicator(0, Qt::DescendingOrder);
    // The rows turn from 7, 12, 120, 3000 into 3000, 120, 12, 7. Host 120 goes from row 2 to row
    // 1, so keeping row numbers instead of IDs would fail the checks below.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return shownIds().first() == 3000; }));
    QList<quint64> selected;
    for (const RouterHost& host : page_->selectedHosts()) selected.append(host.host_id);
    // Sorted because only the set of hosts matters here, not the order in which the page returns
    // them.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, QList<quint64>({12, 3000}));
    EXPECT_EQ(page_->model()->hostAt(page_->treeView()->currentIndex().row())->host_id, 120u);

    // The reply to the earlier request arrives last and is what the page shows.
    router_->misbehave(FakeRouter::Misbehaviour::REORDER);
    child<QLineEdit>(u"edit_filter_name"_s)->setText(u"Web"_s);
    // The third request is the one for the name, after the first page and the new sort order. It
    // has to be out before reload() sends the next, or there would not be two requests to reorder.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return hostListRequests().size() == 3; }));
    page_->reload();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return shownIds() == QList<quint64>({120}); }));
    // Both requests carry the same filter, so the second reply to come in must leave host 120 as
    // the only row.
    QTest::qWait(200);
    EXPECT_EQ(shownIds(), QList<quint64>({120}));
}

TEST_F(RouterHostsWidgetTest, OnlyAnAdministratorAsksAndAStatusDropEmptiesTheTable)
{
    start(proto::router::SESSION_TYPE_MANAGER);
    // Taken after the sign-in, whose own messages would otherwise be counted.
    const size_t before = requestCount();
    page_->showRouter();
    page_->reload();
    QTest::qWait(200);
    EXPECT_EQ(requestCount(), before);
    EXPECT_EQ(page_->model()->rowCount(), 0);
    // The page is gone before the session is used directly, so the answer below can only be the
    // one to this call.
    page_.reset();

    // The router refuses administration to a manager all the same.
    RouterSession* session = RouterController::session();
    ASSERT_NE(session, nullptr);
    std::string code;
    // Owns the callback that writes to |code|. Declared after |code|, it is destroyed first, so
    // the callback's owner never outlives the string.
    QObject owner;
    session->disconnectHost(12, {&owner, [&](const proto::router::HostResult& result)
                                 {
                                     code = result.error_code();
                                 }});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !code.empty(); }));
    EXPECT_EQ(code, proto::router::kErrorAccessDenied);
}

TEST_F(RouterHostsWidgetTest, LeavingOnlineEmptiesTheRowsButKeepsTheFilter)
{
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(4);
    // All four hosts run Linux, so this filter hides no row: the empty table below comes from the
    // lost connection alone.
    child<QLineEdit>(u"edit_filter_os"_s)->setText(u"Linux"_s);
    router_->closeConnections();
    ASSERT_TRUE(waitForRows(0));
    EXPECT_EQ(child<QLabel>(u"label_hosts_count"_s)->text(), u"0 host(s)"_s);
    EXPECT_EQ(child<QLineEdit>(u"edit_filter_os"_s)->text(), u"Linux"_s);
}

TEST_F(RouterHostsWidgetTest, AReplyAfterThePageIsGoneIsDropped)
{
    start(proto::router::SESSION_TYPE_ADMIN);
    // The reply is held back for 300 ms, which leaves time to destroy the page while its request
    // is still open; the 500 ms wait below then covers the reply's arrival.
    router_->setLateDelay(std::chrono::milliseconds(300));
    router_->misbehave(FakeRouter::Misbehaviour::LATE);
    page_->showRouter();
    page_.reset();
    // The late reply comes to a session whose callback's owner is gone.
    QTest::qWait(500);
    // The session must have taken the reply without its receiver and without dropping the
    // connection.
    EXPECT_EQ(RouterController::status(), RouterStatus::ONLINE);
}

//--------------------------------------------------------------------------------------------------
// Commands.

TEST_F(RouterHostsWidgetTest, DisconnectSumsUpTheFailuresOnceAndRefreshes)
{
    // The router refuses commands for host 120 only, so a batch with host 12 ends in one success
    // and one failure.
    start(proto::router::SESSION_TYPE_ADMIN, [](FakeRouter::Options* options)
          { options->host_command_codes[120] = proto::router::kErrorAccessDenied; });
    showAndWait(4);

    selectIds({12, 120});
    // Both counts are taken before the action, so the waits look for what this batch causes and
    // not for what came earlier.
    const size_t lists_before = hostListRequests().size();
    const int boxes_before = answeredBoxes();
    const QStringList texts = answerBoxes(
        [&]()
        {
            page_->onDisconnectHost();
            (void)QTest::qWaitFor([&]() { return hostCommands().size() == 2; });
            (void)QTest::qWaitFor([&]() { return hostListRequests().size() > lists_before; });
            // A success's notice may bring the list before the refusal: the summary opens once
            // both answers are in.
            (void)QTest::qWaitFor([&]() { return answeredBoxes() >= boxes_before + 2; }, 10000);
        },
        {QMessageBox::Yes});
    // The question and one summary. The waits above ignore their results, so a wait that timed out
    // shows up here or in the checks that follow.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], u"Are you sure you want to disconnect 2 hosts?"_s);
    EXPECT_EQ(texts[1], u"Failed to disconnect 1 of the selected hosts."_s);
    for (const proto::router::HostRequest& command : hostCommands())
        EXPECT_EQ(command.command_name(), proto::router::kCommandHostDisconnect);
    // Host 12 turns offline in the table only when the refreshed list has come in.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return !page_->model()->hostAt(page_->model()->rowOf(12))->online; }));

    // One host: the router's own words.
    selectIds({120});
    const int boxes = answeredBoxes();
    const QStringList single = answerBoxes(
        [&]()
        {
            page_->onDisconnectHost();
            // The question, then the answer's box once the reply is in.
            (void)QTest::qWaitFor([&]() { return answeredBoxes() >= boxes + 2; },
                                  10000);
            // Leaves time for a third box, which the size check below would catch.
            QTest::qWait(100);
        },
        {QMessageBox::Yes});
    ASSERT_EQ(single.size(), 2);
    EXPECT_EQ(single[1], routerErrorText(proto::router::kErrorAccessDenied));
}

TEST_F(RouterHostsWidgetTest, DisconnectNamesTheOneOnlineHostAsTyped)
{
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(4);
    // Host 7 is offline, so only host 3000 counts: the question names a single host instead of
    // saying "2 hosts".
    selectIds({7, 3000});
    int sent = 0;
    const QStringList texts = test::answerMessageBoxes(
        [&]()
        {
            page_->onDisconnectHost();
            // Read inside the action, straight after the box was answered with No.
            sent = static_cast<int>(hostCommands().size());
        },
        {QMessageBox::No});
    ASSERT_EQ(texts.size(), 1);
    // The computer name, "pc-" and "<b>pc</b>", appears with its tags as plain characters.
    EXPECT_EQ(texts[0], u"Are you sure you want to disconnect host \"pc-<b>pc</b>\"?"_s);
    EXPECT_EQ(sent, 0);

    // Nothing online: nothing asked.
    selectIds({7});
    EXPECT_TRUE(answerBoxes([&]() { page_->onDisconnectHost(); }, {}).isEmpty());
}

TEST_F(RouterHostsWidgetTest, RemovalGoesAheadOnlyOnYes)
{
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(4);
    const QString warning =
        u"Deleting a host will result in all its configuration for connecting to the router "
        "being deleted, and the application will be uninstalled on the host. This operation is "
        "irreversible. Are you sure you want to do this?"_s;

    // No, Escape and closing the box send nothing.
    selectIds({7, 12});
    const QStringList refused = answerBoxes([&]() { page_->onRemoveHost(); }, {QMessageBox::No});
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0], u"2 hosts will be deleted.\n\n"_s + warning);
    // Takes the hook of answerBoxes() away, so that the next boxes are answered by
    // test::answerMessageBoxes().
    MsgBox::setAnswerForTesting({});
    for (QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Escape})
    {
        test::answerMessageBoxes([&]() { page_->onRemoveHost(); }, {answer});
    }
    // A command sent by mistake gets time to reach the router before the list is checked for being
    // empty.
    QTest::qWait(100);
    EXPECT_TRUE(hostCommands().empty());

    // Yes, once the countdown allowed it.
    selectIds({7});
    bool yes_was_disabled = false;
    const QStringList accepted = answerBoxes(
        [&]()
        {
            page_->onRemoveHost();
            (void)QTest::qWaitFor([&]() { return !shownIds().contains(7); });
        },
        {QMessageBox::Yes}, &yes_was_disabled);
    ASSERT_EQ(accepted.size(), 1);
    // For a single host the warning stands alone, without the line that gives the number of hosts.
    EXPECT_EQ(accepted[0], warning);
    // The Yes button must have been disabled when the box opened, so that a quick click cannot
    // confirm an irreversible removal.
    EXPECT_TRUE(yes_was_disabled);
    // Counts the commands of the whole test, so this also shows that the three refusals above sent
    // none.
    ASSERT_EQ(hostCommands().size(), 1u);
    EXPECT_EQ(hostCommands()[0].command_name(), proto::router::kCommandHostRemove);
    EXPECT_EQ(hostCommands()[0].host().host_id(), 7u);
}

TEST_F(RouterHostsWidgetTest, ALostConnectionMidBatchCountsAsFailures)
{
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(4);
    // All three are online. The router closes the connection instead of answering the batch, and
    // each command left without an answer must count as failed.
    selectIds({12, 120, 3000});
    router_->misbehave(FakeRouter::Misbehaviour::CLOSE);
    const int boxes = answeredBoxes();
    const QStringList texts = answerBoxes(
        [&]()
        {
            page_->onCheckHostUpdates();
            (void)QTest::qWaitFor([&]()
                                  { return RouterController::status() != RouterStatus::ONLINE; });
            (void)QTest::qWaitFor([&]() { return answeredBoxes() >= boxes + 1; },
                                  10000);
            QTest::qWait(100);
        },
        {});
    // Checking for updates asks no question first, so the one box is the summary: a single box for
    // three failures.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], u"Failed to check for updates on 3 of the selected hosts."_s);
}

TEST_F(RouterHostsWidgetTest, ADragStartsOnlyFromASelectedRowPastTheDistance)
{
    start(proto::router::SESSION_TYPE_ADMIN);
    showAndWait(4);
    page_->setMimeType(u"application/{test}"_s);
    QList<quint64> dragged;
    // Stands in for the drag's own loop, which would wait for a real pointer, and notes which
    // hosts the drag carries.
    page_->setDragExecForTesting(
        [&](QDrag* drag, Qt::DropActions actions)
        {
            EXPECT_EQ(actions, Qt::MoveAction);
            const auto* data = qobject_cast<const RouterHostMimeData*>(drag->mimeData());
            // An ASSERT macro cannot be used here, as it returns without a value and this function
            // has to return an action; hence the check of |data| that follows.
            EXPECT_NE(data, nullptr);
            if (data)
                for (const RouterHost& host : data->hosts()) dragged.append(host.host_id);
            return Qt::MoveAction;
        });

    QTreeView* tree = page_->treeView();
    QWidget* viewport = tree->viewport();
    const auto rowPoint = [&](int row)
    {
        // The middle of the cell in column 1, in viewport coordinates, worked out when called so
        // that it fits the current layout.
        return tree->visualRect(page_->model()->index(row, 1)).center();
    };
    const auto dragFrom = [&](const QPoint& from, int distance)
    {
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        // Built by hand so that it states the left button as held: a move has no button of its
        // own, and the pressed ones go in the separate set of buttons.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(distance, 0)),
                         viewport->mapToGlobal(QPointF(from + QPoint(distance, 0))), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(distance, 0));
    };

    selectIds({7, 12});
    dragFrom(rowPoint(0), 1);  // Below the distance.
    EXPECT_TRUE(dragged.isEmpty());
    // Selected again because the press and release before this may have reduced the selection to
    // the clicked row.
    selectIds({7, 12});
    // Five pixels past the limit: with a start distance of 10, the pointer moves 15. The press
    // lands on host 7, yet the drag must carry host 12 as well.
    dragFrom(rowPoint(0), QApplication::startDragDistance() + 5);
    std::sort(dragged.begin(), dragged.end());
    EXPECT_EQ(dragged, QList<quint64>({7, 12}));
}

//--------------------------------------------------------------------------------------------------
// Export.

class RouterHostsExportTest : public RouterHostsWidgetTest
{
protected:
    // A new folder for each test, deleted with its contents when the test ends.
    QTemporaryDir dir_;
};

TEST_F(RouterHostsExportTest, WritesTheShownPageAsJsonThatPythonReadsBack)
{
    start(proto::router::SESSION_TYPE_ADMIN,
          [](FakeRouter::Options* options)
          {
              // The sparse host: no display name and no connect time. Its empty texts must be
              // written as "", while the missing time leaves its key out.
              proto::router::Host plain = makeHost(5, "", 5, false);
              plain.set_computer_name("pc-a");
              plain.set_address("10.0.0.5");
              // The largest 64-bit ID, which a JSON number read as a double could not hold
              // exactly. Space 9 is not in the router's directory, so its name is exported as an
              // empty string.
              proto::router::Host full = makeHost(18446744073709551615ull, "B", 9, true);
              full.set_computer_name("pc-b");
              full.set_comment("line one\nline two");
              full.set_cpu_arch("x86_64");
              full.set_version("2.1.0");
              full.set_last_connect(1700000000);
              // Listed in reverse, so the file shows that the export follows the page's order by
              // host ID.
              options->directory.hosts = {full, plain};
          });
    showAndWait(2);
    // The space names may come later than the rows; saving too early would write an empty space
    // for host 5.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !page_->workspaceNameById(5).isEmpty(); }));

    const QString path = dir_.filePath(u"hosts.json"_s);
    answerSaveDialog(path);
    EXPECT_TRUE(answerBoxes([&]() { page_->save(); }, {}).isEmpty());

    // Formatted with the default locale, as the expected text must match whatever locale the test
    // runs in.
    const QString time =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(1700000000), QLocale::ShortFormat);
    // Inside the raw string \n is a backslash and a letter, the way JSON escapes a line break.
    // Keys are in alphabetical order, and only "%1" is replaced, by the connect time.
    const QByteArray expected =
        uR"({
    "hosts": [
        {
            "architecture": "",
            "comment": "",
            "computer_name": "pc-a",
            "display_name": "",
            "host_id": "5",
            "ip_address": "10.0.0.5",
            "operating_system": "Linux",
            "version": "",
            "workspace": "Main"
        },
        {
            "architecture": "x86_64",
            "comment": "line one\nline two",
            "computer_name": "pc-b",
            "connect_time": "%1",
            "display_name": "B",
            "host_id": "18446744073709551615",
            "ip_address": "",
            "operating_system": "Linux",
            "version": "2.1.0",
            "workspace": ""
        }
    ]
}
)"_s.arg(time)
            .toUtf8();
    EXPECT_EQ(readAll(path), expected);
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // Only the permission bits are compared: the owner may read and write, everyone else gets
    // nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // An independent parser reads the file back: the IDs must be strings, the line break must
    // survive, and times that are not set must have no key.
    QProcess python;
    python.start(test::python3(),
                 {u"-c"_s,
                  u"import json, sys\n"
                  "hosts = json.load(open(sys.argv[1], encoding='utf-8'))['hosts']\n"
                  "assert [h['host_id'] for h in hosts] == ['5', str(2**64 - 1)], hosts\n"
                  "assert hosts[1]['comment'] == 'line one\\nline two'\n"
                  "assert 'connect_time' not in hosts[0] and 'modify_time' not in hosts[1]\n"
                  "print('read')"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "read")
        << python.readAllStandardError().toStdString();
}

TEST_F(RouterHostsExportTest, AnEmptyPageACancelAndAReplacedFile)
{
    start(proto::router::SESSION_TYPE_ADMIN,
          [](FakeRouter::Options* options) { options->directory.hosts.clear(); });
    page_->showRouter();
    // An empty list adds no rows to wait for, so the test waits for the request and then gives the
    // reply a moment.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return hostListRequests().size() == 1; }));
    QTest::qWait(100);

    // Replacing a file that others could read leaves a private one.
    const QString path = dir_.filePath(u"hosts.json"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Set explicitly, since the mode of a new file depends on the umask of the process.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    answerSaveDialog(path);
    page_->save();
    // An empty list still gives a complete document, with the brackets on lines of their own.
    EXPECT_EQ(readAll(path), "{\n    \"hosts\": [\n    ]\n}\n");
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Cancelled: nothing written, nothing shown.
    answerSaveDialog(QString());
    EXPECT_TRUE(answerBoxes([&]() { page_->save(); }, {}).isEmpty());
    EXPECT_EQ(readAll(path), "{\n    \"hosts\": [\n    ]\n}\n");
}

// A folder the user may not write to: the old file stays as it was. Run as an ordinary user, as
// root writes anywhere.
TEST(JsonExportWriterTest, AnUnwritableFolderLeavesTheOldFileAlone)
{
    if (::geteuid() == 0)
    {
        // Permission bits do not stop root, so the case is run as another user and this process
        // returns without doing the checks itself.
        test::runAsNobody(u"JsonExportWriterTest.AnUnwritableFolderLeavesTheOldFileAlone"_s);
        return;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"hosts.json"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    // Takes away the right to create files in the folder, while the old file itself stays
    // writable. OPEN_FAILED therefore shows that the export does not write into the old file
    // directly. The mode is put back at the end so that QTemporaryDir can delete the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    QString error;
    EXPECT_EQ(JsonExportWriter::write(path, u"hosts"_s, QJsonArray{u"new"_s}, &error),
              JsonExportWriter::Result::OPEN_FAILED);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path), "old contents");
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
}

// A disk that fills up while the file is written, after its first pieces went out: the export fails
// and the old file stays. The case runs itself again on a small private tmpfs.
TEST(JsonExportWriterTest, AFullDiskLeavesTheOldFileAlone)
{
    QString full_dir;
    // True means that this process has nothing more to do; the checks below run where |full_dir|
    // names the small file system.
    if (test::rerunOnSmallTmpfs(u"JsonExportWriterTest.AFullDiskLeavesTheOldFileAlone"_s, u"512k"_s,
                                120000, &full_dir))
        return;

    const QString path = full_dir + u"/hosts.json"_s;
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    QJsonArray rows;
    // Each row has at least 39 characters, so 20000 of them make over 780000 bytes, well past the
    // 512 KiB (524288 bytes) of the disk.
    for (int i = 0; i < 20000; ++i)
        rows.append(u"a row that takes some room on the disk %1"_s.arg(i));
    EXPECT_EQ(JsonExportWriter::write(path, u"hosts"_s, rows),
              JsonExportWriter::Result::WRITE_FAILED);
    // The old file must still be complete, which a writer that truncated it first could not
    // achieve.
    EXPECT_EQ(readAll(path), "old contents");
    // No temporary file is left behind either.
    EXPECT_EQ(QDir(full_dir).entryList(QDir::Files), QStringList({u"hosts.json"_s}));
}

// A small export stays in the save file's buffer until the end. A disk with no room left fails
// it all the same: the old file stays, and a new name gets no empty file.
TEST(JsonExportWriterTest, AFullDiskFailsASmallExportToo)
{
    test::FullFileSystem disk;
    ASSERT_TRUE(disk.isValid());
    const QString old_path = disk.filePath(u"hosts.json"_s);
    const QString new_path = disk.filePath(u"clients.json"_s);
    {
        QFile old(old_path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    // The disk is filled only after the old file was written, which needs room itself.
    ASSERT_TRUE(disk.fill(0)) << disk.kind();

    // The same failure is checked for replacing a file and for creating one. |error| is new in
    // each round, so a text left from the first cannot satisfy the second.
    for (const QString& target : {old_path, new_path})
    {
        QString error;
        EXPECT_EQ(JsonExportWriter::write(target, u"hosts"_s, QJsonArray{u"new"_s}, &error),
                  JsonExportWriter::Result::WRITE_FAILED)
            << disk.kind();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(readAll(old_path), "old contents");
    EXPECT_FALSE(QFile::exists(new_path));
}

}  // namespace
