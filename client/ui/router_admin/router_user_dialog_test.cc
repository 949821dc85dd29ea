/*
 * Drives the real dialog with simulated keys and clicks against a fake router and checks both what
 * the operator sees and what the router receives. The fixture signs in as an administrator over a
 * prepared set of users, the tests open dialogs for them, and the requests recorded by users_ are
 * taken out and compared. Taking requests empties the record, so the order of those calls matters
 * within a test. Message boxes block the click that opens them, so such clicks run inside helpers
 * that answer the box. Two tests also start Python to compare against independent code.
 */
#include "client/ui/router_admin/router_user_dialog.h"

#include "client/router/router_controller_fixture.h"
#include "client/router/router_session.h"
#include "client/ui/router_admin/dismiss_boxes_test_util.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_admin.pb.h"
#include "messages/router_constants.h"
#include "tests/peers/fake_router_users.h"
#include "tests/support/test_util.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>

using namespace Qt::StringLiterals;
using router_test::RouterControllerFixture;

namespace
{

constexpr qint64 kOwnId = 7;  // The id the fixture's sign-in gives the session.

// Adds a fake user store to the controller fixture. start() has to be called first in a test;
// until then no user exists and nobody is signed in.
class RouterUserDialogTest : public RouterControllerFixture
{
protected:
    void TearDown() override
    {
        // The answer hook is global state, so one left over from a test would answer boxes in the
        // next.
        MsgBox::setAnswerForTesting({});
        // Objects waiting for deleteLater() are destroyed while the controller still exists. The
        // second call after the base class does the same for those released during its own
        // teardown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void start()
    {
        FakeRouter::Options options = adminRouterOptions();
        // The user store is put into the options before signInAsAdmin() takes them over by move;
        // afterwards they can no longer be changed here.
        users_.install(&options);
        // The arguments after the name are the session type and the flags. As the tests below
        // show, 1 is an administrator, 2 an operator and 16 a manager, and flag 1 means the
        // account is enabled. Only alice has an address.
        users_.setUsers({FakeRouterUsers::makeUser(1, "admin-builtin", 1, 1),
                         FakeRouterUsers::makeUser(5, "alice", 2, 1, "alice@example.org"),
                         FakeRouterUsers::makeUser(kOwnId, "admin", 1, 1),
                         FakeRouterUsers::makeUser(9, "bob", 16, 1)});
        signInAsAdmin(std::move(options), proto::router::SESSION_TYPE_ADMIN);
    }

    template <class T>
    static T* child(QWidget* dialog, const QString& name)
    {
        T* widget = dialog->findChild<T*>(name);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. A missing widget
        // is therefore reported by name and null is still returned to the caller.
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QPushButton* okButton(QWidget* dialog)
    {
        return child<QDialogButtonBox>(dialog, u"buttonbox"_s)->button(QDialogButtonBox::Ok);
    }
    // Sends key events instead of calling setText(), since the dialog reacts to textEdited, which
    // programmatic changes do not emit. Text goes in at the cursor, so a filled field is extended,
    // not replaced, unless its content is selected.
    static void type(QWidget* dialog, const QString& field, const QString& text)
    {
        QWidget* widget = child<QWidget>(dialog, field);
        widget->setFocus();
        QTest::keyClicks(widget, text);
    }
    // Clicks the box where its mark is drawn, as a person does.
    static void clickCheckBox(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }
    // Opens an existing user and waits until it is loaded.
    static void waitLoaded(RouterUserDialog* dialog)
    {
        // OK is enabled when the user has been applied to the form, which makes it the sign of a
        // finished load. It says nothing of the token list, which comes in a separate reply.
        ASSERT_TRUE(QTest::qWaitFor([&] { return okButton(dialog)->isEnabled(); }, 5000));
    }

    FakeRouterUsers users_;
};

// The token-list requests the router received.
int tokenListRequests(const FakeRouter& router)
{
    // Counts from the start of the router's record, so a caller compares two readings instead of
    // expecting an absolute number.
    int count = 0;
    for (const FakeRouter::Received& received : router.received())
    {
        // Payloads of other channels are other message types, so the channel is tested before
        // parsing is tried.
        proto::router::AdminToRouter message;
        if (received.channel_id == proto::router::CHANNEL_ID_ADMIN &&
            message.ParseFromArray(received.payload.constData(),
                                   static_cast<int>(received.payload.size())) &&
            message.has_user_token_list_request())
        {
            ++count;
        }
    }
    return count;
}

// Covers the path for user id 0: no load, all fields open at once, and an add request that holds
// the form's values.
TEST_F(RouterUserDialogTest, ANewUserIsReadyAtOnceAndAddsWhatTheFormSays)
{
    start();
    RouterUserDialog dialog(0);
    // open() returns at once, unlike exec(), so the test can go on working with the dialog.
    dialog.open();
    EXPECT_EQ(dialog.windowTitle(), u"User Properties"_s);
    EXPECT_FALSE(child<QWidget>(&dialog, u"tab_sessions"_s)->isEnabled());
    EXPECT_TRUE(child<QWidget>(&dialog, u"button_reset_otp"_s)->isHidden());
    // Checked without waiting: a new user must not depend on a reply from the router.
    EXPECT_TRUE(okButton(&dialog)->isEnabled());
    EXPECT_TRUE(child<QWidget>(&dialog, u"edit_password"_s)->isEnabled());
    EXPECT_EQ(child<QComboBox>(&dialog, u"combo_access_level"_s)->currentText(), u"Operator"_s);
    EXPECT_FALSE(child<QCheckBox>(&dialog, u"checkbox_disable"_s)->isChecked());

    type(&dialog, u"edit_username"_s, u"carol.2"_s);
    type(&dialog, u"edit_password"_s, u"Secret12345"_s);
    type(&dialog, u"edit_password_retry"_s, u"Secret12345"_s);
    // The blanks around the address are deliberate; the request further down must hold it without
    // them.
    type(&dialog, u"edit_email"_s, u"  carol@example.org "_s);
    clickCheckBox(child<QCheckBox>(&dialog, u"checkbox_disable"_s));
    QComboBox* combo = child<QComboBox>(&dialog, u"combo_access_level"_s);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);  // Operator -> Manager, as the operator chooses it.
    ASSERT_EQ(combo->currentText(), u"Manager"_s);

    okButton(&dialog)->click();
    // Closing follows two replies, the name look-up and the add, so the event loop has to run
    // until the dialog hides.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const auto requests = users_.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command_name(), proto::router::kCommandUserAdd);
    const proto::router::User& user = requests[0].user();
    // Zero marks an account that has no id yet.
    EXPECT_EQ(user.entry_id(), 0);
    EXPECT_EQ(user.name(), "carol.2");
    // The value of the manager level chosen with the key press, as the combo box's item data.
    EXPECT_EQ(user.sessions(), 16u);
    // The disable box was clicked, so the enabled flag is not set.
    EXPECT_EQ(user.flags(), 0u);
    EXPECT_EQ(user.email(), "carol@example.org");
    EXPECT_EQ(user.group(), "8192");
    // A new account carries fresh credentials: a salt and a verifier derived from the password,
    // with no password field among the values checked here.
    EXPECT_EQ(user.salt().size(), 64u);
    EXPECT_FALSE(user.verifier().empty());
    EXPECT_FALSE(user.otp_active());
}

// Each case breaks one rule or several, and the text shown tells which check came first. The focus
// must land on the field to correct.
TEST_F(RouterUserDialogTest, RefusesInTheOrderOfTheFieldsWithTextAndFocus)
{
    start();
    // The "short" and "shorter" pair breaks two rules, as both are under 8 characters and they
    // differ; the mismatch has to win. The empty pair matches and so reaches the length check, and
    // the long digits exceed 64.
    const struct
    {
        const char* name;
        const char* password;
        const char* retry;
        const char* text;
        const char* focus;
    } cases[] = {
        {"123", "Secret12345", "Secret12345",
         "The user name can not be empty and can contain only alphabet characters, numbers and _, "
         "-, ., @ characters. It can not consist of digits only.",
         "edit_username"},
        {"#abc", "Secret12345", "Secret12345",
         "The user name can not be empty and can contain only alphabet characters, numbers and _, "
         "-, ., @ characters. It can not consist of digits only.",
         "edit_username"},
        {"dave", "short", "shorter", "The passwords you entered do not match.", "edit_password"},
        {"dave", "", "", "The password can not be shorter than 8 characters.", "edit_password"},
        {"dave", "1234567890123456789012345678901234567890123456789012345678901234567890",
         "1234567890123456789012345678901234567890123456789012345678901234567890",
         "The password can not be longer than 64 characters.", "edit_password"},
    };
    for (const auto& c : cases)
    {
        // Names the case in a failure message. Three cases share the name "dave", so the expected
        // text is needed to tell those apart.
        SCOPED_TRACE(c.name);
        RouterUserDialog dialog(0);
        dialog.show();
        dialog.activateWindow();
        type(&dialog, u"edit_username"_s, QString::fromUtf8(c.name));
        type(&dialog, u"edit_password"_s, QString::fromUtf8(c.password));
        type(&dialog, u"edit_password_retry"_s, QString::fromUtf8(c.retry));
        // These refusals happen inside click() itself, before any request, so no waiting is needed
        // once the box has been answered.
        const QStringList texts = test::answerMessageBoxes([&] { okButton(&dialog)->click(); });
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0], QString::fromUtf8(c.text));
        EXPECT_EQ(dialog.focusWidget(), child<QWidget>(&dialog, QString::fromUtf8(c.focus)));
        EXPECT_TRUE(dialog.isVisible());
    }
    // Checked after the loop for all cases together: no refused form may have sent a user command.
    EXPECT_TRUE(users_.takeRequests().empty());

