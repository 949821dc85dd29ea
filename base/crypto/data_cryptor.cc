#include "base/crypto/data_cryptor.h"

#include "base/crypto/random.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"

#include <climits>

namespace
{

unsigned char* bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

const unsigned char* bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

}  // namespace

DataCryptor::DataCryptor() = default;

DataCryptor::DataCryptor(const SecureByteArray& key)
{
    setKey(key);
}

DataCryptor::~DataCryptor() = default;

// static
DataCryptor& DataCryptor::instance()
{
    static DataCryptor cryptor;
    return cryptor;
}

void DataCryptor::setKey(const SecureByteArray& key)
{
    std::lock_guard lock(mutex_);

    key_ = key;
    encrypt_ctx_.reset();
    decrypt_ctx_.reset();

    if (key_.isEmpty())
        return;

    if (key_.size() != kKeySize)
    {
        LOG(LS_ERROR) << "Wrong key size:" << key_.size();
        return;
    }

    encrypt_ctx_ = createCipher(CipherMode::ENCRYPT, key_, kIVSize);
    if (!encrypt_ctx_)
        LOG(LS_ERROR) << "Unable to create encrypt cipher";

    decrypt_ctx_ = createCipher(CipherMode::DECRYPT, key_, kIVSize);
    if (!decrypt_ctx_)
        LOG(LS_ERROR) << "Unable to create decrypt cipher";
}

SecureByteArray DataCryptor::key() const
{
    std::lock_guard lock(mutex_);
    return key_;
}

bool DataCryptor::isValid() const
{
    std::lock_guard lock(mutex_);
    return encrypt_ctx_ && decrypt_ctx_;
}

std::optional<QByteArray> DataCryptor::encrypt(QByteArrayView plain, QByteArrayView ad)
{
    std::lock_guard lock(mutex_);

    if (plain.isEmpty())
    {
        LOG(LS_ERROR) << "Empty buffer passed";
        return std::nullopt;
    }
    if (!encrypt_ctx_)
    {
        LOG(LS_ERROR) << "Encrypt cipher is not initialized";
        return std::nullopt;
    }
    if (plain.size() > INT_MAX - kHeaderSize || ad.size() > INT_MAX)
    {
        LOG(LS_ERROR) << "Buffer too large:" << plain.size();
        return std::nullopt;
    }

    QByteArray blob(kHeaderSize + plain.size(), Qt::Uninitialized);
    // A fresh random IV for every blob, from the per-thread pool: sealing runs for every record
    // of an address book, and a call into the generator costs more than the sealing itself.
    if (!Random::fillFromPool(blob.data(), kIVSize))
    {
        LOG(LS_ERROR) << "Random::fillBuffer failed";
        return std::nullopt;
    }

    EVP_CIPHER_CTX* ctx = encrypt_ctx_.get();
    if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, bytes(blob)) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptInit_ex failed";
        return std::nullopt;
    }

    int length = 0;
    if (!ad.isEmpty() &&
        EVP_EncryptUpdate(ctx, nullptr, &length, bytes(ad), static_cast<int>(ad.size())) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptUpdate failed for AAD";
        return std::nullopt;
    }

    if (EVP_EncryptUpdate(ctx, bytes(blob) + kHeaderSize, &length, bytes(plain),
                          static_cast<int>(plain.size())) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptUpdate failed";
        return std::nullopt;
    }

    if (EVP_EncryptFinal_ex(ctx, bytes(blob) + kHeaderSize + plain.size(), &length) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptFinal_ex failed";
        return std::nullopt;
    }

    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, kTagSize, bytes(blob) + kIVSize) != 1)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return std::nullopt;
    }

    return blob;
}

bool DataCryptor::beginSeal(QByteArray* blob, QByteArrayView ad)
{
    std::lock_guard lock(mutex_);
    if (!encrypt_ctx_)
    {
        LOG(LS_ERROR) << "Encrypt cipher is not initialized";
        return false;
    }
    if (ad.size() > INT_MAX)
    {
        LOG(LS_ERROR) << "Buffer too large:" << ad.size();
        return false;
    }

    blob->resize(kHeaderSize);
    if (!Random::fillFromPool(blob->data(), kIVSize))
    {
        LOG(LS_ERROR) << "Random::fillBuffer failed";
        return false;
    }

    EVP_CIPHER_CTX* ctx = encrypt_ctx_.get();
    if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, bytes(*blob)) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptInit_ex failed";
        return false;
    }
    int length = 0;
    if (!ad.isEmpty() &&
        EVP_EncryptUpdate(ctx, nullptr, &length, bytes(ad), static_cast<int>(ad.size())) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptUpdate failed for AAD";
        return false;
    }
    return true;
}

