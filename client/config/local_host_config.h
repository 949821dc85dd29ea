#ifndef CLIENT_CONFIG_LOCAL_HOST_CONFIG_H
#define CLIENT_CONFIG_LOCAL_HOST_CONFIG_H

#include "base/crypto/secure_string.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// One of the operator's own hosts: a row of the local hosts table. The address, user name,
// password and extra fields are sealed into the row's data column; the rest are plain columns.
// A plain value: copied freely between threads.
struct LocalHostConfig
{
    bool isValid() const;

    // The sealed form of address, user name, password and extra fields; no value when sealing
    // failed (nothing installed, or the cryptor refused).
    std::optional<QByteArray> encryptedData() const;
    // Resets the sealed members, then opens |data| into them. Empty data gives true.
    bool setEncryptedData(QByteArrayView data);
    // The address alone out of sealed |data|, for matching many rows without opening the rest
    // into records; no value when it does not open. Empty data gives an empty address.
    static std::optional<QString> sealedAddress(QByteArrayView data);

    qint64 id = -1;
    qint64 group_id = 0;
    qint64 credential_id = 0;
    qint64 os_credential_id = 0;
    qint64 profile_id = 0;
    QString guid;
    qint64 create_time = 0;
    qint64 modify_time = 0;
    qint64 connect_time = 0;
    QString name;
    QString comment;
    QString address;
    QString username;
    SecureString password;
    QByteArray extra_fields;
};

#endif  // CLIENT_CONFIG_LOCAL_HOST_CONFIG_H