    // A weak password asks; No sends it all the same.
    RouterUserDialog dialog(0);
    dialog.open();
    type(&dialog, u"edit_username"_s, u"dave"_s);
    // Nine lower-case letters satisfy the minimum of 8 but have no capital and no digit, so the
    // password is valid yet not strong, and the question appears.
    type(&dialog, u"edit_password"_s, u"abcdefghi"_s);
    type(&dialog, u"edit_password_retry"_s, u"abcdefghi"_s);
    const QStringList texts =
        test::answerMessageBoxes([&] { okButton(&dialog)->click(); }, {QMessageBox::No});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(u"does not meet the security requirements"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(users_.takeRequests().size(), 1u);
}

// Walks through edits that need no request, a request with a single change, an e-mail that cannot
// be cleared, and the locked controls of the built-in account.
TEST_F(RouterUserDialogTest, AnExistingUserSendsOnlyWhatChanged)
{
    start();
    {
        RouterUserDialog dialog(5);
        dialog.open();
        // The event loop has not run since the constructor sent the request, so the reply cannot
        // have been handled yet.
        EXPECT_FALSE(okButton(&dialog)->isEnabled());
        waitLoaded(&dialog);
        EXPECT_EQ(child<QLineEdit>(&dialog, u"edit_username"_s)->text(), u"alice"_s);
        EXPECT_EQ(child<QLineEdit>(&dialog, u"edit_email"_s)->text(), u"alice@example.org"_s);
        EXPECT_FALSE(child<QWidget>(&dialog, u"edit_password"_s)->isEnabled());
        // Nothing was edited, so the click accepts the dialog directly and the result can be read
        // on the next line without waiting.
        okButton(&dialog)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(users_.takeRequests().empty());
    }
    {
        RouterUserDialog dialog(5);
        dialog.open();
        waitLoaded(&dialog);
        QComboBox* combo = child<QComboBox>(&dialog, u"combo_access_level"_s);
        combo->setFocus();
        // Home selects the first entry, and as a key press it emits activated, which
        // setCurrentIndex() would not do. Without that signal the model would record no change.
        QTest::keyClick(combo, Qt::Key_Home);  // Administrator.
        okButton(&dialog)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
        const auto requests = users_.takeRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].command_name(), proto::router::kCommandUserModify);
        const proto::router::User& user = requests[0].user();
        EXPECT_EQ(user.entry_id(), 5);
        EXPECT_EQ(user.name(), "alice");
        EXPECT_EQ(user.group(), "8192");
        // The account data was not touched, so neither salt nor verifier is sent and the old
        // password remains in force.
        EXPECT_TRUE(user.salt().empty());
        EXPECT_TRUE(user.verifier().empty());
        EXPECT_EQ(user.sessions(), 1u);
        // The flag value loaded from the router goes back unchanged; the level was the one edit.
        EXPECT_EQ(user.flags(), 1u);
        // An empty address stands for "unchanged" in the request, although alice has one stored.
        EXPECT_TRUE(user.email().empty());
    }
    {
        // Clearing the e-mail cannot travel: the operator is told, and nothing is sent.
        RouterUserDialog dialog(5);
        dialog.open();
        waitLoaded(&dialog);
        QLineEdit* email = child<QLineEdit>(&dialog, u"edit_email"_s);
        email->setFocus();
        email->selectAll();
        // Deleting the selected text emits textEdited with an empty string, which records the wish
        // to clear the address.
        QTest::keyClick(email, Qt::Key_Delete);
        const QStringList texts = test::answerMessageBoxes([&] { okButton(&dialog)->click(); });
        // One box, the notice. The clearing does not count as a change to send, so the dialog then
        // closes as accepted.
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains(u"keeps the stored email address"_s));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(users_.takeRequests().empty());
    }
    {
        // The built-in account can be neither disabled nor moved to another level.
        RouterUserDialog dialog(1);
        dialog.open();
        waitLoaded(&dialog);
        EXPECT_FALSE(child<QWidget>(&dialog, u"checkbox_disable"_s)->isEnabled());
        EXPECT_FALSE(child<QWidget>(&dialog, u"combo_access_level"_s)->isEnabled());
    }
}

