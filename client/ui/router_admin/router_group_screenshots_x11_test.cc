#include "client/ui/theme_pictures_test_util.h"

#include <gtest/gtest.h>

// The page of a space with its hosts and the group dialog, in the light and the dark theme,
// drawn by a real X server. The pictures stay in the build tree for people to look at; the test
// checks that each exists and follows its theme.
TEST(RouterGroupX11Test, ScreenshotsOfThePageAndTheDialogInBothThemes)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    test::takeX11ThemePictures(
        display, QStringLiteral("router-group-screenshot"),
        {QStringLiteral("router-group-page"), QStringLiteral("router-group-dialog")}, 200);
}
