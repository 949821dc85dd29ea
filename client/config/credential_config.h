#ifndef CLIENT_CONFIG_CREDENTIAL_CONFIG_H
#define CLIENT_CONFIG_CREDENTIAL_CONFIG_H

#include "base/crypto/secure_string.h"

#include <QByteArray>
#include <QString>

#include <optional>

// An entry of the credentials vault. The user name, password and extra fields are sealed and
// bound to the guid, so the guid must be set before sealing or opening.
struct CredentialConfig
{
    enum class Type
    {
        ACCESS = 0,
        OS = 1
    };

    bool isValid() const;

    std::optional<QByteArray> encryptedData() const;
    bool setEncryptedData(const QByteArray& data);

    qint64 id = -1;
    QString guid;
    qint64 modify_time = 0;
    Type type = Type::ACCESS;
    QString name;
    QString username;
    SecureString password;
    QByteArray extra_fields;
};

#endif  // CLIENT_CONFIG_CREDENTIAL_CONFIG_H
