#ifndef CLIENT_CONFIG_ROUTER_HOST_CONFIG_H
#define CLIENT_CONFIG_ROUTER_HOST_CONFIG_H

#include "base/crypto/secure_string.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// What this device keeps about one host of the router's directory: its own user name and
// password (sealed, bound to the host ID), credential and profile references.
struct RouterHostConfig
{
    bool isValid() const;

    // Empty bytes (a value) when there is nothing to seal; no value when sealing failed.
    std::optional<QByteArray> encryptedData() const;
    bool setEncryptedData(const QByteArray& data);

    uint64_t host_id = 0;
    qint64 credential_id = 0;
    qint64 os_credential_id = 0;
    qint64 profile_id = 0;
    QString username;
    SecureString password;
    qint64 modify_time = 0;
    QByteArray extra_fields;
};

#endif  // CLIENT_CONFIG_ROUTER_HOST_CONFIG_H
