// The users page inside the management tab, against the fake router's user channel: its context
// menu, and an administrator's round from adding an administrator account to signing that
// account's own device out.

#include "client/router/router_controller_fixture.h"
#include "client/router/router_session.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/ui/management/management_action_rules.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/router_admin/router_user_dialog.h"
#include "client/ui/router_admin/router_users_widget.h"
#include "client/ui/router_admin/user_list_model.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_constants.h"
#include "tests/peers/fake_router_users.h"
#include "tests/peers/totp.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using router_test::RouterControllerFixture;
using Rules = ManagementActionRules;

namespace
{

// One secret serves both sides: start() hands it to the fake router as the second factor of newly
// added accounts, and the sign-in test derives the one-time code from it. If the two differed, the
// code typed into the prompt would not match.
const QByteArray kNewUserSecret = QByteArrayLiteral("0123456789abcdefghij");

class RouterUsersTabTest : public RouterControllerFixture
{
protected:
    // The base fixture runs first because data_dir_ and database_id_ are used here.
    // QSettings::setPath affects only QSettings objects created after it, so the redirect into the
    // test's directory has to come before the settings calls that follow.
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(u"config"_s));
        InstanceSettings::select(database_id_);
        UserSettings().setOnlineCheckEnabled(false);
    }
    // The tab is destroyed while the base fixture's objects still exist. No event loop runs at
    // this point, so objects released with deleteLater() would linger; sending the DeferredDelete
    // events by hand destroys them, once for the tab and once more for whatever the base teardown
    // released.
    void TearDown() override
    {
        tab_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The tab signed in as the "admin" administrator, with the users page shown.
    void start()
    {
        // The options must be complete before startAdminForInstance(), which takes them by move;
        // users_ hooks itself into them first. The user list starts with two entries, ids 1 and 7,
        // and that is the row count awaited at the end.
        FakeRouter::Options options = adminRouterOptions();
        users_.install(&options);
        users_.setUsers({FakeRouterUsers::makeUser(1, "builtin", 1, 1),
                         FakeRouterUsers::makeUser(7, "admin", 1, 1)});
        FakeRouter::TwoFactor two_factor;
        two_factor.mode = FakeRouter::TwoFactor::Mode::ACTIVE;
        two_factor.secret = kNewUserSecret;
        users_.setTwoFactorForNewUsers(two_factor);
        startAdminForInstance(std::move(options));
        tab_ = std::make_unique<ManagementTab>(nullptr);
        tab_->resize(900, 500);
        tab_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tab_.get()));

        // A fatal assertion leaves only the function it is in, so the wrapper is needed to stop
        // here when the sign-in helper fails.
        ASSERT_NO_FATAL_FAILURE(signInThroughInstance());
        showUsers();
        ASSERT_TRUE(QTest::qWaitFor([this] { return tree()->model()->rowCount() == 2; }, 5000));
    }

    // The sidebar entry can appear some time after sign-in, so it is polled for up to five
    // seconds, searching nested items too. Making it current brings up the users page. The second
    // test calls this again after switching accounts.
    void showUsers()
    {
        QList<QTreeWidgetItem*> items;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                items = tab_->sidebar()->treeWidget()->findItems(
                    u"Users"_s, Qt::MatchExactly | Qt::MatchRecursive);
                return !items.isEmpty();
            },
            5000));
        tab_->sidebar()->treeWidget()->setCurrentItem(items.first());
    }

    QTreeView* tree() const { return tab_->findChild<QTreeView*>(u"tree_users"_s); }
    void selectUser(qint64 id)
    {
        // The cast is unchecked, so the tree's model must be a UserListModel. The id has to be
        // loaded already, which is why callers wait for the row count first: rowOf() turns the id
        // into a row.
        auto* model = static_cast<UserListModel*>(tree()->model());
        tree()->setCurrentIndex(model->index(model->rowOf(id), 0));
    }

    // The position is in viewport coordinates, the same ones visualRect() returns. The event goes
    // to the viewport and is delivered synchronously, with the global position computed to match.
    void rightClick(const QPoint& pos)
    {
        QWidget* viewport = tree()->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &event);
    }

    FakeRouterUsers users_;
    // Stays null until start() creates it, after the router is running.
    std::unique_ptr<ManagementTab> tab_;
};

TEST_F(RouterUsersTabTest, TheContextMenuFollowsTheRowUnderThePointer)
{
    start();
    const QRect first = tree()->visualRect(tree()->model()->index(0, 0));
    EXPECT_EQ(test::menuTexts([&] { rightClick(first.center()); }),
              QStringList({u"Edit User"_s, u"Delete User"_s}));
    EXPECT_TRUE(tab_->action(Rules::EDIT_USER)->isVisible());

    // Below the last row: the current user goes, and only adding is offered.
    const QPoint below(first.center().x(), tree()->viewport()->height() - 5);
    EXPECT_EQ(test::menuTexts([&] { rightClick(below); }), QStringList({u"Add User"_s}));
    EXPECT_FALSE(tree()->currentIndex().isValid());
    EXPECT_FALSE(tab_->action(Rules::EDIT_USER)->isVisible());
    EXPECT_FALSE(tab_->action(Rules::DELETE_USER)->isVisible());
}