// Changes the signed-in account's password three times, with the router refusing, accepting and
// falling silent. The stored credentials may change in the second case alone, and each block
// relies on what the one before it left stored.
TEST_F(RouterUserDialogTest, TheOwnPasswordIsStoredOnlyOnceTheRouterTakesIt)
{
    start();
    const auto change = [&](const QString& password)
    {
        // Held by pointer so that the lambda can hand the prepared dialog to its caller, which
        // clicks OK under its own conditions.
        auto dialog = std::make_unique<RouterUserDialog>(kOwnId);
        dialog->open();
        waitLoaded(dialog.get());
        type(dialog.get(), u"edit_username"_s, u"x"_s);  // Account-change mode.
        // Takes the typed "x" away again, leaving the name "admin". The mode stays on, because
        // returning to the old text does not switch it off, and the password fields remain open.
        QTest::keyClick(child<QWidget>(dialog.get(), u"edit_username"_s), Qt::Key_Backspace);
        type(dialog.get(), u"edit_password"_s, password);
        type(dialog.get(), u"edit_password_retry"_s, password);
        return dialog;
    };

    {
        // Affects the commands only; the name look-up that precedes the modify still succeeds, so
        // the refusal comes from the last step.
        users_.setCommandCode(proto::router::kErrorAccessDenied);
        // Mixed case with digits and 12 characters, so no weak-password question appears and the
        // single box counted below is the router's refusal.
        auto dialog = change(u"Refused12345"_s);
        const QStringList texts = test::answerMessageBoxes(
            [&]
            {
                okButton(dialog.get())->click();
                // The form is locked from the click until the result arrives, so being enabled
                // again means the refusal was handled.
                ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isEnabled(); }, 5000));
            });
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(dialog->isVisible());
        // Still the password the fixture signed in with.
        EXPECT_EQ(stored().password, SecureString(u"admin pass"_s));
    }
    {
        users_.setCommandCode(proto::router::kErrorOk);
        auto dialog = change(u"Accepted12345"_s);
        okButton(dialog.get())->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // The name is stored together with the password and must not have picked up the temporary
        // "x".
        EXPECT_EQ(stored().username, u"admin"_s);
        EXPECT_EQ(stored().password, SecureString(u"Accepted12345"_s));
    }
    {
        // The router takes commands from here on but does not reply, which leaves the modify
        // request open.
        users_.setAnswerCommands(false);
        // Empties the record, so the request count awaited below can come only from this block.
        users_.takeRequests();
        auto dialog = change(u"Cut12345abcD"_s);
        test::answerMessageBoxes(
            [&]
            {
                okButton(dialog.get())->click();
                // The connection is cut only after the request has reached the router; cutting
                // sooner would leave out the case of an unconfirmed change.
                ASSERT_TRUE(QTest::qWaitFor([&] { return users_.requestCount() > 0; }, 5000));
                router_->closeConnections();
                ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
            });
        EXPECT_FALSE(dialog->isVisible());
        // Rejected, since leaving ONLINE closes the dialog; no successful result came to accept
        // it.
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        // The old password stays, and the operator learns why the new one may not work.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return eventTexts().contains(RouterSession::passwordNotConfirmedText()); }, 5000))
            << eventTexts().join(u'\n').toStdString();
        // The password from the previous block, not the one whose fate is unknown.
        EXPECT_EQ(stored().password, SecureString(u"Accepted12345"_s));
        const auto events = eventList();
        const auto it =
            std::find_if(events.begin(), events.end(),
                         [](const RouterEvent& event)
                         { return event.text == RouterSession::passwordNotConfirmedText(); });
        ASSERT_NE(it, events.end());
        EXPECT_EQ(it->severity, RouterEvent::WARNING);
    }
}

