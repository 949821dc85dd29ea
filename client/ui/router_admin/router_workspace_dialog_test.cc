/*
 * Runs the space dialog against a fake router and checks both sides of it: what the widgets show
 * and which requests reached the router, in which order. Each test calls start(), which fills the
 * router and signs in, then open(), and then waits, because answers arrive only while the event
 * loop turns. Requests are read back as short text lines from journal(), while the two fakes hold
 * the users and the space commands and can be told to refuse. Some answers are passed straight to
 * the dialog's slots, to set an exact moment or content that the router would not produce by
 * itself.
 */
#include "client/ui/router_admin/router_workspace_dialog.h"

#include "client/router/router_controller_fixture.h"
#include "client/router/router_session.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "common/ui/plain_text_edit.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_constants.h"
#include "tests/peers/fake_router_spaces.h"
#include "tests/peers/fake_router_users.h"
#include "tests/support/captured_log.h"
#include "tests/support/test_util.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using router_test::RouterControllerFixture;

namespace
{

// Milliseconds, and only an upper bound: qWaitFor() returns as soon as its condition holds, so the
// full time is spent just when a test fails.
constexpr int kWait = 5000;
// The expected journal lines spell this id out, as in "list hosts 3/-1 from 0", so a new value
// means changing those texts too.
constexpr int64_t kSpace = 3;

// Revision 2 is what a loaded copy carries; a test that wants a stale copy raises the stored
// revision afterwards. The comment "kept" and the display name are there to show that a move sends
// back the fields it does not change. Labels are built from the computer name: host 99 has a
// display name but no computer name, and is listed as plain "99".
proto::router::Host makeHost(uint64_t host_id, int64_t workspace_id, int64_t group_id,
                             const std::string& computer_name)
{
    proto::router::Host host;
    host.set_revision(2);
    host.set_host_id(host_id);
    host.set_workspace_id(workspace_id);
    host.set_group_id(group_id);
    host.set_display_name("host " + std::to_string(host_id));
    host.set_computer_name(computer_name);
    host.set_comment("kept");
    return host;
}

// The width the combo's style leaves for the text of its current item, as the combo paints it.
int labelRoom(const QComboBox& combo)
{
    // QComboBox::initStyleOption() is protected, so the option is filled from public getters.
    // Whether the combo is editable and has a frame can change the rectangle the style returns, so
    // both must match the real widget.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    return combo.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
        .width();
}

class RouterWorkspaceDialogTest : public RouterControllerFixture
{
protected:
    // The message box answer goes first, as it is static and would reach into the next test. The
    // dialog is destroyed before the base fixture takes down what it talks to. Objects given to
    // deleteLater() would otherwise wait for an event loop that no longer runs here, so they are
    // flushed after each of the two steps.
    void TearDown() override
    {
        MsgBox::setAnswerForTesting({});
        dialog_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The router: users root (1), alice (5), admin (7, the signed-in account), bob (9) and Carol
    // (11); space 3 "Main" (revision 4, members alice and 12, a user the router no longer has)
    // with 55 hosts, the first in group 2; space 6 "Lab"; three unassigned hosts.
    void start(proto::router::SessionType level = proto::router::SESSION_TYPE_ADMIN,
               const std::function<void(FakeRouter::Options*)>& adjust = {})
    {
        FakeRouter::Options options = routerOptions();
        options.accounts.push_back({u"admin"_s, u"admin pass"_s, u"8192"_s, 1 | 2 | 16, {}});
        users_.install(&options);
        users_.setUsers({FakeRouterUsers::makeUser(1, "root", 1, 1),
                         FakeRouterUsers::makeUser(5, "alice", 2, 1),
                         FakeRouterUsers::makeUser(7, "admin", 1 | 2 | 16, 1),
                         FakeRouterUsers::makeUser(9, "bob", 16, 1),
                         FakeRouterUsers::makeUser(11, "Carol", 2, 1)});
        spaces_.install(&options);
        options.directory.workspaces = {
            FakeRouterSpaces::makeSpace(kSpace, 4, "Main", {5, 12}, "first floor"),
            FakeRouterSpaces::makeSpace(6, 1, "Lab", {9})};
        options.directory.hosts.clear();
        // Ids 1000 to 1054 make 55 hosts, which pages of 50 split into 50 and 5; the paging checks
        // count on both numbers. Host 1000 alone is in a group, so that its removal can show the
        // group going back to 0.
        for (uint64_t id = 1000; id < 1055; ++id)
            options.directory.hosts.push_back(
                makeHost(id, kSpace, id == 1000 ? 2 : 0, "pc-" + std::to_string(id)));
        // Workspace 0 marks a host that belongs to no space. The ids 7, 99 and 100 are of
        // different lengths, so that sorting by text and sorting by number give different orders.
        options.directory.hosts.push_back(makeHost(99, 0, 0, ""));
        options.directory.hosts.push_back(makeHost(100, 0, 0, "alpha"));
        options.directory.hosts.push_back(makeHost(7, 0, 0, "zed"));
        if (adjust)
            adjust(&options);

        // The options are moved into the router here. From this point on its data is changed
        // through editDirectory() or through the fakes, not through |options|.
        startRouter(std::move(options));
        startWorkers();
        RouterConfig config = account(u"admin"_s, u"admin pass"_s);
        // The accounts on the router are the same for either level; only the session type in the
        // client's stored configuration differs.
        config.session_type = level;
        store(config);
        makeController();
        controller_->reload();
        signInPlain();
    }

    // QDialog::open() returns at once, unlike exec(), so the test goes on while the dialog is up.
    // When a dialog from an earlier call is still held, the new one is built first and the
    // assignment then destroys the old one. The returned pointer is borrowed from dialog_, and
    // pointers to the old dialog's widgets do not survive a second call.
    RouterWorkspaceDialog* open(qint64 workspace_id)
    {
        dialog_ = std::make_unique<RouterWorkspaceDialog>(workspace_id);
        dialog_->open();
        return dialog_.get();
    }

    // ASSERT macros need a function that returns void, so a name that is not found is only
    // recorded here and the null pointer goes back to the caller. Asking for a plain QWidget is
    // enough where a test looks only at the enabled state.
    template <class T>
    T* child(const QString& name) const
    {
        T* widget = dialog_->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QListWidget* list(const QString& name) const { return child<QListWidget>(name); }
    // Looked up at each call instead of being stored, because dialog_ is replaced whenever a test
    // opens another dialog.
    QPushButton* okButton() const
    {
        return child<QDialogButtonBox>(u"buttonbox"_s)->button(QDialogButtonBox::Ok);
    }

    static QStringList texts(const QListWidget* list)
    {
        QStringList result;
        for (int row = 0; row < list->count(); ++row) result.append(list->item(row)->text());
        return result;
    }

    // Waits until the space and its users are shown: Ok enabled, the access list as given and
    // the available users listed (every router here has some).
    void waitLoaded(const QStringList& with_access)
    {
        // A failed assertion in a helper leaves only the helper: the test itself runs on. The
        // message then shows the access list as it stood at the end of the wait.
        ASSERT_TRUE(QTest::qWaitFor(
            [&]()
            {
                // Ok alone is not enough: names come from separate look-ups and the lists are
                // rebuilt in a later turn of the event loop. The access list alone is not enough
                // either, since for waitLoaded({}) it matches before anything has arrived; the
                // available users close that gap.
                return okButton()->isEnabled() &&
                       texts(list(u"list_with_access"_s)) == with_access &&
                       list(u"list_available"_s)->count() > 0;
            },
            kWait))
            << texts(list(u"list_with_access"_s)).join(u',').toStdString();
    }

    // The whole text has to match and exactly one item may have it, so "99" cannot pick some
    // longer label that contains it. Making the item current is also what enables the arrow
    // buttons, so this has to come before a click on one of them.
    static void select(QListWidget* list, const QString& text)
    {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->setCurrentItem(found[0]);
    }

    // What the router received, oldest first, one short line per request.
    QStringList journal() const
    {
        QStringList lines;
        // Protobuf bytes do not say which message they hold, so the channel decides the type to
        // parse. Messages that do not parse and requests of other kinds give no line; a count such
        // as "six requests" therefore covers only the kinds named below.
        for (const FakeRouter::Received& received : router_->received())
        {
            const int size = static_cast<int>(received.payload.size());
            if (received.channel_id == proto::router::CHANNEL_ID_CLIENT)
            {
                proto::router::ClientToRouter message;
                if (!message.ParseFromArray(received.payload.constData(), size))
                    continue;
                if (message.has_workspace_list_request())
                {
                    lines.append(u"list spaces"_s);
                }
                else if (message.has_host_list_request())
                {
                    // The text is space/group. Group -1 takes hosts of any group: "3/-1" brings
                    // host 1000 from group 2 along with those in group 0. "0/0" is the list of
                    // unassigned hosts.
                    const proto::router::HostListRequest& r = message.host_list_request();
                    lines.append(u"list hosts %1/%2 from %3"_s.arg(r.workspace_id())
                                     .arg(r.group_id())
                                     .arg(r.offset()));
                }
            }
            else if (received.channel_id == proto::router::CHANNEL_ID_MANAGER)
            {
                proto::router::ManagerToRouter message;
                if (message.ParseFromArray(received.payload.constData(), size) &&
                    message.has_host_request())
                {
                    const proto::router::Host& host = message.host_request().host();
                    lines.append(u"move host %1 to %2/%3"_s.arg(host.host_id())
                                     .arg(host.workspace_id())
                                     .arg(host.group_id()));
                }
            }
            else if (received.channel_id == proto::router::CHANNEL_ID_ADMIN)
            {
                proto::router::AdminToRouter message;
                if (!message.ParseFromArray(received.payload.constData(), size))
                    continue;
                if (message.has_user_list_request())
                {
                    const proto::router::UserListRequest& r = message.user_list_request();
                    // One message type serves two purposes: with an entry id it asks for a single
                    // user, without one for a page of users starting at the offset. Keeping the
                    // two texts apart lets tests filter on "look up" or "list users".
                    lines.append(r.entry_id() != 0 ? u"look up %1"_s.arg(r.entry_id())
                                                   : u"list users from %1"_s.arg(r.offset()));
                }
                else if (message.has_workspace_request())
                {
                    lines.append(
                        QString::fromStdString(message.workspace_request().command_name()) +
                        u" space"_s);
                }
            }
        }
        return lines;
    }

    // |first| is an earlier journal().size(), so the result is what the router has read since
    // then. A request that was just sent may not be in it yet. Tests therefore wait for a number
    // of lines, or pause for a moment before they claim that nothing was sent.
    QStringList journalSince(qsizetype first) const { return journal().mid(first); }

    proto::router::Workspace storedSpace(int64_t id) const
    {
        for (const proto::router::Workspace& space : router_->directory().workspaces)
        {
            if (space.entry_id() == id)
                return space;
        }
        return {};
    }

    // An unknown id gives a default message, whose workspace_id() reads 0 just like that of an
    // unassigned host. The comment "kept" tells the two apart.
    proto::router::Host storedHost(uint64_t id) const
    {
        for (const proto::router::Host& host : router_->directory().hosts)
        {
            if (host.host_id() == id)
                return host;
        }
        return {};
    }

    // The member ids are compared as a set: the order in which the dialog puts them into a request
    // is not part of what the tests require.
    static std::vector<int64_t> sortedIds(const google::protobuf::RepeatedField<int64_t>& ids)
    {
        std::vector<int64_t> result(ids.begin(), ids.end());
        std::sort(result.begin(), result.end());
        return result;
    }

    // Both fakes are installed into the router's options by start() and are steered later by the
    // tests, for instance with setListCode() or setCommandCode(). As members they live until the
    // fixture is destroyed, which is after TearDown() has run.
    FakeRouterUsers users_;
    FakeRouterSpaces spaces_;
    std::unique_ptr<RouterWorkspaceDialog> dialog_;
};

}  // namespace

TEST_F(RouterWorkspaceDialogTest, LoadsASpaceWithItsUsersAndHosts)
{
    start();
    open(kSpace);
    EXPECT_EQ(dialog_->windowTitle(), u"Space Properties"_s);
    EXPECT_EQ(child<QTabWidget>(u"tab_widget"_s)->currentWidget(),
              child<QWidget>(u"tab_general"_s));
    // The event loop has not run since open(), so this is the state before loading has finished.
    // Until then Ok and the texts are locked, which keeps an unfilled form from being saved over
    // the stored space.
    EXPECT_FALSE(okButton()->isEnabled());
    EXPECT_FALSE(child<QWidget>(u"edit_name"_s)->isEnabled());

    // User 12 is gone from the router: its look-up finds nobody and it leaves the list.
    waitLoaded({u"alice"_s});
    EXPECT_EQ(child<QLineEdit>(u"edit_name"_s)->text(), u"Main"_s);
    EXPECT_EQ(child<PlainTextEdit>(u"edit_comment"_s)->toPlainText(), u"first floor"_s);
    EXPECT_EQ(child<QLineEdit>(u"edit_name"_s)->maxLength(), 64);
    // Capitals sort before small letters, hence Carol ahead of admin. Of the five users alice is
    // absent because she is in the access list: a user is shown in one of the two lists, not in
    // both.
    EXPECT_EQ(texts(list(u"list_available"_s)),
              QStringList({u"Carol"_s, u"admin"_s, u"bob"_s, u"root"_s}));
    EXPECT_EQ(list(u"list_available"_s)->item(0)->data(Qt::UserRole).toLongLong(), 11);

    // Host items sort as text: 100 before 7 before 99; no computer name, the id alone.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return list(u"list_hosts_in_workspace"_s)->count() == 50; },
                                kWait));
    EXPECT_EQ(texts(list(u"list_hosts_available"_s)),
              QStringList({u"100 (alpha)"_s, u"7 (zed)"_s, u"99"_s}));
    EXPECT_EQ(list(u"list_hosts_in_workspace"_s)->item(0)->text(), u"1000 (pc-1000)"_s);
    EXPECT_EQ(list(u"list_hosts_in_workspace"_s)->item(0)->data(Qt::UserRole).toULongLong(), 1000u);

