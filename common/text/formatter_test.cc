/*
 * Pins the exact text that Formatter gives for sizes, speeds, durations, delays and times. The
 * number tests walk a table of Case rows and compare whole strings, with rows on both sides of a
 * unit change. The Russian delay test and the time tests change state that the whole process
 * shares, an installed translator or QLocale's default, and put it back before they end. The last
 * test runs through the locales Qt knows and holds the formatter's text against Qt's own.
 */
#include "common/text/formatter.h"

#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTranslator>

namespace
{

// The input is unsigned; tests of functions that take a signed count or std::chrono::seconds
// convert it, so their rows must stay within the signed range.
struct Case
{
    uint64_t input;
    const char* expected;
};

}  // namespace

TEST(FormatterTest, SizeTakesBinaryStepsWithFourDigits)
{
    // The unit follows from the value before rounding: 1048575 is one byte short of 1 MB, so it
    // stays in kB, where 1023.999 rounds to 1024 at four digits. TB is the last step, so 5 << 50
    // comes out as 5 * 1024 = 5120 TB.
    const Case cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1 kB"},
        {1536, "1.5 kB"},
        {1048575, "1024 kB"},
        {1048576, "1 MB"},
        {123456789, "117.7 MB"},
        {0x3FFFFFFF, "1024 MB"},
        {uint64_t(1) << 30, "1 GB"},
        {(uint64_t(1) << 40) - 1, "1024 GB"},
        {uint64_t(1) << 40, "1 TB"},
        {uint64_t(5) << 50, "5120 TB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formatter::sizeToString(c.input), QLatin1String(c.expected)) << c.input;
}

TEST(FormatterTest, TransferSpeedUsesTheSizeStepsPerSecond)
{
    // 3 << 29 is 1610612736, which is 1.5 * 2^30 and so 1.5 GB/s.
    const Case cases[] = {
        {0, "0 B/s"},
        {1023, "1023 B/s"},
        {1536, "1.5 kB/s"},
        {1048576, "1 MB/s"},
        {uint64_t(3) << 29, "1.5 GB/s"},
        {uint64_t(1) << 40, "1 TB/s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formatter::transferSpeedToString(int64_t(c.input)), QLatin1String(c.expected))
            << c.input;
}

TEST(FormatterTest, NetworkSpeedTakesDecimalSteps)
{
    // The step is 1000 here: 999999 / 1000 = 999.999, shown as 1000 Kbps because the unit is not
    // raised after rounding.
    const Case cases[] = {
        {0, "0 bps"},           {999, "999 bps"},         {1000, "1 Kbps"},
        {999999, "1000 Kbps"},  {1000000, "1 Mbps"},      {100000000, "100 Mbps"},
        {1000000000, "1 Gbps"}, {2500000000, "2.5 Gbps"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formatter::networkSpeedToString(c.input), QLatin1String(c.expected)) << c.input;
}

TEST(FormatterTest, DurationIsHoursMinutesSecondsWithoutWrapping)
{
    // Two digits are a minimum for the hours, not a limit: 90000 / 3600 = 25, and 360000 / 3600 =
    // 100 takes three.
    const Case cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},      {3661, "01:01:01"},
        {90000, "25:00:00"}, {360000, "100:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formatter::durationToString(std::chrono::seconds(c.input)),
                  QLatin1String(c.expected))
            << c.input;
}

TEST(FormatterTest, DelayStartsAtTheFirstPartThatIsNotZero)
{
    // Once a part is shown the smaller ones follow even at zero, and the seconds stay for an input
    // of 0. 90061 is 86400 + 3600 + 60 + 1, one of each. "1 minutes" is the untranslated source
    // text: without a translator Qt puts in the number but picks no plural form.
    const Case cases[] = {
        {0, "0 seconds"},
        {59, "59 seconds"},
        {60, "1 minutes 0 seconds"},
        {61, "1 minutes 1 seconds"},
        {3600, "1 hours 0 minutes 0 seconds"},
        {10800, "3 hours 0 minutes 0 seconds"},
        {86400, "1 days 0 hours 0 minutes 0 seconds"},
        {90061, "1 days 1 hours 1 minutes 1 seconds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formatter::delayToString(std::chrono::seconds(c.input)),
                  QLatin1String(c.expected))
            << c.input;
}

// Russian has three plural forms (one, few, many); the program's own file supplies them all.
TEST(FormatterTest, DelayTakesEveryRussianPluralForm)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(test::builtTranslation(QStringLiteral("ru"))));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));

    // The translation is looked up at the call, so the texts are all built while the translator is
    // installed; the strings keep it afterwards.
    const QString one = Formatter::delayToString(std::chrono::seconds(1));
    const QString few = Formatter::delayToString(std::chrono::seconds(2));
    const QString many = Formatter::delayToString(std::chrono::seconds(5));
    // 11 ends in 1 yet takes the "many" form, while 21 takes "one" again, so the last digit alone
    // does not decide.
    const QString eleven = Formatter::delayToString(std::chrono::seconds(11));
    const QString twenty_one = Formatter::delayToString(std::chrono::seconds(21));
    // 93901 seconds are 1 day, 2 hours, 5 minutes and 1 second, so each part has to choose its
    // form from its own number.
    const QString mixed =
        Formatter::delayToString(std::chrono::seconds(86400 + 2 * 3600 + 5 * 60 + 1));
    // Taken out before the checks, since other tests in this process expect the English texts.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(one, QString::fromUtf8("1 секунда"));
    EXPECT_EQ(few, QString::fromUtf8("2 секунды"));
    EXPECT_EQ(many, QString::fromUtf8("5 секунд"));
    EXPECT_EQ(eleven, QString::fromUtf8("11 секунд"));
    EXPECT_EQ(twenty_one, QString::fromUtf8("21 секунда"));
    EXPECT_EQ(mixed, QString::fromUtf8("1 день 2 часа 5 минут 1 секунда"));
}

