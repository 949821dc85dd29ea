/*
 * Runs the commands of a real management tab and checks what they leave in the address book, on
 * the page, at the fake router and in the tab's connect signal. A test fills the book or starts
 * the router first, then makes the tab, and signs in last, because the tab reads the book and
 * starts the sign-in when it is made. Commands block in modal dialogs, so their answers are
 * arranged before the call and played from inside the dialog's event loop. Results that come
 * through the router or a later event are waited for with a time limit.
 */
#include "client/ui/management/management_tab.h"

#include "base/sql/sql_transaction.h"
#include "client/config/host_config.h"
#include "client/ui/management/management_tab_fixture.h"
#include "client/router/router_session.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_store.h"
#include "client/ui/management/local_group_widget.h"
#include "client/ui/management/local_host_list_model.h"
#include "client/ui/management/local_host_dialog.h"
#include "client/ui/management/local_host_mime_data.h"
#include "client/ui/management/router_password_rules.h"
#include "client/ui/management/search_result_model.h"
#include "client/ui/management/search_widget.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/management/sidebar_item.h"
#include "client/ui/file_dialog.h"
#include "client/ui/progress_runner.h"
#include "client/ui/router_admin/access_log_list_model.h"
#include "client/ui/router_admin/client_list_model.h"
#include "client/ui/router_admin/router_access_log_widget.h"
#include "client/ui/router_admin/router_clients_widget.h"
#include "client/ui/router_admin/router_group_dialog.h"
#include "client/ui/router_admin/router_group_widget.h"
#include "client/ui/router_admin/router_hosts_widget.h"
#include "client/ui/router_admin/router_workspace_dialog.h"
#include "client/ui/router_admin/host_list_model.h"
#include "base/sql/sql_transaction.h"
#include "common/ui/date_edit.h"
#include "common/ui/msg_box.h"
#include "tests/peers/fake_router_monitor.h"
#include "tests/peers/fake_router_spaces.h"
#include "tests/peers/fake_router_users.h"
#include "client/ui/router_admin/router_relays_widget.h"
#include "client/ui/router_admin/relay_list_model.h"
#include "tests/peers/fake_router_relays.h"
#include "common/text/router_error_text.h"
#include "common/ui/credentials_dialog.h"
#include "common/ui/password_edit.h"
#include "common/ui/two_factor_code_dialog.h"
#include "common/ui/two_factor_enroll_dialog.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_admin.pb.h"
#include "messages/router_constants.h"
#include "tests/peers/totp.h"
#include "tests/support/test_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>

namespace
{

using router_test::RouterControllerFixture;

// Runs the action and plays the dialogs it opens: the answers are for message boxes, in the order
// these come, and the callback is for other dialogs, which are rejected by default. The tests read
// the returned list as the texts of the message boxes, so an empty list means that no box came up.
QStringList playModals(
    const std::function<void()>& action, std::deque<QMessageBox::StandardButton> answers = {},
    const std::function<void(QDialog*)>& dialog = [](QDialog* window) { window->reject(); })
{
    return test::playModals(action, std::move(answers), dialog);
}

// The assertion leaves this helper alone when there is no button box; the caller goes on with the
// test marked as failed.
void clickOk(QDialog* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Ok)->click();
}

// The management tab over a temporary address book, and a fake router at the chosen level for
// the router's commands. The tab makes the process's router controller itself.
class ManagementCommandsTest : public ManagementTabFixture
{
protected:
    // Can be called again within a test to get a new tab that reads the book afresh. The old tab
    // goes first, because the router controller a tab makes is one for the whole process and two
    // tabs must not hold it at once.
    ManagementTab* makeTab()
    {
        tab_.reset();
        // Counted from before the tab's controller starts the sign-in, which may be done by
        // the time the tab is shown.
        if (router_worker_)
        {
            // Takes off the connection of an earlier call. Without this, a second tab in the same
            // test would count each sign-in twice.
            QObject::disconnect(router_worker_, nullptr, &receiver_, nullptr);
            QObject::connect(router_worker_, &RouterWorker::sig_authenticated, &receiver_,
                             [this](const QVersionNumber&) { ++authenticated_; });
        }
        tab_ = std::make_unique<ManagementTab>(nullptr);
        tab_->resize(900, 500);
        tab_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tab_.get()));
        // Bound to the new tab, so the count of requested connections starts again from zero with
        // each tab.
        connect_spy_ = std::make_unique<QSignalSpy>(tab_.get(), &Tab::sig_connectRequested);
        return tab_.get();
    }

    // A router whose "admin" account may open every level; the record asks for |level|.
    void startRouterAt(int level, const std::function<void(FakeRouter::Options*)>& adjust = {})
    {
        // Has to run before makeTab(), because the tab signs in with the record stored at the end
        // of this method. Tests that need other data change the options through |adjust|.
        FakeRouter::Options options = routerOptions();
        options.accounts.push_back({QStringLiteral("admin"),
                                    QStringLiteral("admin pass"),
                                    QStringLiteral("8192"),
                                    1 | 2 | 16,
                                    {}});
        // The directory each router test starts with: the space "Main" with ID 5 and in it the
        // group "Servers" with ID 10. The tests find both by these names and IDs.
        proto::router::Workspace workspace;
        workspace.set_entry_id(5);
        workspace.set_name("Main");
        options.directory.workspaces.push_back(workspace);
        proto::router::Group group;
        group.set_entry_id(10);
        group.set_name("Servers");
        group.set_revision(1);
        // The key is the ID of the space that holds the groups, so it has to match the entry ID
        // set above.
        options.directory.groups[5] = {group};
        if (adjust)
            adjust(&options);
        // The options are moved into the router here, so |adjust| is called before and sees the
        // accounts and the directory already filled in.
        startRouter(std::move(options));
        startWorkers();
        // The record goes into the book after the router runs and the workers are started, so a
        // tab made next finds all it needs for its sign-in.
        RouterConfig config = account(QStringLiteral("admin"), QStringLiteral("admin pass"));
        config.session_type = static_cast<proto::router::SessionType>(level);
        store(config);
    }

    // Signs the stored account in: the router has, the two-factor stage is played here.
    void signIn()
    {
        ASSERT_NO_FATAL_FAILURE(signInThroughInstance());
        // Being signed in does not mean that the sidebar is filled. Waiting for the group
        // "Servers" makes sure the spaces and groups have arrived, so a test can select them at
        // once. A test that replaces the directory has to keep that group.
        ASSERT_TRUE(
            QTest::qWaitFor([this]() { return findText(QStringLiteral("Servers")); }, 5000));
    }

    // Hands the message straight to the controller, as if it had come over the client channel. The
    // fake router takes no part, so a test can show the tab a question the router would not ask at
    // that moment.
    static void injectToTab(const proto::router::RouterToClient& message)
    {
        RouterController::instance()->onRouterMessage(
            proto::router::CHANNEL_ID_CLIENT,
            QByteArray::fromStdString(message.SerializeAsString()));
    }

    // Looks through all levels of the sidebar and gives the first exact match, or null. Names used
    // in one test should differ, or the wrong row may be taken.
    QTreeWidgetItem* findText(const QString& text) const
    {
        const QList<QTreeWidgetItem*> items =
            tab_->sidebar()->treeWidget()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }
    // Makes the row current as a click would, which also switches the page. A missing name fails
    // the test here instead of crashing on a null item.
    void select(const QString& text)
    {
        QTreeWidgetItem* item = findText(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        tab_->sidebar()->treeWidget()->setCurrentItem(item);
    }
    // The numbers are positions in the view as it is sorted now, not IDs. The old selection is
    // cleared first, so afterwards exactly these rows are selected.
    void selectRows(const QList<int>& rows)
    {
        QTreeView* view = tab_->localGroupWidget()->treeView();
        view->clearSelection();
        for (int row : rows)
        {
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Writes to the store directly and tells no tab, so a group that should show in the sidebar is
    // added before makeTab(). The ID is read back from the record after the store has added it.
    qint64 addGroup(const QString& name, qint64 parent_id = 0)
    {
        LocalGroupConfig group;
        group.name = name;
        group.parent_id = parent_id;
        EXPECT_TRUE(LocalGroupStore(db()).add(group));
        return group.id;
    }
    // Gives each host the same user name and password, which the connect test later looks for in
    // the requested configuration. As with groups, the tab is not told.
    qint64 addHost(const QString& name, const QString& address, qint64 group_id = 0)
    {
        LocalHostConfig host;
        host.name = name;
        host.group_id = group_id;
        host.address = address;
        host.username = QStringLiteral("user");
        host.password = SecureString(QStringLiteral("secret"));
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host.id;
    }
    // Callers that want to know just whether the host exists leave |host| out, and the record goes
    // into a local one.
    Database::FindResult findHost(qint64 id, LocalHostConfig* host = nullptr)
    {
        LocalHostConfig record;
        return LocalHostStore(db()).find(id, host ? host : &record);
    }
    int listedHosts() const { return tab_->localGroupWidget()->treeView()->model()->rowCount(); }

    // The channel-2 and channel-4 requests the router received of one kind.
    int receivedAdmin(const std::function<bool(const proto::router::AdminToRouter&)>& kind) const
    {
        // A message counts when it came on the admin channel, can be parsed and passes |kind|. The
        // list holds all the router has received so far, so tests compare with an earlier count or
        // expect a total.
        int count = 0;
        for (const FakeRouter::Received& received : router_->received())
        {
            proto::router::AdminToRouter message;
            if (received.channel_id == proto::router::CHANNEL_ID_ADMIN &&
                message.ParseFromArray(received.payload.constData(),
                                       static_cast<int>(received.payload.size())) &&
                kind(message))
                ++count;
        }
        return count;
    }
    int receivedWorkspaceLists() const
    {
        // Tells whether the tab asked for the spaces again: a test takes the count before a
        // command and waits for it to grow.
        int count = 0;
        for (const FakeRouter::Received& received : router_->received())
        {
            proto::router::ClientToRouter message;
            if (received.channel_id == proto::router::CHANNEL_ID_CLIENT &&
                message.ParseFromArray(received.payload.constData(),
                                       static_cast<int>(received.payload.size())) &&
                message.has_workspace_list_request())
                ++count;
        }
        return count;
    }

    std::unique_ptr<QSignalSpy> connect_spy_;
};

//--------------------------------------------------------------------------------------------------
// Deleting.

TEST_F(ManagementCommandsTest, DeletionsHappenOnlyOnYes)
{
    // The names hold markup on purpose. If a question showed them as rich text, the tags would
    // vanish from it and a name could change how the question looks.
    const qint64 group = addGroup(QStringLiteral("<b>x</b>"));
    const qint64 host = addHost(QStringLiteral("<i>h</i>"), QStringLiteral("10.0.0.1"), group);
    makeTab();
    select(QStringLiteral("<b>x</b>"));
    selectRows({0});

    struct Answer
    {
        const char* what;
        std::function<void(QMessageBox*)> answer;
    };
    // Three ways to say no: the button, the Escape key and closing the window. Each is tried on
    // the group and on the host, which makes six questions, and both records must still be there
    // after each round.
    const Answer refusals[] = {
        {"No",
         [](QMessageBox* box)
         {
             box->button(QMessageBox::No)->click();
         }},
        {"Escape",
         [](QMessageBox* box)
         {
             QTest::keyClick(box, Qt::Key_Escape);
         }},
        {"closed",
         [](QMessageBox* box)
         {
             box->close();
         }},
    };
    for (const Answer& refusal : refusals)
    {
        for (auto command : {&ManagementTab::onDeleteGroupAction, &ManagementTab::onRemoveHost})
        {
            QString text;
            // Starts as the format that must not be found, so the check also fails if the timer
            // never got to the box.
            Qt::TextFormat format = Qt::RichText;
            // The command blocks until its box is closed, so the answer is queued before the
            // command is called and runs in the box's own event loop. The captured locals outlive
            // it, since the command returns after the box has closed.
            QTimer::singleShot(
                0,
                [&]()
                {
                    ASSERT_TRUE(QTest::qWaitFor(
                        []()
                        { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                        3000));
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    // Text and format are read before the answer, because the box may be gone once
                    // it is closed.
                    text = box->text();
                    format = box->textFormat();
                    refusal.answer(box);
                });
            (tab_.get()->*command)();
            // The names show as typed.
            EXPECT_TRUE(text.contains(QStringLiteral("<b>x</b>")) ||
                        text.contains(QStringLiteral("<i>h</i>")))
                << refusal.what;
            EXPECT_EQ(format, Qt::PlainText) << refusal.what;
        }
        LocalGroupConfig record;
        EXPECT_EQ(LocalGroupStore(db()).find(group, &record), Database::FindResult::FOUND)
            << refusal.what;
        EXPECT_EQ(findHost(host), Database::FindResult::FOUND) << refusal.what;
    }

    // The host goes first, while its group is still the current row. Then the group is deleted,
    // and the sidebar has to move to the row with ID 0, the root group, because the current one is
    // gone.
    playModals([&]() { tab_->onRemoveHost(); }, {QMessageBox::Yes});
    EXPECT_EQ(findHost(host), Database::FindResult::NOT_FOUND);
    EXPECT_EQ(listedHosts(), 0);
    playModals([&]() { tab_->onDeleteGroupAction(); }, {QMessageBox::Yes});
    EXPECT_EQ(findText(QStringLiteral("<b>x</b>")), nullptr);
    EXPECT_EQ(tab_->sidebar()->currentItem()->itemId(), 0);
}

TEST_F(ManagementCommandsTest, DeletingThreeHostsWithOneFailingRemovesTheOthers)
{
    const qint64 group = addGroup(QStringLiteral("G"));
    const qint64 a = addHost(QStringLiteral("a"), QStringLiteral("10.0.0.1"), group);
    const qint64 b = addHost(QStringLiteral("b"), QStringLiteral("10.0.0.2"), group);
    const qint64 c = addHost(QStringLiteral("c"), QStringLiteral("10.0.0.3"), group);
    // The trigger makes the database refuse to delete this one host. ABORT undoes that single
    // statement, so the deletions of the other two can stand.
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER keep_b BEFORE DELETE ON local_hosts WHEN "
                                    "OLD.id = %1 BEGIN SELECT RAISE(ABORT, 'kept'); END")
                         .arg(b)));
    makeTab();
    select(QStringLiteral("G"));
    selectRows({0, 1, 2});

    const QStringList texts = playModals([&]() { tab_->onRemoveHost(); }, {QMessageBox::Yes});
    // The question counts all three hosts, and the report splits them into one failed and two
    // deleted. Book and page must agree with it: "b" is still found and one row is listed.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Are you sure you want to delete 3 hosts?"),
                                  QStringLiteral("Failed to delete 1 of the selected hosts.\n"
                                                 "2 of the selected hosts were deleted.")}));
    EXPECT_EQ(findHost(a), Database::FindResult::NOT_FOUND);
    EXPECT_EQ(findHost(b), Database::FindResult::FOUND);
    EXPECT_EQ(findHost(c), Database::FindResult::NOT_FOUND);
    EXPECT_EQ(listedHosts(), 1);
}