    // Paging rows: one page of users (combo "1", disabled); two pages of hosts in the space.
    auto* users_combo = child<QComboBox>(u"combo_users_page"_s);
    EXPECT_EQ(users_combo->count(), 1);
    EXPECT_EQ(users_combo->itemText(0), u"1"_s);
    EXPECT_FALSE(users_combo->isEnabled());
    EXPECT_FALSE(child<QWidget>(u"button_users_prev"_s)->isEnabled());
    EXPECT_FALSE(child<QWidget>(u"button_users_next"_s)->isEnabled());
    auto* hosts_combo = child<QComboBox>(u"combo_hosts_in_page"_s);
    EXPECT_EQ(hosts_combo->count(), 2);
    EXPECT_TRUE(hosts_combo->isEnabled());
    EXPECT_FALSE(child<QWidget>(u"button_hosts_in_prev"_s)->isEnabled());
    EXPECT_TRUE(child<QWidget>(u"button_hosts_in_next"_s)->isEnabled());

    // The first requests; the space list comes before the user page, so both members are
    // looked up, once each.
    QStringList first = journal();
    ASSERT_EQ(first.size(), 6);
    // The first four requests have a fixed order, but the two look-ups may go out either way
    // round, so only they are sorted. They sort as text, which puts "look up 12" before "look up
    // 5". The size check above must stay fatal, as begin() + 4 needs at least four entries.
    std::sort(first.begin() + 4, first.end());
    EXPECT_EQ(first,
              QStringList({u"list spaces"_s, u"list users from 0"_s, u"list hosts 3/-1 from 0"_s,
                           u"list hosts 0/0 from 0"_s, u"look up 12"_s, u"look up 5"_s}));

