/*
 * Seals random bytes under a key, and later accepts a key when decrypt() succeeds; the opened
 * bytes are compared with nothing.
 */
#include "client/storage/key_verifier.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"

// static
std::optional<QByteArray> KeyVerifier::make(const SecureByteArray& key)
{
    DataCryptor cryptor(key);
    const SecureByteArray plain(Random::byteArray(kPlainSize));
    return cryptor.encrypt(plain.view());
}

// static
bool KeyVerifier::opens(const SecureByteArray& key, QByteArrayView verifier)
{
    DataCryptor cryptor(key);
    if (!cryptor.isValid())
        return false;
    std::optional<QByteArray> plain = cryptor.decrypt(verifier);
    if (!plain)
        return false;
    // The opened bytes move into a SecureByteArray instead of staying in the plain QByteArray.
    SecureByteArray wiped(std::move(*plain));
    return true;
}
