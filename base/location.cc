/*
 * Formats a Location as text, which the stream operator reuses.
 */
#include "base/location.h"

#include <QDebug>

#include <cstring>

QString Location::toString() const
{
    const char* file = file_name_ ? file_name_ : "";
    const char* base = file;
    // Leaves base just past the last separator: "src/base/a.cc" gives "a.cc", and a name without
    // separators stays whole.
    for (const char* p = file; *p; ++p)
    {
        if (*p == '/' || *p == '\\')
            base = p + 1;
    }

    return QString::fromUtf8(function_name_ ? function_name_ : "") + QLatin1Char('@') +
           QString::fromUtf8(base) + QLatin1Char(':') + QString::number(line_);
}

QDebug operator<<(QDebug out, const Location& location)
{
    return out << location.toString();
}
