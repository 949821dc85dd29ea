#include "client/ui/theme_pictures_test_util.h"

#include <gtest/gtest.h>

// The management tab with a local group shown, and the local group and host dialogs, in the
// light and the dark theme, drawn by a real X server. The pictures stay in the build tree for
// people to look at; the test checks that each exists and follows its theme.
TEST(ManagementX11Test, ScreenshotsOfTheTabAndItsDialogsInBothThemes)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    test::takeX11ThemePictures(
        display, QStringLiteral("management-screenshot"),
        {QStringLiteral("management-tab"), QStringLiteral("local-group-dialog"),
         QStringLiteral("local-host-dialog")},
        200);
}