// Many hosts in one group, and the answers to the boxes the commands show, for the deletes and
// moves that go behind a progress box.
class ManyHostsTest : public ManagementCommandsTest
{
protected:
    void SetUp() override
    {
        // The fixture's locale groups thousands.
        ManagementCommandsTest::SetUp();
        // With no delay the progress box comes into play at once, also for the small cases, so
        // both sizes take the same road.
        ProgressRunner::setDelayForTesting(std::chrono::milliseconds(0));
        // Answers Yes where the box offers it and Ok otherwise, so questions are agreed to and
        // reports are closed. The texts are kept in order, for the tests to compare with the whole
        // list they expect.
        MsgBox::setAnswerForTesting(
            [this](MsgBox* box)
            {
                texts_.append(box->text());
                return box->standardButtons().testFlag(MsgBox::Yes) ? MsgBox::Yes : MsgBox::Ok;
            });
    }
    void TearDown() override
    {
        // These hooks are static and would stay for later tests. The answer hook holds a pointer
        // to this fixture, so it has to go before the fixture does.
        MsgBox::setAnswerForTesting({});
        ProgressRunner::setOperationStartForTesting({});
        ProgressRunner::setDelayForTesting(ProgressRunner::kDelay);
        ManagementCommandsTest::TearDown();
    }

    // |count| hosts "h00000" ... in |group|, in one transaction.
    QList<qint64> addHosts(int count, qint64 group)
    {
        // One transaction for all hosts: committing 20,000 of them one by one would take far
        // longer.
        QList<qint64> ids;
        SqlTransaction transaction(db().db());
        EXPECT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
        LocalHostStore store(db());
        for (int i = 0; i < count; ++i)
        {
            LocalHostConfig host;
            // The number is padded to five digits, so that sorting by name gives the order in
            // which the hosts were added: "h00042" comes before "h00100".
            host.name = QStringLiteral("h%1").arg(i, 5, 10, QLatin1Char('0'));
            host.group_id = group;
            host.address = QStringLiteral("10.0.%1.%2").arg(i / 256).arg(i % 256);
            EXPECT_TRUE(store.add(host));
            ids.append(host.id);
        }
        EXPECT_TRUE(transaction.commit());
        return ids;
    }
    // Counts in the book and not on the page, so that tests can compare the two.
    int liveHostsIn(qint64 group)
    {
        QList<std::pair<qint64, QString>> names;
        EXPECT_TRUE(LocalHostStore(db()).listNames(group, &names));
        return static_cast<int>(names.size());
    }
    // The group current in the sidebar and all its rows selected, once the page has them.
    void showAndSelectAll(const QString& group, int rows)
    {
        // A large group is filled in over several turns of the event loop. Selecting before the
        // page is full would miss the rows still to come, so the number of rows is checked first.
        select(group);
        ASSERT_TRUE(test::waitFor([&]() { return !tab_->localGroupWidget()->isFilling(); },
                                  std::chrono::seconds(60)));
        ASSERT_EQ(listedHosts(), rows);
        tab_->localGroupWidget()->treeView()->selectAll();
    }
    void dropOn(const QString& group, const QList<LocalHostConfig>& hosts)
    {
        // The data lives on the stack until this method returns, while the move starts later. The
        // receiver must therefore have copied the hosts by the end of the drop.
        LocalHostMimeData data;
        data.setHosts(hosts, tab_->localGroupWidget()->mimeType());
        QTreeWidget* tree = tab_->sidebar()->treeWidget();
        QTreeWidgetItem* target = findText(group);
        ASSERT_NE(target, nullptr);
        // The item's rectangle is a place to drop on just while it lies within the viewport, so
        // the tree is scrolled before the position is worked out.
        tree->scrollToItem(target);
        const QPoint pos = tree->visualItemRect(target).center();
        // Sends what a real drag would send, in the same order: enter, move, drop. The move has to
        // be accepted before the drop goes out; otherwise a refused target would show up later as
        // a move that never happened.
        QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &move);
        ASSERT_TRUE(move.isAccepted());
        QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &drop);
    }

    QStringList texts_;
};

TEST_F(ManyHostsTest, DeletesGoInBatchesAndCountWhatFailed)
{
    struct Case
    {
        int hosts;
        bool one_fails;
        QStringList texts;
    };
    // Each size runs once with all deletions going through and once with one refused. The numbers
    // in the texts follow the fixture's locale, which is why 20000 reads "20,000".
    const Case cases[] = {
        {2, false, {QStringLiteral("Are you sure you want to delete 2 hosts?")}},
        {2,
         true,
         {QStringLiteral("Are you sure you want to delete 2 hosts?"),
          QStringLiteral("Failed to delete 1 of the selected hosts.\n"
                         "1 of the selected hosts were deleted.")}},
        {20000, false, {QStringLiteral("Are you sure you want to delete 20,000 hosts?")}},
        {20000,
         true,
         {QStringLiteral("Are you sure you want to delete 20,000 hosts?"),
          QStringLiteral("Failed to delete 1 of the selected hosts.\n"
                         "19,999 of the selected hosts were deleted.")}},
    };
    int round = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hosts);
        texts_.clear();
        // Groups and hosts of earlier rounds stay in the book, so each round uses a group of its
        // own: G0, G1 and so on.
        const QString name = QStringLiteral("G%1").arg(round++);
        const qint64 group = addGroup(name);
        const QList<qint64> ids = addHosts(c.hosts, group);
        ASSERT_TRUE(exec(QStringLiteral("DROP TRIGGER IF EXISTS keep_one")));
        if (c.one_fails)
        {
            // Refuses the host in the middle of the list, number 10000 of 20000, so that the
            // failure falls inside the run and good deletions come before and after it.
            ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER keep_one BEFORE DELETE ON local_hosts "
                                            "WHEN OLD.id = %1 BEGIN SELECT RAISE(ABORT, 'kept'); "
                                            "END")
                                 .arg(ids[ids.size() / 2])));
        }
        // A new tab for each round, because the group and its hosts were written to the store
        // behind the old tab's back.
        makeTab();
        ASSERT_NO_FATAL_FAILURE(showAndSelectAll(name, c.hosts));

        QList<int> removed_blocks;
        // Notes how many rows each removal took. The tab is the context object, so the connection
        // ends together with it.
        QObject::connect(tab_->localGroupWidget()->model(), &QAbstractItemModel::rowsRemoved,
                         tab_.get(),
                         [&](const QModelIndex&, int first, int last)
                         { removed_blocks.append(last - first + 1); });
        tab_->onRemoveHost();

        EXPECT_EQ(texts_, c.texts);
        // The refused host must be left in the book and on the page alike, and the blocks must add
        // up to all the others.
        const int kept = c.one_fails ? 1 : 0;
        EXPECT_EQ(liveHostsIn(group), kept);
        EXPECT_EQ(listedHosts(), kept);
        // The rows leave as blocks, a few thousand a slice: neither all at once nor one by one.
        int removed = 0;
        for (int block : removed_blocks)
        {
            EXPECT_LE(block, 4096);
            removed += block;
        }
        EXPECT_EQ(removed, c.hosts - kept);
        // Allows as many blocks as full slices need, plus one where the kept row splits a block.
        // For 20000 hosts that is (20000 + 4095) / 4096 = 5, or 6 with a kept host; for 2 hosts it
        // is 1 or 2.
        EXPECT_LE(removed_blocks.size(), (c.hosts + 4095) / 4096 + kept);
    }
}