    // The second page of the space's hosts: both lists again; the first on the wire as
    // python3-protobuf writes it.
    const qsizetype before = journal().size();
    child<QToolButton>(u"button_hosts_in_next"_s)->click();
    // The router notes each request as it reads it, and the page can show before it has read
    // the other list's.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            return list(u"list_hosts_in_workspace"_s)->count() == 5 &&
                   journal().size() >= before + 2;
        },
        kWait));
    EXPECT_EQ(journalSince(before),
              QStringList({u"list hosts 3/-1 from 50"_s, u"list hosts 0/0 from 0"_s}));
    EXPECT_TRUE(child<QWidget>(u"button_hosts_in_prev"_s)->isEnabled());
    EXPECT_FALSE(child<QWidget>(u"button_hosts_in_next"_s)->isEnabled());
    EXPECT_EQ(hosts_combo->currentIndex(), 1);

    // Ten of the space's hosts go elsewhere: the second page no longer exists, so the first is
    // asked for, with the unassigned hosts again.
    router_->editDirectory(
        [](FakeRouter::Directory& directory)
        {
            for (proto::router::Host& host : directory.hosts)
            {
                // Ids 1045 to 1054 are ten of the 55 hosts, so 45 remain and fit on one page. The
                // dialog is on its second page, offset 50, which now lies beyond the end.
                if (host.host_id() >= 1045 && host.host_id() < 1055)
                    host.set_workspace_id(6);
            }
        });
    const qsizetype shrink = journal().size();
    // Editing the directory announces nothing, so the notice is raised by hand on the controller,
    // as if the router had sent it.
    Q_EMIT controller_->sig_hostsChanged();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return list(u"list_hosts_in_workspace"_s)->count() == 45; },
                                kWait));
    // The dialog learns the new total only from the answer to offset 50. It then goes back from
    // page index 1 to 0 and asks again, and since both host lists are fetched together this makes
    // four requests instead of two.
    EXPECT_EQ(journalSince(shrink),
              QStringList({u"list hosts 3/-1 from 50"_s, u"list hosts 0/0 from 0"_s,
                           u"list hosts 3/-1 from 0"_s, u"list hosts 0/0 from 0"_s}));
    EXPECT_EQ(hosts_combo->count(), 1);
    EXPECT_FALSE(hosts_combo->isEnabled());

    proto::router::HostListRequest sent;
    // There is no break: the last request with offset 50 wins. Those sent for this page differ
    // only in their request id, which is replaced below.
    for (const FakeRouter::Received& received : router_->received())
    {
        proto::router::ClientToRouter message;
        if (received.channel_id == proto::router::CHANNEL_ID_CLIENT &&
            message.ParseFromArray(received.payload.constData(),
                                   static_cast<int>(received.payload.size())) &&
            message.has_host_list_request() && message.host_list_request().offset() == 50)
            sent = message.host_list_request();
    }
    // The real id depends on how many requests were made before this one. A fixed id makes the
    // bytes the same on each run and equal to what the script writes.
    sent.set_request_id(8);
    const QByteArray ours = QByteArray::fromStdString(sent.SerializeAsString()).toHex();
    // The constant notices a change in what the dialog sends; the Python run after it checks that
    // another protobuf implementation, using the generated module, writes the same bytes for the
    // same field values.
    EXPECT_EQ(ours, "0808100218322032280330ffffffffffffffffff01");
    QProcess python;
    // After -c the next argument becomes sys.argv[1], here the build directory. It is put in front
    // of sys.path so that the generated messages package found there is the one imported.
    python.start(test::python3(),
                 {u"-c"_s,
                  u"import sys; sys.path.insert(0, sys.argv[1] + '/messages/python')\n"
                  "from messages import router_client_pb2 as c\n"
                  "r = c.HostListRequest(request_id=8, mode=c.HostListRequest.MODE_FILTERED,\n"
                  "                      offset=50, count=50, workspace_id=3, group_id=-1)\n"
                  "print(r.SerializeToString().hex())"_s,
                  test::binaryDir()});
    // This also returns false when the interpreter could not be started at all. If the script
    // itself fails, for example on an import, the output is empty, the comparison below fails and
    // the message shows the script's error text.
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), ours)
        << python.readAllStandardError().toStdString();
}

