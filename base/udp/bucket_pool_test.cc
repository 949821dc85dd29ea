#include "base/udp/bucket_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <thread>
#include <vector>

namespace {

TEST(BucketPoolTest, BlocksComeBackToTheirBucketUpToItsLimit)
{
    // n + 16 bytes decide the bucket: 48 fits the 64-byte blocks, 49 the 128-byte ones.
    struct Case
    {
        size_t size;
        int bucket;
    };
    for (Case c : {Case{48, 0}, Case{49, 1}, Case{1000, 4}, Case{1048560, 14}})
    {
        SCOPED_TRACE(c.size);
        const size_t cached = BucketPool::cachedBlocks(c.bucket);
        void* block = BucketPool::allocate(c.size);
        ASSERT_NE(block, nullptr);
        std::memset(block, 0xAB, c.size); // the whole size is usable
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
        BucketPool::free(block);
        EXPECT_EQ(BucketPool::cachedBlocks(c.bucket), std::max<size_t>(cached, 1));

        // A block is reused, not taken from malloc again.
        const uint64_t fresh = BucketPool::freshAllocations();
        void* again = BucketPool::allocate(c.size);
        EXPECT_EQ(BucketPool::freshAllocations(), fresh);
        BucketPool::free(again);
    }

    // The list keeps no more than its limit.
    const int bucket = 14;
    std::vector<void*> blocks;
    for (size_t i = 0; i < BucketPool::bucketLimit(bucket) + 3; ++i)
        blocks.push_back(BucketPool::allocate(BucketPool::blockSize(bucket) - 16));
    for (void* block : blocks)
        BucketPool::free(block);
    EXPECT_EQ(BucketPool::cachedBlocks(bucket), BucketPool::bucketLimit(bucket));
}

TEST(BucketPoolTest, HugeAndImpossibleSizes)
{
    void* large = BucketPool::allocate(2 * 1048576);
    ASSERT_NE(large, nullptr);
    std::memset(large, 1, 2 * 1048576);
    BucketPool::free(large); // straight back to malloc; the sanitizer build checks it

    EXPECT_EQ(BucketPool::allocate(std::numeric_limits<size_t>::max() - 15), nullptr);
    BucketPool::free(nullptr);
}

TEST(BucketPoolTest, BlockFreedOnAnotherThreadJoinsThatThreadsPool)
{
    void* block = BucketPool::allocate(3000); // 4096-byte bucket
    size_t cached_there = 0;
    std::thread([&]() {
        BucketPool::free(block);
        cached_there = BucketPool::cachedBlocks(6);
    }).join();
    EXPECT_EQ(cached_there, 1u);
}

} // namespace
