#include "base/gui/gui_test_util.h"
#include "tests/support/one_shot_clipboard_owner.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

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
