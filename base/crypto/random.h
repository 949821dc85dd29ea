#ifndef BASE_CRYPTO_RANDOM_H
#define BASE_CRYPTO_RANDOM_H

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The one source of random bytes: OpenSSL's cryptographically secure generator, which is
// thread-safe, so these may be called from any thread.
class Random
{
public:
    // False, touching nothing, for a null buffer or a size of 0; otherwise whether the
    // generator filled the buffer.
    static bool fillBuffer(void* buffer, size_t size);

    // Exactly |size| random bytes; a generator failure stops the process, so callers never get a
    // short result. A size of 0 (or less) gives an empty array.
    static QByteArray byteArray(qsizetype size);

    static uint32_t number32();

private:
    Random() = delete;
};

#endif  // BASE_CRYPTO_RANDOM_H