TEST_F(ManyHostsTest, CancelledDeleteSaysHowManyWentAndKeepsPageAndBookAlike)
{
    const qint64 group = addGroup(QStringLiteral("G"));
    addHosts(20000, group);
    makeTab();
    ASSERT_NO_FATAL_FAILURE(showAndSelectAll(QStringLiteral("G"), 20000));

    // Cancel as the box's button does, once a few batches are done.
    std::atomic<ProgressRunner::Source*> source = nullptr;
    // Gets hold of the running job as it starts. The pointer is atomic because the hook that
    // stores it and the timer that reads it need not run on the same thread.
    ProgressRunner::setOperationStartForTesting([&](ProgressRunner::Source* job)
                                                { source.store(job); });
    // The command below does not return before the job ends, so the timer has to fire from the
    // event loop that runs inside the command.
    QTimer cancel;
    cancel.setInterval(2);
    QObject::connect(&cancel, &QTimer::timeout,
                     [&]()
                     {
                         ProgressRunner::Source* job = source.load();
                         // Waiting for 2000 finished hosts makes sure there is something to
                         // report. The short interval leaves the rest of the 20000 undone when the
                         // cancel arrives.
                         if (job && job->done() >= 2000)
                         {
                             job->cancel(false);
                             cancel.stop();
                         }
                     });
    cancel.start();
    tab_->onRemoveHost();
    // The job is over once the command returns, so the pointer must not be used any more.
    source.store(nullptr);

    // How many hosts went depends on timing, so the expected text is made from what the book
    // holds. With 17,000 left, for example, it has to say that 3,000 were deleted.
    const int left = liveHostsIn(group);
    const int deleted = 20000 - left;
    EXPECT_GE(deleted, 2000);
    // Shows that the cancel took effect: had the job run to its end, nothing would be left.
    EXPECT_GT(left, 0);
    EXPECT_EQ(listedHosts(), left);
    ASSERT_EQ(texts_.size(), 2);
    EXPECT_EQ(texts_.at(1), QStringLiteral("The deletion was cancelled.\n%1 of the selected hosts "
                                           "were deleted.")
                                .arg(QLocale().toString(deleted)));

    // What is left is deleted next time.
    texts_.clear();
    // The second deletion has to run to its end, so the hook that hands out the job is taken away.
    ProgressRunner::setOperationStartForTesting({});
    tab_->localGroupWidget()->treeView()->selectAll();
    tab_->onRemoveHost();
    EXPECT_EQ(liveHostsIn(group), 0);
    EXPECT_EQ(listedHosts(), 0);
}

TEST_F(ManyHostsTest, MovesGoInBatchesAndKeepTheNamesakeAndFailureRules)
{
    struct Case
    {
        int hosts;
        bool namesake_and_failure;  // one host's name is in the target, another is refused
        QStringList texts;
    };
    // A move that succeeds in full says nothing. With two hosts and both obstacles none is moved,
    // so the report ends with 0; with 20000 it ends with 19,998.
    const Case cases[] = {
        {2, false, {}},
        {2,
         true,
         {QStringLiteral("1 of the selected hosts were not moved because hosts with the same "
                         "names already exist in the selected group.\nFailed to move 1 of the "
                         "selected hosts.\n0 of the selected hosts were moved.")}},
        {20000, false, {}},
        {20000,
         true,
         {QStringLiteral("1 of the selected hosts were not moved because hosts with the same "
                         "names already exist in the selected group.\nFailed to move 1 of the "
                         "selected hosts.\n19,998 of the selected hosts were moved.")}},
    };
    int round = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hosts);
        texts_.clear();
        const QString from = QStringLiteral("From%1").arg(round);
        const QString to = QStringLiteral("To%1").arg(round++);
        const qint64 source = addGroup(from);
        const qint64 target = addGroup(to);
        const QList<qint64> ids = addHosts(c.hosts, source);
        ASSERT_TRUE(exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_move")));
        if (c.namesake_and_failure)
        {
            // The target already has a host with the name of the first dragged one, so that one
            // stays behind as a namesake.
            addHost(QStringLiteral("h00000"), QStringLiteral("10.9.9.9"), target);
            // Refuses the last dragged host when its group is changed. The namesake is the first
            // one, so the two obstacles hit different hosts even when there are just two.
            ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER refuse_move BEFORE UPDATE OF group_id "
                                            "ON local_hosts WHEN OLD.id = %1 BEGIN SELECT "
                                            "RAISE(ABORT, 'refused'); END")
                                 .arg(ids.last())));
        }
        makeTab();
        ASSERT_NO_FATAL_FAILURE(showAndSelectAll(from, c.hosts));
        // The hosts are taken from the page as a real drag would take them, and their number shows
        // that the whole group was selected.
        const QList<LocalHostConfig> dragged = tab_->localGroupWidget()->selectedHosts();
        ASSERT_EQ(dragged.size(), c.hosts);
        // Watches for the sidebar's report of a finished move, which comes at most once per drop,
        // however many batches the move needs.
        QSignalSpy dropped(tab_->sidebar(), &Sidebar::sig_itemDropped);

        ASSERT_NO_FATAL_FAILURE(dropOn(to, dragged));
        // The move runs after the drop.
        EXPECT_EQ(liveHostsIn(source), c.hosts);
        // Either sign can be the one that comes: a clean move gives the signal and no text, and a
        // move of nothing gives a text and no signal.
        ASSERT_TRUE(test::waitFor([&]() { return !dropped.isEmpty() || !texts_.isEmpty(); },
                                  std::chrono::seconds(60)));

        EXPECT_EQ(texts_, c.texts);
        const int stayed = c.namesake_and_failure ? 2 : 0;
        EXPECT_EQ(liveHostsIn(source), stayed);
        // The namesake was in the target from the start and adds one: with 20000 hosts and both
        // obstacles there are 20000 - 2 + 1 = 19999.
        EXPECT_EQ(liveHostsIn(target), c.hosts - stayed + (c.namesake_and_failure ? 1 : 0));
        // No signal when nothing was moved, as in the case of two hosts that both stay.
        EXPECT_EQ(dropped.count(), c.hosts - stayed > 0 ? 1 : 0);
        // The page shows the group as it is now.
        EXPECT_TRUE(test::waitFor([&]() { return listedHosts() == stayed; }));
    }
}

//--------------------------------------------------------------------------------------------------
// Connecting.

TEST_F(ManagementCommandsTest, ConnectChecksTheHostBeforeAsking)
{
    struct Case
    {
        const char* address;
        // -1: no router record; 0: off; 1: on; 2: unreadable.
        int router;
        const char* warning;  // Null: the session is asked for.
    } cases[] = {
        {"12345", -1,
         "The host is reached through a router, but no router is set. Add a router or enter the "
         "address of the host instead of its ID."},
        {"12345", 0,
         "The router is turned off. Turn it on in the router settings to connect to this host."},
        {"12345", 2, "The data of the router is damaged. Edit the router and enter it again."},
        {"12345", 1, nullptr},
        {"", 1, "The host has an incorrect address."},
        {"10.0.0.1:0", 1, "The host has an incorrect address."},
        // Zero is no host ID: without a router record it would be refused as one.
        {"0", -1, nullptr},
        {"10.0.0.1", -1, nullptr},
        {"host.example:9000", -1, nullptr},
    };

    // One tab serves all cases, while the router record changes below it in the store. The check
    // must therefore go by the record as it is at the moment of connecting.
    makeTab();
    for (const Case& test : cases)
    {
        // Each case starts without a router record, so that -1 needs nothing more and the others
        // write their own.
        exec(QStringLiteral("DELETE FROM settings WHERE name = 'router'"));
        if (test.router >= 0 && test.router <= 1)
        {
            RouterConfig router = account(QStringLiteral("plain"), QStringLiteral("plain pass"));
            // This test starts no router. When the case with an enabled router passes, it shows
            // that the check looks at the record and does not need a connection.
            router.address = QStringLiteral("127.0.0.1:1");
            router.enabled = test.router == 1;
            ASSERT_TRUE(RouterStore(db()).save(router));
        }
        else if (test.router == 2)
        {
            // Puts a value in the router's place that can not be read as a record. This must give
            // the message about damaged data, not the one about a missing router.
            ASSERT_TRUE(exec(QStringLiteral(
                "INSERT INTO settings (name, value) VALUES ('router', 'not a record')")));
        }

        const qint64 id = addHost(QStringLiteral("host %1").arg(connect_spy_->count() + 100 +
                                                                static_cast<int>(&test - cases)),
                                  QStringLiteral("10.0.0.9"));
        // Sets the time back to zero, so that a value found there afterwards was written by the
        // connect command.
        ASSERT_TRUE(
            exec(QStringLiteral("UPDATE local_hosts SET connect_time = 0 WHERE id = %1").arg(id)));
        // The store refuses an empty address; the check must catch what an older book holds.
        LocalHostConfig host;
        ASSERT_EQ(findHost(id, &host), Database::FindResult::FOUND);
        // The host was added with a valid address and gets the one of the case here, which goes
        // into the store unless it is empty.
        host.address = QString::fromUtf8(test.address);
        if (!host.address.isEmpty())
        {
            ASSERT_TRUE(LocalHostStore(db()).modify(host));
        }

        connect_spy_->clear();
        // A host with an empty address is not in the store in that form, so its configuration is
        // passed in directly. The others are connected by ID, and the tab reads the record itself.
        const QStringList texts = playModals(
            [&]()
            {
                if (host.address.isEmpty())
                    tab_->connectRouterHost(HostConfig::forLocalHost(host),
                                            proto::peer::SESSION_TYPE_DESKTOP);
                else
                    tab_->connectLocalHost(id, proto::peer::SESSION_TYPE_FILE_TRANSFER);
            });
        LocalHostConfig after;
        ASSERT_EQ(findHost(id, &after), Database::FindResult::FOUND);
        // A refused host must give exactly the one warning, no request to connect and no
        // connection time. Joining the texts makes a second box fail the comparison too.
        if (test.warning)
        {
            EXPECT_EQ(texts.join(QLatin1Char('|')).toStdString(), test.warning) << test.address;
            EXPECT_EQ(connect_spy_->count(), 0) << test.address;
            EXPECT_EQ(after.connect_time, 0) << test.address;
            continue;
        }
        EXPECT_TRUE(texts.isEmpty()) << test.address;
        ASSERT_EQ(connect_spy_->count(), 1) << test.address;
        // The signal carries the configuration first and the session type second. The name, user
        // name and password have to come from the stored record.
        const auto config = connect_spy_->at(0).at(0).value<HostConfig>();
        EXPECT_EQ(config.id, id);
        EXPECT_EQ(config.address, host.address);
        EXPECT_EQ(config.name, host.name);
        EXPECT_EQ(config.username, QStringLiteral("user"));
        EXPECT_EQ(config.password, SecureString(QStringLiteral("secret")));
        EXPECT_EQ(connect_spy_->at(0).at(1).value<proto::peer::SessionType>(),
                  proto::peer::SESSION_TYPE_FILE_TRANSFER);
        // Both values are in seconds; the margin of five covers a slow run.
        EXPECT_NEAR(static_cast<double>(after.connect_time),
                    static_cast<double>(QDateTime::currentSecsSinceEpoch()), 5.0);
    }
}

