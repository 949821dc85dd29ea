#include "base/crypto/openssl_util.h"

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"

EVP_CIPHER_CTX_ptr createCipher(CipherMode mode, const SecureByteArray& key, int iv_size)
{
    EVP_CIPHER_CTX_ptr ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_new failed";
        return nullptr;
    }

    const int enc = mode == CipherMode::ENCRYPT ? 1 : 0;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, enc) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptInit_ex failed";
        return nullptr;
    }

    if (EVP_CIPHER_CTX_set_key_length(ctx.get(), static_cast<int>(key.size())) != 1)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_set_key_length failed";
        return nullptr;
    }

    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_IVLEN, iv_size, nullptr) != 1)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return nullptr;
    }

    if (EVP_CipherInit_ex(ctx.get(), nullptr, nullptr,
                          reinterpret_cast<const unsigned char*>(key.constData()), nullptr,
                          enc) != 1)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return nullptr;
    }

    return ctx;
}

bool sealGcm(EVP_CIPHER_CTX* ctx, const uint8_t* iv, const void* in, int64_t in_size,
             const void* ad, int64_t ad_size, int tag_size, void* out)
{
    if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, iv) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptInit_ex failed";
        return false;
    }

    int length = 0;
    if (ad && ad_size > 0)
    {
        if (EVP_EncryptUpdate(ctx, nullptr, &length, static_cast<const uint8_t*>(ad),
                              static_cast<int>(ad_size)) != 1)
        {
            LOG(LS_ERROR) << "EVP_EncryptUpdate (AAD) failed";
            return false;
        }
    }

    uint8_t* out_bytes = static_cast<uint8_t*>(out);
    if (in_size > 0 &&
        EVP_EncryptUpdate(ctx, out_bytes + tag_size, &length, static_cast<const uint8_t*>(in),
                          static_cast<int>(in_size)) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptUpdate failed";
        return false;
    }

    if (EVP_EncryptFinal_ex(ctx, out_bytes + tag_size + in_size, &length) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptFinal_ex failed";
        return false;
    }

    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, tag_size, out_bytes) != 1)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return false;
    }

    return true;
}

bool openGcm(EVP_CIPHER_CTX* ctx, const uint8_t* iv, const void* in, int64_t in_size,
             const void* ad, int64_t ad_size, int tag_size, void* out)
{
    const uint8_t* in_bytes = static_cast<const uint8_t*>(in);
    uint8_t* out_bytes = static_cast<uint8_t*>(out);
    const int64_t out_size = in_size - tag_size;

    auto fail = [&]()
    {
        memZero(out_bytes, static_cast<size_t>(out_size));
        return false;
    };

    if (EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, iv) != 1)
    {
        LOG(LS_ERROR) << "EVP_DecryptInit_ex failed";
        return fail();
    }

    int length = 0;
    if (ad && ad_size > 0)
    {
        if (EVP_DecryptUpdate(ctx, nullptr, &length, static_cast<const uint8_t*>(ad),
                              static_cast<int>(ad_size)) != 1)
        {
            LOG(LS_ERROR) << "EVP_DecryptUpdate (AAD) failed";
            return fail();
        }
    }

    if (out_size > 0 && EVP_DecryptUpdate(ctx, out_bytes, &length, in_bytes + tag_size,
                                          static_cast<int>(out_size)) != 1)
    {
        LOG(LS_ERROR) << "EVP_DecryptUpdate failed";
        return fail();
    }

    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_SET_TAG, tag_size, const_cast<uint8_t*>(in_bytes)) !=
        1)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return fail();
    }

    if (EVP_DecryptFinal_ex(ctx, out_bytes + out_size, &length) != 1)
    {
        LOG(LS_ERROR) << "EVP_DecryptFinal_ex failed";
        return fail();
    }

    return true;
}
