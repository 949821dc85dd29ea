#include "common/text/formatter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace
{

struct Unit
{
    const char* name;
    double divisor;
};

QString valueAndUnit(double value, const Unit& unit)
{
    // 'g' with four significant digits in C conventions: "117.7", "1024", "1.5".
    return QStringLiteral("%1 %2").arg(QString::number(value / unit.divisor, 'g', 4),
                                       QCoreApplication::translate("Formatter", unit.name));
}

Unit binaryUnit(uint64_t n, const char* const names[5])
{
    if (n >= (uint64_t(1) << 40))
        return {names[4], double(uint64_t(1) << 40)};
    if (n > 0x3FFFFFFF)
        return {names[3], double(uint64_t(1) << 30)};
    if (n > 0xFFFFF)
        return {names[2], double(uint64_t(1) << 20)};
    if (n <= 1023)
        return {names[0], 1.0};
    return {names[1], 1024.0};
}

const char* const kSizeUnits[5] = {
    QT_TRANSLATE_NOOP("Formatter", "B"), QT_TRANSLATE_NOOP("Formatter", "kB"),
    QT_TRANSLATE_NOOP("Formatter", "MB"), QT_TRANSLATE_NOOP("Formatter", "GB"),
    QT_TRANSLATE_NOOP("Formatter", "TB")};

const char* const kSpeedUnits[5] = {
    QT_TRANSLATE_NOOP("Formatter", "B/s"), QT_TRANSLATE_NOOP("Formatter", "kB/s"),
    QT_TRANSLATE_NOOP("Formatter", "MB/s"), QT_TRANSLATE_NOOP("Formatter", "GB/s"),
    QT_TRANSLATE_NOOP("Formatter", "TB/s")};

// The locale's date-and-time pattern in letters that Qt knows. Qt 6.4 takes zh_TW's pattern
// ("yyyy/M/d Bh:mm") from the locale data as it stands, and writes CLDR's day-period letter "B"
// (also "b") as a letter: "2026/12/27 B17:15". What the letter stands for, the locale's own
// morning and afternoon words, is Qt's "Ap" (which also turns "h" into the 12-hour clock the
// pattern means): "2026/12/27 下午5:15". Quoted text is left alone.
QString knownPatternLetters(const QString& pattern)
{
    const auto isDayPeriod = [](QChar c)
    {
        return c == u'B' || c == u'b';
    };
    if (std::none_of(pattern.begin(), pattern.end(), isDayPeriod))
        return pattern;

    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();)
    {
        const QChar c = pattern[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || !isDayPeriod(c))
        {
            result += c;
            ++i;
            continue;
        }
        while (i < pattern.size() && pattern[i] == c) ++i;
        result += QStringLiteral("Ap");
    }
    return result;
}

}  // namespace

// static
QString Formatter::sizeToString(uint64_t bytes)
{
    return valueAndUnit(double(bytes), binaryUnit(bytes, kSizeUnits));
}

// static
QString Formatter::transferSpeedToString(int64_t bytes_per_second)
{
    return valueAndUnit(double(bytes_per_second),
                        binaryUnit(static_cast<uint64_t>(bytes_per_second), kSpeedUnits));
}

// static
QString Formatter::networkSpeedToString(uint64_t bits_per_second)
{
    Unit unit{QT_TRANSLATE_NOOP("Formatter", "Kbps"), 1000.0};
    if (bits_per_second > 999999999)
        unit = {QT_TRANSLATE_NOOP("Formatter", "Gbps"), 1000000000.0};
    else if (bits_per_second > 999999)
        unit = {QT_TRANSLATE_NOOP("Formatter", "Mbps"), 1000000.0};
    else if (bits_per_second <= 999)
        unit = {QT_TRANSLATE_NOOP("Formatter", "bps"), 1.0};
    return valueAndUnit(double(bits_per_second), unit);
}

// static
QString Formatter::durationToString(std::chrono::seconds duration)
{
    const long long s = duration.count();
    return QString::asprintf("%02lld:%02lld:%02lld", s / 3600, (s % 3600) / 60, s % 60);
}

// static
QString Formatter::delayToString(std::chrono::seconds delay)
{
    const long long s = delay.count();
    const int days = int(s / 86400);
    const int hours = int((s / 3600) % 24);
    const int minutes = int((s % 3600) / 60);
    const int seconds = int(s % 60);

    auto part = [](const char* text, int n)
    {
        return QCoreApplication::translate("Formatter", text, nullptr, n);
    };

    QStringList parts;
    if (days != 0)
        parts.append(part(QT_TRANSLATE_N_NOOP("Formatter", "%n days"), days));
    if (!parts.isEmpty() || hours != 0)
        parts.append(part(QT_TRANSLATE_N_NOOP("Formatter", "%n hours"), hours));
    if (!parts.isEmpty() || minutes != 0)
        parts.append(part(QT_TRANSLATE_N_NOOP("Formatter", "%n minutes"), minutes));
    parts.append(part(QT_TRANSLATE_N_NOOP("Formatter", "%n seconds"), seconds));
    return parts.join(QLatin1Char(' '));
}

// static
QString Formatter::timeToString(int64_t seconds_since_epoch, QLocale::FormatType format)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds_since_epoch, Qt::LocalTime);
    const QLocale locale;
    return locale.toString(time, knownPatternLetters(locale.dateTimeFormat(format)));
}
