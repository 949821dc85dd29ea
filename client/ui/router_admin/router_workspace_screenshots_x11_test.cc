#include "base/gui/gui_test_util.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The space dialog's General, Access and Hosts tabs in the light and the dark theme, drawn by a
// real X server. The pictures stay in the build tree for people to look at; the test checks that
// each exists and follows its theme.
TEST(RouterWorkspaceX11Test, ScreenshotsOfTheThreeTabsInBothThemes)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    const QString out_dir = test::binaryDir() + QStringLiteral("/test_artifacts/gui");
    ASSERT_TRUE(QDir().mkpath(out_dir));
    const QStringList names = {QStringLiteral("workspace-dialog-general"),
                               QStringLiteral("workspace-dialog-access"),
                               QStringLiteral("workspace-dialog-hosts")};
    for (const QString& name : names)
    {
        QFile::remove(QStringLiteral("%1/%2-light.png").arg(out_dir, name));
        QFile::remove(QStringLiteral("%1/%2-dark.png").arg(out_dir, name));
    }

    QTemporaryDir temp;
    QProcessEnvironment environment = test::guiChildEnvironment(temp.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), temp.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("HOME"), temp.path());
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));

    test::GuiChild child({QStringLiteral("workspace-screenshot"), out_dir}, environment,
                         QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
    ASSERT_EQ(child.waitForExit(60000), 0)
        << child.lines().join(QLatin1Char('\n')).toStdString() << child.errors().toStdString();

    for (const QString& name : names)
    {
        const QImage light(QStringLiteral("%1/%2-light.png").arg(out_dir, name));
        const QImage dark(QStringLiteral("%1/%2-dark.png").arg(out_dir, name));
        ASSERT_FALSE(light.isNull()) << name.toStdString();
        ASSERT_FALSE(dark.isNull()) << name.toStdString();
        EXPECT_GE(light.width(), 400) << name.toStdString();
        EXPECT_GT(test::averageLightness(light), 150) << name.toStdString();
        EXPECT_LT(test::averageLightness(dark), 110) << name.toStdString();
    }
    // The three tabs are three different pictures.
    const QImage general(QStringLiteral("%1/%2-light.png").arg(out_dir, names[0]));
    EXPECT_NE(general, QImage(QStringLiteral("%1/%2-light.png").arg(out_dir, names[1])));
    EXPECT_NE(general, QImage(QStringLiteral("%1/%2-light.png").arg(out_dir, names[2])));
}
