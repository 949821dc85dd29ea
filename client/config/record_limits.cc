#include "client/config/record_limits.h"

#include <QUuid>

QString makeGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool isCanonicalGuid(const QString& guid)
{
    // The form QUuid writes without braces: 8-4-4-4-12 lower-case hex digits. Checked by hand,
    // since a restore checks every record's guid and parsing and printing each one costs more
    // than the rest of the check.
    if (guid.size() != 36)
        return false;
    for (qsizetype i = 0; i < guid.size(); ++i)
    {
        const char16_t c = guid.at(i).unicode();
        if (i == 8 || i == 13 || i == 18 || i == 23)
        {
            if (c != u'-')
                return false;
        }
        else if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
        {
            return false;
        }
    }
    return true;
}

std::string secureToStdString(const SecureString& str)
{
    SecureByteArray utf8 = str.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

SecureString secureFromStdString(const std::string& str)
{
    return SecureString::fromUtf8(SecureByteArray(str.data(), static_cast<qsizetype>(str.size())));
}