TEST_F(RouterWorkspaceDialogTest, ANewSpaceChecksItsNameAndAddsWhatWasGranted)
{
    start();
    open(0);
    waitLoaded({});
    EXPECT_TRUE(child<QLineEdit>(u"edit_name"_s)->text().isEmpty());
    EXPECT_TRUE(child<PlainTextEdit>(u"edit_comment"_s)->toPlainText().isEmpty());
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return list(u"list_hosts_available"_s)->count() == 3; }, kWait));
    // Only the unassigned hosts are asked for: the space has none yet.
    EXPECT_EQ(journal().filter(u"list hosts"_s), QStringList({u"list hosts 0/0 from 0"_s}));
    EXPECT_EQ(list(u"list_hosts_in_workspace"_s)->count(), 0);

    // The arrows follow the current rows.
    auto* add = child<QToolButton>(u"button_add"_s);
    EXPECT_FALSE(add->isEnabled());
    select(list(u"list_available"_s), u"bob"_s);
    EXPECT_TRUE(add->isEnabled());
    add->click();
    select(list(u"list_available"_s), u"Carol"_s);
    add->click();
    // Carol was granted after bob but stands first: the list is sorted by name and does not follow
    // the order of the grants.
    EXPECT_EQ(texts(list(u"list_with_access"_s)), QStringList({u"Carol"_s, u"bob"_s}));
    select(list(u"list_with_access"_s), u"Carol"_s);
    child<QToolButton>(u"button_remove"_s)->click();
    EXPECT_EQ(texts(list(u"list_with_access"_s)), QStringList({u"bob"_s}));
    EXPECT_TRUE(texts(list(u"list_available"_s)).contains(u"Carol"_s));

    // Names: empty (or blank), another space's name in any case; each refused on the General tab.
    child<QTabWidget>(u"tab_widget"_s)->setCurrentIndex(1);
    // Names are compared after trimming and without regard to case: three blanks become an empty
    // name, and " mAIN " becomes "mAIN", which equals the stored "Main". Another tab is in front
    // when the loop starts, so the first refusal has to bring the General tab forward.
    const struct
    {
        QString name;
        QString text;
    } refused[] = {
        {u""_s, u"Space name cannot be empty."_s},
        {u"   "_s, u"Space name cannot be empty."_s},
        {u" mAIN "_s, u"A space with the specified name already exists."_s},
        {u"lab"_s, u"A space with the specified name already exists."_s},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name.toStdString());
        child<QLineEdit>(u"edit_name"_s)->setText(c.name);
        // The name is checked inside the click, so the box comes up before click() returns.
        // Comparing the whole list of texts also shows that one box appeared and no second one
        // followed.
        const QStringList boxes = test::answerMessageBoxes([&]() { okButton()->click(); });
        EXPECT_EQ(boxes, QStringList({c.text}));
        EXPECT_EQ(child<QTabWidget>(u"tab_widget"_s)->currentWidget(),
                  child<QWidget>(u"tab_general"_s));
        EXPECT_TRUE(dialog_->isVisible());
    }
    EXPECT_TRUE(spaces_.takeRequests().empty());

    // Trimmed before sending; the comment as typed; revision 0 and no id.
    child<QLineEdit>(u"edit_name"_s)->setText(u"  Annex "_s);
    child<PlainTextEdit>(u"edit_comment"_s)->setPlainText(u" second floor "_s);
    // Saving takes a round trip to the router: the click only sends the request, and the dialog
    // closes when the answer arrives. That is why its being hidden is the sign that the save is
    // done.
    okButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog_->isVisible(); }, kWait));
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    const auto requests = spaces_.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command_name(), proto::router::kCommandWorkspaceAdd);
    const proto::router::Workspace& sent = requests[0].workspace();
    EXPECT_EQ(sent.entry_id(), 0);
    EXPECT_EQ(sent.revision(), 0);
    EXPECT_EQ(sent.name(), "Annex");
    EXPECT_EQ(sent.comment(), " second floor ");
    // Carol was granted and then revoked before saving, so she leaves no trace in the request; bob
    // (9) is the only member.
    EXPECT_EQ(sortedIds(sent.user_id()), std::vector<int64_t>({9}));
    // The router numbers the new space itself: spaces 3 and 6 exist and the new one becomes 7.
    EXPECT_EQ(storedSpace(7).name(), "Annex");
}

// Three states meet here: the space as loaded (revision 4, alice and 12), the router's newer one
// (revision 5, with Carol and another comment) and the edits in the dialog. The second save must
// carry the edits laid over the newer state, so neither console's work is lost.
TEST_F(RouterWorkspaceDialogTest, AConflictReloadsFirstAndTheNextSaveKeepsTheEdits)
{
    start();
    open(kSpace);
    waitLoaded({u"alice"_s});

    // Grant bob, revoke alice, rename; the comment stays untouched.
    select(list(u"list_available"_s), u"bob"_s);
    child<QToolButton>(u"button_add"_s)->click();
    select(list(u"list_with_access"_s), u"alice"_s);
    child<QToolButton>(u"button_remove"_s)->click();
    QLineEdit* name = child<QLineEdit>(u"edit_name"_s);
    name->setFocus();
    name->selectAll();
    // Typed with key events, because setText() would not emit textEdited(). selectAll() makes the
    // first key replace "Main"; without it the new text would be joined to the old.
    QTest::keyClicks(name, u"Main hall"_s);

    // Meanwhile another console adds Carol and changes the comment, unannounced.
    router_->editDirectory(
        [](FakeRouter::Directory& directory)
        {
            for (proto::router::Workspace& space : directory.workspaces)
            {
                if (space.entry_id() != kSpace)
                    continue;
                // The revision goes from 4 to 5 while the dialog still holds 4. This mismatch is
                // what makes the router answer the next save with a conflict.
                space.add_user_id(11);
                space.set_comment("ground floor");
                space.set_revision(space.revision() + 1);
            }
        });

    // The reload is on its way before the box shows: the router sees the space list asked for
    // again while the box is still open.
    const qsizetype before = journal().size();
    QStringList boxes;
    bool reloading_under_box = false;
    // The handler takes the place of the user and runs while the box counts as open, so whatever
    // it observes happened before the box was answered.
    MsgBox::setAnswerForTesting(
        [&](MsgBox* box)
        {
            boxes.append(box->text());
            // The wait turns the event loop inside the handler. If the reload began only after the
            // box was closed, the expected lines could not appear here and the wait would end with
            // false. The result is kept and checked outside, where the journal can be printed with
            // it.
            reloading_under_box = QTest::qWaitFor(
                [&]()
                {
                    return journalSince(before) ==
                           QStringList({u"modify space"_s, u"list spaces"_s, u"list users from 0"_s,
                                        u"list hosts 3/-1 from 0"_s, u"list hosts 0/0 from 0"_s});
                },
                kWait);
            return MsgBox::Ok;
        });
    okButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !boxes.isEmpty(); }, kWait));
    // The handler refers to local variables of this test and is held outside it, so it is removed
    // before they go out of scope. TearDown() clears it too, for the case that an assertion ends
    // the test early.
    MsgBox::setAnswerForTesting({});
    EXPECT_TRUE(reloading_under_box) << journalSince(before).join(u", ").toStdString();
    EXPECT_EQ(boxes, QStringList({u"The space was changed from another console. The lists are "
                                  "being refreshed - check the changes and save again."_s}));
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_TRUE(dialog_->isEnabled());

    // The reload brings Carol and the new comment; bob stays granted, alice revoked, the name
    // typed.
    waitLoaded({u"Carol"_s, u"bob"_s});
    EXPECT_EQ(name->text(), u"Main hall"_s);
    EXPECT_EQ(child<PlainTextEdit>(u"edit_comment"_s)->toPlainText(), u"ground floor"_s);

    // Discards the refused "modify" that was recorded above, so that the count below covers the
    // second save alone.
    spaces_.takeRequests();
    okButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog_->isVisible(); }, kWait));
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    const auto requests = spaces_.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command_name(), proto::router::kCommandWorkspaceModify);
    EXPECT_EQ(requests[0].workspace().entry_id(), kSpace);
    // The revision comes from the reloaded space. Sending 4 again would only meet the same
    // conflict; the router accepts 5 and stores the space as 6.
    EXPECT_EQ(requests[0].workspace().revision(), 5);
    EXPECT_EQ(requests[0].workspace().name(), "Main hall");
    // The router held 5, 12 and 11. alice (5) was revoked here, 12 was dropped because its look-up
    // found nobody, Carol (11) came from the other console and bob (9) was granted here, which
    // leaves 9 and 11.
    EXPECT_EQ(sortedIds(requests[0].workspace().user_id()), std::vector<int64_t>({9, 11}));
    EXPECT_EQ(storedSpace(kSpace).revision(), 6);
}

