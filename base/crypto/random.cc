/*
 * Hands out random bytes from OpenSSL's RAND_bytes, either straight into the caller's buffer or by
 * way of a 4096-byte pool that each thread owns. Requests of up to 64 bytes made through
 * fillFromPool are copied out of the pool, and larger ones go on to fillBuffer. The pools share
 * one piece of state, the fork counter, which take() compares with its own copy before it hands
 * out any bytes.
 */
#include "base/crypto/random.h"

#include "base/logging.h"

#include "base/crypto/secure_memory.h"

#include <openssl/rand.h>

#include <pthread.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <mutex>

namespace
{

// Counts forks, so that a child's pools know they hold their parent's bytes.
std::atomic<uint64_t> g_fork_generation{0};

void onForkChild()
{
    // A lock held by another thread at the time of the fork would stay locked in the child; an
    // atomic add needs none.
    g_fork_generation.fetch_add(1, std::memory_order_relaxed);
}

class RandomPool
{
public:
    static constexpr size_t kSize = 4096;
    // Larger requests go to the generator directly.
    static constexpr size_t kMaxTake = 64;

    RandomPool()
    {
        static std::once_flag registered;
        std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, onForkChild); });
    }

    ~RandomPool() { memZero(bytes_, sizeof(bytes_)); }

    bool take(unsigned char* out, size_t size)
    {
        const uint64_t generation = g_fork_generation.load(std::memory_order_relaxed);
        if (generation != generation_)
        {
            generation_ = generation;
            used_ = kSize;
        }
        // A request is not split across a refill: 341 draws of 12 bytes use 4092, so the 342nd
        // drops the last 4 bytes and starts a new pool.
        if (kSize - used_ < size)
        {
            if (RAND_bytes(bytes_, static_cast<int>(kSize)) != 1)
                return false;
            used_ = 0;
        }
        memcpy(out, bytes_ + used_, size);
        memZero(bytes_ + used_, size);
        used_ += size;
        return true;
    }

private:
    unsigned char bytes_[kSize];
    size_t used_ = kSize;
    uint64_t generation_ = 0;
};

}  // namespace

// static
bool Random::fillBuffer(void* buffer, size_t size)
{
    if (!buffer || !size)
        return false;

    // RAND_bytes takes an int; fill larger buffers in pieces.
    unsigned char* out = static_cast<unsigned char*>(buffer);
    while (size > 0)
    {
        const int chunk = size > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
        // On failure the pieces before this one stay filled, so a false result says nothing about
        // the buffer's contents.
        if (RAND_bytes(out, chunk) != 1)
            return false;
        out += chunk;
        size -= static_cast<size_t>(chunk);
    }
    return true;
}

// static
bool Random::fillFromPool(void* buffer, size_t size)
{
    if (!buffer || !size)
        return false;
    if (size > RandomPool::kMaxTake)
        return fillBuffer(buffer, size);

    thread_local RandomPool pool;
    return pool.take(static_cast<unsigned char*>(buffer), size);
}

// static
QByteArray Random::byteArray(qsizetype size)
{
    if (size <= 0)
        return QByteArray();

    QByteArray buffer(size, Qt::Uninitialized);
    CHECK(fillBuffer(buffer.data(), static_cast<size_t>(buffer.size())));
    return buffer;
}

// static
uint32_t Random::number32()
{
    uint32_t number = 0;
    CHECK(fillBuffer(&number, sizeof(number)));
    return number;
}