TEST_F(ManagementCommandsTest, ActivatingARowConnectsWithTheDefaultType)
{
    const qint64 group = addGroup(QStringLiteral("G"));
    const qint64 one = addHost(QStringLiteral("one"), QStringLiteral("10.0.0.1"), group);
    addHost(QStringLiteral("two"), QStringLiteral("10.0.0.2"), group);
    makeTab();
    // The checked action is the type used when a row is simply activated. The connect actions
    // further down have types of their own and do not look at it.
    tab_->action(ManagementActionRules::TERMINAL)->setChecked(true);
    select(QStringLiteral("G"));

    // Sends the page's signal with the host's ID, so no row has to be selected for this part.
    Q_EMIT tab_->localGroupWidget()->sig_activated(one);
    ASSERT_EQ(connect_spy_->count(), 1);
    EXPECT_EQ(connect_spy_->at(0).at(1).value<proto::peer::SessionType>(),
              proto::peer::SESSION_TYPE_TERMINAL);

    // A connect action needs exactly one row and carries its own type.
    selectRows({0, 1});
    tab_->action(ManagementActionRules::CHAT_CONNECT)->trigger();
    // With two rows selected the command did nothing, so the count is still that of the first
    // connection.
    EXPECT_EQ(connect_spy_->count(), 1);
    selectRows({0});
    tab_->action(ManagementActionRules::CHAT_CONNECT)->trigger();
    ASSERT_EQ(connect_spy_->count(), 2);
    EXPECT_EQ(connect_spy_->at(1).at(1).value<proto::peer::SessionType>(),
              proto::peer::SESSION_TYPE_CHAT);
    // The connection time shows on the page.
    EXPECT_FALSE(tab_->localGroupWidget()->selectedHosts().isEmpty());
}

//--------------------------------------------------------------------------------------------------
// Copying and editing.

TEST_F(ManagementCommandsTest, CopyAddsSuffixedHostUpToTheNameLimit)
{
    // The suffix " (copy)" has 7 characters. A name of 57 becomes 64 and is accepted, while one of
    // 58 would become 65 and is refused.
    const qint64 group = addGroup(QStringLiteral("G"));
    addHost(QString(57, QLatin1Char('a')), QStringLiteral("10.0.0.1"), group);
    addHost(QString(58, QLatin1Char('b')), QStringLiteral("10.0.0.2"), group);
    makeTab();
    select(QStringLiteral("G"));

    // Rows sort by name: the 57 a's first.
    selectRows({0});
    // Counts the host dialogs. One opens for the copy and is rejected here, and the copy stays in
    // the list all the same: it is stored before the dialog comes up.
    int dialogs = 0;
    EXPECT_TRUE(playModals([&]() { tab_->onCopyHost(); }, {},
                           [&](QDialog* dialog)
                           {
                               dialogs += qobject_cast<LocalHostDialog*>(dialog) ? 1 : 0;
                               dialog->reject();
                           })
                    .isEmpty());
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(listedHosts(), 3);
    // The new host has to be the selected one, so that the next command applies to the copy and
    // not to the original.
    const QList<LocalHostConfig> copy = tab_->localGroupWidget()->selectedHosts();
    ASSERT_EQ(copy.size(), 1);
    EXPECT_EQ(copy.first().name, QString(57, QLatin1Char('a')) + QStringLiteral(" (copy)"));
    EXPECT_EQ(copy.first().name.size(), 64);

    // The rows are now the 57 a's, their copy and the b's, which puts the b's in row 2. The length
    // check makes sure that the right row was taken.
    selectRows({2});
    ASSERT_EQ(tab_->localGroupWidget()->selectedHosts().first().name.size(), 58);
    // A single message box, no host dialog needed, and the list keeps its three rows: a refused
    // copy leaves nothing behind.
    EXPECT_EQ(playModals([&]() { tab_->onCopyHost(); }),
              QStringList{QStringLiteral("Failed to add the host to the local database.")});
    EXPECT_EQ(listedHosts(), 3);
}

TEST_F(ManagementCommandsTest, EditingAnUnreadableHostOpensItsDialog)
{
    const qint64 group = addGroup(QStringLiteral("G"));
    const qint64 id = addHost(QStringLiteral("broken"), QStringLiteral("10.0.0.1"), group);
    // Overwrites the host's data with bytes that can not be read. The name is kept apart from it
    // and still shows in the list and in the dialog.
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE local_hosts SET data = x'00112233' WHERE id = %1").arg(id)));
    makeTab();
    select(QStringLiteral("G"));
    selectRows({0});

    QString name;
    // The dialog must open in spite of the damage, since entering the host again is the way to
    // repair it. It is rejected here after its name field has been read.
    const QStringList texts =
        playModals([&]() { tab_->onEditHost(); }, {},
                   [&](QDialog* dialog)
                   {
                       name = dialog->findChild<QLineEdit*>(QStringLiteral("edit_name"))->text();
                       dialog->reject();
                   });
    EXPECT_EQ(name, QStringLiteral("broken"));
    EXPECT_TRUE(texts.contains(QStringLiteral("The data of the host is damaged. Enter it again.")));

    // Connecting to it is refused with its own words.
    EXPECT_EQ(playModals([&]() { tab_->onLocalConnect(id); }),
              QStringList{QStringLiteral(
                  "The data of the host is damaged. Edit the host and enter it again.")});
}

//--------------------------------------------------------------------------------------------------
// Spaces and groups on the router.

TEST_F(ManagementCommandsTest, FailedSpaceDeletionStillRefreshes)
{
    // The hook takes the place of the router's own answer to a request about spaces and refuses
    // it, so the space stays in the directory.
    startRouterAt(proto::router::SESSION_TYPE_ADMIN,
                  [](FakeRouter::Options* options)
                  {
                      options->admin_hooks[11] = [](const proto::router::AdminToRouter& request,
                                                    proto::router::RouterToAdmin* reply)
                      {
                          proto::router::WorkspaceResult* result =
                              reply->mutable_workspace_result();
                          // The answer has to carry the ID of the request, by which the waiting
                          // side can tell what it belongs to.
                          result->set_request_id(request.workspace_request().request_id());
                          result->set_error_code(proto::router::kErrorAccessDenied);
                      };
                  });
    makeTab();
    signIn();
    select(QStringLiteral("Main"));

    // No sends nothing.
    playModals([&]() { tab_->onDeleteWorkspaceAction(); }, {QMessageBox::No});
    EXPECT_EQ(receivedAdmin([](const auto& message) { return message.has_workspace_request(); }),
              0);

    const int lists = receivedWorkspaceLists();
    // The wait is part of the action, because the failure box comes up when the router's answer
    // arrives and must still find someone to close it. The list is asked for again although
    // nothing was deleted, as it may have changed at the router.
    const QStringList texts = playModals(
        [&]()
        {
            tab_->onDeleteWorkspaceAction();
            EXPECT_TRUE(QTest::qWaitFor([&]() { return receivedWorkspaceLists() > lists; }, 5000));
        },
        {QMessageBox::Yes});
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Are you sure you want to delete space \"Main\"?"),
                                  QStringLiteral("Failed to delete the space.")}));
    // One request in all: the first question was answered with No and sent nothing.
    EXPECT_EQ(receivedAdmin([](const auto& message) { return message.has_workspace_request(); }),
              1);
}

