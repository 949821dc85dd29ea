#include "base/crypto/stream_decryptor.h"

#include "base/crypto/large_number_increment.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"

#include <climits>
#include <cstring>

StreamDecryptor::StreamDecryptor(EVP_CIPHER_CTX_ptr ctx, const SecureByteArray& key,
                                 const QByteArray& iv)
    : ctx_(std::move(ctx)), key_(key)
{
    memcpy(iv_, iv.constData(), kStreamIVSize);
}

StreamDecryptor::~StreamDecryptor()
{
    memZero(iv_, sizeof(iv_));
}

// static
std::unique_ptr<StreamDecryptor> StreamDecryptor::create(const SecureByteArray& key,
                                                         const QByteArray& iv)
{
    if (key.size() != qsizetype(kStreamKeySize) || iv.size() != qsizetype(kStreamIVSize))
    {
        LOG(LS_ERROR) << "Key size:" << key.size() << "IV size:" << iv.size();
        return nullptr;
    }

    EVP_CIPHER_CTX_ptr ctx = createCipher(CipherMode::DECRYPT, key, kStreamIVSize);
    if (!ctx)
    {
        LOG(LS_ERROR) << "createCipher failed";
        return nullptr;
    }

    return std::unique_ptr<StreamDecryptor>(new StreamDecryptor(std::move(ctx), key, iv));
}

bool StreamDecryptor::decrypt(const void* in, int64_t in_size, const void* ad, int64_t ad_size,
                              void* out)
{
    if (in_size < int64_t(kStreamTagSize))
    {
        LOG(LS_ERROR) << "Ciphertext shorter than authentication tag:" << in_size;
        return false;
    }
    if (in_size > INT_MAX || ad_size > INT_MAX)
    {
        LOG(LS_ERROR) << "Invalid message size:" << in_size << ad_size;
        return false;
    }

    if (!openGcm(ctx_.get(), iv_, in, in_size, ad, ad_size, kStreamTagSize, out))
        return false;

    return advance();
}

bool StreamDecryptor::advance()
{
    largeNumberIncrement(iv_, sizeof(iv_));
    if (++count_ < kStreamMessagesPerKey)
        return true;

    SecureByteArray next_key = streamKeyRatchet(key_);
    EVP_CIPHER_CTX_ptr next_ctx = createCipher(CipherMode::DECRYPT, next_key, kStreamIVSize);
    if (!next_ctx)
    {
        // Key and context stay as they are; the next message tries again.
        LOG(LS_ERROR) << "ratchet: createCipher failed";
        return false;
    }

    key_ = std::move(next_key);
    ctx_ = std::move(next_ctx);
    count_ = 0;
    return true;
}