// Follows the token tab from loading through dismissed questions and a refused request to a
// complete sign-out, and ends with the exact request sent.
TEST_F(RouterUserDialogTest, SignsDevicesOut)
{
    start();
    FakeRouter::TwoFactor two_factor;
    two_factor.mode = FakeRouter::TwoFactor::Mode::ACTIVE;
    router_->setTwoFactor(u"alice"_s, two_factor);
    // The ids are deliberately not sorted: the rows and the revoke request both have to keep the
    // order 3, 1, 2. Token 3 has a last use of 0, which must read "Never".
    for (const auto& [id, last_used] :
         {std::pair<int64_t, int64_t>{3, 0}, {1, 1700000100}, {2, 1700000200}})
    {
        router_->addDeviceToken(u"alice"_s, {id, "value-" + QByteArray::number(id), 1700000000,
                                             last_used, "10.0.0." + std::to_string(id)});
    }

    RouterUserDialog dialog(5);
    dialog.open();
    waitLoaded(&dialog);
    QTreeWidget* tree = child<QTreeWidget>(&dialog, u"tree_tokens"_s);
    // The tokens come in a reply of their own, so a loaded user does not yet mean filled rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->topLevelItemCount() == 3; }, 5000));
    EXPECT_EQ(tree->topLevelItem(0)->text(1), u"Never"_s);
    EXPECT_EQ(tree->topLevelItem(0)->text(2), u"10.0.0.3"_s);
    // This session signed in without a token: none is its own.
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_FALSE(tree->topLevelItem(row)->font(0).bold());
        EXPECT_TRUE(tree->topLevelItem(row)->toolTip(0).isEmpty());
    }
    QPushButton* one = child<QPushButton>(&dialog, u"button_revoke_token"_s);
    QPushButton* all = child<QPushButton>(&dialog, u"button_revoke_all_tokens"_s);
    // No row is current after the load, so there is nothing for the single revoke to act on, while
    // the other button needs just a non-empty list.
    EXPECT_FALSE(one->isEnabled());
    EXPECT_TRUE(all->isEnabled());

    // No, Escape or closing the question sends nothing.
    tree->setCurrentItem(tree->topLevelItem(1));
    // Making a row current is enough to enable the button, through the currentItemChanged
    // connection.
    EXPECT_TRUE(one->isEnabled());
    for (test::Dismiss how : {test::Dismiss::NO, test::Dismiss::ESCAPE, test::Dismiss::CLOSE})
    {
        SCOPED_TRACE(test::dismissName(how));
        const QStringList asked = test::dismissBoxes([&] { one->click(); }, how);
        EXPECT_EQ(asked,
                  QStringList({u"Are you sure you want to sign this user out of this session?"_s}));
        const QStringList asked_all = test::dismissBoxes([&] { all->click(); }, how);
        EXPECT_EQ(asked_all.size(), 1);
    }
    // Gives a request sent by mistake time to reach the router; without the wait the empty record
    // would prove little.
    QTest::qWait(50);
    EXPECT_TRUE(users_.takeRevokes().empty());
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    QStringList texts;

    // A refusal keeps every row.
    users_.setCommandCode(proto::router::kErrorAccessDenied);
    // A starting point for the counter, which runs on across calls. Two more boxes are expected:
    // the question and the refusal.
    int boxes = test::answeredMessageBoxes();
    texts = test::answerMessageBoxes(
        [&]
        {
            all->click();
            // The tab is unlocked before the refusal box opens, so this wait alone would end too
            // early; the next one waits for the box itself.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return child<QWidget>(&dialog, u"tab_sessions"_s)->isEnabled(); }, 5000));
            (void)QTest::qWaitFor([&]() { return test::answeredMessageBoxes() >= boxes + 2; },
                                  10000);
            QTest::qWait(20);
        },
        {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 2);
    // Rows are removed only on success, so a refused revoke leaves all three.
    EXPECT_EQ(tree->topLevelItemCount(), 3);

    // The router accepts again, and the same button is used once more to show that the refusal
    // left nothing locked.
    users_.setCommandCode(proto::router::kErrorOk);
    texts = test::answerMessageBoxes(
        [&]
        {
            all->click();
            // The rows disappear when the reply is handled, without a new list having to be
            // loaded.
            ASSERT_TRUE(QTest::qWaitFor([&] { return tree->topLevelItemCount() == 0; }, 5000));
        },
        {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], u"Are you sure you want to sign this user out of all sessions?"_s);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(all->isEnabled());

    EXPECT_TRUE(router_->deviceTokens(u"alice"_s).empty());
    const auto revokes = users_.takeRevokes();
    // The refused attempt was recorded as well, so the accepted one is the second entry.
    ASSERT_EQ(revokes.size(), 2u);
    // A copy, because the recorded list is const and the request id has to be replaced.
    proto::router::UserTokenRequest sent = revokes[1];
    // The id given at run time depends on earlier requests; a fixed 9 makes the bytes comparable.
    sent.set_request_id(9);
    // Pins the serialized form of the request, so a change to its field numbers, field types or
    // the order of the ids shows up here.
    EXPECT_EQ(QByteArray::fromStdString(sent.SerializeAsString()).toHex(),
              "080912067265766f6b6518052203030102");

    // python3-protobuf reads the same request from those bytes and writes them back unchanged.
    QProcess python;
    // The script gets the build directory, where the generated Python modules are, and the
    // expected bytes as its two arguments.
    python.start(test::python3(),
                 {u"-c"_s,
                  u"import sys\n"
                  "sys.path.insert(0, sys.argv[1] + '/messages/python')\n"
                  "from messages import router_admin_pb2 as admin\n"
                  "r = admin.UserTokenRequest()\n"
                  "r.ParseFromString(bytes.fromhex(sys.argv[2]))\n"
                  "print(r.request_id, r.command_name, r.user_id, list(r.token_id))\n"
                  "print(r.SerializeToString().hex())\n"_s,
                  test::binaryDir(), u"080912067265766f6b6518052203030102"_s});
    ASSERT_TRUE(python.waitForFinished(30000));
    // The script's own error output is added to the failure message, so a missing module can be
    // told from a wrong result.
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()),
              u"9 revoke 5 [3, 1, 2]\n080912067265766f6b6518052203030102\n"_s);
}

