#ifndef BASE_NET_PROXY_SETTINGS_H
#define BASE_NET_PROXY_SETTINGS_H

#include "base/crypto/secure_string.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

// The one description of an outgoing proxy: the TCP proxy tunnel, the relay peer and the
// downloads use it, the address book keeps it sealed and the elevated updater gets it on its
// command line (without the password, which travels on the updater's standard input).
class ProxySettings
{
    Q_GADGET

public:
    enum class Type
    {
        HTTP = 0,
        HTTPS = 1,
        SOCKS4 = 2,
        SOCKS4A = 3,
        SOCKS5 = 4,
        SOCKS5H = 5
    };
    Q_ENUM(Type)

    bool enabled = false;
    Type type = Type::HTTP;
    QString address;
    quint16 port = 0;
    QString user_name;
    SecureString password;

    // The compact text given to the updater after "--proxy="; the password is always left out.
    static QString proxyArgument(const ProxySettings& settings);
    // The inverse; empty for anything that is not exactly such a text.
    static std::optional<ProxySettings> proxyFromArgument(const QString& argument);
};

#endif  // BASE_NET_PROXY_SETTINGS_H
