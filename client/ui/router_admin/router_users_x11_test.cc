// The user dialog, the users page and the status page on a real X server: account-change mode by
// a real double-click on the disabled password field, and pictures of every state in the light
// and the dark theme. The X11 test runs this binary again on the X server, for the cases of
// RouterUsersOnScreenChild (which CTest never runs on their own).

#include "client/router/router_controller_fixture.h"
#include "client/router/two_factor_prompt.h"
#include "client/ui/router_admin/router_status_widget.h"
#include "client/ui/router_admin/router_user_dialog.h"
#include "client/ui/router_admin/router_users_widget.h"
#include "client/ui/theme_pictures_test_util.h"
#include "common/ui/password_edit.h"
#include "tests/peers/fake_router_users.h"
#include "tests/support/test_util.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using router_test::RouterControllerFixture;

namespace
{

const char kOnScreenVariable[] = "FYREL_ROUTER_USERS_ON_SCREEN";

const QStringList kPictures = {
    u"router-users-page"_s,          u"router-user-dialog-new"_s,
    u"router-user-dialog-loading"_s, u"router-user-dialog-account-change"_s,
    u"router-user-dialog-tokens"_s,  u"router-status-no-prompt"_s,
    u"router-status-code"_s,         u"router-status-enrolment"_s,
    u"router-status-blocked"_s,
};

QString picturePath(const QString& name, const QString& theme)
{
    return u"%1/test_artifacts/gui/%2-%3.png"_s.arg(test::binaryDir(), name, theme);
}

// Runs xdotool and lets the event loop go on meanwhile.
bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(u"xdotool"_s, arguments);
    if (!process.waitForStarted(5000))
        return false;
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 10000) QTest::qWait(10);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST(RouterUsersX11Test, ADoubleClickOnThePasswordAndPicturesOfEveryState)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
    for (const QString& name : kPictures)
    {
        QFile::remove(picturePath(name, u"light"_s));
        QFile::remove(picturePath(name, u"dark"_s));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"DISPLAY"_s, display);
    environment.insert(QString::fromLatin1(kOnScreenVariable), u"1"_s);
    environment.remove(u"QT_SCALE_FACTOR"_s);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=RouterUsersOnScreenChild.*"_s});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForFinished(240000));
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains(u"[  PASSED  ] 2 tests"_s)) << output.toStdString();

    for (const QString& name : kPictures)
    {
        const QImage light(picturePath(name, u"light"_s));
        const QImage dark(picturePath(name, u"dark"_s));
        ASSERT_FALSE(light.isNull()) << name.toStdString();
        ASSERT_FALSE(dark.isNull()) << name.toStdString();
        EXPECT_GT(test::averageLightness(light), 150) << name.toStdString();
        EXPECT_LT(test::averageLightness(dark), 110) << name.toStdString();
    }
}

// Run by the test above on the X server.
class RouterUsersOnScreenChild : public RouterControllerFixture
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kOnScreenVariable))
            GTEST_SKIP() << "run by RouterUsersX11Test on an X server";
        RouterControllerFixture::SetUp();
    }
    void TearDown() override
    {
        if (qEnvironmentVariableIsEmpty(kOnScreenVariable))
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void start()
    {
        FakeRouter::Options options = adminRouterOptions();
        users_.install(&options);
        users_.setUsers({FakeRouterUsers::makeUser(1, "admin", 1 | 2 | 16, 1),
                         FakeRouterUsers::makeUser(5, "alice", 2, 1, "alice@example.org"),
                         FakeRouterUsers::makeUser(6, "bob", 16, 0),
                         FakeRouterUsers::makeUser(7, "carol", 1, 1, "carol@example.org")});
        signInAsAdmin(std::move(options), proto::router::SESSION_TYPE_ADMIN);
    }

    static bool waitLoaded(RouterUserDialog* dialog)
    {
        return QTest::qWaitFor(
            [&] {
                return dialog->findChild<QDialogButtonBox*>()
                    ->button(QDialogButtonBox::Ok)
                    ->isEnabled();
            },
            10000);
    }

    FakeRouterUsers users_;
};

