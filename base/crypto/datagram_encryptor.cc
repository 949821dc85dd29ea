/*
 * Turns a counter and a payload into a sealed datagram: create checks the sizes and prepares a
 * keyed cipher context, and encrypt derives a nonce for each call and passes both to sealGcm. The
 * stored IV never changes, so the caller must not use a counter twice under one key.
 */
#include "base/crypto/datagram_encryptor.h"

#include "base/crypto/datagram_nonce.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"

#include <climits>
#include <cstring>

DatagramEncryptor::DatagramEncryptor(EVP_CIPHER_CTX_ptr ctx, const QByteArray& iv)
    : ctx_(std::move(ctx))
{
    // Copies 12 bytes without a check of its own; create has already verified the IV's size.
    memcpy(iv_, iv.constData(), kDatagramIVSize);
    // Made wherever the keys are agreed and handed to the channel: bound to it on first use.
    thread_checker_.detach();
}

DatagramEncryptor::~DatagramEncryptor()
{
    memZero(iv_, sizeof(iv_));
}

// static
std::unique_ptr<DatagramEncryptor> DatagramEncryptor::create(const SecureByteArray& key,
                                                             const QByteArray& iv)
{
    if (key.size() != qsizetype(kDatagramKeySize) || iv.size() != qsizetype(kDatagramIVSize))
    {
        LOG(LS_ERROR) << "Key size:" << key.size() << "IV size:" << iv.size();
        return nullptr;
    }

    EVP_CIPHER_CTX_ptr ctx = createCipher(CipherMode::ENCRYPT, key, kDatagramIVSize);
    if (!ctx)
    {
        LOG(LS_ERROR) << "createCipher failed";
        return nullptr;
    }

    return std::unique_ptr<DatagramEncryptor>(new DatagramEncryptor(std::move(ctx), iv));
}

bool DatagramEncryptor::encrypt(uint64_t counter, const void* in, int64_t in_size, const void* ad,
                                int64_t ad_size, void* out)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // OpenSSL takes lengths as int, so larger sizes are refused before they could be cut short.
    if (in_size < 0 || in_size > INT_MAX || ad_size > INT_MAX)
    {
        LOG(LS_ERROR) << "Invalid datagram size:" << in_size << ad_size;
        return false;
    }

    uint8_t nonce[kDatagramIVSize];
    makeDatagramNonce(iv_, counter, nonce);

    return sealGcm(ctx_.get(), nonce, in, in_size, ad, ad_size, kDatagramTagSize, out);
}