// Two look-ups are open at once and their answers arrive in reverse order. Checks that the first
// to arrive is treated as the load, and that the late one counts as a reload which keeps the
// operator's edits.
TEST_F(RouterUserDialogTest, TwoListsInFlightAndAReloadKeepWhatTheOperatorTyped)
{
    start();
    // The first look-up is answered late, with alice as an operator; by then the router holds
    // her as a manager and a users-changed reload has asked again: the reload's answer arrives
    // first and is the first load.
    router_->setLateDelay(std::chrono::milliseconds(1500));
    router_->misbehave(FakeRouter::Misbehaviour::LATE);
    RouterUserDialog dialog(5);
    dialog.show();
    // The first request must have reached the router before the users are replaced; otherwise its
    // answer would not hold the older data.
    ASSERT_TRUE(QTest::qWaitFor([&] { return users_.takeListRequests().size() == 1; }, 5000));
    users_.setUsers({FakeRouterUsers::makeUser(1, "admin-builtin", 1, 1),
                     FakeRouterUsers::makeUser(5, "alice", 16, 1, "alice@example.org"),
                     FakeRouterUsers::makeUser(kOwnId, "admin", 1, 1)});
    // Emitted by hand in place of a notice from the router, which starts the second look-up at a
    // known moment.
    Q_EMIT controller_->sig_usersChanged();
    waitLoaded(&dialog);
    QComboBox* combo = child<QComboBox>(&dialog, u"combo_access_level"_s);
    // The manager level comes from the second answer, which shows that the late one has not been
    // applied yet.
    EXPECT_EQ(combo->currentText(), u"Manager"_s);
    EXPECT_FALSE(child<QWidget>(&dialog, u"edit_password"_s)->isEnabled());

    // The operator renames her, types an address and disables the account meanwhile.
    QLineEdit* name = child<QLineEdit>(&dialog, u"edit_username"_s);
    name->setFocus();
    name->selectAll();
    // Typing over the selected name switches on account-change mode, which is why the password
    // field is open on the next line.
    QTest::keyClicks(name, u"alicia"_s);
    EXPECT_TRUE(child<QWidget>(&dialog, u"edit_password"_s)->isEnabled());
    QLineEdit* email = child<QLineEdit>(&dialog, u"edit_email"_s);
    email->setFocus();
    email->selectAll();
    QTest::keyClicks(email, u"alicia@example.org"_s);
    clickCheckBox(child<QCheckBox>(&dialog, u"checkbox_disable"_s));

    // The late answer is a reload: the level follows the router, the typed values stay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->currentText() == u"Operator"_s; }, 5000));
    // The late answer still says "alice", but a reload leaves the name alone once the account data
    // is being changed.
    EXPECT_EQ(name->text(), u"alicia"_s);
    EXPECT_EQ(email->text(), u"alicia@example.org"_s);
    // The late answer holds an enabled account; the operator's choice to disable it takes
    // precedence.
    EXPECT_TRUE(child<QCheckBox>(&dialog, u"checkbox_disable"_s)->isChecked());
    EXPECT_TRUE(child<QWidget>(&dialog, u"edit_password"_s)->isEnabled());
    EXPECT_TRUE(dialog.isVisible());

    // A further reload keeps the operator's level choice on screen too.
    combo->setFocus();
    // Now the level is an edit as well and must stop following the router, unlike in the step
    // before.
    QTest::keyClick(combo, Qt::Key_Home);  // Administrator.
    Q_EMIT controller_->sig_usersChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return users_.takeListRequests().size() >= 1; }, 5000));
    // A request seen at the router says nothing about its reply having been applied in the dialog,
    // hence the further wait before looking.
    QTest::qWait(100);
    EXPECT_EQ(combo->currentText(), u"Administrator"_s);
    EXPECT_EQ(name->text(), u"alicia"_s);
}

