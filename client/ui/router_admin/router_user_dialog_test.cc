#include "client/ui/router_admin/router_user_dialog.h"

#include "client/router/router_controller_fixture.h"
#include "client/router/router_session.h"
#include "common/ui/msg_box.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_admin.pb.h"
#include "messages/router_constants.h"
#include "tests/peers/fake_router_users.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <mutex>

using namespace Qt::StringLiterals;
using router_test::RouterControllerFixture;

namespace
{

constexpr qint64 kOwnId = 7;  // The id the fixture's sign-in gives the session.

class RouterUserDialogTest : public RouterControllerFixture
{
protected:
    void TearDown() override
    {
        MsgBox::setAnswerForTesting({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void start()
    {
        FakeRouter::Options options = routerOptions();
        options.accounts.push_back({u"admin"_s, u"admin pass"_s, u"8192"_s, 1 | 2 | 16, {}});
        users_.install(&options);
        users_.setUsers({FakeRouterUsers::makeUser(1, "admin-builtin", 1, 1),
                         FakeRouterUsers::makeUser(5, "alice", 2, 1, "alice@example.org"),
                         FakeRouterUsers::makeUser(kOwnId, "admin", 1, 1),
                         FakeRouterUsers::makeUser(9, "bob", 16, 1)});
        startRouter(std::move(options));
        startWorkers();
        RouterConfig config = account(u"admin"_s, u"admin pass"_s);
        config.session_type = proto::router::SESSION_TYPE_ADMIN;
        store(config);
        makeController();
        controller_->reload();
        signInPlain();
    }

    template <class T>
    static T* child(QWidget* dialog, const QString& name)
    {
        T* widget = dialog->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QPushButton* okButton(QWidget* dialog)
    {
        return child<QDialogButtonBox>(dialog, u"buttonbox"_s)->button(QDialogButtonBox::Ok);
    }
    static void type(QWidget* dialog, const QString& field, const QString& text)
    {
        QWidget* widget = child<QWidget>(dialog, field);
        widget->setFocus();
        QTest::keyClicks(widget, text);
    }
    // Opens an existing user and waits until it is loaded.
    static void waitLoaded(RouterUserDialog* dialog)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return okButton(dialog)->isEnabled(); }, 5000));
    }

    FakeRouterUsers users_;
};

TEST_F(RouterUserDialogTest, ANewUserIsReadyAtOnceAndAddsWhatTheFormSays)
{
    start();
    RouterUserDialog dialog(0);
    dialog.open();
    EXPECT_EQ(dialog.windowTitle(), u"User Properties"_s);
    EXPECT_FALSE(child<QWidget>(&dialog, u"tab_sessions"_s)->isEnabled());
    EXPECT_TRUE(child<QWidget>(&dialog, u"button_reset_otp"_s)->isHidden());
    EXPECT_TRUE(okButton(&dialog)->isEnabled());
    EXPECT_TRUE(child<QWidget>(&dialog, u"edit_password"_s)->isEnabled());
    EXPECT_EQ(child<QComboBox>(&dialog, u"combo_access_level"_s)->currentText(), u"Operator"_s);
    EXPECT_FALSE(child<QCheckBox>(&dialog, u"checkbox_disable"_s)->isChecked());

    type(&dialog, u"edit_username"_s, u"carol.2"_s);
    type(&dialog, u"edit_password"_s, u"Secret12345"_s);
    type(&dialog, u"edit_password_retry"_s, u"Secret12345"_s);
    type(&dialog, u"edit_email"_s, u"  carol@example.org "_s);
    QTest::mouseClick(child<QCheckBox>(&dialog, u"checkbox_disable"_s), Qt::LeftButton);
    QComboBox* combo = child<QComboBox>(&dialog, u"combo_access_level"_s);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);  // Operator -> Manager, as the operator chooses it.
    ASSERT_EQ(combo->currentText(), u"Manager"_s);

    okButton(&dialog)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const auto requests = users_.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command_name(), proto::router::kCommandUserAdd);
    const proto::router::User& user = requests[0].user();
    EXPECT_EQ(user.entry_id(), 0);
    EXPECT_EQ(user.name(), "carol.2");
    EXPECT_EQ(user.sessions(), 16u);
    EXPECT_EQ(user.flags(), 0u);
    EXPECT_EQ(user.email(), "carol@example.org");
    EXPECT_EQ(user.group(), "8192");
    EXPECT_EQ(user.salt().size(), 64u);
    EXPECT_FALSE(user.verifier().empty());
    EXPECT_FALSE(user.otp_active());
}

TEST_F(RouterUserDialogTest, RefusesInTheOrderOfTheFieldsWithTextAndFocus)
{
    start();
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
        SCOPED_TRACE(c.name);
        RouterUserDialog dialog(0);
        dialog.show();
        dialog.activateWindow();
        type(&dialog, u"edit_username"_s, QString::fromUtf8(c.name));
        type(&dialog, u"edit_password"_s, QString::fromUtf8(c.password));
        type(&dialog, u"edit_password_retry"_s, QString::fromUtf8(c.retry));
        const QStringList texts = test::answerMessageBoxes([&] { okButton(&dialog)->click(); });
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0], QString::fromUtf8(c.text));
        EXPECT_EQ(dialog.focusWidget(), child<QWidget>(&dialog, QString::fromUtf8(c.focus)));
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_TRUE(users_.takeRequests().empty());

    // A weak password asks; No sends it all the same.
    RouterUserDialog dialog(0);
    dialog.open();
    type(&dialog, u"edit_username"_s, u"dave"_s);
    type(&dialog, u"edit_password"_s, u"abcdefghi"_s);
    type(&dialog, u"edit_password_retry"_s, u"abcdefghi"_s);
    const QStringList texts =
        test::answerMessageBoxes([&] { okButton(&dialog)->click(); }, {QMessageBox::No});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(u"does not meet the security requirements"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(users_.takeRequests().size(), 1u);
}

