#ifndef BASE_CRYPTO_GENERIC_HASH_H
#define BASE_CRYPTO_GENERIC_HASH_H

#include "base/crypto/openssl_util.h"

#include <QByteArray>

#include <string_view>

class SecureByteArray;

// The one streaming digest of the program over a fixed choice of algorithms. A failure of the
// library here can only mean a broken installation, so it stops the process with a failed
// check rather than handing out a wrong digest. One thread at a time; not copyable.
class GenericHash
{
public:
    enum Type : int
    {
        SHA1 = 1,
        BLAKE2b512 = 2,
        BLAKE2s256 = 3,
        SHA224 = 4,
        SHA256 = 5,
        SHA384 = 6,
        SHA512 = 7
    };

    explicit GenericHash(Type type);
    ~GenericHash();

    static QByteArray hash(Type type, const void* data, size_t size);
    static QByteArray hash(Type type, std::string_view data);
    static QByteArray hash(Type type, const QByteArray& data);

    Type type() const { return type_; }

    void addData(const void* data, size_t size);
    void addData(const QByteArray& buffer);
    void addData(const SecureByteArray& buffer);

    // The digest of everything added since the last reset. Computed on a copy of the running
    // state, so more data can follow.
    QByteArray result() const;

    void reset();

private:
    const Type type_;
    const EVP_MD* md_ = nullptr;
    EVP_MD_CTX_ptr ctx_;

    Q_DISABLE_COPY_MOVE(GenericHash)
};

#endif  // BASE_CRYPTO_GENERIC_HASH_H