// Two ways in which the dialog closes itself: the edited user vanishes from the router, with a
// warning, or the connection is lost, without one here.
TEST_F(RouterUserDialogTest, AUserDeletedElsewhereOrLeavingOnlineRejectsTheDialog)
{
    start();
    {
        RouterUserDialog dialog(9);
        dialog.show();
        waitLoaded(&dialog);
        // The new list leaves out user 9, the one being edited.
        users_.setUsers({FakeRouterUsers::makeUser(1, "admin-builtin", 1, 1),
                         FakeRouterUsers::makeUser(kOwnId, "admin", 1, 1)});
        const QStringList texts = test::answerMessageBoxes(
            [&]
            {
                // The signal and the wait both run inside the helper, because the warning opens
                // later, when the reply is handled in the event loop, and hiding depends on it
                // being answered.
                Q_EMIT controller_->sig_usersChanged();
                EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
            });
        EXPECT_EQ(texts, QStringList({u"The user was deleted from another console."_s}));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        RouterUserDialog dialog(kOwnId);
        dialog.show();
        waitLoaded(&dialog);
        router_->closeConnections();
        // No helper for boxes is needed: a change of status rejects the dialog directly.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_NE(RouterController::status(), RouterStatus::ONLINE);
    }
}

// Checks that a reset is sent on Yes alone, that a refusal changes nothing on screen, and that
// success empties the token rows without a second list request by the dialog itself.
TEST_F(RouterUserDialogTest, ResetsTwoFactorOnlyOnYes)
{
    start();
    FakeRouter::TwoFactor two_factor;
    two_factor.mode = FakeRouter::TwoFactor::Mode::ACTIVE;
    router_->setTwoFactor(u"alice"_s, two_factor);
    // One token is enough to see whether the rows are kept or cleared.
    router_->addDeviceToken(u"alice"_s, {4, "value-4", 1700000000, 1700000100, "10.0.0.4"});

    RouterUserDialog dialog(5);
    dialog.show();
    waitLoaded(&dialog);
    QTreeWidget* tree = child<QTreeWidget>(&dialog, u"tree_tokens"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->topLevelItemCount() == 1; }, 5000));
    QPushButton* reset = child<QPushButton>(&dialog, u"button_reset_otp"_s);
    EXPECT_FALSE(reset->isHidden());

    // All three ways of not agreeing must count as No, and each must have shown the question
    // addressed to another user's account.
    for (test::Dismiss how : {test::Dismiss::NO, test::Dismiss::ESCAPE, test::Dismiss::CLOSE})
    {
        SCOPED_TRACE(test::dismissName(how));
        const QStringList texts = test::dismissBoxes([&] { reset->click(); }, how);
        EXPECT_EQ(texts,
                  QStringList({u"Resetting two-factor authentication will sign this user out "
                               "of all sessions and force them to enroll again on next "
                               "login. Continue?"_s}));
    }
    QTest::qWait(50);
    EXPECT_TRUE(users_.takeRequests().empty());
    EXPECT_EQ(tree->topLevelItemCount(), 1);

    // Refused: the router's text, the button back, the rows kept.
    users_.setCommandCode(proto::router::kErrorAccessDenied);
    // Two boxes are expected again: the question and the router's refusal.
    const int boxes = test::answeredMessageBoxes();
    QStringList texts = test::answerMessageBoxes(
        [&]
        {
            reset->click();
            // The button is disabled while the request is open and comes back before the refusal
            // box opens, so the counter is awaited as well.
            EXPECT_TRUE(QTest::qWaitFor([&] { return reset->isEnabled(); }, 5000));
            (void)QTest::qWaitFor([&]() { return test::answeredMessageBoxes() >= boxes + 2; },
                                  10000);
            QTest::qWait(20);
        },
        {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1], routerErrorText(proto::router::kErrorAccessDenied));
    EXPECT_EQ(tree->topLevelItemCount(), 1);

    // Done: one reset_otp for the user, and the tree empties without asking for the list again.
    users_.setCommandCode(proto::router::kErrorOk);
    // Drops the refused reset from the record, so the single request checked below is the accepted
    // one.
    users_.takeRequests();
    const int lists_before = tokenListRequests(*router_);
    // Watches from before the reset, so that notices arriving during it are counted too.
    QSignalSpy users_changed(controller_.get(), &RouterController::sig_usersChanged);
    texts = test::answerMessageBoxes(
        [&]
        {
            reset->click();
            EXPECT_TRUE(QTest::qWaitFor([&] { return tree->topLevelItemCount() == 0; }, 5000));
        },
        {QMessageBox::Yes});
    EXPECT_EQ(texts.size(), 1);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_TRUE(reset->isEnabled());
    const auto requests = users_.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command_name(), proto::router::kCommandUserResetOtp);
    EXPECT_EQ(requests[0].user().entry_id(), 5);
    // Only the router's users-changed notice that follows a reset asks for the list again.
    QTest::qWait(200);
    // A notice makes the open dialog ask for the list once, so the increase has to equal the
    // number of notices. With one notice and a start of 2 the count must be 3; a fourth request
    // would mean that the reset had asked by itself.
    EXPECT_EQ(tokenListRequests(*router_), lists_before + users_changed.count());

    // The signed-in account is warned about itself.
    RouterUserDialog own(kOwnId);
    own.show();
    waitLoaded(&own);
    texts = test::dismissBoxes([&] { child<QPushButton>(&own, u"button_reset_otp"_s)->click(); },
                               test::Dismiss::NO);
    // The second-person wording is chosen because the edited id equals the session's own user id.
    EXPECT_EQ(texts, QStringList({u"Resetting two-factor authentication will sign you out of all "
                                  "sessions and force you to enroll again on next login. "
                                  "Continue?"_s}));
    QTest::qWait(50);
    EXPECT_TRUE(users_.takeRequests().empty());
}