TEST_F(RouterWorkspaceDialogTest, MovingAHostIntoANewSpaceCreatesItFirstAndThenEditsIt)
{
    start();
    open(0);
    waitLoaded({});
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return list(u"list_hosts_available"_s)->count() == 3; }, kWait));
    child<QLineEdit>(u"edit_name"_s)->setText(u"Annex"_s);
    child<PlainTextEdit>(u"edit_comment"_s)->setPlainText(u"new"_s);
    select(list(u"list_available"_s), u"bob"_s);
    child<QToolButton>(u"button_add"_s)->click();

    // The answers after the one to "add" come late, so that the moment between the new id and
    // the reloaded lists can be looked at. (The copy of the answer to "add" has no request left
    // to answer and is dropped.)
    router_->setLateDelay(std::chrono::milliseconds(2000));
    // The queued misbehaviours are used up in order, one for each answer: the answer to "add"
    // takes DUPLICATE and those after it are late. The delay has to stay below kWait, or the waits
    // for the reloaded lists further down would run out.
    router_->misbehave(FakeRouter::Misbehaviour::DUPLICATE);
    for (int reply = 0; reply < 6; ++reply) router_->misbehave(FakeRouter::Misbehaviour::LATE);

    const qsizetype before = journal().size();
    select(list(u"list_hosts_available"_s), u"100 (alpha)"_s);
    child<QToolButton>(u"button_host_add"_s)->click();
    // The whole dialog is locked from the click until the router has answered the creation, so a
    // second click cannot create the space twice and the texts cannot change meanwhile.
    EXPECT_FALSE(dialog_->isEnabled());
    EXPECT_FALSE(okButton()->isEnabled() && dialog_->isEnabled());

    // The new id 7 is used at once: the lists are asked for again under it and the move goes out
    // right behind them, without waiting for their answers. The host enters the space with group
    // 0.
    const QStringList expected = {u"add space"_s,
                                  u"list spaces"_s,
                                  u"list users from 0"_s,
                                  u"list hosts 7/-1 from 0"_s,
                                  u"list hosts 0/0 from 0"_s,
                                  u"move host 100 to 7/0"_s};
    ASSERT_TRUE(QTest::qWaitFor([&]() { return journalSince(before).size() >= 6; }, kWait));
    // The reloaded space list is still on its way: Ok cannot save the empty new model.
    EXPECT_EQ(dialog_->workspaceId(), 7);
    EXPECT_TRUE(dialog_->isEnabled());
    EXPECT_FALSE(okButton()->isEnabled());
    EXPECT_FALSE(child<QWidget>(u"edit_name"_s)->isEnabled());
    // Only the first six lines are compared, because requests that follow the move may already
    // have been read by the time this runs.
    EXPECT_EQ(journalSince(before).mid(0, 6), expected);

    const auto added = spaces_.takeRequests();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].command_name(), proto::router::kCommandWorkspaceAdd);
    EXPECT_EQ(added[0].workspace().name(), "Annex");
    EXPECT_EQ(added[0].workspace().comment(), "new");
    EXPECT_EQ(sortedIds(added[0].workspace().user_id()), std::vector<int64_t>({9}));

    // Once reloaded the dialog edits the stored space: its host, its member.
    waitLoaded({u"bob"_s});
    ASSERT_TRUE(QTest::qWaitFor(
        [&]()
        {
            return texts(list(u"list_hosts_in_workspace"_s)) == QStringList({u"100 (alpha)"_s}) &&
                   texts(list(u"list_hosts_available"_s)) == QStringList({u"7 (zed)"_s, u"99"_s});
        },
        kWait));
    EXPECT_EQ(storedHost(100).workspace_id(), 7);
    EXPECT_EQ(storedHost(100).comment(), "kept");

    okButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog_->isVisible(); }, kWait));
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    const auto saved = spaces_.takeRequests();
    ASSERT_EQ(saved.size(), 1u);
    // "modify" and not "add": after the host move the dialog holds the stored space with its id
    // and revision 1. A second "add" would collide with the name it has just created.
    EXPECT_EQ(saved[0].command_name(), proto::router::kCommandWorkspaceModify);
    EXPECT_EQ(saved[0].workspace().entry_id(), 7);
    EXPECT_EQ(saved[0].workspace().revision(), 1);
    EXPECT_EQ(sortedIds(saved[0].workspace().user_id()), std::vector<int64_t>({9}));
    EXPECT_EQ(storedSpace(7).revision(), 2);
}

TEST_F(RouterWorkspaceDialogTest, ANewSpaceWithARefusedNameMovesNothing)
{
    start();
    open(0);
    waitLoaded({});
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return list(u"list_hosts_available"_s)->count() == 3; }, kWait));
    child<QLineEdit>(u"edit_name"_s)->setText(u"main"_s);
    select(list(u"list_hosts_available"_s), u"99"_s);
    const qsizetype before = journal().size();
    const QStringList boxes =
        test::answerMessageBoxes([&]() { child<QToolButton>(u"button_host_add"_s)->click(); });
    EXPECT_EQ(boxes, QStringList({u"A space with the specified name already exists."_s}));
    EXPECT_TRUE(dialog_->isEnabled());
    // That something does not happen cannot be waited for, so the router gets a short time to read
    // any request that might have been sent.
    QTest::qWait(100);
    EXPECT_TRUE(journalSince(before).isEmpty());
    EXPECT_EQ(dialog_->workspaceId(), 0);

    // A refused creation drops the move as well.
    spaces_.setCommandCode(proto::router::kErrorAccessDenied);
    child<QLineEdit>(u"edit_name"_s)->setText(u"Annex"_s);
    const QStringList refused = test::answerMessageBoxes(
        [&]()
        {
            child<QToolButton>(u"button_host_add"_s)->click();
            // The event loop has to turn inside the lambda, because the box for the router's
            // refusal opens only when the answer arrives and must be answered by the helper. The
            // dialog being enabled again marks the end of the attempt.
            ASSERT_TRUE(QTest::qWaitFor([&]() { return dialog_->isEnabled(); }, kWait));
        });
    EXPECT_EQ(refused, QStringList({routerErrorText(proto::router::kErrorAccessDenied)}));
    // |before| still dates from the first attempt, so this single line covers both: the refused
    // name sent nothing, and the refused creation was not followed by a move.
    EXPECT_EQ(journalSince(before), QStringList({u"add space"_s}));
    EXPECT_EQ(dialog_->workspaceId(), 0);
    EXPECT_EQ(storedHost(99).workspace_id(), 0);
}