// An administrator adds a second administrator account, signs in with it (its code from an
// authenticator), opens its own account, finds the token of this session in bold and signs it
// out, which ends the session.
TEST_F(RouterUsersTabTest, ANewAdministratorSignsItsOwnDeviceOut)
{
    start();
    const QString password = u"Root-Two-2026"_s;

    // The empty answer list means no message box is expected while the dialog is filled in. Texts
    // of any that do appear are returned, and the check below prints them.
    const QStringList texts = test::playModals(
        [&] { tab_->action(Rules::ADD_USER)->trigger(); }, {},
        [&](QDialog* dialog)
        {
            auto* name = dialog->findChild<QLineEdit*>(u"edit_username"_s);
            name->setFocus();
            QTest::keyClicks(name, u"root2"_s);
            for (const char* field : {"edit_password", "edit_password_retry"})
            {
                auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(field));
                edit->setFocus();
                QTest::keyClicks(edit, password);
            }
            auto* combo = dialog->findChild<QComboBox*>(u"combo_access_level"_s);
            combo->setFocus();
            // Home picks the first entry of the combo box; the stored account is expected to have
            // sessions() equal to 1 as a result.
            QTest::keyClick(combo, Qt::Key_Home);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    EXPECT_TRUE(texts.isEmpty()) << texts.join(u'\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return tree()->model()->rowCount() == 3; }, 10000));
    const std::optional<proto::router::User> added = users_.findUser(u"root2"_s);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->sessions(), 1u);

    // Signs in as the new account; the router asks for its code.
    RouterConfig config = account(u"root2"_s, password);
    config.session_type = proto::router::SESSION_TYPE_ADMIN;
    // The new account is stored before reload(), so that the controller reconnects with it instead
    // of the "admin" one.
    store(config);
    RouterController::instance()->reload();
    ASSERT_TRUE(QTest::qWaitFor([this] { return tab_->twoFactorDialog() != nullptr; }, 30000));
    QDialog* code_dialog = tab_->twoFactorDialog();
    auto* code = code_dialog->findChild<QLineEdit*>(u"edit_code"_s);
    ASSERT_NE(code, nullptr);
    code->setFocus();
    // The code depends on the current time and is valid only briefly, so it is computed right
    // before it is typed.
    QTest::keyClicks(code, Totp::code(kNewUserSecret, QDateTime::currentSecsSinceEpoch()));
    code_dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return RouterController::status() == RouterStatus::ONLINE; }, 10000));
    // Being online is not enough: the session must belong to the added account, and exactly one
    // token must have been issued to it, since the dialog below waits for a single row.
    ASSERT_EQ(RouterController::session()->userId(), added->entry_id());
    ASSERT_EQ(router_->issuedTokens(u"root2"_s).size(), 1u);

    showUsers();
    ASSERT_TRUE(QTest::qWaitFor([this] { return tree()->model()->rowCount() == 3; }, 10000));
    selectUser(added->entry_id());
    // Created once the client is online and before the token is revoked, so it records the drop
    // even if that happens while the dialog is still open.
    QSignalSpy statuses(RouterController::instance(), &RouterController::sig_statusChanged);

    bool bold = false;
    QString tool_tip;
    const QStringList questions = test::playModals(
        [&] { tab_->action(Rules::EDIT_USER)->trigger(); }, {QMessageBox::Yes},
        [&](QDialog* dialog)
        {
            auto* tokens = dialog->findChild<QTreeWidget*>(u"tree_tokens"_s);
            // The token list is filled asynchronously. On a timeout the dialog is rejected so that
            // the modal call can return; bold then stays false and tool_tip empty, and the
            // expectations after it fail.
            if (!QTest::qWaitFor([&] { return tokens->topLevelItemCount() == 1; }, 5000))
            {
                dialog->reject();
                return;
            }
            QTreeWidgetItem* own = tokens->topLevelItem(0);
            bold = own->font(0).bold() && own->font(2).bold();
            tool_tip = own->toolTip(1);
            tokens->setCurrentItem(own);
            dialog->findChild<QPushButton*>(u"button_revoke_token"_s)->click();
        });
    EXPECT_TRUE(bold);
    EXPECT_EQ(tool_tip, u"The token of your current session."_s);
    EXPECT_EQ(questions, QStringList({u"This is the token of your current session. Revoking it "
                                      "will disconnect you. Continue?"_s}));

    // The router ended the session: the client is no longer online.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            // Every recorded change is examined, not just the latest status, so a drop still
            // counts if another status follows it.
            for (const QList<QVariant>& arguments : statuses)
            {
                if (arguments.at(0).value<RouterStatus>() != RouterStatus::ONLINE)
                    return true;
            }
            return false;
        },
        10000));
    EXPECT_TRUE(router_->issuedTokens(u"root2"_s).empty());
    // Exactly one revoke request reached the router, and it named the account's own id.
    const auto revokes = users_.takeRevokes();
    ASSERT_EQ(revokes.size(), 1u);
    EXPECT_EQ(revokes[0].user_id(), added->entry_id());
}

}  // namespace