// Creates an account through the dialog, compares its verifier with one computed by a separate
// Python script, and then signs in with it, first with a wrong password and then with the right
// one.
TEST_F(RouterUserDialogTest, AUserMadeHereSignsInWithItsPassword)
{
    start();
    RouterUserDialog dialog(0);
    dialog.show();
    const QString password = u"Carol-Pass-2026"_s;
    type(&dialog, u"edit_username"_s, u"Carol"_s);
    type(&dialog, u"edit_password"_s, password);
    type(&dialog, u"edit_password_retry"_s, password);
    okButton(&dialog)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000));
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    // The verifier the router stores is the one the independent reference makes from the
    // password (user name lower-cased, group "8192").
    QByteArray salt;
    QByteArray verifier;
    // Read from the fake router's store, so this is what was received and not what the dialog
    // held.
    ASSERT_TRUE(users_.storedVerifier(u"Carol"_s, &salt, &verifier));
    EXPECT_EQ(salt.size(), 64);
    QJsonObject request;
    request[u"group"_s] = u"8192"_s;
    request[u"user"_s] = u"Carol"_s;
    // The script gets the same password and the salt the dialog generated; a verifier can be
    // reproduced only with that very salt.
    request[u"password"_s] = password;
    request[u"salt"_s] = QString::fromLatin1(salt.toHex());
    request[u"a"_s] = u"01"_s;
    request[u"b"_s] = u"01"_s;
    QProcess python;
    python.start(test::python3(), {test::sourceDir() + u"/tests/reference/srp_reference.py"_s});
    ASSERT_TRUE(python.waitForStarted(10000));
    // The script takes a list of requests, here with one entry, and answers with a list of the
    // same length.
    python.write(QJsonDocument(QJsonArray({request})).toJson(QJsonDocument::Compact));
    // Ends the script's standard input, so that it knows the list is complete.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(120000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray answer = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_EQ(answer.size(), 1);
    // Both sides are compared as raw bytes, since the script answers in hex.
    EXPECT_EQ(QByteArray::fromHex(answer[0].toObject()[u"v"_s].toString().toLatin1()), verifier);

    // The new account signs in by SRP with that password, and not with another.
    const auto network_errors = [&]
    {
        // Counts events that start with "Network error", which is how a failed sign-in shows up in
        // the controller's event list here.
        const QStringList texts = eventTexts();
        return std::count_if(texts.begin(), texts.end(),
                             [](const QString& text)
                             { return text.startsWith(u"Network error"_s); });
    };
    // The list may already hold such events, so the test waits for the number to grow and not for
    // a first one.
    const auto errors_before = network_errors();
    const int before = authenticated_;
    // The wrong password comes first: it proves that the later success depends on the password and
    // not on the name alone.
    store(account(u"carol"_s, u"wrong password"_s));
    controller_->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return network_errors() > errors_before; }, 30000))
        << eventTexts().join(u'\n').toStdString();
    // The failed attempt must not have counted as a sign-in, which also makes the count a valid
    // base for the next wait.
    EXPECT_EQ(authenticated_, before);
    RouterConfig carol = account(u"Carol"_s, password);
    carol.session_type = proto::router::SESSION_TYPE_OPERATOR;  // The level the dialog gave.
    store(carol);
    controller_->reload();
    // The handshake's 8192-bit group is slow on a loaded machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return authenticated_ >= before + 1; }, 30000));
    EXPECT_EQ(router_->lastUserName(), "Carol");
}

