#ifndef MESSAGES_PRINTER_TEST_UTIL_H
#define MESSAGES_PRINTER_TEST_UTIL_H

#include <QDebug>
#include <QLatin1Char>
#include <QString>

#include <functional>

// What a log line holds after |value|: the stream's default mode, without the blank that follows
// the last piece.
template <typename T>
QString printed(const T& value)
{
    QString text;
    QDebug(&text) << value;
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// One row of a table of printer golden texts.
struct PrinterGolden
{
    const char* name;
    std::function<QString()> print;
    const char* expected;
};

#endif  // MESSAGES_PRINTER_TEST_UTIL_H
