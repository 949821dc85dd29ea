#ifndef BASE_CRYPTO_OPENSSL_UTIL_H
#define BASE_CRYPTO_OPENSSL_UTIL_H

#include <openssl/bn.h>
#include <openssl/evp.h>

#include <cstdint>
#include <memory>

class SecureByteArray;

// Owning deleters: every OpenSSL object the program creates is held by a std::unique_ptr with
// one of these, so no error path can leak it (or leave a secret number in freed memory).
struct BIGNUM_CTX_Deleter
{
    void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};

struct BIGNUM_Deleter
{
    void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
};

struct EVP_CIPHER_CTX_Deleter
{
    void operator()(EVP_CIPHER_CTX* ctx) const
    {
        EVP_CIPHER_CTX_reset(ctx);
        EVP_CIPHER_CTX_free(ctx);
    }
};

struct EVP_MD_CTX_Deleter
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

struct EVP_PKEY_CTX_Deleter
{
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};

struct EVP_PKEY_Deleter
{
    void operator()(EVP_PKEY* pkey) const { EVP_PKEY_free(pkey); }
};

using BIGNUM_CTX_ptr = std::unique_ptr<BN_CTX, BIGNUM_CTX_Deleter>;
using BIGNUM_ptr = std::unique_ptr<BIGNUM, BIGNUM_Deleter>;
using EVP_CIPHER_CTX_ptr = std::unique_ptr<EVP_CIPHER_CTX, EVP_CIPHER_CTX_Deleter>;
using EVP_MD_CTX_ptr = std::unique_ptr<EVP_MD_CTX, EVP_MD_CTX_Deleter>;
using EVP_PKEY_CTX_ptr = std::unique_ptr<EVP_PKEY_CTX, EVP_PKEY_CTX_Deleter>;
using EVP_PKEY_ptr = std::unique_ptr<EVP_PKEY, EVP_PKEY_Deleter>;

enum class CipherMode
{
    ENCRYPT = 0,
    DECRYPT = 1
};

// An AES-256-GCM context for one direction with |key| set and the IV length fixed, but no IV
// yet: every message starts it again with its own IV. Null on failure (a key that is not 32
// bytes included), with the failed step logged.
EVP_CIPHER_CTX_ptr createCipher(CipherMode mode, const SecureByteArray& key, int iv_size);

// The AES-GCM steps every message of the stream and datagram ciphers goes through, on a context
// from createCipher(). The message layout is tag || ciphertext; |out| is written in place, so
// nothing is allocated or copied per message. Callers check the sizes (each has its own limits
// and log lines) before calling.

// Seals |in_size| bytes of |in| under |iv|, authenticating |ad| (may be null), into |out|, which
// holds |tag_size| + |in_size| bytes.
bool sealGcm(EVP_CIPHER_CTX* ctx, const uint8_t* iv, const void* in, int64_t in_size,
             const void* ad, int64_t ad_size, int tag_size, void* out);

// Opens |in_size| bytes of |in| (at least |tag_size|) under |iv|, checking |ad| (may be null),
// into |out|, which holds |in_size| - |tag_size| bytes. On failure |out| is left zeroed: what was
// written before the tag was checked is unauthenticated.
bool openGcm(EVP_CIPHER_CTX* ctx, const uint8_t* iv, const void* in, int64_t in_size,
             const void* ad, int64_t ad_size, int tag_size, void* out);

#endif  // BASE_CRYPTO_OPENSSL_UTIL_H
