#ifndef BASE_UDP_BUCKET_POOL_H
#define BASE_UDP_BUCKET_POOL_H

#include <cstddef>
#include <cstdint>

// The allocator ENet runs on. ENet allocates and frees a small object for nearly every datagram
// (packets, commands, acknowledgements); keeping freed blocks on per-size free lists makes the
// steady state of a channel allocation-free. One pool per thread, so no locks: a block freed on
// another thread than the one that allocated it simply joins that thread's pool. The lists are
// released when their thread ends.
class BucketPool
{
public:
    static constexpr int kBucketCount = 15;
    static constexpr size_t kHeaderSize = 16;
    static constexpr size_t kLargestBlock = 1048576;

    static void* allocate(size_t size);
    static void free(void* memory);

    // What the calling thread's pool holds, and how many blocks it had to take from malloc so
    // far (tests and benchmarks watch this to prove the steady state allocates nothing).
    static size_t cachedBlocks(int bucket);
    static uint64_t freshAllocations();

    static size_t blockSize(int bucket);
    static size_t bucketLimit(int bucket);

private:
    BucketPool() = delete;
};

// Hands the pool to ENet, once per process; ENet is deinitialised at exit.
void initializeEnetWithPool();

#endif // BASE_UDP_BUCKET_POOL_H
