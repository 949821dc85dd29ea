#include "base/gui/gui_test_util.h"
#include "tests/support/x11_pictures.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace
{

// The lines of the child between the marker |from| and the next marker.
QStringList section(const QStringList& lines, const QString& from)
{
    QStringList out;
    bool in = false;
    for (const QString& line : lines)
    {
        if (line.startsWith(QLatin1String("MARK ")))
        {
            in = line == QStringLiteral("MARK ") + from;
            continue;
        }
        if (in && line.startsWith(QLatin1String("EVENT ")))
            out << line.mid(6);
    }
    return out;
}

// xdotool types, clicks and drags on the desktop window under Xvfb; the window's input channel
// and the other X clients tell what happened.
TEST(DesktopX11Test, RealInputReachesTheHostAndTheGrabHoldsWhileFocused)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is needed (scripts/packages.txt)";

    QTemporaryDir temp;
    QProcessEnvironment environment = test::guiChildEnvironment(temp.path());
    test::useX11Display(&environment, display);
    environment.insert(QStringLiteral("HOME"), temp.path());

    test::GuiChild child({}, environment, QStringLiteral(FYREL_DESKTOP_X11_TEST_CHILD));
    const int exit_code = child.waitForExit(90000);
    const QStringList lines = child.lines();
    const std::string all = lines.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(exit_code, 0) << all << child.errors().toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith(QLatin1String("ERROR"))) << line.toStdString();
    const QMap<QString, QString> r = child.results();

    // The grab: held while focused, another client's grab refused; released on focus loss.
    EXPECT_EQ(r.value(QStringLiteral("grabbing")), QStringLiteral("1")) << all;
    EXPECT_EQ(r.value(QStringLiteral("grab_while_focused")), QStringLiteral("AlreadyGrabbed"));
    EXPECT_EQ(r.value(QStringLiteral("grabbing_after")), QStringLiteral("0"));
    EXPECT_EQ(r.value(QStringLiteral("grab_after_focus_out")), QStringLiteral("Success"));
    // The Xwayland request went to the root window, naming the window, first word 1.
    EXPECT_EQ(r.value(QStringLiteral("xwayland")),
              r.value(QStringLiteral("window_id")) + QStringLiteral(" 1"));

    // a, Caps Lock (never sent itself), a with Caps Lock on, Caps Lock again.
    const QStringList keys = section(lines, QStringLiteral("keys"));
    const QStringList expected_keys = {QStringLiteral("KEY 70004 4"), QStringLiteral("KEY 70004 0"),
                                       QStringLiteral("KEY 70004 5"),
                                       QStringLiteral("KEY 70004 1")};
    EXPECT_EQ(keys, expected_keys) << all;

    // The widget's last pixel is the frame's last pixel.
    const QStringList last = section(lines, QStringLiteral("last_pixel"));
    ASSERT_FALSE(last.isEmpty()) << all;
    EXPECT_EQ(last.back(), QStringLiteral("MOUSE 0 1919 1079 1920 1080"));

    // A click: press and release at the same place, sent at once.
    const QStringList click = section(lines, QStringLiteral("click"));
    ASSERT_EQ(click.size(), 2) << all;
    EXPECT_TRUE(click[0].startsWith(QLatin1String("MOUSE 1 1919 1079")));
    EXPECT_TRUE(click[1].startsWith(QLatin1String("MOUSE 0 1919 1079")));

    // A drag: held button on the way, released at the end.
    const QStringList drag = section(lines, QStringLiteral("drag"));
    ASSERT_GE(drag.size(), 3) << all;
    EXPECT_TRUE(drag.contains(QStringLiteral("MOUSE 1 ") +
                              drag.back().split(QLatin1Char(' ')).mid(2).join(QLatin1Char(' '))))
        << all;
    EXPECT_TRUE(drag.back().startsWith(QLatin1String("MOUSE 0 ")));

    // Ten moves in one burst go out as far fewer, the last one among them.
    const QStringList burst = section(lines, QStringLiteral("burst"));
    ASSERT_FALSE(burst.isEmpty()) << all;
    EXPECT_LT(burst.size(), 10) << all;
    EXPECT_EQ(burst.back().split(QLatin1Char(' ')).value(2), r.value(QStringLiteral("burst_end")));

    // Alt held when the focus goes: Ctrl pressed and released first, then Alt released.
    const QStringList focus = section(lines, QStringLiteral("focus_loss"));
    const QStringList expected_focus = {
        QStringLiteral("KEY 700e2 4"), QStringLiteral("KEY 700e0 4"), QStringLiteral("KEY 700e0 0"),
        QStringLiteral("KEY 700e2 0")};
    EXPECT_EQ(focus, expected_focus) << all;
    // The key going up later reaches no one.
    EXPECT_TRUE(section(lines, QStringLiteral("after_focus_loss")).isEmpty()) << all;
}

// The first picture sizes a detached window under a real window manager.
TEST(DesktopX11Test, AutosizeUnderAWindowManager)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "openbox is needed (scripts/packages.txt)";

    QTemporaryDir temp;
    QProcessEnvironment environment = test::guiChildEnvironment(temp.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("HOME"), temp.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.path() + QStringLiteral("/config"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));

    auto window_manager = std::make_unique<test::WindowManager>(environment);
    ASSERT_TRUE(window_manager->isReady()) << "openbox did not start";

    test::GuiChild child({QStringLiteral("autosize")}, environment,
                         QStringLiteral(FYREL_DESKTOP_X11_TEST_CHILD));
    const int exit_code = child.waitForExit(180000);
    window_manager.reset();

    const std::string all = child.lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(exit_code, 0) << all << child.errors().toStdString();
    const QMap<QString, QString> r = child.results();

    const QStringList available = r.value(QStringLiteral("available")).split(QLatin1Char(' '));
    ASSERT_EQ(available.size(), 4) << all;
    const QRect area(available[0].toInt(), available[1].toInt(), available[2].toInt(),
                     available[3].toInt());

    // 640 x 480 fits: shown normal at that size, centred with its decorations.
    const QStringList small = r.value(QStringLiteral("window_640")).split(QLatin1Char(' '));
    ASSERT_EQ(small.size(), 6) << all;
    EXPECT_EQ(small[0], QStringLiteral("0")) << all;
    EXPECT_EQ(small[1], QStringLiteral("640"));
    EXPECT_EQ(small[2], QStringLiteral("480"));
    // Roughly centred: the window manager may shift a placed window by its decorations.
    EXPECT_NEAR(small[3].toInt(), area.center().x(), 16) << all;
    EXPECT_NEAR(small[4].toInt(), area.center().y(), 16) << all;

    // 1920 x 1080 does not fit this screen: maximized.
    const QStringList large = r.value(QStringLiteral("window_1920")).split(QLatin1Char(' '));
    ASSERT_EQ(large.size(), 6) << all;
    EXPECT_EQ(large[0], QStringLiteral("1")) << all;
    // The whole available width (a window manager may count its one-pixel border in or out).
    EXPECT_NEAR(large[1].toInt(), area.width(), 4) << all;
}

}  // namespace
