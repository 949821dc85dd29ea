#include "base/gui/gui_test_util.h"
#include "client/ui/theme_pictures_test_util.h"
#include "tests/peers/fake_host.h"
#include "tests/support/one_shot_clipboard_owner.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

// Paste from the terminal's context menu on a real X server while the clipboard's owner serves
// its data once and quits: opening the menu must not spend that one time.
TEST(TerminalWidgetX11Test, ContextMenuPastesFromAnOwnerThatServesOnce)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    QTemporaryDir temp;
    QProcessEnvironment environment = test::guiChildEnvironment(temp.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    test::GuiChild child({QStringLiteral("terminal-paste")}, environment,
                         QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
    ASSERT_FALSE(child.waitForLine(QStringLiteral("READY"), 30000).isEmpty())
        << child.errors().toStdString();

    test::OneShotClipboardOwner owner(display, "echo pasted");
    ASSERT_TRUE(owner.waitUntilOwner());
    child.writeLine("paste");
    EXPECT_EQ(child.waitForLine(QStringLiteral("RESULT paste_enabled"), 20000),
              QStringLiteral("RESULT paste_enabled true"));
    EXPECT_EQ(
        child.waitForLine(QStringLiteral("RESULT input"), 5000),
        QStringLiteral("RESULT input ") + QString::fromLatin1(QByteArray("echo pasted").toHex()))
        << child.errors().toStdString();
    EXPECT_EQ(child.waitForExit(10000), 0) << child.errors().toStdString();
    EXPECT_TRUE(owner.waitUntilServed());
}

// A new terminal session's sign-in prompt on a real X server under a window manager, in a tab
// and in a window of its own: the X server's pictures of the cursor's cell, taken over several
// blink phases, show the block cursor at "User name: " in some and the blink's dark phase in the
// others: a single picture may show no cursor, and that is the blink, not a lost cursor.
TEST(TerminalWidgetX11Test, CursorBlinksAtTheSignInPromptOfANewSession)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "openbox is needed (scripts/packages.txt)";

    FakeHost::Options options;
    options.accounts.push_back(FakeHost::operatorAccount(proto::peer::SESSION_TYPE_TERMINAL));
    options.echo_user_data = false;
    FakeHost host(options);

    for (const char* where : {"tab", "window"})
    {
        SCOPED_TRACE(where);
        QTemporaryDir temp;
        const QProcessEnvironment environment = test::x11ChildEnvironment(temp.path(), display);
        auto window_manager = std::make_unique<test::WindowManager>(environment);
        ASSERT_TRUE(window_manager->isReady()) << "openbox did not start";
        test::GuiChild child(
            {QStringLiteral("terminal-cursor"), QStringLiteral("127.0.0.1:%1").arg(host.port()),
             QString::fromLatin1(where)},
            environment, QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
        const int exit_code = child.waitForExit(180000);
        window_manager.reset();

        const std::string output = child.lines().join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(exit_code, 0) << output << child.errors().toStdString();
        const QMap<QString, QString> r = child.results();
        EXPECT_EQ(r.value(QStringLiteral("focus")), QStringLiteral("true")) << output;
        EXPECT_EQ(r.value(QStringLiteral("prompt")), QStringLiteral("User name:")) << output;
        EXPECT_EQ(r.value(QStringLiteral("cursor")), QStringLiteral("11,2")) << output;
        int shown = 0;
        int dark = 0;
        for (const QString& share : r.value(QStringLiteral("lit")).split(QLatin1Char(',')))
        {
            // The focused block fills the cell; between its phases nothing is drawn there.
            if (share.toInt() >= 90)
                ++shown;
            else if (share.toInt() <= 5)
                ++dark;
        }
        EXPECT_GT(shown, 0) << output;
        EXPECT_GT(dark, 0) << output;
    }
}
