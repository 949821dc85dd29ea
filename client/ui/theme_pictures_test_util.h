#ifndef CLIENT_UI_THEME_PICTURES_TEST_UTIL_H
#define CLIENT_UI_THEME_PICTURES_TEST_UTIL_H

#include "base/gui/gui_application.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QImage>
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
    const QString out_dir = binaryDir() + QStringLiteral("/test_artifacts/gui");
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

}  // namespace test

#endif  // CLIENT_UI_THEME_PICTURES_TEST_UTIL_H
