#include "common/ui/dialog_button_box.h"

#include "common/ui/ui_test_util.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>

TEST(DialogButtonBoxTest, ShowAndLanguageChangeApplyTheClientsTexts)
{
    DialogButtonBox box;
    box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    {
        test::ScopedTranslation translation({
            {QStringLiteral("DialogButtonBox"), QStringLiteral("OK"), QStringLiteral("Gut")},
            {QStringLiteral("DialogButtonBox"), QStringLiteral("Cancel"),
             QStringLiteral("Lieber nicht")},
            // The message boxes' context is a different one.
            {QStringLiteral("MsgBox"), QStringLiteral("OK"), QStringLiteral("Falsch")},
        });
        ASSERT_TRUE(translation.isLoaded());
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("Gut"));
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Lieber nicht"));
    }
    // The translation went away; a language change brings back the source texts.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&box, &change);
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));

    // Each show applies them again, whatever was set in between.
    box.hide();
    box.button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Okay"));
    box.show();
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
}
