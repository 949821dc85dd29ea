#include "base/sliced_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

// A sort that is stopped after every step (its deadline has always passed) ends in the order of
// a stable sort: equal keys keep the order they came in.
TEST(SlicedSortTest, EndsInTheOrderOfAStableSortHoweverOftenItIsStopped)
{
    for (const size_t count : {0u, 1u, 2047u, 2048u, 2049u, 4097u, 20000u})
    {
        SCOPED_TRACE(count);
        std::vector<int> keys(count);
        // Few distinct keys, so that most compare equal.
        for (size_t i = 0; i < count; ++i) keys[i] = static_cast<int>((i * 7919) % 97);
        auto less = [&keys](uint32_t a, uint32_t b)
        {
            return keys[a] < keys[b];
        };

        SlicedSort sort(count, less);
        int calls = 1;
        while (!sort.run(QDeadlineTimer(0)))
        {
            ASSERT_LT(calls, 100000);
            ++calls;
        }
        std::vector<uint32_t> expected(count);
        std::iota(expected.begin(), expected.end(), 0u);
        std::stable_sort(expected.begin(), expected.end(), less);
        EXPECT_EQ(sort.takeOrder(), expected);
        if (count > 2048)
            EXPECT_GT(calls, 1);
    }
}

}  // namespace