// Covers the name look-up, with a taken name, a failed check and one's own name, and then a stored
// e-mail address that does not pass the dialog's check.
TEST_F(RouterUserDialogTest, TheNameCheckAndALoadedAddressTheRulesRefuse)
{
    start();
    {
        // A new user may not take a name held by another.
        RouterUserDialog dialog(0);
        dialog.show();
        // Upper case on purpose: the look-up has to find "alice" regardless of case, and her id 5
        // differs from the new user's 0.
        type(&dialog, u"edit_username"_s, u"ALICE"_s);
        type(&dialog, u"edit_password"_s, u"Secret12345"_s);
        type(&dialog, u"edit_password_retry"_s, u"Secret12345"_s);
        // Just one box is expected this time, as no question comes before the refusal.
        int boxes = test::answeredMessageBoxes();
        const QStringList texts = test::answerMessageBoxes(
            [&]
            {
                okButton(&dialog)->click();
                // The form is unlocked before the box opens, so the wait for the counter has to
                // follow.
                EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isEnabled(); }, 5000));
                (void)QTest::qWaitFor([&]() { return test::answeredMessageBoxes() >= boxes + 1; },
                                      10000);
                QTest::qWait(20);
            });
        EXPECT_EQ(texts, QStringList({u"The user name you entered already exists."_s}));
        // The focus can be on the name field only because the dialog was enabled again before the
        // focus was set.
        EXPECT_EQ(dialog.focusWidget(), child<QWidget>(&dialog, u"edit_username"_s));
        EXPECT_TRUE(users_.takeRequests().empty());

        // A failed check shows the router's text and keeps the form.
        users_.setListCode(proto::router::kErrorAccessDenied);
        QLineEdit* name = child<QLineEdit>(&dialog, u"edit_username"_s);
        // Replaces the refused name; without the selection the new text would be added to it.
        name->selectAll();
        // The passwords are still in their fields: account-change mode was already on, so editing
        // the name does not clear them.
        QTest::keyClicks(name, u"dave"_s);
        boxes = test::answeredMessageBoxes();
        const QStringList refused = test::answerMessageBoxes(
            [&]
            {
                okButton(&dialog)->click();
                EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isEnabled(); }, 5000));
                (void)QTest::qWaitFor([&]() { return test::answeredMessageBoxes() >= boxes + 1; },
                                      10000);
                QTest::qWait(20);
            });
        EXPECT_EQ(refused, QStringList({routerErrorText(proto::router::kErrorAccessDenied)}));
        EXPECT_TRUE(dialog.isVisible());
        // The list code also governs the loading of users, so the dialogs in the following blocks
        // would fail to load if it stayed refused.
        users_.setListCode(proto::router::kErrorOk);
    }
    {
        // Keeping one's own name passes the check.
        RouterUserDialog dialog(5);
        dialog.show();
        waitLoaded(&dialog);
        QLineEdit* name = child<QLineEdit>(&dialog, u"edit_username"_s);
        name->setFocus();
        name->selectAll();
        // The same name typed again still counts as an account change, so a password is required
        // and the name is looked up. The look-up finds entry 5, the edited user itself, which is
        // no conflict.
        QTest::keyClicks(name, u"alice"_s);
        type(&dialog, u"edit_password"_s, u"Secret12345"_s);
        type(&dialog, u"edit_password_retry"_s, u"Secret12345"_s);
        okButton(&dialog)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        const auto requests = users_.takeRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].command_name(), proto::router::kCommandUserModify);
        // A verifier is present this time, in contrast to the save that changed only the level.
        EXPECT_FALSE(requests[0].user().verifier().empty());
    }
    {
        // An address stored on the router that the rules refuse blocks a real save until it is
        // cleared; cleared, it is not sent.
        users_.setUsers({FakeRouterUsers::makeUser(1, "admin-builtin", 1, 1),
                         FakeRouterUsers::makeUser(5, "alice", 2, 1, "alice@"),
                         FakeRouterUsers::makeUser(kOwnId, "admin", 1, 1)});
        RouterUserDialog dialog(5);
        dialog.show();
        waitLoaded(&dialog);
        // Another change is needed: with nothing edited the dialog would close as unchanged before
        // it ever looked at the address.
        clickCheckBox(child<QCheckBox>(&dialog, u"checkbox_disable"_s));
        QStringList texts = test::answerMessageBoxes([&] { okButton(&dialog)->click(); });
        EXPECT_EQ(texts, QStringList({u"The email address is invalid."_s}));
        // The refused address is focused and fully selected, which the single Delete key press
        // below relies on to clear it.
        EXPECT_EQ(dialog.focusWidget(), child<QWidget>(&dialog, u"edit_email"_s));
        EXPECT_TRUE(users_.takeRequests().empty());

        QTest::keyClick(child<QWidget>(&dialog, u"edit_email"_s), Qt::Key_Delete);
        texts = test::answerMessageBoxes(
            [&]
            {
                okButton(&dialog)->click();
                EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
            });
        // One box, the notice that the address is kept. The disabled state is still a real change,
        // so the save goes on after it.
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains(u"keeps the stored email address"_s));
        const auto requests = users_.takeRequests();
        ASSERT_EQ(requests.size(), 1u);
        // The account goes out as disabled, which was the edit to be saved.
        EXPECT_EQ(requests[0].user().flags(), 0u);
        // Empty here tells the router to leave its stored address as it is.
        EXPECT_TRUE(requests[0].user().email().empty());
    }
}

}  // namespace
