#ifndef BASE_SYSTEM_ERROR_H
#define BASE_SYSTEM_ERROR_H

#include <QString>

// An errno value together with the C library's text for it.
class SystemError
{
public:
    explicit SystemError(int code) : code_(code) {}

    // The calling thread's current errno.
    static SystemError last();

    int code() const { return code_; }
    QString toString() const;
    static QString toString(int code);

private:
    int code_;
};

// Saves errno on construction, clears it, and puts the saved value back on destruction, so
// that code in between (a log line, say) never changes errno as the caller sees it.
class ScopedClearLastErrorBase
{
public:
    ScopedClearLastErrorBase();
    ~ScopedClearLastErrorBase();

    ScopedClearLastErrorBase(const ScopedClearLastErrorBase&) = delete;
    ScopedClearLastErrorBase& operator=(const ScopedClearLastErrorBase&) = delete;

private:
    const int last_errno_;
};

#endif // BASE_SYSTEM_ERROR_H
