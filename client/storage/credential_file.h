#ifndef CLIENT_STORAGE_CREDENTIAL_FILE_H
#define CLIENT_STORAGE_CREDENTIAL_FILE_H

#include "base/crypto/secure_string.h"
#include "client/config/credential_config.h"

#include <QList>
#include <QString>

// A file of exported vault credentials, sealed under a key derived from a password chosen for the
// file alone. Neither operation touches the database: the caller decides what to store.
class CredentialFile
{
public:
    enum class Result
    {
        OK = 0,
        FILE_ERROR = 1,
        INVALID_FILE = 2,
        UNSUPPORTED_VERSION = 3,
        WRONG_PASSWORD = 4,
        INVALID_RECORD = 5,
        ENCRYPTION_ERROR = 6
    };

    static constexpr uint32_t kVersion = 1;
    // A credentials file holds a handful of entries; anything this large is not one.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    static Result exportToFile(const QList<CredentialConfig>& credentials, const QString& path,
                               const SecureString& password);
    // On OK |credentials| is replaced by the records read; otherwise it is left as it was.
    static Result importFromFile(const QString& path, const SecureString& password,
                                 QList<CredentialConfig>* credentials);

private:
    CredentialFile() = delete;
};

#endif  // CLIENT_STORAGE_CREDENTIAL_FILE_H
