/*
 * Generates X25519 key pairs and computes shared secrets through OpenSSL's EVP interface. A new
 * pair comes out of a key generation context, its raw public key is exported for the peer, and the
 * peer's raw key is then combined with the private key held here. OpenSSL failures are logged and
 * come back as an invalid pair or an empty array, so callers must test what they get. Exporting
 * and deriving leave the held key in place, so one pair can serve several calls.
 */
#include "base/crypto/key_pair.h"

#include "base/crypto/secure_memory.h"
#include "base/logging.h"

#include <openssl/crypto.h>

namespace
{

// Both the least length accepted for a secret and the number of its bytes compared with zero.
constexpr size_t kX25519Size = 32;

}  // namespace

KeyPair& KeyPair::operator=(KeyPair&& other) noexcept
{
    // The move frees the key this pair held before and leaves |other| null, so its isValid() turns
    // false.
    if (this != &other)
        pkey_ = std::move(other.pkey_);
    return *this;
}

// static
KeyPair KeyPair::create(Type type)
{
    // Any other value gives an invalid pair without a log line.
    if (type != Type::X25519)
        return KeyPair();

    EVP_PKEY_CTX_ptr ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr));
    if (!ctx)
    {
        LOG(LS_ERROR) << "EVP_PKEY_CTX_new_id failed";
        return KeyPair();
    }

    if (EVP_PKEY_keygen_init(ctx.get()) <= 0)
    {
        LOG(LS_ERROR) << "EVP_PKEY_keygen_init failed";
        return KeyPair();
    }

    // Must start as null: key generation then allocates the key, and ownership passes to the smart
    // pointer in the return below.
    EVP_PKEY* pkey = nullptr;
    if (EVP_PKEY_keygen(ctx.get(), &pkey) <= 0)
    {
        LOG(LS_ERROR) << "EVP_PKEY_keygen failed";
        return KeyPair();
    }

    return KeyPair(EVP_PKEY_ptr(pkey));
}

QByteArray KeyPair::publicKey() const
{
    // OpenSSL does not check for a missing key; an invalid pair fails at this first step.
    size_t size = 0;
    // With a null buffer the call only reports the length, which is 32 for X25519.
    if (!pkey_ || EVP_PKEY_get_raw_public_key(pkey_.get(), nullptr, &size) != 1)
    {
        LOG(LS_ERROR) << "EVP_PKEY_get_raw_public_key failed";
        return QByteArray();
    }
    if (!size)
    {
        LOG(LS_ERROR) << "Invalid public key size";
        return QByteArray();
    }

    QByteArray key(static_cast<qsizetype>(size), Qt::Uninitialized);
    size_t written = size;
    if (EVP_PKEY_get_raw_public_key(pkey_.get(), reinterpret_cast<unsigned char*>(key.data()),
                                    &written) != 1)
    {
        LOG(LS_ERROR) << "EVP_PKEY_get_raw_public_key failed";
        return QByteArray();
    }
    // The array started uninitialized, so a shorter write would hand out bytes that were never
    // set.
    if (written != size)
    {
        LOG(LS_ERROR) << "Invalid public key size";
        return QByteArray();
    }
    return key;
}

SecureByteArray KeyPair::sessionKey(const QByteArray& peer_public_key) const
{
    if (peer_public_key.isEmpty())
    {
        LOG(LS_ERROR) << "Empty peer public key";
        return SecureByteArray();
    }

    // A length other than 32 is refused here, so 31 bytes give null. A low-order point of 32 bytes
    // gets through and is left to the checks after the derivation.
    EVP_PKEY_ptr peer(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_X25519, nullptr,
        reinterpret_cast<const unsigned char*>(peer_public_key.constData()),
        static_cast<size_t>(peer_public_key.size())));
    if (!peer)
    {
        LOG(LS_ERROR) << "EVP_PKEY_new_raw_public_key failed";
        return SecureByteArray();
    }

    // An invalid pair never reaches OpenSSL: it yields a null context and shares the failure
    // branch below.
    EVP_PKEY_CTX_ptr ctx(pkey_ ? EVP_PKEY_CTX_new(pkey_.get(), nullptr) : nullptr);
    if (!ctx)
    {
        LOG(LS_ERROR) << "EVP_PKEY_CTX_new failed";
        return SecureByteArray();
    }

    if (EVP_PKEY_derive_init(ctx.get()) <= 0)
    {
        LOG(LS_ERROR) << "EVP_PKEY_derive_init failed";
        return SecureByteArray();
    }

    // The peer has to be set after derive_init and before the first derive call.
    if (EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) <= 0)
    {
        LOG(LS_ERROR) << "EVP_PKEY_derive_set_pee failed";
        return SecureByteArray();
    }

    size_t size = 0;
    if (EVP_PKEY_derive(ctx.get(), nullptr, &size) <= 0)
    {
        LOG(LS_ERROR) << "EVP_PKEY_derive failed";
        return SecureByteArray();
    }
    if (!size)
    {
        LOG(LS_ERROR) << "Invalid session key size";
        return SecureByteArray();
    }

    SecureByteArray secret(QByteArray(static_cast<qsizetype>(size), '\0'));
    size_t written = size;
    if (EVP_PKEY_derive(ctx.get(), reinterpret_cast<unsigned char*>(secret.data()), &written) <= 0)
    {
        LOG(LS_ERROR) << "EVP_PKEY_derive failed";
        return SecureByteArray();
    }
    // The lower bound also protects the comparison below, which reads 32 bytes whatever |size| is.
    if (written != size || size < kX25519Size)
    {
        LOG(LS_ERROR) << "Invalid session key size";
        return SecureByteArray();
    }

    // A low-order peer point makes the secret all zeros, which anyone can compute.
    static const unsigned char kZeros[kX25519Size] = {};
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so its duration tells nothing
    // about the secret.
    if (CRYPTO_memcmp(secret.constData(), kZeros, kX25519Size) == 0)
    {
        LOG(LS_ERROR) << "All-zero shared secret (low-order peer public key)";
        return SecureByteArray();
    }

    return secret;
}