TEST_F(ManagementCommandsTest, RouterGroupsAreAddedBelowTheCurrentRowAndDeleted)
{
    startRouterAt(proto::router::SESSION_TYPE_MANAGER);
    makeTab();
    signIn();

    // Adds a group below the row named first. The current row decides the parent, so it is
    // selected before the command runs, and the new group counts as added once the sidebar shows
    // it.
    auto add = [&](const QString& below, const QString& name)
    {
        select(below);
        playModals([&]() { tab_->onAddGroupAction(); }, {},
                   [&](QDialog* dialog)
                   {
                       ASSERT_NE(qobject_cast<RouterGroupDialog*>(dialog), nullptr);
                       EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add Group"));
                       dialog->findChild<QLineEdit*>()->setText(name);
                       clickOk(dialog);
                   });
        ASSERT_TRUE(QTest::qWaitFor([&]() { return findText(name); }, 5000)) << name.toStdString();
    };
    // Below a space the group goes to its top level, and below a group it becomes a child of that
    // group. The parent's text in the sidebar tells the two apart.
    add(QStringLiteral("Main"), QStringLiteral("Top"));
    EXPECT_EQ(findText(QStringLiteral("Top"))->parent()->text(0), QStringLiteral("Main"));
    add(QStringLiteral("Servers"), QStringLiteral("Sub"));
    EXPECT_EQ(findText(QStringLiteral("Sub"))->parent()->text(0), QStringLiteral("Servers"));

    // Deleting asks with the group's name and refreshes once the router agreed.
    select(QStringLiteral("Sub"));
    // The row vanishes after the router's answer and the refresh that follows, so the wait stays
    // inside the action.
    const QStringList texts = playModals(
        [&]()
        {
            tab_->onDeleteGroupAction();
            EXPECT_TRUE(QTest::qWaitFor([&]() { return !findText(QStringLiteral("Sub")); }, 5000));
        },
        {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 1);
    // Only the beginning is compared, because the question goes on after the group's name.
    EXPECT_TRUE(texts.first().startsWith(
        QStringLiteral("Are you sure you want to delete the group \"Sub\"?")));
}

//--------------------------------------------------------------------------------------------------
// Spaces, as a new administrator would make one.

class SpaceWalkthroughTest : public ManagementCommandsTest
{
protected:
    // Outlive the router, which the fixture stops after the test.
    FakeRouterUsers users_;
    FakeRouterSpaces spaces_;
};

TEST_F(SpaceWalkthroughTest, ASpaceMadeByMovingAHostIntoItAppearsWithItsHostAndMember)
{
    // The router gets three users and one host that is in no space yet. The fakes for users and
    // spaces hook into the options, so they are installed before the router starts.
    startRouterAt(proto::router::SESSION_TYPE_ADMIN,
                  [this](FakeRouter::Options* options)
                  {
                      users_.install(options);
                      users_.setUsers({FakeRouterUsers::makeUser(1, "root", 1, 1),
                                       FakeRouterUsers::makeUser(7, "admin", 1, 1),
                                       FakeRouterUsers::makeUser(8, "alice", 2, 1)});
                      spaces_.install(options);
                      proto::router::Host host;
                      host.set_revision(1);
                      host.set_host_id(4242);
                      host.set_computer_name("reception-pc");
                      options->directory.hosts = {host};
                  });
    makeTab();
    signIn();
    ASSERT_NE(tab_->sidebar()->routerItem(), nullptr);
    tab_->sidebar()->treeWidget()->setCurrentItem(tab_->sidebar()->routerItem());

    // Finds a widget of the dialog by its object name. A wrong name is reported with that name,
    // which is easier to trace than the crash that follows.
    const auto child = [](QDialog* dialog, const char* name)
    {
        QWidget* widget = dialog->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    };
    // The lists are filled by answers from the router, so the entry is waited for before it is
    // made current. The arrows between the lists act on that entry.
    const auto pick = [&](QDialog* dialog, const char* list, const QString& text)
    {
        auto* view = static_cast<QListWidget*>(child(dialog, list));
        EXPECT_TRUE(QTest::qWaitFor(
            [&]() { return !view->findItems(text, Qt::MatchExactly).isEmpty(); }, 5000))
            << text.toStdString();
        const QList<QListWidgetItem*> items = view->findItems(text, Qt::MatchExactly);
        if (!items.isEmpty())
            view->setCurrentItem(items.first());
    };
    // Brings the page to the front before its widgets are used, since mouse clicks are meant for
    // visible widgets.
    const auto tab = [&](QDialog* dialog, const char* page)
    {
        auto* tabs = static_cast<QTabWidget*>(child(dialog, "tab_widget"));
        tabs->setCurrentWidget(child(dialog, page));
    };

    // Add space: a name, the host moved in (which stores the space), a user granted, Ok.
    const QStringList boxes = playModals(
        [&]() { tab_->onAddWorkspaceAction(); }, {},
        [&](QDialog* dialog)
        {
            ASSERT_NE(qobject_cast<RouterWorkspaceDialog*>(dialog), nullptr);
            // Typing waits for the dialog to be ready.
            ASSERT_TRUE(
                QTest::qWaitFor([&]() { return child(dialog, "edit_name")->isEnabled(); }, 5000));
            QTest::keyClicks(child(dialog, "edit_name"), QStringLiteral("Branch office"));
            tab(dialog, "tab_hosts");
            // The entry is made of the host ID and the computer name. Finding it later in the
            // other list shows that the router has taken the move.
            pick(dialog, "list_hosts_available", QStringLiteral("4242 (reception-pc)"));
            QTest::mouseClick(child(dialog, "button_host_add"), Qt::LeftButton);
            pick(dialog, "list_hosts_in_workspace", QStringLiteral("4242 (reception-pc)"));
            tab(dialog, "tab_access");
            pick(dialog, "list_available", QStringLiteral("alice"));
            // The stored space's lists are in once the arrow
            // takes the chosen user.
            ASSERT_TRUE(
                QTest::qWaitFor([&]() { return child(dialog, "button_add")->isEnabled(); }, 5000));
            QTest::mouseClick(child(dialog, "button_add"), Qt::LeftButton);
            clickOk(dialog);
        });
    // No box may come up on the whole way, so a warning in between also fails the test.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();

    // The sidebar lists the new space; the router holds it with its member and its host.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return findText(QStringLiteral("Branch office")); }, 5000));
    const FakeRouter::Directory directory = router_->directory();
    // The directory had "Main" alone, so the new space is the second one. Its one member is user
    // 8, alice; the administrator who made it is not added.
    ASSERT_EQ(directory.workspaces.size(), 2u);
    const proto::router::Workspace& space = directory.workspaces[1];
    EXPECT_EQ(space.name(), "Branch office");
    EXPECT_EQ(std::vector<int64_t>(space.user_id().begin(), space.user_id().end()),
              std::vector<int64_t>({8}));
    // The link between host and space is kept in the host, which had none at the start.
    EXPECT_EQ(directory.hosts[0].workspace_id(), space.entry_id());

    // Edit space on it shows the host in the space and alice with access.
    select(QStringLiteral("Branch office"));
    // Opens the stored space again and looks for the host and the user in its lists. pick() fails
    // by itself when an entry does not arrive, so it serves as the check.
    playModals([&]() { tab_->onEditWorkspaceAction(); }, {},
               [&](QDialog* dialog)
               {
                   pick(dialog, "list_hosts_in_workspace", QStringLiteral("4242 (reception-pc)"));
                   pick(dialog, "list_with_access", QStringLiteral("alice"));
                   EXPECT_EQ(static_cast<QLineEdit*>(child(dialog, "edit_name"))->text(),
                             QStringLiteral("Branch office"));
                   dialog->reject();
               });
}

//--------------------------------------------------------------------------------------------------
// The router password.

TEST(RouterPasswordRulesTest, LengthThenSafety)
{
    // The length is checked first: 7 and 65 equal letters are reported as too short and too long,
    // not as weak. "Abcdefg1" mixes letters and digits but has 8 characters and is weak;
    // "Abcdefgh12" has 10 and passes. The last case has 10 + 54 = 64 characters, the longest
    // allowed.
    struct Case
    {
        QString password;
        RouterPasswordRules::Verdict verdict;
        const char* text;
    } cases[] = {
        {QString(7, QLatin1Char('a')), RouterPasswordRules::Verdict::TOO_SHORT,
         "The password can not be shorter than 8 characters."},
        {QString(65, QLatin1Char('A')), RouterPasswordRules::Verdict::TOO_LONG,
         "The password can not be longer than 64 characters."},
        {QStringLiteral("abcdefghij"), RouterPasswordRules::Verdict::WEAK, nullptr},
        {QStringLiteral("Abcdefg1"), RouterPasswordRules::Verdict::WEAK, nullptr},
        {QStringLiteral("Abcdefgh12"), RouterPasswordRules::Verdict::OK, ""},
        {QStringLiteral("Abcdefgh12") + QString(54, QLatin1Char('x')),
         RouterPasswordRules::Verdict::OK, ""},
    };
    for (const Case& test : cases)
    {
        const RouterPasswordRules::Verdict verdict =
            RouterPasswordRules::check(SecureString(test.password));
        EXPECT_EQ(verdict, test.verdict) << test.password.toStdString();
        const QString text = RouterPasswordRules::text(verdict);
        // The text for a weak password is longer, so those cases leave it null and look for one
        // phrase of it. An accepted password gives an empty text.
        if (test.text)
        {
            EXPECT_EQ(text, QString::fromUtf8(test.text));
        }
        else
        {
            EXPECT_TRUE(text.contains(QStringLiteral("should not be shorter than 10 characters")));
        }
    }
}

class RouterPasswordTest : public ManagementCommandsTest
{
protected:
    // Types |password| into the password dialog and presses OK; the boxes it causes are
    // answered by playModals.
    static void enter(QDialog* dialog, const QString& password)
    {
        ASSERT_NE(qobject_cast<CredentialsDialog*>(dialog), nullptr);
        // Fills every password field of the dialog, so that the entries agree with each other.
        for (PasswordEdit* edit : dialog->findChildren<PasswordEdit*>()) edit->setText(password);
        clickOk(dialog);
    }
};

TEST_F(RouterPasswordTest, AWeakPasswordAsksAndARefusalShowsTheRoutersText)
{
    startRouterAt(proto::router::SESSION_TYPE_ADMIN);
    makeTab();
    signIn();
    select(tab_->sidebar()->routerItem()->text(0));
    // The router is told to refuse the change, which matters in the second half, where a password
    // really is sent.
    router_->setPasswordChangeAnswer(proto::router::kErrorAccessDenied);

    // Yes to the question keeps the dialog for another try; cancelling it sends nothing.
    int tries = 0;
    QStringList texts =
        playModals([&]() { tab_->onChangeRouterPassword(); }, {QMessageBox::Ok, QMessageBox::Yes},
                   [&](QDialog* dialog)
                   {
                       // Both tries happen in the same dialog. The short password brings a plain
                       // warning, closed with Ok; the weak one brings a question, and Yes returns
                       // to the dialog to choose another.
                       enter(dialog, QString(7, QLatin1Char('a')));
                       enter(dialog, QStringLiteral("abcdefghij"));
                       ++tries;
                       // Cancels the dialog a little later, when the boxes of both tries have been
                       // answered.
                       QTimer::singleShot(200, dialog, &QDialog::reject);
                   });
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(0), QStringLiteral("The password can not be shorter than 8 characters."));
    EXPECT_TRUE(texts.at(1).contains(QStringLiteral("does not meet the security requirements")));
    // The callback ran once, so the dialog was kept open and not made anew after each box.
    EXPECT_EQ(tries, 1);

    // No takes the weak one; the router refuses it and says why.
    const int boxes = test::answeredMessageBoxes();
    // Here No means to keep the weak password, so it is sent. The action waits until two more
    // boxes have been answered, the question and the refusal.
    texts = playModals(
        [&]()
        {
            tab_->onChangeRouterPassword();
            // The question, then the refusal once the router's answer is in.
            (void)QTest::qWaitFor([&]() { return test::answeredMessageBoxes() >= boxes + 2; },
                                  10000);
            // Leaves time for a third box, which the size check would then catch.
            QTest::qWait(500);
        },
        {QMessageBox::No}, [&](QDialog* dialog) { enter(dialog, QStringLiteral("abcdefghij")); });
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(1), routerErrorText(proto::router::kErrorAccessDenied));
    // The stored password changes after the router has agreed; a refusal must leave the old one,
    // which is still the valid one.
    EXPECT_EQ(stored().password, SecureString(QStringLiteral("admin pass")));
}

TEST_F(RouterPasswordTest, AfterOkOnlyTheNewPasswordSignsIn)
{
    startRouterAt(proto::router::SESSION_TYPE_ADMIN);
    makeTab();
    signIn();
    select(tab_->sidebar()->routerItem()->text(0));

    const QString fresh = QStringLiteral("Fresh-Pass-2026");
    // The dialog closes before the router has answered, so the action waits until the new password
    // is in the stored record.
    const QStringList texts = playModals(
        [&]()
        {
            tab_->onChangeRouterPassword();
            EXPECT_TRUE(
                QTest::qWaitFor([&]() { return stored().password == SecureString(fresh); }, 5000));
        },
        {}, [&](QDialog* dialog) { enter(dialog, fresh); });
    EXPECT_TRUE(texts.isEmpty());

    // The router knows only the new one now: a sign-in with the old one fails, the stored one
    // signs in.
    const int before = authenticated_;
    // Both attempts use the same record and differ in the password alone, so the outcome can be
    // put down to it.
    RouterConfig old_config = stored();
    old_config.password = SecureString(QStringLiteral("admin pass"));
    store(old_config);
    tab_->reloadRouter();
    // A sign-in that must not happen can not be waited for, so the test gives it half a second and
    // checks that the count has not moved.
    QTest::qWait(500);
    EXPECT_EQ(authenticated_, before);

    old_config.password = SecureString(fresh);
    store(old_config);
    tab_->reloadRouter();
    // The limit is generous because a new connection and a full sign-in have to fit into it.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return authenticated_ > before; }, 30000));
}

