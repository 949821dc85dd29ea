#ifndef CLIENT_SYNC_SYNC_CRYPTO_H
#define CLIENT_SYNC_SYNC_CRYPTO_H

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"
#include "messages/router_sync.pb.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The storage key and what it seals. The router keeps the key only wrapped under a key derived
// from the account password (with a verifier that tells a wrong password from damaged data), and
// every record it stores is sealed under the storage key, bound to its type and id. Stateless:
// each call builds its own cryptor, so any thread may call it; the sync worker does, on its own.
class SyncCrypto
{
public:
    enum class UnwrapResult
    {
        UNWRAPPED = 0,
        WRONG_PASSWORD = 1,  // The password is empty or does not open the verifier.
        UNREADABLE = 2       // Malformed, its data does not open, or it does not hold a key.
    };

    // Associated data of the two sealed blocks of a wrapped key. Every device that shares a
    // storage must use these exact words, so they never change.
    static constexpr char kVerifierLabel[] = "verifier";
    static constexpr char kKeyLabel[] = "key";

    static constexpr qsizetype kKeySize = 32;
    static constexpr qsizetype kSaltSize = 32;
    static constexpr qsizetype kVerifierSize = 32;

    static SecureByteArray generateStorageKey();

    // Fills |wrapped| (required) only on success; a fresh salt and verifier every time.
    static bool wrapStorageKey(const SecureByteArray& key, const SecureString& password,
                               proto::router::SyncStorageKey* wrapped);
    // Sets |key| (required) only for UNWRAPPED.
    static UnwrapResult unwrapStorageKey(const proto::router::SyncStorageKey& wrapped,
                                         const SecureString& password, SecureByteArray* key);

    // "<type number>/<id>": a sealed payload opens only as the record it was sealed for.
    static QByteArray recordAssociatedData(proto::router::SyncDataType type, QByteArrayView id);

    // No value for a key that is not 32 bytes, an empty payload or a cipher failure.
    static std::optional<QByteArray> encryptRecord(const SecureByteArray& key,
                                                   proto::router::SyncDataType type,
                                                   QByteArrayView id, QByteArrayView plain);
    // No value when the key, type or id differ from the sealing or the block was altered.
    static std::optional<QByteArray> decryptRecord(const SecureByteArray& key,
                                                   proto::router::SyncDataType type,
                                                   QByteArrayView id, QByteArrayView sealed);

private:
    SyncCrypto() = delete;
};

#endif  // CLIENT_SYNC_SYNC_CRYPTO_H
