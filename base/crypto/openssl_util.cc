/*
 * Prepares AES-256-GCM contexts and runs single messages through them. createCipher() does the
 * setup once and leaves cipher, direction, key and IV length in the context; sealGcm() and
 * openGcm() then supply the IV, associated data, payload and tag in that order. A context carries
 * the state of the current message, so it must not be shared by two calls at once. The caller
 * chooses the IV and must not repeat one when sealing under the same key: in GCM a repeat breaks
 * both secrecy and authentication.
 */
#include "base/crypto/openssl_util.h"

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"

#include <openssl/core_names.h>
#include <openssl/params.h>

namespace
{

// Fetched once for the process: EVP_aes_256_gcm() has every new context look the implementation
// up in the provider store again, and the stream ciphers make a context every 256 messages.
const EVP_CIPHER* aes256Gcm()
{
    // Initialization of a local static is thread-safe, so the first callers may race. The fetched
    // cipher is never freed and lives as long as the process.
    static const EVP_CIPHER* const cipher = []() -> const EVP_CIPHER*
    {
        if (EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr))
            return fetched;
        // If the fetch fails, the built-in handle names the same algorithm and is looked up when a
        // context is initialized.
        return EVP_aes_256_gcm();
    }();
    return cipher;
}

// The tag goes through a parameter array of its own rather than EVP_CIPHER_CTX_ctrl, which
// translates the control code and builds the same array again for every message.
bool getTag(EVP_CIPHER_CTX* ctx, void* tag, int tag_size)
{
    OSSL_PARAM params[] = {
        OSSL_PARAM_octet_string(OSSL_CIPHER_PARAM_AEAD_TAG, tag, static_cast<size_t>(tag_size)),
        OSSL_PARAM_END};
    // Writes straight into |tag|, and has a tag to give only once encryption has been finalized.
    return EVP_CIPHER_CTX_get_params(ctx, params) == 1;
}

bool setTag(EVP_CIPHER_CTX* ctx, const void* tag, int tag_size)
{
    // The cast only satisfies the parameter type; setting the tag reads the bytes and does not
    // change them.
    OSSL_PARAM params[] = {
        OSSL_PARAM_octet_string(OSSL_CIPHER_PARAM_AEAD_TAG, const_cast<void*>(tag),
                                static_cast<size_t>(tag_size)),
        OSSL_PARAM_END};
    return EVP_CIPHER_CTX_set_params(ctx, params) == 1;
}

}  // namespace

EVP_CIPHER_CTX_ptr createCipher(CipherMode mode, const SecureByteArray& key, int iv_size)
{
    EVP_CIPHER_CTX_ptr ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_new failed";
        return nullptr;
    }

    const int enc = mode == CipherMode::ENCRYPT ? 1 : 0;
    // Chooses cipher and direction only. The key waits until both lengths are settled.
    if (EVP_CipherInit_ex(ctx.get(), aes256Gcm(), nullptr, nullptr, nullptr, enc) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptInit_ex failed";
        return nullptr;
    }

    // AES-256-GCM has a fixed key length, so a 16-byte key fails here, before the key setup below
    // would read 32 bytes from it.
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

    // A null cipher keeps the one chosen above, and a null IV leaves that to each message.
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
    // Null cipher and key keep those in the context; the new IV alone starts a fresh message.
    if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, iv) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptInit_ex failed";
        return false;
    }

    int length = 0;
    if (ad && ad_size > 0)
    {
        // A null output marks the input as associated data: authenticated but not encrypted. It
        // has to go in before any payload.
        if (EVP_EncryptUpdate(ctx, nullptr, &length, static_cast<const uint8_t*>(ad),
                              static_cast<int>(ad_size)) != 1)
        {
            LOG(LS_ERROR) << "EVP_EncryptUpdate (AAD) failed";
            return false;
        }
    }

    uint8_t* out_bytes = static_cast<uint8_t*>(out);
    // Ciphertext goes behind the room kept for the tag: with a 16-byte tag and 100 bytes of input
    // it fills bytes 16 to 115. Empty input skips this step and yields a message that is just the
    // tag.
    if (in_size > 0 &&
        EVP_EncryptUpdate(ctx, out_bytes + tag_size, &length, static_cast<const uint8_t*>(in),
                          static_cast<int>(in_size)) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptUpdate failed";
        return false;
    }

    // GCM has no padding, so this adds no bytes to the output; it completes the tag read next.
    if (EVP_EncryptFinal_ex(ctx, out_bytes + tag_size + in_size, &length) != 1)
    {
        LOG(LS_ERROR) << "EVP_EncryptFinal_ex failed";
        return false;
    }

    if (!getTag(ctx, out_bytes, tag_size))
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
    // The reverse of sealing: 116 bytes with a 16-byte tag give 100 bytes of plaintext.
    const int64_t out_size = in_size - tag_size;

    // Every failure exit goes through here. With |in_size| below |tag_size| the size would be
    // negative and the cast would turn it into a huge count, hence the precondition on callers.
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

    // Plaintext lands in |out| before it is authenticated, so callers may use it only after a true
    // result.
    if (out_size > 0 && EVP_DecryptUpdate(ctx, out_bytes, &length, in_bytes + tag_size,
                                          static_cast<int>(out_size)) != 1)
    {
        LOG(LS_ERROR) << "EVP_DecryptUpdate failed";
        return fail();
    }

    // The expected tag must be in the context before the final call, which compares it.
    if (!setTag(ctx, in_bytes, tag_size))
    {
        LOG(LS_ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return fail();
    }

    // The verdict on the whole message: a change to the IV, associated data, ciphertext or tag
    // makes this fail.
    if (EVP_DecryptFinal_ex(ctx, out_bytes + out_size, &length) != 1)
    {
        LOG(LS_ERROR) << "EVP_DecryptFinal_ex failed";
        return fail();
    }

    return true;
}
