#include "common/ui/ui_test_util.h"
#include "base/gui/gui_test_util.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The clients page and the access log page (its filter row set, and with the calendar open) in
// the light and the dark theme, drawn by a real X server. The pictures stay in the build tree for
// people to look at; the test checks that each exists, follows its theme, and that the calendar
// picture shows the pop-up.
TEST(RouterMonitorX11Test, ScreenshotsOfTheClientsAndAccessLogPagesInBothThemes)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    const QString out_dir = test::binaryDir() + QStringLiteral("/test_artifacts/gui");
    ASSERT_TRUE(QDir().mkpath(out_dir));
    const QStringList names = {QStringLiteral("router-clients"),
                               QStringLiteral("router-access-log"),
                               QStringLiteral("router-access-log-calendar")};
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
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));

    test::GuiChild child({QStringLiteral("router-monitor-screenshot"), out_dir}, environment,
                         QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
    ASSERT_EQ(child.waitForExit(60000), 0)
        << child.lines().join(QLatin1Char('\n')).toStdString() << child.errors().toStdString();

    for (const QString& name : names)
    {
        const QImage light(QStringLiteral("%1/%2-light.png").arg(out_dir, name));
        const QImage dark(QStringLiteral("%1/%2-dark.png").arg(out_dir, name));
        ASSERT_FALSE(light.isNull()) << name.toStdString();
        ASSERT_FALSE(dark.isNull()) << name.toStdString();
        EXPECT_GE(light.width(), 800) << name.toStdString();
        EXPECT_GT(test::averageLightness(light), 150) << name.toStdString();
        EXPECT_LT(test::averageLightness(dark), 110) << name.toStdString();
    }

    // The pop-up lies below the page's filter row and is on the screen's picture: its area differs
    // from the same area of the page without it.
    const QStringList calendar = child.lines().filter(QStringLiteral("RESULT calendar "));
    ASSERT_EQ(calendar.size(), 2);
    const QStringList numbers = calendar.first().split(QLatin1Char(' ')).mid(2);
    ASSERT_EQ(numbers.size(), 4);
    const QRect popup(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(),
                      numbers[3].toInt());
    EXPECT_GT(popup.y(), 20);
    EXPECT_GT(popup.width(), 150);
    const QImage plain(QStringLiteral("%1/router-access-log-light.png").arg(out_dir));
    const QImage open(QStringLiteral("%1/router-access-log-calendar-light.png").arg(out_dir));
    const QRect inside = popup.intersected(plain.rect()).intersected(open.rect());
    ASSERT_FALSE(inside.isEmpty());
    EXPECT_NE(plain.copy(inside).convertToFormat(QImage::Format_RGB32),
              open.copy(inside).convertToFormat(QImage::Format_RGB32));
}