TEST_F(RouterUserDialogTest, AnExistingUserSendsOnlyWhatChanged)
{
    start();
    {
        RouterUserDialog dialog(5);
        dialog.open();
        EXPECT_FALSE(okButton(&dialog)->isEnabled());
        waitLoaded(&dialog);
        EXPECT_EQ(child<QLineEdit>(&dialog, u"edit_username"_s)->text(), u"alice"_s);
        EXPECT_EQ(child<QLineEdit>(&dialog, u"edit_email"_s)->text(), u"alice@example.org"_s);
        EXPECT_FALSE(child<QWidget>(&dialog, u"edit_password"_s)->isEnabled());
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
        EXPECT_TRUE(user.salt().empty());
        EXPECT_TRUE(user.verifier().empty());
        EXPECT_EQ(user.sessions(), 1u);
        EXPECT_EQ(user.flags(), 1u);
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
        QTest::keyClick(email, Qt::Key_Delete);
        const QStringList texts = test::answerMessageBoxes([&] { okButton(&dialog)->click(); });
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

TEST_F(RouterUserDialogTest, TheOwnPasswordIsStoredOnlyOnceTheRouterTakesIt)
{
    start();
    const auto change = [&](const QString& password)
    {
        auto dialog = std::make_unique<RouterUserDialog>(kOwnId);
        dialog->open();
        waitLoaded(dialog.get());
        type(dialog.get(), u"edit_username"_s, u"x"_s);  // Account-change mode.
        QTest::keyClick(child<QWidget>(dialog.get(), u"edit_username"_s), Qt::Key_Backspace);
        type(dialog.get(), u"edit_password"_s, password);
        type(dialog.get(), u"edit_password_retry"_s, password);
        return dialog;
    };

    {
        users_.setCommandCode(proto::router::kErrorAccessDenied);
        auto dialog = change(u"Refused12345"_s);
        const QStringList texts = test::answerMessageBoxes(
            [&]
            {
                okButton(dialog.get())->click();
                QTest::qWaitFor([&] { return dialog->isEnabled(); }, 5000);
            });
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(stored().password, SecureString(u"admin pass"_s));
    }
    {
        users_.setCommandCode(proto::router::kErrorOk);
        auto dialog = change(u"Accepted12345"_s);
        okButton(dialog.get())->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(stored().username, u"admin"_s);
        EXPECT_EQ(stored().password, SecureString(u"Accepted12345"_s));
    }
    {
        users_.setAnswerCommands(false);
        auto dialog = change(u"Cut12345abcD"_s);
        test::answerMessageBoxes(
            [&]
            {
                okButton(dialog.get())->click();
                ASSERT_TRUE(QTest::qWaitFor([&] { return users_.requestCount() > 0; }, 5000));
                router_->closeConnections();
                QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000);
            });
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(stored().password, SecureString(u"Accepted12345"_s));
    }
}

TEST_F(RouterUserDialogTest, SignsDevicesOut)
{
    start();
    FakeRouter::TwoFactor two_factor;
    two_factor.mode = FakeRouter::TwoFactor::Mode::ACTIVE;
    router_->setTwoFactor(u"alice"_s, two_factor);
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
    EXPECT_FALSE(one->isEnabled());
    EXPECT_TRUE(all->isEnabled());

    // No sends nothing.
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_TRUE(one->isEnabled());
    QStringList texts = test::answerMessageBoxes([&] { one->click(); }, {QMessageBox::No});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], u"Are you sure you want to sign this user out of this session?"_s);

    // A refusal keeps every row.
    users_.setCommandCode(proto::router::kErrorAccessDenied);
    texts = test::answerMessageBoxes(
        [&]
        {
            all->click();
            QTest::qWaitFor([&] { return child<QWidget>(&dialog, u"tab_sessions"_s)->isEnabled(); },
                            5000);
            QTest::qWait(20);
        },
        {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(tree->topLevelItemCount(), 3);

    users_.setCommandCode(proto::router::kErrorOk);
    texts = test::answerMessageBoxes(
        [&]
        {
            all->click();
            QTest::qWaitFor([&] { return tree->topLevelItemCount() == 0; }, 5000);
        },
        {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], u"Are you sure you want to sign this user out of all sessions?"_s);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(all->isEnabled());

    EXPECT_TRUE(router_->deviceTokens(u"alice"_s).empty());
    const auto revokes = users_.takeRevokes();
    ASSERT_EQ(revokes.size(), 2u);
    proto::router::UserTokenRequest sent = revokes[1];
    sent.set_request_id(9);
    EXPECT_EQ(QByteArray::fromStdString(sent.SerializeAsString()).toHex(),
              "080912067265766f6b6518052203030102");
}

}  // namespace
