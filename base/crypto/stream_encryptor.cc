#include "base/crypto/stream_encryptor.h"

#include "base/crypto/large_number_increment.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"

#include <climits>
#include <cstring>

StreamEncryptor::StreamEncryptor(EVP_CIPHER_CTX_ptr ctx, const SecureByteArray& key,
                                 const QByteArray& iv)
    : ctx_(std::move(ctx)), key_(key)
{
    memcpy(iv_, iv.constData(), kStreamIVSize);
}

StreamEncryptor::~StreamEncryptor()
{
    memZero(iv_, sizeof(iv_));
}

// static
std::unique_ptr<StreamEncryptor> StreamEncryptor::create(const SecureByteArray& key,
                                                         const QByteArray& iv)
{
    if (key.size() != qsizetype(kStreamKeySize) || iv.size() != qsizetype(kStreamIVSize))
    {
        LOG(LS_ERROR) << "Key size:" << key.size() << "IV size:" << iv.size();
        return nullptr;
    }

    EVP_CIPHER_CTX_ptr ctx = createCipher(CipherMode::ENCRYPT, key, kStreamIVSize);
    if (!ctx)
    {
        LOG(LS_ERROR) << "createCipher failed";
        return nullptr;
    }

    return std::unique_ptr<StreamEncryptor>(new StreamEncryptor(std::move(ctx), key, iv));
}

bool StreamEncryptor::encrypt(const void* in, int64_t in_size, const void* ad, int64_t ad_size,
                              void* out)
{
    if (in_size < 0 || in_size > INT_MAX || ad_size > INT_MAX)
    {
        LOG(LS_ERROR) << "Invalid message size:" << in_size << ad_size;
        return false;
    }

    if (!sealGcm(ctx_.get(), iv_, in, in_size, ad, ad_size, kStreamTagSize, out))
        return false;

    return advance();
}

bool StreamEncryptor::advance()
{
    largeNumberIncrement(iv_, sizeof(iv_));
    if (++count_ < kStreamMessagesPerKey)
        return true;

    SecureByteArray next_key = streamKeyRatchet(key_);
    EVP_CIPHER_CTX_ptr next_ctx = createCipher(CipherMode::ENCRYPT, next_key, kStreamIVSize);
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
