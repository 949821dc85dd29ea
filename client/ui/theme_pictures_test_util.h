#ifndef CLIENT_UI_THEME_PICTURES_TEST_UTIL_H
#define CLIENT_UI_THEME_PICTURES_TEST_UTIL_H

#include "base/gui/gui_application.h"
#include "common/ui/ui_test_util.h"
#include "base/gui/gui_test_util.h"
#include "tests/support/test_util.h"
#include "tests/support/x11_pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace test
{

// Saves a picture of |widget| in the light and the dark theme as
// test_artifacts/gui/<name>-<theme>.png, for a person to look at, and checks that each one
// follows its theme. |prepare| runs once the theme is set, before the widget is shown.
inline void takeThemePictures(QWidget* widget, const QString& name,
                              const std::function<void()>& prepare = {})
{
    const QString out_dir = pictureFolder();
    ASSERT_TRUE(QDir().mkpath(out_dir));
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        SCOPED_TRACE(theme.toStdString());
        GuiApplication::instance()->setTheme(theme);
        if (prepare)
            prepare();
        widget->show();
        QTest::qWait(50);
        const QImage image = widget->grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QStringLiteral("%1/%2-%3.png").arg(out_dir, name, theme)));
        if (theme == QStringLiteral("light"))
            EXPECT_GT(averageLightness(image), 150);
        else
            EXPECT_LT(averageLightness(image), 110);
    }
    GuiApplication::instance()->setTheme(QStringLiteral("auto"));
}

#ifdef FYREL_CLIENT_UI_TEST_CHILD
// The environment of a UI test child that draws on the X server |display|, with its settings and
// data in |temp_dir| and no scaling.
inline QProcessEnvironment x11ChildEnvironment(const QString& temp_dir, const QString& display)
{
    QProcessEnvironment environment = guiChildEnvironment(temp_dir);
    useX11Display(&environment, display);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), temp_dir + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), temp_dir + QStringLiteral("/data"));
    environment.insert(QStringLiteral("HOME"), temp_dir);
    return environment;
}

// Runs the UI test child's |command| on the X server |display|; it saves
// test_artifacts/gui/<name>-light.png and <name>-dark.png for each of |names|, which stay in the
// build tree for people to look at. Checks that each picture is there, is at least |min_width|
// wide and follows its theme; |lines| gets what the child printed. |extra| is added to the
// child's environment.
inline void takeX11ThemePictures(const QString& display, const QString& command,
                                 const QStringList& names, int min_width,
                                 QStringList* lines = nullptr,
                                 const QMap<QString, QString>& extra = {})
{
    const QString out_dir = pictureFolder();
    ASSERT_TRUE(QDir().mkpath(out_dir));
    removePictures(out_dir, names);

    QTemporaryDir temp;
    QProcessEnvironment environment = x11ChildEnvironment(temp.path(), display);
    for (auto it = extra.begin(); it != extra.end(); ++it) environment.insert(it.key(), it.value());
    GuiChild child({command, out_dir}, environment, QStringLiteral(FYREL_CLIENT_UI_TEST_CHILD));
    ASSERT_EQ(child.waitForExit(60000), 0)
        << child.lines().join(QLatin1Char('\n')).toStdString() << child.errors().toStdString();
    if (lines)
        *lines = child.lines();

    for (const QString& name : names)
    {
        const QImage light(QStringLiteral("%1/%2-light.png").arg(out_dir, name));
        const QImage dark(QStringLiteral("%1/%2-dark.png").arg(out_dir, name));
        ASSERT_FALSE(light.isNull()) << name.toStdString();
        ASSERT_FALSE(dark.isNull()) << name.toStdString();
        EXPECT_GE(light.width(), min_width) << name.toStdString();
        EXPECT_GT(averageLightness(light), 150) << name.toStdString();
        EXPECT_LT(averageLightness(dark), 110) << name.toStdString();
    }
}
#endif

}  // namespace test

#endif  // CLIENT_UI_THEME_PICTURES_TEST_UTIL_H
