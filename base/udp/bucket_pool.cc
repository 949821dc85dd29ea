#include "base/udp/bucket_pool.h"

#include "base/logging.h"

#include <enet/enet.h>

#include <array>
#include <cstdlib>
#include <limits>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define FYREL_POOL_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FYREL_POOL_POISONING 1
#endif
#endif

#if defined(FYREL_POOL_POISONING)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// A block waiting on a free list is memory nobody may touch, though malloc still counts it as
// allocated: under AddressSanitizer it is poisoned, so a packet used after ENet freed it, or
// freed twice, is reported as such instead of passing unseen.
void poisonCachedBlock([[maybe_unused]] void* memory, [[maybe_unused]] size_t size)
{
#if defined(FYREL_POOL_POISONING)
    ASAN_POISON_MEMORY_REGION(memory, size);
#endif
}

void unpoisonCachedBlock([[maybe_unused]] void* memory, [[maybe_unused]] size_t size)
{
#if defined(FYREL_POOL_POISONING)
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
#endif
}

// Freeing a block that already waits on a list: touching it makes the sanitizer name the
// second free.
void checkNotCached([[maybe_unused]] void* memory)
{
#if defined(FYREL_POOL_POISONING)
    if (__asan_address_is_poisoned(memory))
        *static_cast<volatile char*>(memory) = 0;
#endif
}

struct BucketSpec
{
    size_t block_size;
    size_t limit;
};

constexpr std::array<BucketSpec, BucketPool::kBucketCount> kBuckets = {{
    {64, 256},
    {128, 512},
    {256, 64},
    {512, 64},
    {1024, 64},
    {2048, 64},
    {4096, 16},
    {8192, 16},
    {16384, 16},
    {32768, 8},
    {65536, 8},
    {131072, 8},
    {262144, 4},
    {524288, 4},
    {1048576, 2},
}};

// In front of every block: the free-list link and the bucket (-1: straight from malloc).
struct alignas(16) BlockHeader
{
    BlockHeader* next;
    int64_t bucket;
};
static_assert(sizeof(BlockHeader) == BucketPool::kHeaderSize);

struct ThreadPool
{
    std::array<BlockHeader*, BucketPool::kBucketCount> heads{};
    std::array<size_t, BucketPool::kBucketCount> counts{};
    uint64_t fresh = 0;

    ~ThreadPool();
};

// Set once the thread's pool is gone (a trivially destructible flag stays readable after the
// pool's destructor ran): blocks freed by late thread-exit code go straight back to malloc.
thread_local bool t_pool_destroyed = false;

ThreadPool& threadPool()
{
    thread_local ThreadPool pool;
    return pool;
}

ThreadPool::~ThreadPool()
{
    for (BlockHeader*& head : heads)
    {
        while (head)
        {
            BlockHeader* next = head->next;
            std::free(head);
            head = next;
        }
    }
    t_pool_destroyed = true;
}

int bucketFor(size_t total)
{
    for (int i = 0; i < BucketPool::kBucketCount; ++i)
    {
        if (kBuckets[i].block_size >= total)
            return i;
    }
    return -1;
}

void onEnetOutOfMemory()
{
    LOG(LS_FATAL) << "ENet: out of memory";
}

void* enetMalloc(size_t size)
{
    return BucketPool::allocate(size);
}

void enetFree(void* memory)
{
    BucketPool::free(memory);
}

} // namespace

// static
void* BucketPool::allocate(size_t size)
{
    if (size > std::numeric_limits<size_t>::max() - kHeaderSize)
        return nullptr;

    const size_t total = size + kHeaderSize;
    const int bucket = bucketFor(total);

    BlockHeader* block = nullptr;
    if (bucket >= 0 && !t_pool_destroyed)
    {
        ThreadPool& pool = threadPool();
        block = pool.heads[bucket];
        if (block)
        {
            pool.heads[bucket] = block->next;
            --pool.counts[bucket];
            unpoisonCachedBlock(reinterpret_cast<uint8_t*>(block) + kHeaderSize,
                                kBuckets[bucket].block_size - kHeaderSize);
        }
        else
        {
            block = static_cast<BlockHeader*>(std::malloc(kBuckets[bucket].block_size));
            ++pool.fresh;
        }
    }
    else
    {
        block = static_cast<BlockHeader*>(
            std::malloc(bucket >= 0 ? kBuckets[bucket].block_size : total));
    }

    if (!block)
        return nullptr;

    block->next = nullptr;
    block->bucket = bucket;
    return reinterpret_cast<uint8_t*>(block) + kHeaderSize;
}

// static
void BucketPool::free(void* memory)
{
    if (!memory)
        return;

    checkNotCached(memory);
    BlockHeader* block =
        reinterpret_cast<BlockHeader*>(static_cast<uint8_t*>(memory) - kHeaderSize);
    const int64_t bucket = block->bucket;

    if (bucket >= 0 && bucket < kBucketCount && !t_pool_destroyed)
    {
        ThreadPool& pool = threadPool();
        if (pool.counts[bucket] < kBuckets[bucket].limit)
        {
            block->next = pool.heads[bucket];
            pool.heads[bucket] = block;
            ++pool.counts[bucket];
            poisonCachedBlock(memory, kBuckets[bucket].block_size - kHeaderSize);
            return;
        }
    }

    std::free(block);
}

// static
size_t BucketPool::cachedBlocks(int bucket)
{
    return threadPool().counts.at(bucket);
}

// static
uint64_t BucketPool::freshAllocations()
{
    return threadPool().fresh;
}

// static
size_t BucketPool::blockSize(int bucket)
{
    return kBuckets.at(bucket).block_size;
}

// static
size_t BucketPool::bucketLimit(int bucket)
{
    return kBuckets.at(bucket).limit;
}

void initializeEnetWithPool()
{
    static std::once_flag once;
    std::call_once(once, []() {
        ENetCallbacks callbacks;
        callbacks.malloc = &enetMalloc;
        callbacks.free = &enetFree;
        callbacks.no_memory = &onEnetOutOfMemory;
        int ret = enet_initialize_with_callbacks(ENET_VERSION, &callbacks);
        CHECK(ret == 0) << "Failed to initialize ENet with custom allocator";
        std::atexit(&enet_deinitialize);
    });
}