TEST(FormatterTest, TimeIsLocalTimeInTheProgramLocale)
{
    // The date is built as local time, so the seconds turn back into 13:45 whatever zone the
    // machine is in.
    const int64_t t = QDateTime(QDate(2026, 12, 18), QTime(13, 45)).toSecsSinceEpoch();
    // A default-constructed QLocale is a copy of the current default, kept here to put back at the
    // end.
    const QLocale saved;

    // The default locale, which the interface language sets where the system has none.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Formatter::timeToString(t), QStringLiteral("18.12.26 13:45"));
    EXPECT_TRUE(
        Formatter::timeToString(t, QLocale::LongFormat).contains(QStringLiteral("Dezember")));

    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Formatter::timeToString(t), QStringLiteral("18 Dec 2026 13:45:00"));
    QLocale::setDefault(saved);
}

// zh_TW's pattern carries the day-period letter "B", which Qt 6.4 would write as it stands
// ("2026/12/27 B17:15"); the locale's morning and afternoon words take its place.
TEST(FormatterTest, TraditionalChineseTimesShowTheDayPeriodWord)
{
    const QLocale saved;
    QLocale::setDefault(
        QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan));
    const auto at = [](int hour, int minute, int second)
    {
        return QDateTime(QDate(2026, 12, 27), QTime(hour, minute, second)).toSecsSinceEpoch();
    };
    // 17:15:30 becomes 5:15 on the twelve-hour clock, and the short format leaves out the seconds.
    const QString afternoon = Formatter::timeToString(at(17, 15, 30));
    const QString morning = Formatter::timeToString(at(9, 5, 0));
    const QString afternoon_long = Formatter::timeToString(at(17, 15, 30), QLocale::LongFormat);
    QLocale::setDefault(saved);

    EXPECT_EQ(afternoon, QString::fromUtf8("2026/12/27 下午5:15"));
    EXPECT_EQ(morning, QString::fromUtf8("2026/12/27 上午9:05"));
    // Only the start is compared; what the long format puts after the seconds is left open.
    EXPECT_TRUE(afternoon_long.startsWith(QString::fromUtf8("2026年12月27日 星期日 下午5:15:30")))
        << qPrintable(afternoon_long);
    EXPECT_FALSE(afternoon_long.contains(u'B')) << qPrintable(afternoon_long);
}

// Every locale can be the program's: the system's, or where the system has none the interface
// language's (each translation's own locale is among these). A known time formatted in each
// must show no ASCII letter that none of the locale's words, the time zone or the pattern's
// quoted text brings: such a letter is a pattern letter that Qt did not understand. Where Qt's
// own text has none, the formatter's is the same.
TEST(FormatterTest, NoLocaleShowsAPatternLetter)
{
    const QDateTime time(QDate(2026, 12, 27), QTime(17, 15, 30));
    const int64_t t = time.toSecsSinceEpoch();

    // Returns the ASCII letters of |text| that are not in the allowed set built from the locale;
    // an empty result means that no such letter was found.
    const auto strayLetters =
        [&](const QLocale& locale, QLocale::FormatType format, const QString& text)
    {
        QString allowed = locale.amText() + locale.pmText() + time.timeZoneAbbreviation();
        for (QLocale::FormatType name_format :
             {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat})
        {
            for (int month = 1; month <= 12; ++month)
            {
                allowed += locale.monthName(month, name_format) +
                           locale.standaloneMonthName(month, name_format);
            }
            for (int day = 1; day <= 7; ++day)
            {
                allowed +=
                    locale.dayName(day, name_format) + locale.standaloneDayName(day, name_format);
            }
        }
        // Text between single quotes in a pattern is literal: a quoted 'de' adds d and e. A
        // doubled quote flips the flag twice and leaves it as it was.
        const QString pattern = locale.dateTimeFormat(format);
        bool quoted = false;
        for (QChar c : pattern)
        {
            if (c == u'\'')
                quoted = !quoted;
            else if (quoted)
                allowed += c;
        }
        // Both cases count, since a pattern may ask for the day-period word in upper or lower
        // case.
        allowed += allowed.toUpper() + allowed.toLower();

        QString stray;
        for (QChar c : text)
        {
            if (c.unicode() < 128 && c.isLetter() && !allowed.contains(c))
                stray += c;
        }
        return stray;
    };

    const QLocale saved;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards the loop below: with an empty list none of its checks would run.
    ASSERT_GT(locales.size(), 100);
    QStringList faulty_in_qt;
    for (const QLocale& locale : locales)
    {
        for (QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat})
        {
            // timeToString has no locale parameter, so each locale becomes the default just for
            // this call.
            QLocale::setDefault(locale);
            const QString text = Formatter::timeToString(t, format);
            QLocale::setDefault(saved);
            const QString qt_text = locale.toString(time, format);

            EXPECT_EQ(strayLetters(locale, format, text), QString())
                << qPrintable(locale.name()) << " " << qPrintable(text);
            // Where Qt's own text has no stray letter it is the reference and must match exactly.
            // Otherwise the locale's name is noted, once for each format concerned.
            if (strayLetters(locale, format, qt_text).isEmpty())
                EXPECT_EQ(text, qt_text) << qPrintable(locale.name());
            else
                faulty_in_qt.append(locale.name());
        }
    }
    // The check finds the fault where Qt 6.4 has it, in both formats of zh_TW alone.
    EXPECT_EQ(faulty_in_qt, QStringList({QStringLiteral("zh_TW"), QStringLiteral("zh_TW")}));
}
