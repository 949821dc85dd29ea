#ifndef BASE_CRYPTO_STREAM_KEY_RATCHET_H
#define BASE_CRYPTO_STREAM_KEY_RATCHET_H

#include "base/crypto/openssl_util.h"
#include "base/crypto/secure_byte_array.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>

// The schedule both ends of a stream share: AES-256-GCM with a 12-byte IV that counts up by one
// per message, and a key that is replaced by a hash of itself after every 256 messages, so no
// key seals more than 256 messages. The label is mixed into every ratchet step and must be the
// same at both ends of every connection; changing it breaks compatibility with every peer.
inline constexpr size_t kStreamKeySize = 32;
inline constexpr size_t kStreamIVSize = 12;
inline constexpr size_t kStreamTagSize = 16;
inline constexpr uint64_t kStreamMessagesPerKey = 256;
inline constexpr char kStreamKeyRatchetLabel[] = "fyrel.ratchet.v1";
static_assert(sizeof(kStreamKeyRatchetLabel) - 1 == 16);

// The cipher state of one direction of a stream: the GCM context of the current key, the IV of
// the next message and how many messages the key has sealed. The stream encryptor and decryptor
// each hold one and call advance() after every message, so both directions step the same way.
//
// Owned by its encryptor or decryptor, which alone calls it.
class StreamKeyRatchet
{
public:
    StreamKeyRatchet(StreamKeyRatchet&& other) noexcept = default;
    StreamKeyRatchet& operator=(StreamKeyRatchet&& other) noexcept = default;
    ~StreamKeyRatchet();

    // Empty (with the reason logged) for a key that is not 32 bytes, an IV that is not 12 bytes,
    // or a context that cannot be made.
    static std::optional<StreamKeyRatchet> create(CipherMode mode, const SecureByteArray& key,
                                                  const QByteArray& iv);

    // BLAKE2s-256 of the key followed by the label.
    static SecureByteArray nextKey(const SecureByteArray& key);

    EVP_CIPHER_CTX* context() const { return ctx_.get(); }
    // The IV of the next message.
    const uint8_t* iv() const { return iv_; }

    // Moves on to the next message: the IV counts up and, after the last message of a key, the
    // key and its context are replaced. False when the new context cannot be made; the key and
    // context then stay as they are and the next message tries again.
    bool advance();

private:
    StreamKeyRatchet(CipherMode mode, EVP_CIPHER_CTX_ptr ctx, const SecureByteArray& key,
                     const QByteArray& iv);

    CipherMode mode_;
    EVP_CIPHER_CTX_ptr ctx_;
    SecureByteArray key_;
    uint8_t iv_[kStreamIVSize];
    uint64_t count_ = 0;
};

#endif  // BASE_CRYPTO_STREAM_KEY_RATCHET_H