TEST_F(RouterUsersOnScreenChild, ADoubleClickOnTheDisabledPasswordFieldStartsAnAccountChange)
{
    start();
    RouterUserDialog dialog(5);
    dialog.move(100, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 20000));
    ASSERT_TRUE(waitLoaded(&dialog));
    auto* password = dialog.findChild<PasswordEdit*>(u"edit_password"_s);
    auto* retry = dialog.findChild<PasswordEdit*>(u"edit_password_retry"_s);
    ASSERT_FALSE(password->isEnabled());
    EXPECT_EQ(password->placeholderText(), u"Double-click to change"_s);

    const QPoint center = password->mapToGlobal(password->rect().center());
    ASSERT_TRUE(
        xdotool({u"mousemove"_s, QString::number(center.x()), QString::number(center.y())}));
    // The server stamps each click with its own time: on a busy machine the two may come
    // farther apart than a double-click, so a missed one is tried again (a single click changes
    // nothing, and the tries are farther apart than a double-click).
    bool enabled = false;
    for (int attempt = 0; attempt < 3 && !enabled; ++attempt)
    {
        ASSERT_TRUE(xdotool({u"click"_s, u"--repeat"_s, u"2"_s, u"--delay"_s, u"80"_s, u"1"_s}));
        enabled = QTest::qWaitFor([&] { return password->isEnabled(); }, 3000);
        if (!enabled)
        {
            EXPECT_FALSE(retry->isEnabled());
        }
    }
    ASSERT_TRUE(enabled);
    EXPECT_TRUE(retry->isEnabled());
    EXPECT_TRUE(password->placeholderText().isEmpty());
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.focusWidget(), password);
    // The name is untouched; a password typed now goes with the loaded name.
    EXPECT_EQ(dialog.findChild<QLineEdit*>(u"edit_username"_s)->text(), u"alice"_s);
}

TEST_F(RouterUsersOnScreenChild, PicturesOfThePagesAndTheDialog)
{
    start();
    FakeRouter::TwoFactor two_factor;
    two_factor.mode = FakeRouter::TwoFactor::Mode::ACTIVE;
    router_->setTwoFactor(u"alice"_s, two_factor);
    router_->addDeviceToken(u"alice"_s, {3, "value-3", 1767000000, 0, "192.168.1.20"});
    router_->addDeviceToken(u"alice"_s, {4, "value-4", 1767100000, 1767200000, "10.0.0.7"});

    RouterUsersWidget users;
    users.resize(640, 300);
    users.showRouter();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return users.findChild<QTreeView*>(u"tree_users"_s)->model()->rowCount() == 4; },
        10000));
    test::takeThemePictures(&users, u"router-users-page"_s);

    {
        RouterUserDialog dialog(0);
        test::takeThemePictures(&dialog, u"router-user-dialog-new"_s);
    }
    {
        // The user's answer never comes: the form stays in its loading state.
        router_->misbehave(FakeRouter::Misbehaviour::DROP);
        RouterUserDialog dialog(5);
        test::takeThemePictures(&dialog, u"router-user-dialog-loading"_s);
        EXPECT_FALSE(dialog.findChild<QLineEdit*>(u"edit_username"_s)->isEnabled());
    }
    {
        RouterUserDialog dialog(5);
        dialog.show();
        ASSERT_TRUE(waitLoaded(&dialog));
        auto* name = dialog.findChild<QLineEdit*>(u"edit_username"_s);
        name->setFocus();
        QTest::keyClicks(name, u"2"_s);
        ASSERT_TRUE(dialog.findChild<QLineEdit*>(u"edit_password"_s)->isEnabled());
        test::takeThemePictures(&dialog, u"router-user-dialog-account-change"_s);

        auto* tokens = dialog.findChild<QTreeWidget*>(u"tree_tokens"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tokens->topLevelItemCount() == 2; }, 5000));
        dialog.findChild<QTabWidget*>(u"tab_widget"_s)->setCurrentIndex(1);
        tokens->setCurrentItem(tokens->topLevelItem(1));
        test::takeThemePictures(&dialog, u"router-user-dialog-tokens"_s);
    }

    RouterStatusWidget status;
    status.resize(640, 300);
    QObject::connect(controller_.get(), &RouterController::sig_event, &status,
                     &RouterStatusWidget::onEvent);
    const struct
    {
        const char* name;
        std::optional<proto::router::RouterToClient> challenge;
    } states[] = {
        {"router-status-no-prompt", std::nullopt},
        {"router-status-code", challenge(proto::router::TWO_FACTOR_MODE_ACTIVE)},
        {"router-status-enrolment",
         challenge(proto::router::TWO_FACTOR_MODE_ENROLL, "otpauth://totp/x?secret=ABC")},
        {"router-status-blocked",
         challenge(proto::router::TWO_FACTOR_MODE_ACTIVE, std::string(), true, 600)},
    };
    bool first = true;
    for (const auto& state : states)
    {
        SCOPED_TRACE(state.name);
        if (state.challenge)
        {
            if (first)
            {
                // A new sign-in asks again.
                router_->closeConnections();
                ASSERT_TRUE(waitForAuthenticated(2));
                first = false;
            }
            inject(*state.challenge);
        }
        status.showRouter(controller_->events());
        const bool frame_shown = !status.findChild<QWidget*>(u"frame_two_factor"_s)->isHidden();
        EXPECT_EQ(frame_shown, state.challenge.has_value());
        test::takeThemePictures(&status, QString::fromLatin1(state.name));
    }
}

}  // namespace