bool DataCryptor::sealPiece(QByteArrayView plain, QByteArray* blob)
{
    std::lock_guard lock(mutex_);
    if (!encrypt_ctx_ || blob->size() < kHeaderSize)
    {
        LOG(LS_ERROR) << "Sealing was not begun";
        return false;
    }
    if (plain.isEmpty())
        return true;
    if (plain.size() > INT_MAX - blob->size())
    {
        LOG(LS_ERROR) << "Buffer too large:" << plain.size();
        return false;
    }

    const qsizetype offset = blob->size();
    blob->resize(offset + plain.size());
    int length = 0;
    if (EVP_EncryptUpdate(encrypt_ctx_.get(), bytes(*blob) + offset, &length, bytes(plain),
                          static_cast<int>(plain.size())) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptUpdate failed";
        return false;
    }
    return true;
}

bool DataCryptor::finishSeal(QByteArray* blob)
{
    std::lock_guard lock(mutex_);
    if (!encrypt_ctx_ || blob->size() <= kHeaderSize)
    {
        LOG(LS_ERROR) << "Nothing was sealed";
        return false;
    }

    EVP_CIPHER_CTX* ctx = encrypt_ctx_.get();
    int length = 0;
    // GCM finishes without output.
    if (EVP_EncryptFinal_ex(ctx, bytes(*blob) + blob->size(), &length) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptFinal_ex failed";
        return false;
    }
    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, kTagSize, bytes(*blob) + kIVSize) != 1)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return false;
    }
    return true;
}

std::optional<QByteArray> DataCryptor::decrypt(QByteArrayView blob, QByteArrayView ad)
{
    std::lock_guard lock(mutex_);

    // A blob carries at least one byte of ciphertext.
    if (blob.size() <= kHeaderSize)
    {
        LOG(LS_ERROR) << "Header missed";
        return std::nullopt;
    }
    if (!decrypt_ctx_)
    {
        LOG(LS_ERROR) << "Decrypt cipher is not initialized";
        return std::nullopt;
    }
    if (blob.size() > INT_MAX || ad.size() > INT_MAX)
    {
        LOG(LS_ERROR) << "Buffer too large:" << blob.size();
        return std::nullopt;
    }

    EVP_CIPHER_CTX* ctx = decrypt_ctx_.get();
    if (EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, bytes(blob)) != 1)
    {
        LOG(LS_ERROR) << "EVP_DecryptInit_ex failed";
        return std::nullopt;
    }

    QByteArray plain(blob.size() - kHeaderSize, Qt::Uninitialized);

    // Whatever was decrypted before the tag was checked is unauthenticated, and may still be a
    // secret: wipe it before letting it go.
    auto fail = [&plain]() -> std::optional<QByteArray>
    {
        memZero(&plain);
        return std::nullopt;
    };

    int length = 0;
    if (!ad.isEmpty() &&
        EVP_DecryptUpdate(ctx, nullptr, &length, bytes(ad), static_cast<int>(ad.size())) != 1)
    {
        LOG(LS_ERROR) << "EVP_DecryptUpdate failed for AAD";
        return fail();
    }

    if (EVP_DecryptUpdate(ctx, bytes(plain), &length, bytes(blob) + kHeaderSize,
                          static_cast<int>(plain.size())) != 1)
    {
        LOG(LS_ERROR) << "EVP_DecryptUpdate failed";
        return fail();
    }

    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_SET_TAG, kTagSize,
                            const_cast<unsigned char*>(bytes(blob)) + kIVSize) != 1)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return fail();
    }

    if (EVP_DecryptFinal_ex(ctx, bytes(plain) + plain.size(), &length) != 1)
    {
        LOG(LS_ERROR) << "EVP_DecryptFinal_ex failed";
        return fail();
    }

    return plain;
}
