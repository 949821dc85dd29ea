#include "client/ui/theme_pictures_test_util.h"

#include <QImage>
#include <QRect>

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

    QStringList lines;
    ASSERT_NO_FATAL_FAILURE(test::takeX11ThemePictures(
        display, QStringLiteral("router-monitor-screenshot"),
        {QStringLiteral("router-clients"), QStringLiteral("router-access-log"),
         QStringLiteral("router-access-log-calendar")},
        800, &lines,
        {{QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")},
         {QStringLiteral("TZ"), QStringLiteral("UTC")}}));

    // The pop-up lies below the page's filter row and is on the screen's picture: its area differs
    // from the same area of the page without it.
    const QStringList calendar = lines.filter(QStringLiteral("RESULT calendar "));
    ASSERT_EQ(calendar.size(), 2);
    const QStringList numbers = calendar.first().split(QLatin1Char(' ')).mid(2);
    ASSERT_EQ(numbers.size(), 4);
    const QRect popup(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(),
                      numbers[3].toInt());
    EXPECT_GT(popup.y(), 20);
    EXPECT_GT(popup.width(), 150);
    const QString out_dir = test::binaryDir() + QStringLiteral("/test_artifacts/gui");
    const QImage plain(QStringLiteral("%1/router-access-log-light.png").arg(out_dir));
    const QImage open(QStringLiteral("%1/router-access-log-calendar-light.png").arg(out_dir));
    const QRect inside = popup.intersected(plain.rect()).intersected(open.rect());
    ASSERT_FALSE(inside.isEmpty());
    EXPECT_NE(plain.copy(inside).convertToFormat(QImage::Format_RGB32),
              open.copy(inside).convertToFormat(QImage::Format_RGB32));
}
