#ifndef BASE_LOCATION_H
#define BASE_LOCATION_H

#include <QString>

class QDebug;

// The place where an error was detected. Made at the error site and passed by value along
// error paths, so that the line that finally reports the error names where it started.
// Both strings are literals with static lifetime; the value owns nothing.
class Location
{
public:
    constexpr Location() = default;

    static constexpr Location createFromHere(const char* function_name, const char* file_name, int line)
    {
        return Location(function_name, file_name, line);
    }

    // The caller's location when used as a default argument.
    static constexpr Location current(const char* function_name = __builtin_FUNCTION(),
                                      const char* file_name = __builtin_FILE(),
                                      int line = __builtin_LINE())
    {
        return Location(function_name, file_name, line);
    }

    const char* functionName() const { return function_name_; }
    const char* fileName() const { return file_name_; }
    int lineNumber() const { return line_; }

    // "function@file.cc:123", with the file's base name only.
    QString toString() const;

private:
    constexpr Location(const char* function_name, const char* file_name, int line)
        : function_name_(function_name), file_name_(file_name), line_(line)
    {
    }

    const char* function_name_ = "";
    const char* file_name_ = "";
    int line_ = -1;
};

#define FROM_HERE Location::createFromHere(__func__, __FILE__, __LINE__)

QDebug operator<<(QDebug out, const Location& location);

#endif // BASE_LOCATION_H
