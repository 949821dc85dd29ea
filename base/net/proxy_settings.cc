/*
 * Turns proxy settings into URL-safe Base64 text and back by way of a binary QDataStream record.
 * Writer and reader share the stream version and the Base64 options, and both must handle the six
 * fields in the same order and with the same widths.
 */
#include "base/net/proxy_settings.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

namespace
{

// Fixed, so that the record does not change with the Qt version in use; both sides must set it.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
constexpr auto kBase64Options = QByteArray::Base64UrlEncoding | QByteArray::KeepTrailingEquals;

}  // namespace

// static
QString ProxySettings::proxyArgument(const ProxySettings& settings)
{
    QByteArray buffer;
    {
        QDataStream stream(&buffer, QIODevice::WriteOnly);
        stream.setVersion(kStreamVersion);
        stream << settings.enabled;
        stream << static_cast<qint32>(settings.type);
        stream << settings.address;
        stream << settings.port;
        stream << settings.user_name;
        // The empty string still fills the sixth field, which the reader expects.
        stream << QString();  // The password never travels on a command line.
    }
    return QString::fromLatin1(buffer.toBase64(kBase64Options));
}

// static
std::optional<ProxySettings> ProxySettings::proxyFromArgument(const QString& argument)
{
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        argument.toLatin1(), kBase64Options | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;

    QDataStream stream(decoded.decoded);
    stream.setVersion(kStreamVersion);

    ProxySettings settings;
    qint32 type = -1;
    QString password;

    stream >> settings.enabled;
    stream >> type;
    stream >> settings.address;
    stream >> settings.port;
    stream >> settings.user_name;
    stream >> password;

    // The status catches a record that is too short or corrupt; atEnd() catches surplus bytes
    // after a complete one.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    // Checked before the cast, so no value outside the enum gets in. The test relies on the types
    // being numbered without gaps from HTTP to SOCKS5H.
    if (type < static_cast<qint32>(Type::HTTP) || type > static_cast<qint32>(Type::SOCKS5H))
        return std::nullopt;

    settings.type = static_cast<Type>(type);
    settings.password = SecureString(std::move(password));
    return settings;
}
