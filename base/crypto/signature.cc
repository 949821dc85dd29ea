/*
 * Splits the check of a signature file into two steps. untagged() deals only with the text form
 * and gives back an empty array when the version is wrong. verify() works on raw bytes and turns
 * down an empty signature by its size, so the result of the first step can go straight into the
 * second and only the final bool needs testing. Each refusal ahead of the OpenSSL verify call is
 * logged with its reason.
 */
#include "base/crypto/signature.h"

#include "base/crypto/openssl_util.h"
#include "base/logging.h"

namespace
{

constexpr char kVersion[] = "1";

}  // namespace

// static
QByteArray Signature::untagged(QByteArrayView content)
{
    const QByteArrayView text = content.trimmed();

    const qsizetype colon = text.indexOf(':');
    if (colon < 0)
    {
        LOG(LS_ERROR) << "Signature without a version";
        return QByteArray();
    }

    const QByteArrayView version = text.first(colon);
    // The whole tag is compared, not a prefix, so "11:" and ":" are refused as well as "2:".
    if (version != QByteArrayView(kVersion))
    {
        LOG(LS_ERROR) << "Signature of version" << version.toByteArray() << "and we check version"
                      << kVersion;
        return QByteArray();
    }

    // This decoding skips characters outside the Base64 alphabet instead of failing, so "1:!!!!"
    // yields an empty array and damaged text can yield any length.
    return QByteArray::fromBase64(text.sliced(colon + 1).toByteArray());
}

// static
bool Signature::verify(QByteArrayView public_key, QByteArrayView message, QByteArrayView signature)
{
    if (public_key.size() != kPublicKeySize)
    {
        LOG(LS_ERROR) << "Invalid public key size:" << public_key.size();
        return false;
    }
    if (signature.size() != kSignatureSize)
    {
        LOG(LS_ERROR) << "Invalid signature size:" << signature.size();
        return false;
    }

    EVP_PKEY_ptr key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(public_key.data()),
        static_cast<size_t>(public_key.size())));
    if (!key)
    {
        LOG(LS_ERROR) << "EVP_PKEY_new_raw_public_key failed";
        return false;
    }

    EVP_MD_CTX_ptr ctx(EVP_MD_CTX_new());
    if (!ctx)
    {
        LOG(LS_ERROR) << "EVP_MD_CTX_new failed";
        return false;
    }

    // Pure Ed25519 hashes the message itself: no separate digest.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    {
        LOG(LS_ERROR) << "EVP_DigestVerifyInit failed";
        return false;
    }

    // OpenSSL returns 1 for a match, 0 for a mismatch and may return other values for errors;
    // comparing with 1 keeps a negative result from being read as true.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(message.data()),
                            static_cast<size_t>(message.size())) == 1;
}
