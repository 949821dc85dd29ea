#include "base/crypto/datagram_encryptor.h"

#include "base/crypto/datagram_nonce.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"

#include <climits>
#include <cstring>

DatagramEncryptor::DatagramEncryptor(EVP_CIPHER_CTX_ptr ctx, const QByteArray& iv)
    : ctx_(std::move(ctx))
{
    memcpy(iv_, iv.constData(), kDatagramIVSize);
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
    if (in_size < 0 || in_size > INT_MAX || ad_size > INT_MAX)
    {
        LOG(LS_ERROR) << "Invalid datagram size:" << in_size << ad_size;
        return false;
    }

    uint8_t nonce[kDatagramIVSize];
    makeDatagramNonce(iv_, counter, nonce);

    if (EVP_EncryptInit_ex(ctx_.get(), nullptr, nullptr, nullptr, nonce) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptInit_ex failed";
        return false;
    }

    int length = 0;
    if (ad && ad_size > 0)
    {
        if (EVP_EncryptUpdate(ctx_.get(), nullptr, &length, static_cast<const uint8_t*>(ad),
                              static_cast<int>(ad_size)) != 1)
        {
            LOG(LS_ERROR) << "EVP_EncryptUpdate (AAD) failed";
            return false;
        }
    }

    uint8_t* out_bytes = static_cast<uint8_t*>(out);
    if (in_size > 0 &&
        EVP_EncryptUpdate(ctx_.get(), out_bytes + kDatagramTagSize, &length,
                          static_cast<const uint8_t*>(in), static_cast<int>(in_size)) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptUpdate failed";
        return false;
    }

    if (EVP_EncryptFinal_ex(ctx_.get(), out_bytes + kDatagramTagSize + in_size, &length) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptFinal_ex failed";
        return false;
    }

    if (EVP_CIPHER_CTX_ctrl(ctx_.get(), EVP_CTRL_AEAD_GET_TAG, kDatagramTagSize, out_bytes) != 1)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return false;
    }

    return true;
}
