#include "common/text/formatter.h"

#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTranslator>

namespace
{

struct Case
{
    uint64_t input;
    const char* expected;
};

}  // namespace

TEST(FormatterTest, SizeTakesBinaryStepsWithFourDigits)
{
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

    const QString one = Formatter::delayToString(std::chrono::seconds(1));
    const QString few = Formatter::delayToString(std::chrono::seconds(2));
    const QString many = Formatter::delayToString(std::chrono::seconds(5));
    const QString eleven = Formatter::delayToString(std::chrono::seconds(11));
    const QString twenty_one = Formatter::delayToString(std::chrono::seconds(21));
    const QString mixed =
        Formatter::delayToString(std::chrono::seconds(86400 + 2 * 3600 + 5 * 60 + 1));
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
    const int64_t t = QDateTime(QDate(2026, 12, 18), QTime(13, 45)).toSecsSinceEpoch();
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