namespace
{

// Acts on the next message box once it is on the screen.
void onNextBox(const std::function<void(QMessageBox*)>& act)
{
    // The click that opens the box does not return while the box is up, so this has to be armed
    // before the click. The timer fires from the box's own event loop. It has no parent and
    // deletes itself after its one use.
    auto* poll = new QTimer();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout,
                     [poll, act]()
                     {
                         // The box may already be the active modal widget before it is shown;
                         // acting only on a visible one makes sure that keys and clicks reach it.
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (!box || !box->isVisible())
                             return;
                         // Stopped before acting, so that it cannot fire a second time while the
                         // box closes. deleteLater() keeps the timer, and with it the captured
                         // function, alive until the call is over.
                         poll->stop();
                         poll->deleteLater();
                         act(box);
                     });
    poll->start();
}

}  // namespace

TEST_F(RouterWorkspaceDialogTest, RemovingAHostTakesAnExplicitYes)
{
    start();
    open(kSpace);
    waitLoaded({u"alice"_s});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return list(u"list_hosts_in_workspace"_s)->count() == 50; },
                                kWait));
    select(list(u"list_hosts_in_workspace"_s), u"1000 (pc-1000)"_s);
    auto* remove = child<QToolButton>(u"button_host_remove"_s);
    ASSERT_TRUE(remove->isEnabled());

    // The first three cases work the real box through its button, the keyboard and its close
    // function; the last two supply a return value directly. Nothing but Yes may remove the host,
    // so an answer that is not No has to count as a refusal as well.
    const struct
    {
        const char* what;
        std::function<void()> answer;
    } declined[] = {
        {"No",
         []()
         {
             onNextBox([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
         }},
        {"Escape",
         []()
         {
             onNextBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
         }},
        {"closed",
         []()
         {
             onNextBox([](QMessageBox* box) { box->close(); });
         }},
        {"no button",
         []()
         {
             MsgBox::setAnswerForTesting([](MsgBox*) { return MsgBox::NoButton; });
         }},
        {"Cancel",
         []()
         {
             MsgBox::setAnswerForTesting([](MsgBox*) { return MsgBox::Cancel; });
         }},
    };
    const qsizetype before = journal().size();
    for (const auto& c : declined)
    {
        SCOPED_TRACE(c.what);
        // This only arms the answer; the box opens in the click on the next line. The log text
        // then proves that the question was really asked and declined, and that the button did not
        // simply do nothing.
        c.answer();
        const QString log = test::capturedLog([&]() { remove->click(); });
        MsgBox::setAnswerForTesting({});
        EXPECT_TRUE(log.contains(u"Action is rejected by user"_s)) << log.toStdString();
    }
    QTest::qWait(100);
    EXPECT_TRUE(journalSince(before).isEmpty()) << journalSince(before).join(u", ").toStdString();

    // Yes: the host leaves the space and its group at once; both lists come again.
    const QStringList boxes = test::answerMessageBoxes([&]() { remove->click(); }, {MsgBox::Yes});
    EXPECT_EQ(boxes, QStringList({u"Are you sure you want to remove the host from the space?"_s}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return texts(list(u"list_hosts_available"_s)).contains(u"1000 (pc-1000)"_s); },
        kWait));
    // |before| was taken ahead of the declined attempts, so these three lines are all that the
    // whole test has sent. The lists are asked for after the move and therefore already show its
    // result.
    EXPECT_EQ(journalSince(before),
              QStringList({u"move host 1000 to 0/0"_s, u"list hosts 3/-1 from 0"_s,
                           u"list hosts 0/0 from 0"_s}));
    const proto::router::Host moved = storedHost(1000);
    // Host 1000 started in group 2 of space 3. Both numbers go to 0 together, while its name and
    // comment come back unchanged.
    EXPECT_EQ(moved.workspace_id(), 0);
    EXPECT_EQ(moved.group_id(), 0);
    EXPECT_EQ(moved.display_name(), "host 1000");
    EXPECT_EQ(moved.comment(), "kept");
    EXPECT_TRUE(child<QWidget>(u"tab_hosts"_s)->isEnabled());

    // Moves are not undone by Cancel, and Cancel sends nothing.
    child<QDialogButtonBox>(u"buttonbox"_s)->button(QDialogButtonBox::Cancel)->click();
    // Checked without a wait: Cancel closes the dialog inside the click and needs no answer from
    // the router.
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_EQ(storedHost(1000).workspace_id(), 0);
    EXPECT_TRUE(spaces_.takeRequests().empty());
}

TEST_F(RouterWorkspaceDialogTest, ARefusedMoveShowsTheRouterTextAndReloadsBothLists)
{
    start();
    // Another console changed host 100: the dialog's copy is stale.
    open(kSpace);
    waitLoaded({u"alice"_s});
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return list(u"list_hosts_available"_s)->count() == 3; }, kWait));
    // Done only after the list has loaded, so the dialog holds host 100 with revision 2 while the
    // router has 9. Changed any earlier, the dialog could have read the new revision and the move
    // would go through.
    router_->editDirectory(
        [](FakeRouter::Directory& directory)
        {
            for (proto::router::Host& host : directory.hosts)
            {
                if (host.host_id() == 100)
                    host.set_revision(9);
            }
        });
    select(list(u"list_hosts_available"_s), u"100 (alpha)"_s);
    const qsizetype before = journal().size();
    const QStringList boxes = test::answerMessageBoxes(
        [&]()
        {
            child<QToolButton>(u"button_host_add"_s)->click();
            // A move between lists locks only the Hosts tab while it is under way; the creation of
            // a new space locks the whole dialog.
            EXPECT_FALSE(child<QWidget>(u"tab_hosts"_s)->isEnabled());
            ASSERT_TRUE(QTest::qWaitFor([&]() { return journalSince(before).size() == 3; }, kWait));
        });
    EXPECT_EQ(boxes, QStringList({routerErrorText(proto::router::kErrorConflict)}));
    EXPECT_EQ(journalSince(before),
              QStringList({u"move host 100 to 3/0"_s, u"list hosts 3/-1 from 0"_s,
                           u"list hosts 0/0 from 0"_s}));
    EXPECT_TRUE(child<QWidget>(u"tab_hosts"_s)->isEnabled());
    EXPECT_EQ(storedHost(100).workspace_id(), 0);
    // The current row survives the reload of its list.
    ASSERT_NE(list(u"list_hosts_available"_s)->currentItem(), nullptr);
    EXPECT_EQ(list(u"list_hosts_available"_s)->currentItem()->text(), u"100 (alpha)"_s);
}

TEST_F(RouterWorkspaceDialogTest, OnlyAnAdministratorSeesTheHostsTab)
{
    start(proto::router::SESSION_TYPE_MANAGER);
    // The dialog is opened inside the lambda because its failure box can come up at any time from
    // then on, and the helper has to be in place to answer it.
    const QStringList boxes = test::answerMessageBoxes(
        [&]()
        {
            open(kSpace);
            ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog_->isVisible(); }, kWait));
        });
    // The router lets only administrators list users; the dialog cannot load without them.
    EXPECT_EQ(boxes, QStringList({u"Failed to get list of users."_s}));
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    // A hidden tab keeps its page and its index, so it can still be found and asked whether it
    // shows.
    auto* tabs = child<QTabWidget>(u"tab_widget"_s);
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(child<QWidget>(u"tab_hosts"_s))));
    EXPECT_TRUE(journal().filter(u"list hosts"_s).isEmpty());
}

