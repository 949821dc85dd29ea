#ifndef COMMON_TEXT_FORMATTER_H
#define COMMON_TEXT_FORMATTER_H

#include <QLocale>
#include <QString>

#include <chrono>
#include <cstdint>

// The numbers the client shows, as text: byte counts, speeds, durations, delays and times. Unit
// words and delay texts are translated in the context "Formatter". No state; usable on any thread
// that may use QCoreApplication's translation (in practice the GUI thread).
class Formatter
{
public:
    Formatter() = delete;

    // "1.5 kB": binary steps B, kB, MB, GB, TB; at most four significant digits.
    static QString sizeToString(uint64_t bytes);
    // "1.5 kB/s": the same steps per second. Speeds are never negative.
    static QString transferSpeedToString(int64_t bytes_per_second);
    // "2.5 Gbps": decimal steps bps, Kbps, Mbps, Gbps.
    static QString networkSpeedToString(uint64_t bits_per_second);
    // "hh:mm:ss"; hours are not wrapped at 24.
    static QString durationToString(std::chrono::seconds duration);
    // "1 days 2 hours 0 minutes 5 seconds", starting at the first part that is not zero.
    static QString delayToString(std::chrono::seconds delay);
    // Local date and time in the program's locale (QLocale's default: the system locale, or the
    // interface language where the system has none), short format unless |format| says else.
    static QString timeToString(int64_t seconds_since_epoch,
                                QLocale::FormatType format = QLocale::ShortFormat);
};

#endif  // COMMON_TEXT_FORMATTER_H
