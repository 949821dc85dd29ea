#ifndef CLIENT_STORAGE_MASTER_PASSWORD_H
#define CLIENT_STORAGE_MASTER_PASSWORD_H

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"

#include <optional>

class Database;

// Setting, checking and changing the master password of an address book, and unlocking it: the
// data key derived from the password is installed in the process-wide data cryptor. A change of
// key re-seals every sealed record in one exclusive transaction. A value object on the calling
// thread's Database (the GUI thread's); passwords and keys are never logged.
class MasterPassword
{
public:
    enum class Result
    {
        DONE = 0,
        INVALID_PASSWORD = 1,
        UNREADABLE_RECORD = 2,
        FAILED = 3
    };

    static constexpr uint32_t kVersion = 1;
    static constexpr qsizetype kSaltSize = 32;

    explicit MasterPassword(Database& database) : database_(database) {}

    // The length below which a password is never safe; the weak-password warning names it.
    static constexpr int kSafePasswordLength = 8;
    static bool isSafePassword(const SecureString& password);
    // The key installed in the process-wide data cryptor; empty while locked.
    static SecureByteArray currentKey();

    bool isSet() const;
    bool isAutoUnlockEnabled() const;
    bool setAutoUnlockEnabled(bool enabled);
    Result setNew(const SecureString& password);
    Result unlock(const SecureString& password);
    Result change(const SecureString& current, const SecureString& password);
    bool unlockWithKey(const SecureByteArray& key);
    bool autoUnlock();

private:
    // Installs |key| when it opens the stored verifier: DONE, INVALID_PASSWORD when it does not,
    // FAILED when there is nothing to check it against. Logs nothing about the key itself.
    Result installKey(const SecureByteArray& key);
    Result changeKeyAndReencrypt(const SecureByteArray& key, const QByteArray& salt,
                                 const QByteArray& verifier);

    Database& database_;
};

#endif  // CLIENT_STORAGE_MASTER_PASSWORD_H
