#ifndef CLIENT_CONFIG_PROXY_CONFIG_H
#define CLIENT_CONFIG_PROXY_CONFIG_H

#include "base/net/proxy_settings.h"

#include <QByteArray>

#include <optional>

// The address book's proxy setting: a ProxySettings that can be sealed into the settings row
// "proxy", so it can be handed wherever the transports take a ProxySettings.
class ProxyConfig : public ProxySettings
{
public:
    ProxyConfig() = default;
    explicit ProxyConfig(const ProxySettings& settings) : ProxySettings(settings) {}

    // Empty bytes (a value) when every member has its default.
    std::optional<QByteArray> encryptedData() const;
    // Also refuses an opened blob whose type or port is out of range.
    bool setEncryptedData(const QByteArray& data);
};

#endif  // CLIENT_CONFIG_PROXY_CONFIG_H
