#include "client/ui/settings/update_server_check.h"

#include <QUrl>

namespace
{

constexpr qsizetype kKeyHexLength = 64;

}  // namespace

// static
UpdateServerCheck::Result UpdateServerCheck::check(const QString& address, const QString& key,
                                                   QString* server, QByteArray* key_bytes)
{
    const QString trimmed_address = address.trimmed();
    const QString trimmed_key = key.trimmed();

    if (!trimmed_address.isEmpty())
    {
        const QUrl url(trimmed_address, QUrl::StrictMode);
        const QString scheme = url.scheme();
        if (!url.isValid() || url.host().isEmpty() ||
            (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        {
            return Result::INVALID_ADDRESS;
        }
    }
    else if (!trimmed_key.isEmpty())
    {
        return Result::MISSING_ADDRESS;
    }

    const QByteArray hex = trimmed_key.toLower().toLatin1();
    QByteArray decoded;
    if (!hex.isEmpty())
    {
        // A round trip refuses any character that is not a hexadecimal digit, which fromHex
        // would skip silently.
        decoded = QByteArray::fromHex(hex);
        if (hex.size() != kKeyHexLength || decoded.toHex() != hex)
            return Result::INVALID_KEY;
    }

    *server = trimmed_address;
    *key_bytes = decoded;
    return Result::OK;
}
