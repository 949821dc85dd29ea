#include "client/ui/theme_pictures_test_util.h"

#include <gtest/gtest.h>

// The unapproved and quick-support hosts pages, the router host dialog, the router password
// change and the backup's create and restore steps, in the light and the dark theme, drawn by a
// real X server. The pictures stay in the build tree for people to look at; the test checks that
// each exists and follows its theme.
TEST(RouterAdminX11Test, ScreenshotsOfThePagesAndDialogsInBothThemes)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    test::takeX11ThemePictures(
        display, QStringLiteral("router-admin-screenshot"),
        {QStringLiteral("router-unapproved-hosts"), QStringLiteral("router-qs-hosts"),
         QStringLiteral("router-host-dialog"), QStringLiteral("router-password-dialog"),
         QStringLiteral("backup-create-file"), QStringLiteral("backup-create-report"),
         QStringLiteral("backup-restore-file"), QStringLiteral("backup-restore-question")},
        200);
}
