#include "base/system_error.h"

#include <cerrno>
#include <cstring>

SystemError SystemError::last()
{
    return SystemError(errno);
}

QString SystemError::toString() const
{
    return toString(code_);
}

// static
QString SystemError::toString(int code)
{
    char buffer[256];
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(code, buffer, sizeof(buffer));
    return QString::fromUtf8(text);
}

ScopedClearLastErrorBase::ScopedClearLastErrorBase() : last_errno_(errno)
{
    errno = 0;
}

ScopedClearLastErrorBase::~ScopedClearLastErrorBase()
{
    errno = last_errno_;
}
