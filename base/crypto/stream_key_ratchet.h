#ifndef BASE_CRYPTO_STREAM_KEY_RATCHET_H
#define BASE_CRYPTO_STREAM_KEY_RATCHET_H

#include "base/crypto/secure_byte_array.h"

#include <cstddef>
#include <cstdint>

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

// BLAKE2s-256 of the key followed by the label.
SecureByteArray streamKeyRatchet(const SecureByteArray& key);

#endif  // BASE_CRYPTO_STREAM_KEY_RATCHET_H
