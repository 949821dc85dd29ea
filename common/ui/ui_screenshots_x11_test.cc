/*
 * Starts a child program that draws the dialogs on an X display, then judges the PNG files it
 * leaves. The test process hands over the output folder and the display, waits for exit code 0,
 * and loads a light and a dark picture for each expected name. Without a display in the
 * environment variable the test is skipped.
 */
#include "base/gui/gui_test_util.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"
#include "tests/support/x11_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// Every shared dialog and box in the light and the dark theme, drawn by a real X server (Xvfb).
// The pictures stay in the build tree for people to look at.
TEST(CommonUiX11Test, ScreenshotsOfEveryDialogInLightAndDarkTheme)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    const QString out_dir = test::pictureFolder();
    ASSERT_TRUE(QDir().mkpath(out_dir));
    // Each name stands for two files: msgbox-warning needs msgbox-warning-light.png and
    // msgbox-warning-dark.png, so the 16 names call for 32 pictures.
    const QStringList names = {
        QStringLiteral("msgbox-warning"),     QStringLiteral("msgbox-question"),
        QStringLiteral("msgbox-countdown"),   QStringLiteral("credentials-enter"),
        QStringLiteral("credentials-set"),    QStringLiteral("credentials-change"),
        QStringLiteral("two-factor-code"),    QStringLiteral("two-factor-enroll"),
        QStringLiteral("about-general"),      QStringLiteral("about-service"),
        QStringLiteral("date-edit"),          QStringLiteral("date-edit-calendar"),
        QStringLiteral("update-checking"),    QStringLiteral("update-offered"),
        QStringLiteral("update-downloading"), QStringLiteral("update-error"),
    };
    // Done before the child runs, so that a picture from an earlier run cannot pass for a new one.
    test::removePictures(out_dir, names);

    QTemporaryDir temp;
    QProcessEnvironment environment = test::guiChildEnvironment(temp.path());
    test::useX11Display(&environment, display);

    test::GuiChild child({QStringLiteral("screenshot"), out_dir}, environment,
                         QStringLiteral(FYREL_COMMON_UI_TEST_CHILD));
    // Any other exit code ends the test before the pictures are read, with the child's output in
    // the message.
    ASSERT_EQ(child.waitForExit(60000), 0)
        << child.lines().join(QLatin1Char('\n')).toStdString() << child.errors().toStdString();

    for (const QString& name : names)
    {
        const QImage light(QStringLiteral("%1/%2-light.png").arg(out_dir, name));
        const QImage dark(QStringLiteral("%1/%2-dark.png").arg(out_dir, name));
        // A picture that is missing or unreadable ends the test, while the size and lightness
        // checks below let the remaining names go on.
        ASSERT_FALSE(light.isNull()) << name.toStdString();
        ASSERT_FALSE(dark.isNull()) << name.toStdString();
        EXPECT_GE(light.width(), 100) << name.toStdString();
        // The dark theme is drawn dark, the light one light.
        EXPECT_GT(test::averageLightness(light), 150) << name.toStdString();
        EXPECT_LT(test::averageLightness(dark), 110) << name.toStdString();
    }
}
