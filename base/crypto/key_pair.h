#ifndef BASE_CRYPTO_KEY_PAIR_H
#define BASE_CRYPTO_KEY_PAIR_H

#include "base/crypto/openssl_util.h"
#include "base/crypto/secure_byte_array.h"

#include <QByteArray>

// An X25519 key pair: its raw public key goes to the peer, and together with the peer's raw
// public key it gives the raw shared secret, from which callers derive their keys. Owns its
// OpenSSL key; movable, not copyable; one thread at a time.
class KeyPair
{
public:
    enum class Type
    {
        X25519 = 0
    };

    // An invalid pair.
    KeyPair() = default;
    KeyPair(KeyPair&& other) noexcept = default;
    KeyPair& operator=(KeyPair&& other) noexcept;
    ~KeyPair() = default;

    // A fresh pair, or an invalid one when the library fails.
    static KeyPair create(Type type);

    bool isValid() const { return pkey_ != nullptr; }

    // The raw public key (32 bytes); empty on failure.
    QByteArray publicKey() const;

    // The raw X25519 shared secret with |peer_public_key| (32 bytes, not hashed). Empty for a
    // malformed peer key, for a low-order one (its secret would be all zeros and known to
    // anyone) and on any other failure.
    SecureByteArray sessionKey(const QByteArray& peer_public_key) const;

private:
    explicit KeyPair(EVP_PKEY_ptr pkey) : pkey_(std::move(pkey)) {}

    EVP_PKEY_ptr pkey_;

    Q_DISABLE_COPY(KeyPair)
};

#endif  // BASE_CRYPTO_KEY_PAIR_H
