#include "base/gui/gui_test_util.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

QProcessEnvironment x11Environment(const QString& temp_dir, const QString& display)
{
    QProcessEnvironment environment = test::guiChildEnvironment(temp_dir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), temp_dir + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), temp_dir + QStringLiteral("/data"));
    environment.insert(QStringLiteral("HOME"), temp_dir);
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return environment;
}

QMap<QString, QString> results(const QStringList& lines)
{
    QMap<QString, QString> map;
    for (const QString& line : lines)
    {
        if (!line.startsWith(QLatin1String("RESULT ")))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() >= 3)
            map.insert(parts[1], parts.mid(2).join(QLatin1Char(' ')));
    }
    return map;
}

}  // namespace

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
    const QProcessEnvironment environment = x11Environment(temp.path(), display);

    QProcess window_manager;
    window_manager.setProcessEnvironment(environment);
    // --replace: the window manager of the test before may still be on its way out, and a new one
    // that finds it would give up, leaving the window unmanaged once the old one has gone.
    window_manager.start(QStringLiteral("openbox"),
                         {QStringLiteral("--sm-disable"), QStringLiteral("--replace")});
    ASSERT_TRUE(window_manager.waitForStarted(5000));

    test::GuiChild child({QStringLiteral("detach")}, environment,
                         QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
    const int exit_code = child.waitForExit(60000);

    // Stopped by the pid it was started with.
    window_manager.terminate();
    if (!window_manager.waitForFinished(3000))
        window_manager.kill();

    ASSERT_EQ(exit_code, 0) << child.lines().join(QLatin1Char('\n')).toStdString()
                            << child.errors().toStdString();
    const QMap<QString, QString> r = results(child.lines());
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

TEST(MainWindowX11Test, ScreenshotsOfSessionTabDetachedWindowAndOverlay)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    const QString out_dir = test::binaryDir() + QStringLiteral("/test_artifacts/gui");
    ASSERT_TRUE(QDir().mkpath(out_dir));
    const QStringList names = {QStringLiteral("main-window-session-tab"),
                               QStringLiteral("session-overlay"),
                               QStringLiteral("session-detached")};
    for (const QString& name : names)
    {
        QFile::remove(QStringLiteral("%1/%2-light.png").arg(out_dir, name));
        QFile::remove(QStringLiteral("%1/%2-dark.png").arg(out_dir, name));
    }

    QTemporaryDir temp;
    test::GuiChild child({QStringLiteral("screenshot"), out_dir},
                         x11Environment(temp.path(), display),
                         QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
    ASSERT_EQ(child.waitForExit(60000), 0)
        << child.lines().join(QLatin1Char('\n')).toStdString() << child.errors().toStdString();

    for (const QString& name : names)
    {
        const QImage light(QStringLiteral("%1/%2-light.png").arg(out_dir, name));
        const QImage dark(QStringLiteral("%1/%2-dark.png").arg(out_dir, name));
        ASSERT_FALSE(light.isNull()) << name.toStdString();
        ASSERT_FALSE(dark.isNull()) << name.toStdString();
        EXPECT_GE(light.width(), 200) << name.toStdString();
        EXPECT_GT(test::averageLightness(light), 150) << name.toStdString();
        EXPECT_LT(test::averageLightness(dark), 110) << name.toStdString();
    }
}
