// Pictures of the sign-in dialog in its modes, of quick connect and of a connecting session
// window, in the light and the dark theme, for a person to look at; the test checks only that
// each picture exists and follows its theme.

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "base/gui/gui_application.h"
#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/main_window/quick_connect_dialog.h"
#include "client/ui/session/authorization_dialog.h"
#include "client/ui/session/client_window.h"
#include "client/ui/session/status_overlay.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

class PictureWindow : public ClientWindow
{
public:
    PictureWindow() : ClientWindow(proto::peer::SESSION_TYPE_DESKTOP, nullptr) { resize(640, 400); }

protected:
    void onRegisterWorkers() override {}
    void onSessionStarted() override {}
    void onInternalReset() override {}
};

class SessionScreenshotsTest : public ClientUiTest
{
protected:
    void TearDown() override
    {
        GuiApplication::instance()->setTheme(QStringLiteral("auto"));
        ClientUiTest::TearDown();
    }
};

TEST_F(SessionScreenshotsTest, SignInQuickConnectAndConnectingWindowInBothThemes)
{
    const QString out_dir = test::binaryDir() + QStringLiteral("/test_artifacts/gui");
    ASSERT_TRUE(QDir().mkpath(out_dir));
    RouterController controller;

    FakeHost::Options options;
    options.silent = true;  // Stays at "Connecting to host".
    FakeHost host(options);

    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        SCOPED_TRACE(theme.toStdString());
        GuiApplication::instance()->setTheme(theme);

        std::vector<std::pair<QString, QImage>> pictures;
        auto take = [&](QWidget* widget, const QString& name)
        {
            widget->show();
            QTest::qWait(50);
            pictures.emplace_back(name, widget->grab().toImage());
            widget->hide();
        };

        struct Mode
        {
            const char* name;
            bool one_time, only, save;
        };
        for (const Mode& mode : {Mode{"sign-in-user-password", false, false, true},
                                 Mode{"sign-in-one-time-offered", true, false, true},
                                 Mode{"sign-in-quick-support", true, true, false}})
        {
            AuthorizationDialog dialog(nullptr);
            dialog.setOneTimePasswordEnabled(mode.one_time);
            dialog.setOneTimePasswordOnly(mode.only);
            dialog.setSaveCredentialsVisible(mode.save);
            take(&dialog, QString::fromLatin1(mode.name));
        }

        QuickConnectDialog quick_connect(nullptr);
        take(&quick_connect, QStringLiteral("quick-connect"));

        PictureWindow window;
        HostConfig target;
        target.address = QStringLiteral("127.0.0.1:%1").arg(host.port());
        target.name = QStringLiteral("Office PC");
        target.username = QStringLiteral("admin");
        target.password = SecureString(QStringLiteral("secret"));
        ASSERT_TRUE(window.connectToHost(target, ProfileConfig(), QString()));
        ASSERT_TRUE(test::pumpUntil(
            [&]() {
                return window.statusOverlay()->message().startsWith(QStringLiteral("Connecting"));
            }));
        take(&window, QStringLiteral("session-connecting"));
        window.close();

        for (const auto& [name, image] : pictures)
        {
            SCOPED_TRACE(name.toStdString());
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(image.save(QStringLiteral("%1/%2-%3.png").arg(out_dir, name, theme)));
            if (theme == QStringLiteral("light"))
                EXPECT_GT(test::averageLightness(image), 150);
            else
                EXPECT_LT(test::averageLightness(image), 110);
        }
    }
}

}  // namespace
