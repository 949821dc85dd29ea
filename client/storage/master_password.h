#ifndef CLIENT_STORAGE_MASTER_PASSWORD_H
#define CLIENT_STORAGE_MASTER_PASSWORD_H

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"

#include <optional>

// Setting, checking and changing the master password of the calling thread's address book, and
// unlocking it: the data key derived from the password is installed in the process-wide data
// cryptor. A change of key re-seals every sealed record in one exclusive transaction. Runs on the
// caller's thread (the GUI thread); passwords and keys are never logged.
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

    static bool isSafePassword(const SecureString& password);
    static bool isSet();
    static SecureByteArray currentKey();
    static bool isAutoUnlockEnabled();
    static bool setAutoUnlockEnabled(bool enabled);
    static Result setNew(const SecureString& password);
    static Result unlock(const SecureString& password);
    static Result change(const SecureString& current, const SecureString& password);
    static bool unlockWithKey(const SecureByteArray& key);
    static bool autoUnlock();

private:
    static std::optional<QByteArray> makeVerifier(const SecureByteArray& key);
    static Result changeKeyAndReencrypt(const SecureByteArray& key, const QByteArray& salt,
                                        const QByteArray& verifier);

    MasterPassword() = delete;
};

#endif  // CLIENT_STORAGE_MASTER_PASSWORD_H
