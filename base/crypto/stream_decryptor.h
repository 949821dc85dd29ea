#ifndef BASE_CRYPTO_STREAM_DECRYPTOR_H
#define BASE_CRYPTO_STREAM_DECRYPTOR_H

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_key_ratchet.h"
#include "base/threading/thread_checker.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

// AES-256-GCM that opens the messages one side of a TCP channel receives, in order: each message
// uses the next IV and the key ratchets every 256 messages (see stream_key_ratchet.h), so both ends
// stay in step without signalling. Owned by the channel and used on its thread only.
class StreamDecryptor
{
public:
    ~StreamDecryptor();

    // Null (with the reason logged) for a key that is not 32 bytes, an IV that is not 12 bytes,
    // or a context that cannot be made.
    static std::unique_ptr<StreamDecryptor> create(const SecureByteArray& key,
                                                   const QByteArray& iv);

    static int64_t decryptedDataSize(int64_t in_size) { return in_size - 16; }

    // Opens the next message of the stream into |out| (decryptedDataSize(in_size) bytes).
    // Associated data takes part when |ad| is not null and |ad_size| is positive. On failure
    // (too short, wrong key or order, tampered tag, data or associated data) returns false,
    // leaves the IV and count where they were and zeroes |out|, so no unauthenticated
    // plaintext is left behind.
    bool decrypt(const void* in, int64_t in_size, const void* ad, int64_t ad_size, void* out);

private:
    explicit StreamDecryptor(StreamKeyRatchet ratchet);

    StreamKeyRatchet ratchet_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(StreamDecryptor)
};

#endif  // BASE_CRYPTO_STREAM_DECRYPTOR_H
