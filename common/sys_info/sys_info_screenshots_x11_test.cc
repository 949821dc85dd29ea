/*
 * Writes the encoded replies as files into a temporary folder, takes the page keys from a view of
 * its own, then starts a child process that draws the pictures. The child's exit code and the
 * images on disk decide the result. Both processes build the picture names from the page keys.
 */
#include "base/gui/gui_test_util.h"
#include "common/sys_info/sys_info_view.h"
#include "common/ui/ui_test_util.h"
#include "messages/reference_encoder_test_util.h"
#include "tests/support/test_util.h"
#include "tests/support/x11_pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every page of the view, filled from the fixture replies, in the light and the dark theme, drawn
// by a real X server. The pictures stay in the build tree for people to look at; the test checks
// that each exists and follows its theme.
TEST(SysInfoX11Test, ScreenshotsOfEveryPageInBothThemes)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    QTemporaryDir temp;
    const QString replies = temp.filePath(QStringLiteral("replies"));
    ASSERT_TRUE(QDir().mkpath(replies));
    for (const auto& [name, bytes] : referenceEncodings("system_info"))
    {
        QFile file(replies + u'/' + QString::fromStdString(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(QByteArray::fromStdString(bytes));
    }

    const QString out_dir = test::pictureFolder();
    ASSERT_TRUE(QDir().mkpath(out_dir));
    QStringList keys;
    for (const SysInfoView::Page& page : SysInfoView(nullptr).pages())
    {
        keys.append(page.key);
        // A picture of an earlier run could otherwise be read below as if this run had drawn it.
        test::removePictures(out_dir, {QStringLiteral("sys-info-") + page.key});
    }
    // One page at the top of the category tree and 9, 5, 5 and 4 in its groups.
    ASSERT_EQ(keys.size(), 24);

    QProcessEnvironment environment = test::guiChildEnvironment(temp.path());
    test::useX11Display(&environment, display);
    // Fixes the child's local time zone, so that local times don't vary with the machine.
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    test::GuiChild child({QStringLiteral("sys-info-screenshot"), replies, out_dir}, environment,
                         QStringLiteral(FYREL_COMMON_UI_TEST_CHILD));
    // The child settles for 150 ms before each of 48 pictures, so it runs for 7.2 seconds at
    // least.
    ASSERT_EQ(child.waitForExit(120000), 0)
        << child.lines().join(QLatin1Char('\n')).toStdString() << child.errors().toStdString();

    for (const QString& key : keys)
    {
        SCOPED_TRACE(key.toStdString());
        const QImage light(QStringLiteral("%1/sys-info-%2-light.png").arg(out_dir, key));
        const QImage dark(QStringLiteral("%1/sys-info-%2-dark.png").arg(out_dir, key));
        ASSERT_FALSE(light.isNull());
        ASSERT_FALSE(dark.isNull());
        EXPECT_GE(light.width(), 900);
        EXPECT_GT(test::averageLightness(light), 150);
        EXPECT_LT(test::averageLightness(dark), 110);
    }
}
