#ifndef BASE_CRYPTO_DATAGRAM_DECRYPTOR_H
#define BASE_CRYPTO_DATAGRAM_DECRYPTOR_H

#include "base/crypto/openssl_util.h"
#include "base/crypto/secure_byte_array.h"
#include "base/threading/thread_checker.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

// Opens UDP datagrams sealed by DatagramEncryptor, each on its own with the nonce made from
// its counter. It does not judge replays: the caller asks AntiReplayWindow before opening and
// commits the counter after. Owned by one UDP channel and used on its thread only.
class DatagramDecryptor
{
public:
    ~DatagramDecryptor();

    static std::unique_ptr<DatagramDecryptor> create(const SecureByteArray& key,
                                                     const QByteArray& iv);

    static int64_t decryptedDataSize(int64_t in_size) { return in_size - 16; }

    // Opens one datagram payload sealed under |counter| into |out| (decryptedDataSize(in_size)
    // bytes). On failure returns false and zeroes |out|, so no unauthenticated plaintext is left
    // behind.
    bool decrypt(uint64_t counter, const void* in, int64_t in_size, const void* ad, int64_t ad_size,
                 void* out);

private:
    DatagramDecryptor(EVP_CIPHER_CTX_ptr ctx, const QByteArray& iv);

    EVP_CIPHER_CTX_ptr ctx_;
    uint8_t iv_[12];

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(DatagramDecryptor)
};

#endif  // BASE_CRYPTO_DATAGRAM_DECRYPTOR_H
