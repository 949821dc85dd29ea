#include "base/gui/gui_test_util.h"
#include "tests/support/test_util.h"
#include "tests/support/x11_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// A window in the light and the dark theme, drawn by a real X server (Xvfb). The pictures stay
// in the build tree for people to look at.
TEST(GuiApplicationX11Test, ScreenshotsInLightAndDarkTheme)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    const QString out_dir = test::pictureFolder();
    ASSERT_TRUE(QDir().mkpath(out_dir));
    QFile::remove(out_dir + u"/light.png"_s);
    QFile::remove(out_dir + u"/dark.png"_s);

    QTemporaryDir temp;
    QProcessEnvironment environment = test::guiChildEnvironment(temp.path());
    test::useX11Display(&environment, display);

    test::GuiChild child({QStringLiteral("screenshot"), out_dir}, environment);
    ASSERT_EQ(child.waitForExit(20000), 0)
        << child.lines().join(u'\n').toStdString() << child.errors().toStdString();

    const QImage light(out_dir + u"/light.png"_s);
    const QImage dark(out_dir + u"/dark.png"_s);
    ASSERT_FALSE(light.isNull());
    ASSERT_FALSE(dark.isNull());
    EXPECT_EQ(light.size(), dark.size());
    EXPECT_GE(light.width(), 300);

    // The window's background at its bottom-left margin, clear of every widget.
    const QPoint margin(3, light.height() - 3);
    EXPECT_EQ(dark.pixelColor(margin).rgb(), QColor(53, 53, 53).rgb());
    EXPECT_GT(light.pixelColor(margin).lightness(), 200);

    // Much of the dark picture is dark, and much of the light one light.
    auto darkShare = [](const QImage& image)
    {
        int dark_pixels = 0;
        for (int y = 0; y < image.height(); y += 4)
        {
            for (int x = 0; x < image.width(); x += 4)
                dark_pixels += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
        return double(dark_pixels) / ((image.height() / 4 + 1) * (image.width() / 4 + 1));
    };
    EXPECT_GT(darkShare(dark), 0.7);
    EXPECT_LT(darkShare(light), 0.2);
}