TEST_F(RouterWorkspaceDialogTest, FailuresBeforeLoadingCloseAfterLoadingAreOnlyLogged)
{
    start();
    RouterWorkspaceList failed;
    failed.error_code = QString::fromLatin1(proto::router::kErrorInternalError);
    proto::router::UserList failed_users;
    failed_users.set_error_code(proto::router::kErrorInternalError);
    RouterWorkspaceList without_space;
    without_space.error_code = QString::fromLatin1(proto::router::kErrorOk);
    // The first number is the revision and the second the id. The list is a successful answer that
    // merely lacks space 3, which the dialog has to read as "deleted" and not as an error.
    without_space.workspaces.append(RouterWorkspace{1, 6, u"Lab"_s, {}, {}});

    const struct
    {
        const char* what;
        std::function<void()> reply;
        QString text;
    } fatal[] = {
        {"space list", [&]() { dialog_->onWorkspaceListReceived(failed); },
         u"Failed to get list of spaces."_s},
        {"user list", [&]() { dialog_->onUserListReceived(failed_users); },
         u"Failed to get list of users."_s},
        {"space gone", [&]() { dialog_->onWorkspaceListReceived(without_space); },
         u"The space was deleted from another console."_s},
    };
    for (const auto& c : fatal)
    {
        SCOPED_TRACE(c.what);
        open(kSpace);
        // Before any answer of the router arrives.
        const QStringList boxes = test::answerMessageBoxes(c.reply);
        EXPECT_EQ(boxes, QStringList({c.text}));
        EXPECT_FALSE(dialog_->isVisible());
        EXPECT_EQ(dialog_->result(), QDialog::Rejected);
        // The real answers that follow are ignored.
        QTest::qWait(200);
        // The real answers do arrive during the pause. The list staying empty shows that a dialog
        // that is already closed no longer fills itself from them.
        EXPECT_EQ(list(u"list_available"_s)->count(), 0);
    }

    // Loaded: list errors are logged only; a space deleted meanwhile still closes the dialog.
    open(kSpace);
    waitLoaded({u"alice"_s});
    const QString log = test::capturedLog(
        [&]()
        {
            EXPECT_TRUE(test::answerMessageBoxes(
                            [&]()
                            {
                                // The same two failed answers that closed the dialog above now
                                // leave it open: once it has loaded there is something to edit,
                                // and closing would throw the administrator's changes away.
                                dialog_->onWorkspaceListReceived(failed);
                                dialog_->onUserListReceived(failed_users);
                            })
                            .isEmpty());
        });
    EXPECT_TRUE(log.contains(u"Unable to get the list of the workspaces: \"internal_error\""_s))
        << log.toStdString();
    EXPECT_TRUE(log.contains(u"Unable to get the list of the users: \"internal_error\""_s));
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(texts(list(u"list_with_access"_s)), QStringList({u"alice"_s}));

    // Any other save error: the router's text, and the dialog stays open and usable.
    spaces_.setCommandCode(proto::router::kErrorAccessDenied);
    const QStringList refused = test::answerMessageBoxes(
        [&]()
        {
            okButton()->click();
            ASSERT_TRUE(QTest::qWaitFor([&]() { return dialog_->isEnabled(); }, kWait));
        });
    EXPECT_EQ(refused, QStringList({routerErrorText(proto::router::kErrorAccessDenied)}));
    EXPECT_TRUE(dialog_->isVisible());

    // Escape rejects and sends nothing; the grant is lost.
    spaces_.takeRequests();
    select(list(u"list_available"_s), u"bob"_s);
    child<QToolButton>(u"button_add"_s)->click();
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    QTest::qWait(100);
    EXPECT_TRUE(spaces_.takeRequests().empty());

    // The router link going down rejects an open dialog without a word.
    open(kSpace);
    // The refusal set above applies to commands only. Lists are still answered, so this dialog
    // loads as usual before the link is cut.
    waitLoaded({u"alice"_s});
    const QStringList silent = test::answerMessageBoxes(
        [&]()
        {
            router_->closeConnections();
            ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog_->isVisible(); }, kWait));
        });
    EXPECT_TRUE(silent.isEmpty());
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
}