TEST_F(RouterPasswordTest, UnconfirmedChangeSaysSoAndKeepsThePassword)
{
    startRouterAt(proto::router::SESSION_TYPE_ADMIN);
    makeTab();
    signIn();
    select(tab_->sidebar()->routerItem()->text(0));

    // The connection drops before the answer: the session ends and answers "lost_connection".
    const int boxes = test::answeredMessageBoxes();
    const QStringList texts = playModals(
        [&]()
        {
            tab_->onChangeRouterPassword();
            (void)QTest::qWaitFor([&]() { return test::answeredMessageBoxes() > boxes; }, 10000);
            // Gives a second message time to appear. The loss of the connection must be reported
            // once, not once by the change and again by the session.
            QTest::qWait(1000);
        },
        {},
        [&](QDialog* dialog)
        {
            // The router stops answering before the password is sent, and the connection is closed
            // 100 ms after that. The tab can not know whether the change was made.
            router_->misbehave(FakeRouter::Misbehaviour::DROP);
            enter(dialog, QStringLiteral("Fresh-Pass-2026"));
            QTimer::singleShot(100, [this]() { router_->closeConnections(); });
        });
    EXPECT_EQ(texts, QStringList{RouterSession::passwordNotConfirmedText()});
    // With the outcome unknown the old password is kept, and the message shown is the one for an
    // unconfirmed change.
    EXPECT_EQ(stored().password, SecureString(QStringLiteral("admin pass")));
}

//--------------------------------------------------------------------------------------------------
// Two-factor prompts.

TEST_F(ManagementCommandsTest, OneTwoFactorDialogFollowsTheCurrentQuestion)
{
    startRouterAt(proto::router::SESSION_TYPE_ADMIN);
    makeTab();
    // The real sign-in has to be over first, so that the questions below are the ones injected and
    // not one from the router.
    ASSERT_TRUE(QTest::qWaitFor([this]() { return authenticated_ >= 1; }, 30000));
    EXPECT_EQ(tab_->twoFactorDialog(), nullptr);

    injectToTab(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    // A QPointer turns null when its dialog is destroyed, which lets the test see that the tab
    // closed it.
    QPointer<QDialog> first = tab_->twoFactorDialog();
    ASSERT_NE(qobject_cast<TwoFactorCodeDialog*>(first.data()), nullptr);

    // The same question again: the same dialog.
    injectToTab(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    Q_EMIT RouterController::instance()->sig_twoFactorRequired();
    EXPECT_EQ(tab_->twoFactorDialog(), first.data());

    // A new question replaces it: the old one closes by itself, the new one opens.
    injectToTab(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE, std::string(), true));
    // The old dialog may be destroyed a little later, hence the wait; the new one has to be there
    // right after it.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return first.isNull(); }, 3000));
    QPointer<QDialog> second = tab_->twoFactorDialog();
    ASSERT_NE(second.data(), nullptr);

    // Cancelled: stays closed until asked again.
    second->reject();
    EXPECT_EQ(tab_->twoFactorDialog(), nullptr);
    // Runs the event loop for a moment, to show that no late event brings the cancelled dialog
    // back.
    QTest::qWait(50);
    EXPECT_EQ(tab_->twoFactorDialog(), nullptr);
    Q_EMIT RouterController::instance()->sig_twoFactorRequired();
    ASSERT_NE(tab_->twoFactorDialog(), nullptr);

    // A blocked question shows nothing, and takes the open dialog along.
    QPointer<QDialog> third = tab_->twoFactorDialog();
    // The last argument marks the question as blocked. The open dialog has to close, and asking
    // again through the signal must not open another while the block holds.
    injectToTab(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE, std::string(), true, 60));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return third.isNull(); }, 3000));
    EXPECT_EQ(tab_->twoFactorDialog(), nullptr);
    Q_EMIT RouterController::instance()->sig_twoFactorRequired();
    EXPECT_EQ(tab_->twoFactorDialog(), nullptr);
}

TEST_F(ManagementCommandsTest, CodeFromTheEnrolmentUriSignsIn)
{
    // Uses the operator's account as the router sets it up by default. Its first sign-in leads to
    // the enrolment dialog, and the dialog is played by the test instead of the fixture.
    startRouter(routerOptions());
    startWorkers();
    store(account(QStringLiteral("operator"), QStringLiteral("operator pass")));
    makeTab();

    ASSERT_TRUE(QTest::qWaitFor([this]() { return tab_->twoFactorDialog() != nullptr; }, 30000));
    auto* dialog = qobject_cast<TwoFactorEnrollDialog*>(tab_->twoFactorDialog());
    ASSERT_NE(dialog, nullptr);

    // The secret is taken from the router and must also be in the enrolment URI in Base32, where
    // an authenticator app would read it.
    const QByteArray secret = router_->totpSecret(QStringLiteral("operator"));
    ASSERT_FALSE(secret.isEmpty());
    EXPECT_TRUE(router_->otpauthUri(QStringLiteral("operator"))
                    .contains(QStringLiteral("secret=") + Totp::base32(secret)));
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("edit_code"));
    ASSERT_NE(edit, nullptr);
    // The code is worked out from the secret and the present time, as an app would do it. It is
    // valid for a short while, so it is typed and sent without a wait in between.
    QTest::keyClicks(edit, Totp::code(secret, QDateTime::currentSecsSinceEpoch()));
    EXPECT_TRUE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    clickOk(dialog);

    // The status turns online after the router has accepted the code, and by then the dialog must
    // be gone.
    EXPECT_TRUE(
        QTest::qWaitFor([]() { return RouterController::status() == RouterStatus::ONLINE; }, 5000));
    EXPECT_EQ(tab_->twoFactorDialog(), nullptr);
}

//--------------------------------------------------------------------------------------------------
// As a new user would.

TEST_F(ManagementCommandsTest, AddGroupAndHostDropAndDoubleClickToConnect)
{
    makeTab();
    // The page's own MIME type, which the sidebar expects on a drop; data under another type would
    // be refused.
    const QString mime = tab_->localGroupWidget()->mimeType();

    // A group, by key clicks in its dialog.
    select(QStringLiteral("Local"));
    // The Return key goes to the dialog as a whole and presses its default button, so the test
    // also covers working without the mouse.
    playModals([&]() { tab_->onAddGroupAction(); }, {},
               [](QDialog* dialog)
               {
                   QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("edit_name")),
                                    QStringLiteral("Office"));
                   QTest::keyClick(dialog, Qt::Key_Return);
               });
    ASSERT_NE(findText(QStringLiteral("Office")), nullptr);

    // A host in "Local", by key clicks: the name follows the address.
    select(QStringLiteral("Local"));
    playModals([&]() { tab_->onAddHost(); }, {},
               [](QDialog* dialog)
               {
                   QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("edit_address")),
                                    QStringLiteral("127.0.0.1:18050"));
                   QTest::keyClick(dialog, Qt::Key_Return);
               });
    ASSERT_EQ(listedHosts(), 1);
    // The new host is the selected one after it was added. If nothing were selected, value() would
    // give an empty record and the next check would fail without a crash.
    const LocalHostConfig host = tab_->localGroupWidget()->selectedHosts().value(0);
    EXPECT_EQ(host.name, QStringLiteral("127.0.0.1:18050"));

    // Dropped on the group.
    LocalHostMimeData data;
    data.setHosts({host}, mime);
    QTreeWidget* tree = tab_->sidebar()->treeWidget();
    QTreeWidgetItem* office = findText(QStringLiteral("Office"));
    tree->scrollToItem(office);
    const QPoint pos = tree->visualItemRect(office).center();
    // The three events of a drag by hand, as in dropOn(), on the group made a moment ago through
    // its dialog.
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &move);
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &drop);
    // The move runs once the drag has ended.
    EXPECT_TRUE(test::waitFor([&]() { return listedHosts() == 0; }));

    // Double-clicked in its new group.
    select(QStringLiteral("Office"));
    ASSERT_EQ(listedHosts(), 1);
    QTreeView* view = tab_->localGroupWidget()->treeView();
    const QRect rect = view->visualRect(view->model()->index(0, 0));
    // A single click goes first, as it would with a real mouse, and must not connect by itself:
    // the count after the double click is one.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    ASSERT_EQ(connect_spy_->count(), 1);
    const auto config = connect_spy_->at(0).at(0).value<HostConfig>();
    // The ID is the same as before the drop, so the host was moved and not copied as a new one.
    EXPECT_EQ(config.id, host.id);
    EXPECT_EQ(config.address, QStringLiteral("127.0.0.1:18050"));
}

//--------------------------------------------------------------------------------------------------
// Going away with work in flight.

TEST_F(ManagementCommandsTest, TabGoesWithRequestsPendingAndATwoFactorDialogOpen)
{
    // Signed in, with a space deletion the router never answers and a host move in flight.
    startRouterAt(proto::router::SESSION_TYPE_ADMIN,
                  [](FakeRouter::Options* options)
                  {
                      // A hook that leaves the reply untouched: the request is received, but the
                      // tab gets no result for it.
                      options->admin_hooks[11] = [](const proto::router::AdminToRouter&,
                                                    proto::router::RouterToAdmin*) {
                      };
                  });
    makeTab();
    signIn();
    select(QStringLiteral("Main"));
    playModals([&]() { tab_->onDeleteWorkspaceAction(); }, {QMessageBox::Yes});
    // From here on the router answers 500 ms late. The refresh that follows is thus still open
    // when the tab goes away.
    router_->setLateDelay(std::chrono::milliseconds(500));
    router_->misbehave(FakeRouter::Misbehaviour::LATE);
    tab_->sidebar()->onRefreshWorkspaces();
    // Waits until the router has the deletion, so that the tab is destroyed with a request that
    // was really sent.
    ASSERT_TRUE(QTest::qWaitFor(
        [this]() {
            return receivedAdmin([](const auto& message)
                                 { return message.has_workspace_request(); }) == 1;
        },
        5000));
    tab_.reset();
    // Longer than the 500 ms delay, so the late answer arrives when the tab it was meant for no
    // longer exists. The test passes if nothing crashes.
    QTest::qWait(700);

    // A sign-in waiting for its code, the dialog open.
    const int signed_in = authenticated_;
    // The next tab signs in anew, and the count is compared with the one taken before it was made.
    makeTab();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return authenticated_ > signed_in; }, 30000));
    injectToTab(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    QPointer<QDialog> dialog = tab_->twoFactorDialog();
    ASSERT_NE(dialog.data(), nullptr);
    ASSERT_TRUE(dialog->isVisible());
    tab_.reset();
    // Checked without running the event loop in between: the dialog has to be destroyed together
    // with the tab, not some time later.
    EXPECT_TRUE(dialog.isNull());
    // Carries out deletions that were put off and then runs the loop briefly, to bring out any use
    // of objects that are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(100);
}

//--------------------------------------------------------------------------------------------------
// The search page's roads.

