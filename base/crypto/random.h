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

    // The same for small values made by the thousand, such as the IVs of sealed records: taken
    // from a per-thread pool that the generator refills a few KiB at a time, so that each value
    // costs a copy instead of a call into the generator. Bytes handed out are wiped from the pool,
    // and a forked child never hands out what its parent's pool held.
    static bool fillFromPool(void* buffer, size_t size);

    // Exactly |size| random bytes; a generator failure stops the process, so callers never get a
    // short result. A size of 0 (or less) gives an empty array.
    static QByteArray byteArray(qsizetype size);

    static uint32_t number32();

private:
    Random() = delete;
};

#endif  // BASE_CRYPTO_RANDOM_H
