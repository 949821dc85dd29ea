#include "client/ui/theme_pictures_test_util.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

// The drag-out gesture under a real window manager, with the real pointer: the new window opens
// half-size under the pointer while the button is still held, the poll follows the held button,
// and the release ends the window's drag exactly once. Then the way back: the window dragged by
// its title bar onto the tab bar becomes a tab again.
TEST(MainWindowX11Test, TabDragsOutIntoAWindowAndItsTitleBarDragsItBack)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "openbox and xdotool are needed (scripts/packages.txt)";

    QTemporaryDir temp;
    const QProcessEnvironment environment = test::x11ChildEnvironment(temp.path(), display);
    QStringList lines;
    QMap<QString, QString> r;
    QString errors;

    int exit_code = -1;
    {
        const test::WindowManager window_manager(environment);
        ASSERT_TRUE(window_manager.isReady()) << "openbox did not start";
        test::GuiChild child({QStringLiteral("detach")}, environment,
                             QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
        // Every step of the child waits for the state it needs, each with a bound of its own.
        exit_code = child.waitForExit(240000);
        lines = child.lines();
        r = child.results();
        errors = child.errors();
    }

    ASSERT_EQ(exit_code, 0) << lines.join(QLatin1Char('\n')).toStdString() << errors.toStdString();
    ASSERT_EQ(r.value(QStringLiteral("managed")), QStringLiteral("true"));

    EXPECT_EQ(r.value(QStringLiteral("detached")), QStringLiteral("true"));
    EXPECT_EQ(r.value(QStringLiteral("entry_hidden")), QStringLiteral("true"));
    EXPECT_EQ(r.value(QStringLiteral("window_size")), r.value(QStringLiteral("expected_size")));
    EXPECT_EQ(r.value(QStringLiteral("under_pointer")), QStringLiteral("true"));
    EXPECT_EQ(r.value(QStringLiteral("moves_seen")), QStringLiteral("true"));
    EXPECT_EQ(r.value(QStringLiteral("finished_after_release")), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("stays_detached")), QStringLiteral("true"));

    EXPECT_EQ(r.value(QStringLiteral("finished_later")), QStringLiteral("1"));

    // Dragged back by its title bar and dropped on the tab bar, the window is a tab again.
    ASSERT_EQ(r.value(QStringLiteral("title_bar")), QStringLiteral("true"));
    EXPECT_EQ(r.value(QStringLiteral("back_moves_seen")), QStringLiteral("true"));
    EXPECT_EQ(r.value(QStringLiteral("back_finished")), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("attached_again")), QStringLiteral("true"));
}

// At a scale factor that makes the screen smaller than the window's default size (a 1280x1024
// screen at 2), the main window, new or restored from a larger screen, and a session window that
// opens in a window of its own lie wholly on the screen, title bars included.
TEST(MainWindowX11Test, WindowsFitASmallScreenAtAScaleFactor)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "openbox is needed (scripts/packages.txt)";

    QTemporaryDir temp;
    QProcessEnvironment environment = test::x11ChildEnvironment(temp.path(), display);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));

    auto window_manager = std::make_unique<test::WindowManager>(environment);
    ASSERT_TRUE(window_manager->isReady()) << "openbox did not start";
    test::GuiChild child({QStringLiteral("placement")}, environment,
                         QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
    const int exit_code = child.waitForExit(180000);
    window_manager.reset();

    const std::string output = child.lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(exit_code, 0) << output << child.errors().toStdString();
    const QMap<QString, QString> r = child.results();
    EXPECT_EQ(r.value(QStringLiteral("default_fits")), QStringLiteral("true")) << output;
    EXPECT_EQ(r.value(QStringLiteral("restored_fits")), QStringLiteral("true")) << output;
    EXPECT_EQ(r.value(QStringLiteral("detached_fits")), QStringLiteral("true")) << output;
}

// A desktop session in a tab learns the host's screens and then its capabilities after its
// actions went to the main window's tool bar, so the power menu is built last. A click with the
// real pointer on each of its menu buttons opens the menu at once, the power menu's included.
TEST(MainWindowX11Test, EveryMenuButtonOfADesktopTabOpensAtAClick)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "openbox and xdotool are needed (scripts/packages.txt)";

    QTemporaryDir temp;
    const QProcessEnvironment environment = test::x11ChildEnvironment(temp.path(), display);
    auto window_manager = std::make_unique<test::WindowManager>(environment);
    ASSERT_TRUE(window_manager->isReady()) << "openbox did not start";
    test::GuiChild child({QStringLiteral("desktop-menu-buttons")}, environment,
                         QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
    const int exit_code = child.waitForExit(180000);
    window_manager.reset();

    const std::string output = child.lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(exit_code, 0) << output << child.errors().toStdString();
    const QMap<QString, QString> r = child.results();
    EXPECT_EQ(r.value(QStringLiteral("buttons")),
              QStringLiteral("Resolution selection,Power control"))
        << output;
    EXPECT_EQ(r.value(QStringLiteral("menu_0")),
              QStringLiteral("Resolution selection: 1280x1024,1024x768"))
        << output;
    EXPECT_EQ(r.value(QStringLiteral("menu_1")),
              QStringLiteral("Power control: Shutdown,Reboot,Reboot (Safe mode),-,Logoff,Lock"))
        << output;
}

TEST(MainWindowX11Test, ScreenshotsOfSessionTabDetachedWindowAndOverlay)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    test::takeX11ThemePictures(
        display, QStringLiteral("screenshot"),
        {QStringLiteral("main-window-session-tab"), QStringLiteral("session-overlay"),
         QStringLiteral("session-detached")},
        200);
}
