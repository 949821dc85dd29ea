#ifndef BASE_CRYPTO_DATAGRAM_ENCRYPTOR_H
#define BASE_CRYPTO_DATAGRAM_ENCRYPTOR_H

#include "base/crypto/openssl_util.h"
#include "base/crypto/secure_byte_array.h"
#include "base/threading/thread_checker.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

// Seals each UDP datagram on its own with AES-256-GCM. Datagrams may be lost or reordered, so
// nothing changes from one to the next: the nonce is the fixed IV with the datagram's counter
// (sent in clear in its header) XORed into its last eight bytes. Holds no copy of the key.
// Owned by one UDP channel and used on its thread only.
class DatagramEncryptor
{
public:
    ~DatagramEncryptor();

    // Null (with the reason logged) for a key that is not 32 bytes, an IV that is not 12 bytes,
    // or a context that cannot be made.
    static std::unique_ptr<DatagramEncryptor> create(const SecureByteArray& key,
                                                     const QByteArray& iv);

    static int64_t encryptedDataSize(int64_t in_size) { return in_size + 16; }

    // Seals one payload under |counter| into |out| (encryptedDataSize(in_size) bytes): the tag,
    // then the ciphertext. Associated data takes part when |ad| is not null and |ad_size| is
    // positive.
    bool encrypt(uint64_t counter, const void* in, int64_t in_size, const void* ad, int64_t ad_size,
                 void* out);

private:
    DatagramEncryptor(EVP_CIPHER_CTX_ptr ctx, const QByteArray& iv);

    EVP_CIPHER_CTX_ptr ctx_;
    uint8_t iv_[12];

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(DatagramEncryptor)
};

#endif  // BASE_CRYPTO_DATAGRAM_ENCRYPTOR_H