TEST_F(RouterWorkspaceDialogTest, MembersAreLookedUpOnceAndNamedAcrossUserPages)
{
    start();
    std::vector<proto::router::User> users;
    // The padded numbers make text order equal to id order, from user01 to user60. Sixty users
    // fill one page of 50 and leave ten for a second.
    for (int64_t id = 1; id <= 60; ++id)
        users.push_back(FakeRouterUsers::makeUser(
            id, QString::asprintf("user%02lld", qlonglong(id)).toStdString(), 2, 1));
    users_.setUsers(users);
    router_->editDirectory(
        [](FakeRouter::Directory& directory) {
            // Member 5 is on the first user page and 55 on the second. The name of 55 can
            // therefore come only from its own look-up, as the dialog starts with the first page.
            directory.workspaces[0] = FakeRouterSpaces::makeSpace(kSpace, 4, "Main", {5, 55});
        });

    open(kSpace);
    waitLoaded({u"user05"_s, u"user55"_s});
    QStringList first_lookups = journal().filter(u"look up"_s);
    first_lookups.sort();
    EXPECT_EQ(first_lookups, QStringList({u"look up 5"_s, u"look up 55"_s}));

    // Three space lists in a row with new members: each new id is asked for once.
    select(list(u"list_with_access"_s), u"user55"_s);
    RouterWorkspaceList more;
    more.error_code = QString::fromLatin1(proto::router::kErrorOk);
    more.workspaces.append(RouterWorkspace{4, kSpace, u"Main"_s, {}, {5, 55, 56, 57}});
    const qsizetype before = journal().size();
    // The three calls follow one another without a turn of the event loop, so the look-ups of 56
    // and 57 sent by the first are still unanswered during the other two. The ids in flight keep
    // them from being sent again; 5 and 55 are already known.
    for (int i = 0; i < 3; ++i) dialog_->onWorkspaceListReceived(more);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]()
        {
            return texts(list(u"list_with_access"_s)) ==
                   QStringList({u"user05"_s, u"user55"_s, u"user56"_s, u"user57"_s});
        },
        kWait));
    QStringList lookups = journalSince(before).filter(u"look up"_s);
    lookups.sort();
    EXPECT_EQ(lookups, QStringList({u"look up 56"_s, u"look up 57"_s}));
    // The current row is kept by id through the rebuilds.
    ASSERT_NE(list(u"list_with_access"_s)->currentItem(), nullptr);
    EXPECT_EQ(list(u"list_with_access"_s)->currentItem()->data(Qt::UserRole).toLongLong(), 55);

    // A failed look-up leaves the id shown as a number and asks again the next time. (The
    // answers come in order: once the host page asked for after the look-up is shown, the
    // look-up's answer has been taken.)
    users_.setListCode(proto::router::kErrorInternalError);
    more.workspaces[0].user_ids.append(58);
    dialog_->onWorkspaceListReceived(more);
    // Any request whose answer is visible would do here. Changing the host page serves as a marker
    // sent behind the look-up, not as a check of the paging.
    child<QToolButton>(u"button_hosts_in_next"_s)->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return list(u"list_hosts_in_workspace"_s)->count() == 5; }, kWait));
    EXPECT_TRUE(texts(list(u"list_with_access"_s)).contains(u"58"_s));
    users_.setListCode(proto::router::kErrorOk);
    dialog_->onWorkspaceListReceived(more);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return texts(list(u"list_with_access"_s)).contains(u"user58"_s); }, kWait));
    // One request failed and one succeeded. A failed answer must release the id from those in
    // flight, or it would never be asked for again and would stay a number.
    EXPECT_EQ(journal().filter(u"look up 58"_s).size(), 2);

    // user10, granted from the first page, is known only from it: on the second page it shows as
    // its id until a users-changed notice looks it up.
    select(list(u"list_available"_s), u"user10"_s);
    child<QToolButton>(u"button_add"_s)->click();
    EXPECT_TRUE(texts(list(u"list_with_access"_s)).contains(u"user10"_s));
    auto* combo = child<QComboBox>(u"combo_users_page"_s);
    EXPECT_EQ(combo->count(), 2);
    child<QToolButton>(u"button_users_next"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return texts(list(u"list_with_access"_s)).contains(u"10"_s); }, kWait));
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(list(u"list_available"_s)->count(), 6);  // 51 to 60, less four members.
    Q_EMIT controller_->sig_usersChanged();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return texts(list(u"list_with_access"_s)).contains(u"user10"_s); }, kWait));

    // The router now counts fewer users: the second page no longer exists, so the first is
    // asked for.
    users_.setReportedTotal(30);
    const qsizetype shrink = journal().size();
    Q_EMIT controller_->sig_usersChanged();
    // The page list shrinks when the short answer arrives, before the router has logged the
    // request for the first page that follows it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]()
        { return combo->count() == 1 && journalSince(shrink).filter(u"list users"_s).size() >= 2; },
        kWait));
    // Only the reported total changed, from 60 to 30. The dialog stands at offset 50, finds from
    // the answer that this page is past the end, and falls back to offset 0.
    EXPECT_EQ(journalSince(shrink).filter(u"list users"_s),
              QStringList({u"list users from 50"_s, u"list users from 0"_s}));
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(RouterWorkspaceDialogTest, ClaimedTotalsSizeThePagePickersWithinACap)
{
    start();
    open(kSpace);
    waitLoaded({u"alice"_s});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return list(u"list_hosts_in_workspace"_s)->count() == 50; },
                                kWait));

    // The router's totals only size the pickers: past a million rows (20,000 pages of 50) a
    // claim is not believed, however large.
    struct Case
    {
        int64_t claimed;
        int pages;
    };
    // Pages are rounded up: 120 rows at 50 a page are 2.4, hence 3. Ten million rows would be
    // 200,000 pages but stop at 20,000. With the largest 64-bit number, rounding up by adding to
    // the total before the cap is applied would overflow.
    const Case cases[] = {{120, 3},
                          {10'000'000, 20'000},
                          {10'000'000'000, 20'000},
                          {std::numeric_limits<int64_t>::max(), 20'000}};
    auto* users_combo = child<QComboBox>(u"combo_users_page"_s);
    auto* in_combo = child<QComboBox>(u"combo_hosts_in_page"_s);
    auto* free_combo = child<QComboBox>(u"combo_hosts_free_page"_s);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.claimed);
        users_.setReportedTotal(c.claimed);
        Q_EMIT controller_->sig_usersChanged();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return users_combo->count() == c.pages; }, kWait));

        // The space id in the answer decides which picker it sizes: 3 goes to the hosts in the
        // space and 0 to the free ones. The answers are handed to the slot directly, so the claim
        // needs no hosts behind it.
        for (qint64 workspace_id : {kSpace, int64_t{0}})
        {
            RouterHostList hosts;
            hosts.error_code = QString::fromLatin1(proto::router::kErrorOk);
            hosts.workspace_id = workspace_id;
            hosts.total_count = c.claimed;
            dialog_->onHostListReceived(hosts);
        }
        for (QComboBox* combo : {users_combo, in_combo, free_combo})
        {
            EXPECT_EQ(combo->count(), c.pages) << combo->objectName().toStdString();
            EXPECT_EQ(combo->itemText(c.pages - 1), QString::number(c.pages));
            EXPECT_EQ(combo->currentIndex(), 0);
            EXPECT_TRUE(combo->isEnabled());
        }

        // However narrow the dialog is made, each picker shows its largest number whole (the
        // pickers of the Hosts tab are laid out once the tab shows).
        dialog_->resize(1, 1);
        // Qt does not shrink a window below the minimum size of its layout, so the request for one
        // pixel ends at the narrowest size the dialog allows, which is the hardest case for the
        // pickers.
        auto* tabs = child<QTabWidget>(u"tab_widget"_s);
        for (QComboBox* combo : {users_combo, in_combo, free_combo})
        {
            SCOPED_TRACE(combo->objectName().toStdString());
            tabs->setCurrentWidget(combo == users_combo ? child<QWidget>(u"tab_access"_s)
                                                        : child<QWidget>(u"tab_hosts"_s));
            QCoreApplication::processEvents();
            // The widest text is that of the last page, such as "20000". The room left by the
            // style, without frame and arrow, has to hold it with two pixels to spare.
            EXPECT_GE(labelRoom(*combo),
                      combo->fontMetrics().horizontalAdvance(combo->itemText(c.pages - 1)) + 2);
        }
    }

    // The last page can be asked for: its offset is that of the capped total.
    const qsizetype before = journal().size();
    // The pages count from 0, so the last of 20,000 has index 19,999 and starts at 19,999 * 50 =
    // 999,950, the last 50 rows below one million.
    in_combo->setCurrentIndex(19'999);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return !journalSince(before).filter(u"list hosts 3/-1"_s).isEmpty(); }, kWait));
    // Only the first request is compared: the router really has 55 hosts, and its answer may send
    // the dialog back to an earlier page with a further request.
    EXPECT_EQ(journalSince(before).filter(u"list hosts 3/-1"_s).first(),
              u"list hosts 3/-1 from 999950"_s);
}

TEST_F(RouterWorkspaceDialogTest, ArrowsFollowTheLayoutDirection)
{
    start();
    open(0);
    // QIcon has no comparison of its own, so both icons are drawn at the same size and their
    // pixels compared. A path that does not exist would give an empty image, which a real icon
    // does not equal.
    const auto same = [](const QIcon& icon, const char* path)
    {
        return icon.pixmap(24, 24).toImage() ==
               QIcon(QString::fromLatin1(path)).pixmap(24, 24).toImage();
    };
    EXPECT_TRUE(same(child<QToolButton>(u"button_add"_s)->icon(), ":/img/arrow-green-right.svg"));
    EXPECT_TRUE(
        same(child<QToolButton>(u"button_host_remove"_s)->icon(), ":/img/arrow-red-left.svg"));
    // Qt delivers the change event within this call, so the new icons can be checked without a
    // wait. The two buttons not looked at before are checked now: the colours stay with the action
    // while the directions swap.
    dialog_->setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(
        same(child<QToolButton>(u"button_host_add"_s)->icon(), ":/img/arrow-green-left.svg"));
    EXPECT_TRUE(same(child<QToolButton>(u"button_remove"_s)->icon(), ":/img/arrow-red-right.svg"));
}
