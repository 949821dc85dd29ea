/*
 * Computes digests by feeding data into an OpenSSL context that is set up at construction and can
 * be restarted with reset. The static hash overloads run the same path in one go: construct,
 * addData, result. Library failures end in a failed CHECK, so callers get no error value to test.
 */
#include "base/crypto/generic_hash.h"

#include "base/crypto/secure_byte_array.h"
#include "base/logging.h"

namespace
{

const EVP_MD* digestForType(GenericHash::Type type)
{
    switch (type)
    {
        case GenericHash::SHA1:
            return EVP_sha1();
        case GenericHash::BLAKE2b512:
            return EVP_blake2b512();
        case GenericHash::BLAKE2s256:
            return EVP_blake2s256();
        case GenericHash::SHA224:
            return EVP_sha224();
        case GenericHash::SHA256:
            return EVP_sha256();
        case GenericHash::SHA384:
            return EVP_sha384();
        case GenericHash::SHA512:
            return EVP_sha512();
    }

    // Every caller passes a constant, so only a programming error gets here.
    LOG(LS_FATAL) << "Unknown hashing algorithm";
    return nullptr;
}

}  // namespace

GenericHash::GenericHash(Type type) : type_(type), md_(digestForType(type))
{
    ctx_.reset(EVP_MD_CTX_new());
    CHECK(ctx_) << "EVP_MD_CTX_new failed";
    // Loads the algorithm into the new context; addData and result depend on this having happened.
    reset();
}

GenericHash::~GenericHash() = default;

// static
QByteArray GenericHash::hash(Type type, const void* data, size_t size)
{
    GenericHash hash(type);
    hash.addData(data, size);
    return hash.result();
}

// static
QByteArray GenericHash::hash(Type type, std::string_view data)
{
    return hash(type, data.data(), data.size());
}

// static
QByteArray GenericHash::hash(Type type, const QByteArray& data)
{
    return hash(type, data.constData(), static_cast<size_t>(data.size()));
}

void GenericHash::addData(const void* data, size_t size)
{
    // Empty input leaves the digest unchanged, so a null pointer with size 0 is accepted and never
    // reaches OpenSSL.
    if (!size)
        return;
    CHECK_EQ(EVP_DigestUpdate(ctx_.get(), data, size), 1);
}

void GenericHash::addData(const QByteArray& buffer)
{
    addData(buffer.constData(), static_cast<size_t>(buffer.size()));
}

void GenericHash::addData(const SecureByteArray& buffer)
{
    addData(buffer.constData(), static_cast<size_t>(buffer.size()));
}

QByteArray GenericHash::result() const
{
    EVP_MD_CTX_ptr copy(EVP_MD_CTX_new());
    CHECK(copy) << "EVP_MD_CTX_new failed";
    // Finalizing ends a context's use for further updates, so it is done on the copy and ctx_
    // keeps running.
    CHECK_EQ(EVP_MD_CTX_copy_ex(copy.get(), ctx_.get()), 1);

    // The size comes from the algorithm, for example 32 bytes for SHA256, and is compared below
    // with what was written.
    const int size = EVP_MD_get_size(md_);
    CHECK_GT(size, 0);

    QByteArray digest(size, Qt::Uninitialized);
    unsigned int written = 0;
    CHECK_EQ(
        EVP_DigestFinal_ex(copy.get(), reinterpret_cast<unsigned char*>(digest.data()), &written),
        1);
    CHECK_EQ(written, static_cast<unsigned int>(size));
    return digest;
}

void GenericHash::reset()
{
    // Starts over with the same algorithm and drops whatever was added before.
    CHECK_EQ(EVP_DigestInit_ex(ctx_.get(), md_, nullptr), 1);
}
