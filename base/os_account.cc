#include "base/os_account.h"

namespace {

const char16_t kInvalidChars[] = u"\"/\\[]:;|=,+*?<>";
const qsizetype kMaxNamePartLength = 255;

} // namespace

// static
bool OsAccount::isValidUserName(const QString& name)
{
    QString domain;
    QString user = name;

    const qsizetype separator = name.indexOf(QLatin1Char('\\'));
    if (separator != -1)
    {
        domain = name.left(separator);
        user = name.mid(separator + 1);
    }

    if (user.isEmpty())
        return false;

    return isValidNamePart(user) && isValidNamePart(domain);
}

// static
bool OsAccount::isValidNamePart(const QString& part)
{
    if (part.size() > kMaxNamePartLength)
        return false;

    const QStringView invalid(kInvalidChars);
    for (QChar ch : part)
    {
        if (ch.unicode() < 0x20)
            return false;
        if (invalid.contains(ch))
            return false;
    }
    return true;
}
