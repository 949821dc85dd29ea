#ifndef BASE_CRYPTO_STREAM_ENCRYPTOR_H
#define BASE_CRYPTO_STREAM_ENCRYPTOR_H

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_key_ratchet.h"
#include "base/threading/thread_checker.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

// AES-256-GCM that seals the messages one side of a TCP channel sends, in order: each message uses
// the next IV and the key ratchets every 256 messages (see stream_key_ratchet.h), so both ends stay
// in step without signalling. Owned by the channel and used on its thread only.
class StreamEncryptor
{
public:
    ~StreamEncryptor();

    // Null (with the reason logged) for a key that is not 32 bytes, an IV that is not 12 bytes,
    // or a context that cannot be made.
    static std::unique_ptr<StreamEncryptor> create(const SecureByteArray& key,
                                                   const QByteArray& iv);

    // Bytes |encrypt| writes for |in_size| bytes of input: the tag, then the ciphertext.
    static int64_t encryptedDataSize(int64_t in_size) { return in_size + 16; }

    // Seals the next message of the stream into |out| (encryptedDataSize(in_size) bytes).
    // Associated data takes part when |ad| is not null and |ad_size| is positive. False on
    // failure, in which case the IV and count stay where they were.
    bool encrypt(const void* in, int64_t in_size, const void* ad, int64_t ad_size, void* out);
    bool encrypt(const void* in, int64_t in_size, void* out)
    {
        return encrypt(in, in_size, nullptr, 0, out);
    }

private:
    explicit StreamEncryptor(StreamKeyRatchet ratchet);

    StreamKeyRatchet ratchet_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(StreamEncryptor)
};

#endif  // BASE_CRYPTO_STREAM_ENCRYPTOR_H
