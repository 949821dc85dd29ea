#include "client/ui/theme_pictures_test_util.h"

#include <QImage>

#include <gtest/gtest.h>

// The main window, the settings tab and a file transfer window in French, Japanese, Persian (right
// to left) and Polish (long words), light theme, drawn by a real X server. The pictures stay in
// the build tree for people to look at; the test checks that each exists, that Persian lays the
// windows out right to left, and that no label or button is narrower than its text.
TEST(L10nScreenshotsX11Test, MainWindowSettingsAndSessionWindowInFourLanguages)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    const QString out_dir = test::pictureFolder();
    ASSERT_TRUE(QDir().mkpath(out_dir));
    for (const char* locale : {"fr", "ja", "fa", "pl"})
    {
        SCOPED_TRACE(locale);
        const QString code = QString::fromLatin1(locale);
        const QStringList names = {QStringLiteral("l10n-main-window-") + code,
                                   QStringLiteral("l10n-settings-") + code,
                                   QStringLiteral("l10n-file-transfer-") + code};
        test::removePictures(out_dir, names, {QStringLiteral("light")});

        QTemporaryDir temp;
        test::GuiChild child({QStringLiteral("l10n-screenshot"), out_dir, code},
                             test::x11ChildEnvironment(temp.path(), display),
                             QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
        ASSERT_EQ(child.waitForExit(60000), 0)
            << child.lines().join(QLatin1Char('\n')).toStdString() << child.errors().toStdString();

        const QStringList lines = child.lines();
        EXPECT_TRUE(lines.contains(code == QLatin1String("fa")
                                       ? QStringLiteral("RESULT layout rtl")
                                       : QStringLiteral("RESULT layout ltr")));
        EXPECT_EQ(lines.filter(QStringLiteral("RESULT clipped ")), QStringList());
        for (const QString& name : names)
        {
            const QImage picture(QStringLiteral("%1/%2-light.png").arg(out_dir, name));
            ASSERT_FALSE(picture.isNull()) << name.toStdString();
            EXPECT_GE(picture.width(), 800) << name.toStdString();
            EXPECT_GT(test::averageLightness(picture), 150) << name.toStdString();
        }
    }
}

// The desktop session's statistics window as it opens, in every interface language, showing the
// widest figures of each unit: no value and no label is cut off, and the window stays of a
// sensible width. The pictures stay in the build tree for people to look at.
TEST(L10nScreenshotsX11Test, StatisticsShowEveryFigureWholeInEveryLanguage)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    const QString out_dir = test::pictureFolder();
    ASSERT_TRUE(QDir().mkpath(out_dir));
    QTemporaryDir temp;
    test::GuiChild child({QStringLiteral("statistics-pictures"), out_dir},
                         test::x11ChildEnvironment(temp.path(), display),
                         QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
    ASSERT_EQ(child.waitForExit(120000), 0)
        << child.lines().join(QLatin1Char('\n')).toStdString() << child.errors().toStdString();

    const QStringList lines = child.lines();
    EXPECT_EQ(lines.filter(QStringLiteral("RESULT clipped ")), QStringList());
    const QStringList saved = lines.filter(QStringLiteral("RESULT saved "));
    // English and every translation.
    EXPECT_GE(saved.size(), 26);
    EXPECT_TRUE(lines.contains(QStringLiteral("RESULT pictures %1").arg(saved.size())));
    for (const QString& line : saved)
    {
        const QString path = line.mid(int(qstrlen("RESULT saved ")));
        const QImage picture(path);
        ASSERT_FALSE(picture.isNull()) << line.toStdString();
        EXPECT_GE(picture.width(), 352) << path.toStdString();
        EXPECT_LE(picture.width(), 800) << path.toStdString();
        EXPECT_GT(test::averageLightness(picture), 150) << path.toStdString();
    }
}
