#ifndef BASE_CRYPTO_PASSWORD_HASH_H
#define BASE_CRYPTO_PASSWORD_HASH_H

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"

#include <QByteArray>

// Turns a password and a salt into a 32-byte key, deliberately slowly: the master password, the
// backup and credentials files and the synchronisation storage key derive their keys here, so
// every guess of a password costs 128 MiB and four passes over it. Runs on the caller's thread
// and keeps no state, so any thread may call it.
class PasswordHash
{
public:
    enum Type : int
    {
        SCRYPT = 0,
        ARGON2ID = 1
    };

    // Argon2id, version 0x13: 4 passes, 128 MiB, 1 lane, 1 thread, no secret or associated data.
    static constexpr uint32_t kArgon2Iterations = 4;
    static constexpr uint32_t kArgon2MemoryKiB = 131072;
    static constexpr uint32_t kArgon2Lanes = 1;
    static constexpr uint32_t kArgon2Threads = 1;
    static constexpr size_t kKeySize = 32;
    // Argon2 refuses shorter salts; callers use 32 random bytes.
    static constexpr qsizetype kMinSaltSize = 8;

    // The 32-byte key, or an empty array for an unknown type or (logged) a salt shorter than
    // kMinSaltSize, which only a damaged file can supply. A failure of the derivation itself
    // (out of memory) stops the process. The key is written straight into the wiped buffer, so
    // no plain copy of it is ever left behind.
    static SecureByteArray hash(Type type, const SecureString& password, const QByteArray& salt);

private:
    PasswordHash() = delete;
};

#endif  // BASE_CRYPTO_PASSWORD_HASH_H
