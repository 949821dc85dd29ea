/*
 * Keeps the key, context and IV of one stream direction and works out their successors from local
 * state alone. Two ends that start with the same key and IV stay equal as long as they call
 * advance() equally often.
 */
#include "base/crypto/stream_key_ratchet.h"

#include "base/crypto/generic_hash.h"
#include "base/crypto/large_number_increment.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"

#include <cstring>

StreamKeyRatchet::StreamKeyRatchet(CipherMode mode, EVP_CIPHER_CTX_ptr ctx,
                                   const SecureByteArray& key, const QByteArray& iv)
    : mode_(mode), ctx_(std::move(ctx)), key_(key)
{
    // Copies a fixed 12 bytes; create() has checked the length of |iv| before.
    memcpy(iv_, iv.constData(), kStreamIVSize);
}

StreamKeyRatchet::~StreamKeyRatchet()
{
    // A move copies this array, so the moved-from object wipes its own copy here too.
    memZero(iv_, sizeof(iv_));
}

// static
std::optional<StreamKeyRatchet> StreamKeyRatchet::create(CipherMode mode,
                                                         const SecureByteArray& key,
                                                         const QByteArray& iv)
{
    if (key.size() != qsizetype(kStreamKeySize) || iv.size() != qsizetype(kStreamIVSize))
    {
        LOG(LS_ERROR) << "Key size:" << key.size() << "IV size:" << iv.size();
        return std::nullopt;
    }

    EVP_CIPHER_CTX_ptr ctx = createCipher(mode, key, kStreamIVSize);
    if (!ctx)
    {
        LOG(LS_ERROR) << "createCipher failed";
        return std::nullopt;
    }

    return StreamKeyRatchet(mode, std::move(ctx), key, iv);
}

// static
SecureByteArray StreamKeyRatchet::nextKey(const SecureByteArray& key)
{
    GenericHash hash(GenericHash::BLAKE2s256);
    hash.addData(key);
    // The size less one leaves out the terminating zero. The 32-byte digest is just the size of a
    // key, and hashing is one-way, so a later key doesn't reveal an earlier one.
    hash.addData(kStreamKeyRatchetLabel, sizeof(kStreamKeyRatchetLabel) - 1);
    return SecureByteArray(hash.result());
}

bool StreamKeyRatchet::advance()
{
    largeNumberIncrement(iv_, sizeof(iv_));
    // The 256th call raises the count from 255 to 256 and goes on to change the key. The IV is not
    // reset then but keeps counting.
    if (++count_ < kStreamMessagesPerKey)
        return true;

    // Both parts are built in locals first, so key_ and ctx_ change together and always belong to
    // each other.
    SecureByteArray next_key = nextKey(key_);
    EVP_CIPHER_CTX_ptr next_ctx = createCipher(mode_, next_key, kStreamIVSize);
    if (!next_ctx)
    {
        LOG(LS_ERROR) << "ratchet: createCipher failed";
        return false;
    }

    key_ = std::move(next_key);
    ctx_ = std::move(next_ctx);
    count_ = 0;
    return true;
}
