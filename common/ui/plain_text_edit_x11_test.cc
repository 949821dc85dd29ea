/*
 * Runs the editor in a child process on a real X server and pastes from a clipboard owner that
 * serves its data once. Parent and child talk in lines: the child reports READY, is told to paste,
 * and answers with the resulting text.
 */
#include "base/gui/gui_test_util.h"
#include "tests/support/one_shot_clipboard_owner.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// Ctrl+V in a comment field on a real X server while the clipboard's owner serves its data once
// and quits, as an application does that quit after copying.
TEST(PlainTextEditX11Test, PasteFromAnOwnerThatServesOnce)
{
    // Without a display there is nothing to connect to, so the test is skipped, not failed.
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    struct Case
    {
        const char* name;
        int max_length;
        QByteArray clipboard;
        QString expected;
    };
    const Case cases[] = {
        {"room for all of it", 100, "x", QStringLiteral("x")},
        {"cut to the limit", 3, "abcdef", QStringLiteral("abc")},
        {"no limit", -1, "x", QStringLiteral("x")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        QProcessEnvironment environment = test::guiChildEnvironment(temp.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        test::GuiChild child({QStringLiteral("paste"), QString::number(c.max_length)}, environment,
                             QStringLiteral(FYREL_COMMON_UI_TEST_CHILD));
        ASSERT_FALSE(child.waitForLine(QStringLiteral("READY"), 30000).isEmpty())
            << child.errors().toStdString();

        // The order matters: the child is ready first, then the owner holds the clipboard, and
        // only then is the paste requested.
        test::OneShotClipboardOwner owner(display, c.clipboard);
        ASSERT_TRUE(owner.waitUntilOwner());
        child.writeLine("paste");
        const QString line = child.waitForLine(QStringLiteral("TEXT "), 20000);
        // The text travels as the hex of its UTF-8 bytes, so "abc" is expected as "TEXT 616263".
        EXPECT_EQ(line, QStringLiteral("TEXT ") + QString::fromLatin1(c.expected.toUtf8().toHex()))
            << child.errors().toStdString();
        EXPECT_EQ(child.waitForExit(10000), 0) << child.errors().toStdString();
        // Shows that the text was really fetched from this owner.
        EXPECT_TRUE(owner.waitUntilServed());
    }
}
