#ifndef CLIENT_STORAGE_CREDENTIAL_FILE_H
#define CLIENT_STORAGE_CREDENTIAL_FILE_H

#include "base/crypto/secure_string.h"
#include "client/config/credential_config.h"

#include <QList>
#include <QString>

// A file of chosen vault entries, sealed under a password the user picks for the file alone:
// the key is Argon2id of that password and a salt kept in the file, so the master password of
// neither address book is involved. Neither operation touches a database; the credentials tab
// decides what to store. Both run synchronously on the calling thread (the key derivation takes
// a noticeable moment) and keep no state.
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
    static constexpr qsizetype kSaltSize = 32;
    // Far above any real vault (a record is at most a few kilobytes); a larger file is refused
    // before it is read into memory.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
    // More records than any vault holds; a file that carries more is refused as it is read.
    static constexpr qsizetype kMaxRecords = 1000000;

    // Writes |credentials| (in their order) to |path|, replacing it only once the whole file is
    // written. The file is created 0600.
    static Result exportToFile(const QList<CredentialConfig>& credentials, const QString& path,
                               const SecureString& password);

    // Reads the records of |path| into |credentials| (ids -1, guids as in the file). Each record
    // is checked as it is read, and the first that fails ends the read. On any other result than
    // OK the list is left as it was.
    static Result importFromFile(const QString& path, const SecureString& password,
                                 QList<CredentialConfig>* credentials);
    // The same with a file of more than |max_records| records refused (tests use a small one).
    static Result importFromFile(const QString& path, const SecureString& password,
                                 QList<CredentialConfig>* credentials, qsizetype max_records);

private:
    CredentialFile() = delete;
};

#endif  // CLIENT_STORAGE_CREDENTIAL_FILE_H