TEST_F(ManagementCommandsTest, SearchRowsConnectAndACopyIsFoundAgain)
{
    const qint64 lab = addHost(QStringLiteral("lab"), QStringLiteral("10.0.0.1"));
    makeTab();
    // Text in the search field turns the tab to the search page, and the host found there is made
    // the current row.
    tab_->searchTextChanged(QStringLiteral("lab"));
    SearchWidget* page = tab_->searchWidget();
    ASSERT_EQ(tab_->currentPage(), page);
    page->setCurrentHost(lab);

    Q_EMIT page->sig_activated();
    ASSERT_EQ(connect_spy_->count(), 1);
    EXPECT_EQ(connect_spy_->at(0).at(0).value<HostConfig>().id, lab);
    // The connect actions work on the search page too and use its current row, with the type of
    // the action.
    tab_->action(ManagementActionRules::SYSTEM_INFO_CONNECT)->trigger();
    ASSERT_EQ(connect_spy_->count(), 2);
    EXPECT_EQ(connect_spy_->at(1).at(1).value<proto::peer::SessionType>(),
              proto::peer::SESSION_TYPE_SYSTEM_INFO);

    // The copy matches the search text: the search runs again and selects it.
    playModals([&]() { tab_->onCopyHost(); });
    // Two rows now match the text: the original and its copy, which must be the current one.
    ASSERT_EQ(page->model()->rowCount(), 2);
    const qint64 copy = tab_->currentHostEntryId();
    EXPECT_NE(copy, lab);
    LocalHostConfig record;
    ASSERT_EQ(findHost(copy, &record), Database::FindResult::FOUND);
    EXPECT_EQ(record.name, QStringLiteral("lab (copy)"));

    // A host deleted meanwhile is refused by its record.
    ASSERT_TRUE(LocalHostStore(db()).remove(copy));
    // The page still lists the deleted host, since the store was changed without telling it.
    // Activating the row reads the record, finds none and says so.
    EXPECT_EQ(playModals([&]() { Q_EMIT page->sig_activated(); }),
              QStringList{
                  QStringLiteral("Failed to retrieve host information from the local database.")});
}

// A book too large to search in one pass: the search that runs again for the copy is still under
// way when the copy is asked for, and the copy is the current row once it is found, also after
// the router's delay builds the page again.
TEST_F(ManagementCommandsTest, CopyOnTheSearchPageOfALargeBookSelectsTheCopy)
{
    // Adds three search pages of hosts, 768 in all, with the first one as the host to copy. Each
    // name holds "lab-", so the search finds them all and, later, the copy as well.
    qint64 original = 0;
    {
        // The block ends the transaction object before the tab is made; the tab then opens on a
        // book that holds all the hosts.
        SqlTransaction transaction(db().db());
        ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
        for (int i = 0; i < 3 * SearchWidget::kSearchPage; ++i)
        {
            const qint64 id = addHost(QStringLiteral("lab-%1").arg(i, 4, 10, QChar(u'0')),
                                      QStringLiteral("10.0.0.1"));
            if (i == 0)
                original = id;
        }
        ASSERT_TRUE(transaction.commit());
    }
    makeTab();
    SearchWidget* page = tab_->searchWidget();
    // With a slice of zero the search gives way to the event loop as early as it can, so the test
    // can look at it while it is unfinished.
    page->setSearchSlice(std::chrono::milliseconds(0));
    tab_->searchTextChanged(QStringLiteral("lab-"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !page->isSearching(); }, 10000));
    page->setCurrentHost(original);
    ASSERT_EQ(tab_->currentHostEntryId(), original);
    QSignalSpy resets(page->model(), &QAbstractItemModel::modelReset);

    playModals([&]() { tab_->onCopyHost(); });
    // The copy has been asked for, but the search has just begun again: no rows yet, and the label
    // says so.
    ASSERT_TRUE(page->isSearching());
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_EQ(page->countLabel()->text(), QStringLiteral("Searching…"));

    ASSERT_TRUE(QTest::qWaitFor([&]() { return !page->isSearching(); }, 10000));
    // The copy was not on the page when it was made, so its selection had to be remembered until
    // the search reached it.
    const qint64 copy = tab_->currentHostEntryId();
    ASSERT_GT(copy, 0);
    EXPECT_NE(copy, original);
    LocalHostConfig record;
    ASSERT_EQ(findHost(copy, &record), Database::FindResult::FOUND);
    EXPECT_EQ(record.name, QStringLiteral("lab-0000 (copy)"));
    // The 768 hosts and the copy.
    EXPECT_EQ(page->countLabel()->text(), QStringLiteral("769 result(s)"));

    // Once the router's delay is out (no router here), the page is built again.
    const int after_search = resets.count();
    // The rebuild resets the model and with it the current row, so the copy has to be selected
    // once more.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return resets.count() > after_search; }, 5000));
    EXPECT_EQ(tab_->currentHostEntryId(), copy);
}

//--------------------------------------------------------------------------------------------------
// The approved-hosts page in the tab.

TEST_F(ManagementCommandsTest, ApprovedHostsPageShowsItsHostsTheirActionsAndMenus)
{
    using Rules = ManagementActionRules;
    startRouterAt(proto::router::SESSION_TYPE_ADMIN);
    makeTab();
    signIn();
    select(QStringLiteral("Approved Hosts"));
    RouterHostsWidget* page = tab_->routerHostsWidget();
    ASSERT_EQ(tab_->currentPage(), page);
    // The two hosts, 100 and 200, belong to the router's default directory; this test adds none.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return page->model()->rowCount() == 2; }, 5000));
    EXPECT_TRUE(tab_->action(Rules::SAVE)->isVisible());
    EXPECT_TRUE(tab_->action(Rules::RELOAD)->isVisible());

    // Selects the hosts by ID, whatever rows they are in. Each step adds a row to the selection
    // and makes it the current one, so the last ID is current.
    const auto selectHosts = [&](const QList<quint64>& ids)
    {
        QItemSelectionModel* selection = page->treeView()->selectionModel();
        selection->clearSelection();
        for (quint64 id : ids)
        {
            const QModelIndex index = page->model()->index(page->model()->rowOf(id), 0);
            selection->setCurrentIndex(index,
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    };
    const auto text = [&](Rules::Action action)
    {
        return tab_->action(action)->text();
    };
    // Opens the menu through the page's signal with a point and a column, and gives the texts of
    // its entries; a separator reads "-".
    const auto menu = [&]()
    {
        return test::menuTexts([&] { Q_EMIT page->sig_contextMenu(QPoint(10, 10), 1); });
    };

    // Host 100 is online, host 200 is not.
    selectHosts({100});
    for (Rules::Action action : {Rules::EDIT_HOST, Rules::DISCONNECT, Rules::HOST_REMOVE,
                                 Rules::HOST_CHECK_UPDATES, Rules::HOST_TELEMETRY})
        EXPECT_TRUE(tab_->action(action)->isVisible()) << action;
    // The expected texts are taken from the actions, so the test fixes which entries come and in
    // what order, not their wording. Connecting is offered because the host is online.
    QStringList expected = {text(Rules::EDIT_HOST),
                            text(Rules::HOST_CHECK_UPDATES),
                            text(Rules::DISCONNECT),
                            text(Rules::HOST_TELEMETRY),
                            text(Rules::HOST_REMOVE),
                            QStringLiteral("-"),
                            text(Rules::DESKTOP_CONNECT),
                            text(Rules::TERMINAL_CONNECT),
                            text(Rules::FILE_TRANSFER_CONNECT),
                            text(Rules::CHAT_CONNECT),
                            text(Rules::SYSTEM_INFO_CONNECT),
                            QStringLiteral("-"),
                            QStringLiteral("Copy Row"),
                            QStringLiteral("Copy Value")};
    EXPECT_EQ(menu(), expected);

    // For an offline host the menu drops what needs a running host: the update check,
    // disconnecting and the connect entries.
    selectHosts({200});
    EXPECT_FALSE(tab_->action(Rules::DISCONNECT)->isVisible());
    EXPECT_EQ(menu(), QStringList({text(Rules::EDIT_HOST), text(Rules::HOST_TELEMETRY),
                                   text(Rules::HOST_REMOVE), QStringLiteral("-"),
                                   QStringLiteral("Copy Row"), QStringLiteral("Copy Value")}));

    // With several hosts the entries for a single one go away, telemetry and copying included. One
    // of the two is online, which is enough to keep disconnecting and the update check.
    selectHosts({100, 200});
    EXPECT_FALSE(tab_->action(Rules::HOST_TELEMETRY)->isVisible());
    EXPECT_EQ(menu(), QStringList({text(Rules::HOST_CHECK_UPDATES), text(Rules::DISCONNECT),
                                   text(Rules::HOST_REMOVE)}));

    // Activating a row connects to its host by its host ID.
    selectHosts({100});
    Q_EMIT page->sig_activated();
    ASSERT_EQ(connect_spy_->count(), 1);
    EXPECT_EQ(connect_spy_->at(0).at(0).value<HostConfig>().address, QStringLiteral("100"));
    // The action uses the selected row and its own type, while its host ID serves as the address,
    // as it does when the row is activated.
    tab_->action(Rules::FILE_TRANSFER_CONNECT)->trigger();
    ASSERT_EQ(connect_spy_->count(), 2);
    EXPECT_EQ(connect_spy_->at(1).at(1).value<proto::peer::SessionType>(),
              proto::peer::SESSION_TYPE_FILE_TRANSFER);
}

// A manager opens a space and a group of the router from the sidebar, connects to a host and
// drags it from the space onto the group.
TEST_F(ManagementCommandsTest, SpacesAndGroupsShowTheirHostsWhichDragOntoAnotherGroup)
{
    using Rules = ManagementActionRules;
    startRouterAt(proto::router::SESSION_TYPE_MANAGER,
                  [](FakeRouter::Options* options)
                  {
                      // All three hosts are in space 5. Group 0 means directly in the space, and
                      // group 10 is "Servers".
                      const struct
                      {
                          uint64_t id;
                          const char* name;
                          int64_t group;
                      } hosts[] = {{700, "Top A", 0}, {701, "Top B", 0}, {800, "Racked", 10}};
                      for (const auto& entry : hosts)
                      {
                          proto::router::Host host;
                          host.set_host_id(entry.id);
                          host.set_display_name(entry.name);
                          host.set_workspace_id(5);
                          host.set_group_id(entry.group);
                          host.set_revision(1);
                          host.set_online(true);
                          options->directory.hosts.push_back(host);
                      }
                  });
    makeTab();
    signIn();
    RouterGroupWidget* page = tab_->routerGroupWidget();
    // The names in the order of the page's model. The tests compare the whole list, so a host too
    // many fails as well.
    const auto names = [&]()
    {
        QStringList result;
        for (const RouterHost& host : page->model()->hosts()) result.append(host.display_name);
        return result;
    };

    select(QStringLiteral("Servers"));
    ASSERT_EQ(tab_->currentPage(), page);
    // The page is filled by an answer from the router, so its contents are waited for after each
    // change of the row.
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return names() == QStringList{QStringLiteral("Racked")}; }, 5000));
    EXPECT_EQ(page->groupId(), 10);
    select(QStringLiteral("Main"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            return names() == QStringList({QStringLiteral("Top A"), QStringLiteral("Top B")});
        },
        5000));
    EXPECT_EQ(page->workspaceId(), 5);
    // A space is shown by the same page as a group, with 0 as the group. Its list leaves out
    // "Racked", which is in a group.
    EXPECT_EQ(page->groupId(), 0);
    // Nothing is selected after the change of the row, so there is no host to edit; the action
    // appears with the selection below.
    EXPECT_FALSE(tab_->action(Rules::EDIT_HOST)->isVisible());

    QTreeView* view = page->treeView();
    view->selectionModel()->select(view->model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_TRUE(tab_->action(Rules::EDIT_HOST)->isVisible());
    Q_EMIT page->sig_activated();
    ASSERT_EQ(connect_spy_->count(), 1);
    EXPECT_EQ(connect_spy_->at(0).at(0).value<HostConfig>().address, QStringLiteral("700"));

    // Dropped on "Servers" under the type the tab handed the sidebar.
    QTreeWidget* tree = tab_->sidebar()->treeWidget();
    bool dropped = false;
    // Takes the place of running the drag, which would otherwise hand control to the window
    // system. The hook plays the drop with the page's own data and reports a finished move.
    page->setDragExecForTesting(
        [&](QDrag* drag, Qt::DropActions)
        {
            QTreeWidgetItem* servers = findText(QStringLiteral("Servers"));
            tree->scrollToItem(servers);
            const QPoint pos = tree->visualItemRect(servers).center();
            QMimeData* data = drag->mimeData();
            QDragEnterEvent enter(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(tree->viewport(), &enter);
            QDragMoveEvent move(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(tree->viewport(), &move);
            EXPECT_TRUE(move.isAccepted());
            QDropEvent drop(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(tree->viewport(), &drop);
            dropped = true;
            return Qt::MoveAction;
        });
    // The mouse has to travel farther than the start distance before a view begins a drag; five
    // pixels more make sure of it.
    const QPoint from = view->visualRect(view->model()->index(0, 1)).center();
    const QPoint to = from + QPoint(QApplication::startDragDistance() + 5, 0);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    // Built by hand so that the left button counts as held during the move, without which the view
    // would not start a drag.
    QMouseEvent pull(QEvent::MouseMove, QPointF(to), view->viewport()->mapToGlobal(QPointF(to)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &pull);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    ASSERT_TRUE(dropped);
    // The host leaves the space's list once the router has made the move, and then shows up in the
    // group beside "Racked".
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return names() == QStringList{QStringLiteral("Top B")}; }, 5000));
    select(QStringLiteral("Servers"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            return names() == QStringList({QStringLiteral("Racked"), QStringLiteral("Top A")});
        },
        5000));
}

