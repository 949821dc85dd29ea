/*
 * Wraps the storage key under a password and seals single records under the storage key. Wrapping
 * derives a password key from a random salt and encrypts two blocks with it, a verifier and the
 * key itself; unwrapping derives the same key again and tries the verifier first. Records skip the
 * password step and are bound to their type and id through the associated data.
 */
#include "client/sync/sync_crypto.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "base/logging.h"

#include <memory>

namespace
{

// The password key lives only inside the cryptor built on it (which wipes its copy when it goes);
// the derived bytes are wiped when this returns.
std::unique_ptr<DataCryptor> passwordCryptor(const SecureString& password, const QByteArray& salt)
{
    const SecureByteArray password_key = PasswordHash::hash(PasswordHash::ARGON2ID, password, salt);
    return std::make_unique<DataCryptor>(password_key);
}

}  // namespace

// static
SecureByteArray SyncCrypto::generateStorageKey()
{
    return SecureByteArray(Random::byteArray(kKeySize));
}

// static
bool SyncCrypto::wrapStorageKey(const SecureByteArray& key, const SecureString& password,
                                proto::router::SyncStorageKey* wrapped)
{
    CHECK(wrapped);

    // Checked before the password hash is computed, so bad input costs no derivation.
    if (key.size() != kKeySize || password.isEmpty())
    {
        LOG(LS_ERROR) << "Invalid key or password";
        return false;
    }

    const QByteArray salt = Random::byteArray(kSaltSize);
    std::unique_ptr<DataCryptor> cryptor = passwordCryptor(password, salt);

    // The verifier is random filler: unwrapping needs to know whether it decrypts, not what it
    // holds. One cryptor seals both blocks, so a password that opens the verifier is also right
    // for the data.
    std::optional<QByteArray> verifier =
        cryptor->encrypt(Random::byteArray(kVerifierSize), QByteArrayView(kVerifierLabel));
    std::optional<QByteArray> data = cryptor->encrypt(key.view(), QByteArrayView(kKeyLabel));
    // Both blocks must exist before the first setter runs, which keeps |wrapped| unchanged on
    // failure.
    if (!verifier || !data)
    {
        LOG(LS_ERROR) << "Unable to wrap the key";
        return false;
    }

    wrapped->set_salt(salt.toStdString());
    wrapped->set_verifier(verifier->toStdString());
    wrapped->set_data(data->toStdString());
    return true;
}

// static
SyncCrypto::UnwrapResult SyncCrypto::unwrapStorageKey(const proto::router::SyncStorageKey& wrapped,
                                                      const SecureString& password,
                                                      SecureByteArray* key)
{
    CHECK(key);

    if (wrapped.salt().size() != static_cast<size_t>(kSaltSize) || wrapped.verifier().empty() ||
        wrapped.data().empty())
    {
        return UnwrapResult::UNREADABLE;
    }
    // Tested after the shape of the message, so an empty password with a malformed wrapping gives
    // UNREADABLE, not WRONG_PASSWORD.
    if (password.isEmpty())
        return UnwrapResult::WRONG_PASSWORD;

    std::unique_ptr<DataCryptor> cryptor = passwordCryptor(
        password, QByteArray(wrapped.salt().data(), static_cast<qsizetype>(wrapped.salt().size())));

    std::optional<QByteArray> verifier =
        cryptor->decrypt(QByteArrayView(wrapped.verifier()), QByteArrayView(kVerifierLabel));
    if (!verifier)
        return UnwrapResult::WRONG_PASSWORD;
    // Only whether it opened matters; its bytes say nothing.
    SecureByteArray(std::move(*verifier)).clear();

    std::optional<QByteArray> opened =
        cryptor->decrypt(QByteArrayView(wrapped.data()), QByteArrayView(kKeyLabel));
    // The verifier has already opened, so the password is right and the fault lies in the data
    // block.
    if (!opened)
    {
        LOG(LS_ERROR) << "Unable to unwrap the key";
        return UnwrapResult::UNREADABLE;
    }

    SecureByteArray storage_key(std::move(*opened));
    // A block can decrypt correctly and still hold something that is not a key; 31 bytes would end
    // here and |key| would keep its old value.
    if (storage_key.size() != kKeySize)
    {
        LOG(LS_ERROR) << "Wrong size of the unwrapped key:" << storage_key.size();
        return UnwrapResult::UNREADABLE;
    }

    *key = std::move(storage_key);
    return UnwrapResult::UNWRAPPED;
}

// static
QByteArray SyncCrypto::recordAssociatedData(proto::router::SyncDataType type, QByteArrayView id)
{
    // Type 3 with id "abc" gives "3/abc". The number has no slash in it, so the first slash ends
    // the type and two different pairs cannot give the same bytes.
    QByteArray associated_data = QByteArray::number(static_cast<int>(type));
    associated_data.append('/');
    associated_data.append(id);
    return associated_data;
}

// static
std::optional<QByteArray> SyncCrypto::encryptRecord(const SecureByteArray& key,
                                                    proto::router::SyncDataType type,
                                                    QByteArrayView id, QByteArrayView plain)
{
    if (key.size() != kKeySize || plain.isEmpty())
        return std::nullopt;
    DataCryptor cryptor(key);
    return cryptor.encrypt(plain, recordAssociatedData(type, id));
}

// static
std::optional<QByteArray> SyncCrypto::decryptRecord(const SecureByteArray& key,
                                                    proto::router::SyncDataType type,
                                                    QByteArrayView id, QByteArrayView sealed)
{
    // A block shorter than the cryptor's header cannot have come from encryptRecord().
    if (key.size() != kKeySize || sealed.size() < DataCryptor::kHeaderSize)
        return std::nullopt;
    DataCryptor cryptor(key);
    return cryptor.decrypt(sealed, recordAssociatedData(type, id));
}
