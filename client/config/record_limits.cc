#include "client/config/record_limits.h"

#include <QUuid>

QString makeGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool isCanonicalGuid(const QString& guid)
{
    if (guid.size() != 36)
        return false;
    const QUuid uuid = QUuid::fromString(guid);
    // A string that does not parse gives the nil uuid, whose text differs unless it was the nil
    // text itself.
    return uuid.toString(QUuid::WithoutBraces) == guid;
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
