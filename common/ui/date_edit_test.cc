#include "common/ui/date_edit.h"

#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

TEST(DateEditTest, SetDateChangesOnlyForANewValidDate)
{
    DateEdit edit;
    edit.setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(edit.date(), QDate::currentDate());
    QSignalSpy spy(&edit, &DateEdit::sig_dateChanged);

    edit.setDate(QDate(2024, 2, 29));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(edit.text(), QStringLiteral("29.02.24"));

    edit.setDate(QDate(2024, 2, 29));
    edit.setDate(QDate());
    edit.setDate(QDate(2023, 2, 29));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(edit.date(), QDate(2024, 2, 29));
}

TEST(DateEditTest, TypedTextIsReadOrRevertedWhenLeft)
{
    DateEdit edit;
    edit.setLocale(QLocale(QLocale::German, QLocale::Germany));
    edit.setDate(QDate(2024, 2, 29));
    QSignalSpy spy(&edit, &DateEdit::sig_dateChanged);

    edit.setText(QStringLiteral("not a date"));
    edit.onEditingFinished();
    EXPECT_EQ(edit.text(), QStringLiteral("29.02.24"));
    EXPECT_EQ(spy.count(), 0);

    // A two-digit year is taken in the hundred years around today, so that the field's own short
    // text reads back as the date it shows.
    const int now = QDate::currentDate().year();
    for (const int year : {now, now - 1, now - 50, now + 49, now - 40, now + 10})
    {
        SCOPED_TRACE(year);
        edit.setText(QStringLiteral("01.03.%1").arg(year % 100, 2, 10, QLatin1Char('0')));
        edit.onEditingFinished();
        EXPECT_EQ(edit.date(), QDate(year, 3, 1));
    }
    EXPECT_EQ(spy.count(), 6);

    // A date the field wrote itself, read back unchanged.
    edit.setDate(QDate(now, 12, 18));
    edit.onEditingFinished();
    EXPECT_EQ(edit.date(), QDate(now, 12, 18));

    // The same in a locale whose short form has four-digit years.
    DateEdit full;
    full.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    full.setText(QStringLiteral("01/03/1924"));
    full.onEditingFinished();
    EXPECT_EQ(full.date(), QDate(1924, 3, 1));
}

TEST(DateEditTest, PopupStaysOnTheScreen)
{
    const QRect screen(0, 0, 1000, 800);
    const QSize popup(300, 200);
    struct Case
    {
        const char* name;
        QRect field;
        Qt::LayoutDirection direction;
        QPoint expected;
    };
    const Case cases[] = {
        {"below, left-aligned", QRect(100, 100, 150, 25), Qt::LeftToRight, QPoint(100, 124)},
        {"below, right edges aligned", QRect(400, 100, 150, 25), Qt::RightToLeft,
         QPoint(549 - 300, 124)},
        {"above near the bottom", QRect(100, 700, 150, 25), Qt::LeftToRight, QPoint(100, 500)},
        {"pushed left near the right edge", QRect(900, 100, 90, 25), Qt::LeftToRight,
         QPoint(999 - 300, 124)},
        {"right-to-left at the left edge", QRect(10, 100, 90, 25), Qt::RightToLeft, QPoint(0, 124)},
        {"wider than the screen: the left edge wins", QRect(10, 100, 90, 25), Qt::LeftToRight,
         QPoint(0, 124)},
    };
    for (const Case& c : cases)
    {
        const QSize size = QString::fromLatin1(c.name).startsWith(QLatin1String("wider"))
                               ? QSize(1200, 200)
                               : popup;
        EXPECT_EQ(DateEdit::popupPosition(c.field, size, screen, c.direction), c.expected)
            << c.name;
    }
}

TEST(DateEditTest, CalendarPickSetsTheDateAndCloses)
{
    DateEdit edit;
    edit.setDate(QDate(2024, 5, 10));
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));

    edit.actions().first()->trigger();
    auto* calendar = edit.findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(test::waitFor([&]() { return calendar->isVisible(); }));
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 5, 10));

    // Enter on a day picks it.
    QSignalSpy spy(&edit, &DateEdit::sig_dateChanged);
    calendar->setSelectedDate(QDate(2024, 5, 17));
    auto* view = calendar->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(edit.date(), QDate(2024, 5, 17));
    EXPECT_EQ(spy.count(), 1);

    // So does a click, on the reopened pop-up.
    edit.actions().first()->trigger();
    ASSERT_TRUE(test::waitFor([&]() { return calendar->isVisible(); }));
    Q_EMIT calendar->clicked(QDate(2024, 6, 1));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(edit.date(), QDate(2024, 6, 1));
}

TEST(DateEditTest, CalendarIconFollowsThePalette)
{
    DateEdit edit;
    auto iconColour = [&]()
    {
        const QImage image = edit.actions().first()->icon().pixmap(24, 24).toImage();
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                if (qAlpha(image.pixel(x, y)) == 255)
                    return QColor(image.pixel(x, y)).rgb();
            }
        }
        return QRgb(0);
    };
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, QColor(10, 20, 30));
    edit.setPalette(palette);
    EXPECT_EQ(iconColour(), QColor(10, 20, 30).rgb());
    palette.setColor(QPalette::Text, QColor(240, 230, 220));
    edit.setPalette(palette);
    EXPECT_EQ(iconColour(), QColor(240, 230, 220).rgb());
}

TEST(DateEditTest, SizeHintMakesRoomForAWideDate)
{
    DateEdit edit;
    edit.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const QFontMetrics metrics(edit.font());
    const QSize hint = edit.sizeHint();
    EXPECT_EQ(hint, edit.minimumSizeHint());
    EXPECT_GE(hint.width(), metrics.horizontalAdvance(QStringLiteral("12/28/00 ")));
    EXPECT_LT(hint.width(), QLineEdit().sizeHint().width());
}