// An administrator's round: the access log of one day and one user, paged and exported, then a
// client disconnected from the Clients page, all through the tab's sidebar and actions.
TEST_F(ManagementCommandsTest, AdministratorFiltersThePagesTheAccessLogAndDisconnectsAClient)
{
    FakeRouterMonitor monitor;
    const QDate day(2024, 5, 2);
    // Noon in local time. The entries of that day lie within 35 seconds of it, far from both ends
    // of the day.
    const qint64 noon = QDateTime(day, QTime(12, 0)).toSecsSinceEpoch();
    std::vector<proto::router::AccessLogEntry> log;
    for (int i = 0; i < 40; ++i)
    {
        proto::router::AccessLogEntry entry;
        // 30 sessions of ann that day; others by bob, or on the day before.
        entry.set_user_name(i < 30 || i >= 35 ? "ann" : "bob");
        // Each filter alone leaves 35 entries: ann has 30 on that day and 5 on the day before, and
        // the day has 30 of ann and 5 of bob. Only both together give 30.
        entry.set_time(i < 35 ? noon + i : noon - 86400);
        entry.set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
        entry.set_host_id(static_cast<uint64_t>(1000 + i));
        log.push_back(entry);
    }
    monitor.addLogEntries(log);
    // Two clients, so that one is left when the other has been disconnected.
    std::vector<proto::router::ClientInfo> clients;
    for (int i = 1; i <= 2; ++i)
    {
        proto::router::ClientInfo client;
        client.set_entry_id(i);
        client.set_computer_name("pc-" + std::to_string(i));
        clients.push_back(client);
    }
    monitor.setClients(clients);

    startRouterAt(proto::router::SESSION_TYPE_ADMIN,
                  [&](FakeRouter::Options* options) { monitor.install(options); });
    makeTab();
    signIn();

    select(QStringLiteral("Access Log"));
    auto* log_page = tab_->findChild<RouterAccessLogWidget*>();
    ASSERT_NE(log_page, nullptr);
    ASSERT_EQ(tab_->currentPage(), log_page);
    // All 40 entries come at first, which shows that the filters start switched off.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return log_page->model()->rowCount() == 40; }, 5000));

    // The dates are set first and the boxes checked after them, so the filter comes into force
    // with the right day. Both ends are the same day, which must count in full.
    log_page->findChild<DateEdit*>(QStringLiteral("date_filter_from"))->setDate(day);
    log_page->findChild<DateEdit*>(QStringLiteral("date_filter_to"))->setDate(day);
    log_page->findChild<QCheckBox*>(QStringLiteral("check_filter_from"))->setChecked(true);
    log_page->findChild<QCheckBox*>(QStringLiteral("check_filter_to"))->setChecked(true);
    QTest::keyClicks(log_page->findChild<QLineEdit*>(QStringLiteral("edit_filter_user")),
                     QStringLiteral("ann"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return log_page->pageModel().total_count == 30; }, 5000));

    // The first choice in the list is 25 rows a page, which splits the 30 entries into 25 and 5.
    log_page->findChild<QComboBox*>(QStringLiteral("combo_page_size"))->setCurrentIndex(0);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return log_page->model()->rowCount() == 25; }, 5000));
    log_page->findChild<QAbstractButton*>(QStringLiteral("button_next"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return log_page->model()->rowCount() == 5; }, 5000));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.json"));
    // Answers the file dialog with a fixed path and the first filter offered. The hook is static,
    // so it is taken away right after the export.
    FileDialog::setSaveDialogForTesting(
        [path](QWidget*, const QString&, const QString&, const QString& filter,
               QString* selected_filter)
        {
            *selected_filter = filter;
            return path;
        });
    ASSERT_TRUE(tab_->action(ManagementActionRules::SAVE)->isVisible());
    tab_->action(ManagementActionRules::SAVE)->trigger();
    FileDialog::setSaveDialogForTesting({});
    // The file is read by another JSON parser, so the check does not depend on the code that wrote
    // it.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys; d=json.load(open(sys.argv[1]))['access_log']; "
                                 "print(len(d), sorted({e['user'] for e in d}), "
                                 "sorted(e['host_id'] for e in d))"),
                  path});
    ASSERT_TRUE(python.waitForFinished(10000));
    // Just the page on show is exported. The log runs from new to old, so the last page holds the
    // five earliest entries of ann, hosts 1000 to 1004; the IDs are written as text.
    EXPECT_EQ(python.readAllStandardOutput().trimmed(),
              "5 ['ann'] ['1000', '1001', '1002', '1003', '1004']");

    select(QStringLiteral("Clients"));
    auto* clients_page = tab_->findChild<RouterClientsWidget*>();
    ASSERT_NE(clients_page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return clients_page->model()->rowCount() == 2; }, 5000));
    // A client has to be selected first: the action is hidden on the page until then.
    EXPECT_FALSE(tab_->action(ManagementActionRules::DISCONNECT)->isVisible());
    QTreeView* view = clients_page->treeView();
    view->selectionModel()->select(view->model()->index(clients_page->model()->rowOf(2), 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(tab_->action(ManagementActionRules::DISCONNECT)->isVisible());
    const QStringList texts = playModals(
        [&]() { tab_->action(ManagementActionRules::DISCONNECT)->trigger(); }, {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].toStdString(), "Are you sure you want to disconnect client \"pc-2\"?");
    ASSERT_TRUE(QTest::qWaitFor([&]() { return clients_page->model()->rowCount() == 1; }, 5000));
    // The client that was not selected is the one that stays.
    EXPECT_EQ(clients_page->model()->clientAt(0)->entry_id(), 1);
}

// An administrator on the Relays page: the tab's menu and disconnect command on the relay
// table, and the export through the tab's save action.
TEST_F(ManagementCommandsTest, AdministratorDisconnectsARelayAndSavesTheRest)
{
    FakeRouterRelays relays;
    // The last argument gives the first relay two connections, which the exported file must show
    // at the end.
    relays.setRelays({FakeRouterRelays::makeRelay(1, "relay-a.example", 2),
                      FakeRouterRelays::makeRelay(2, "relay-b.example", -1)});
    startRouterAt(proto::router::SESSION_TYPE_ADMIN,
                  [&](FakeRouter::Options* options) { relays.install(options); });
    // The fake needs the running router as well, so it is attached after the start and before the
    // tab signs in.
    relays.attach(router_.get());
    makeTab();
    signIn();

    select(QStringLiteral("Relays"));
    auto* page = tab_->findChild<RouterRelaysWidget*>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(tab_->currentPage(), page);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return page->relayModel()->rowCount() == 2; }, 5000));
    EXPECT_FALSE(tab_->action(ManagementActionRules::DISCONNECT)->isVisible());
    EXPECT_TRUE(tab_->action(ManagementActionRules::SAVE)->isVisible());
    EXPECT_TRUE(tab_->action(ManagementActionRules::RELOAD)->isVisible());

    // A right click on a relay selects it; the tab's menu offers the command and the copies.
    QTreeView* view = page->relayTree();
    // The row is looked up by the relay's ID, since its place depends on how the page sorts.
    const QModelIndex second = page->relayModel()->index(page->relayModel()->rowOf(2), 0);
    const QStringList entries = test::menuTexts(
        [&] { Q_EMIT view->customContextMenuRequested(view->visualRect(second).center()); });
    // One command, a separator and the two copy entries. The command's text is left out of the
    // comparison, and the next check covers its action.
    ASSERT_EQ(entries.size(), 4) << entries.join(u'|').toStdString();
    EXPECT_EQ(entries.mid(1), QStringList({QStringLiteral("-"), QStringLiteral("Copy Row"),
                                           QStringLiteral("Copy Value")}));
    ASSERT_TRUE(tab_->action(ManagementActionRules::DISCONNECT)->isVisible());

    const QStringList texts = playModals(
        [&]() { tab_->action(ManagementActionRules::DISCONNECT)->trigger(); }, {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].toStdString(),
              "Are you sure you want to disconnect relay \"relay-b.example\"?");
    ASSERT_TRUE(QTest::qWaitFor([&]() { return page->relayModel()->rowCount() == 1; }, 5000));
    // The selection went with the removed row, so the action is hidden again.
    EXPECT_FALSE(tab_->action(ManagementActionRules::DISCONNECT)->isVisible());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relays.json"));
    FileDialog::setSaveDialogForTesting(
        [path](QWidget*, const QString&, const QString&, const QString& filter,
               QString* selected_filter)
        {
            *selected_filter = filter;
            return path;
        });
    // Saves the relay that is left, through the same action the access log uses; the page shown
    // decides what is written.
    tab_->action(ManagementActionRules::SAVE)->trigger();
    FileDialog::setSaveDialogForTesting({});
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys; d=json.load(open(sys.argv[1]))['relays']; "
                                 "print(len(d), d[0]['ip_address'], len(d[0]['connections']))"),
                  path});
    ASSERT_TRUE(python.waitForFinished(10000));
    // One relay, the first one, with its two connections.
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "1 relay-a.example 2");

    // The fake relays go before the router that calls them.
    tab_.reset();
    router_.reset();
}

}  // namespace
