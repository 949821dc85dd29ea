#include "client/ui/theme_pictures_test_util.h"

#include <QImage>

#include <gtest/gtest.h>

// The space dialog's General, Access and Hosts tabs in the light and the dark theme, drawn by a
// real X server. The pictures stay in the build tree for people to look at; the test checks that
// each exists and follows its theme.
TEST(RouterWorkspaceX11Test, ScreenshotsOfTheThreeTabsInBothThemes)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    const QStringList names = {QStringLiteral("workspace-dialog-general"),
                               QStringLiteral("workspace-dialog-access"),
                               QStringLiteral("workspace-dialog-hosts")};
    ASSERT_NO_FATAL_FAILURE(
        test::takeX11ThemePictures(display, QStringLiteral("workspace-screenshot"), names, 400));
    // The three tabs are three different pictures.
    const QString out_dir = test::binaryDir() + QStringLiteral("/test_artifacts/gui");
    const QImage general(QStringLiteral("%1/%2-light.png").arg(out_dir, names[0]));
    EXPECT_NE(general, QImage(QStringLiteral("%1/%2-light.png").arg(out_dir, names[1])));
    EXPECT_NE(general, QImage(QStringLiteral("%1/%2-light.png").arg(out_dir, names[2])));
}
