#ifndef BASE_CRYPTO_DATAGRAM_NONCE_H
#define BASE_CRYPTO_DATAGRAM_NONCE_H

#include <cstddef>
#include <cstdint>

inline constexpr size_t kDatagramKeySize = 32;
inline constexpr size_t kDatagramIVSize = 12;
inline constexpr size_t kDatagramTagSize = 16;

// The nonce of the datagram with |counter|: IV bytes 0..3 unchanged, bytes 4..11 XORed with the
// counter written big-endian. Distinct counters give distinct nonces under one key.
inline void makeDatagramNonce(const uint8_t* iv, uint64_t counter, uint8_t* nonce)
{
    for (size_t i = 0; i < 4; ++i) nonce[i] = iv[i];
    for (size_t i = 0; i < 8; ++i)
        nonce[4 + i] = iv[4 + i] ^ static_cast<uint8_t>(counter >> (56 - 8 * i));
}

#endif  // BASE_CRYPTO_DATAGRAM_NONCE_H
