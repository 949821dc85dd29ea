#include "base/crypto/anti_replay_window.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

struct Step
{
    uint64_t counter;
    bool accepted;  // what precheck says; accepted counters are committed
};

struct Case
{
    const char* name;
    std::vector<uint64_t> committed_first;
    std::vector<Step> steps;
};

const Case kCases[] = {
    {"fresh window refuses zero, accepts one", {}, {{0, false}, {1, true}, {1, false}}},
    {"in order", {}, {{1, true}, {2, true}, {3, true}, {3, false}}},
    {"reordered and duplicate", {}, {{1, true}, {3, true}, {2, true}, {2, false}}},
    {"just inside and just outside the window",
     {5000},
     {{5000, false}, {2953, true}, {2952, false}, {2953, false}, {4999, true}}},
    {"a jump of the whole window clears every slot",
     {10, 3000},
     {{952, false}, {953, true}, {10, false}, {3000, false}}},
    {"a shorter jump frees the slots it passes",
     // 1 and 2049 share a slot: the jump hands the slots of 3..2049 to new counters, while 2 is
     // still inside the window and still seen; 1 has left it.
     {1, 2, 2049},
     {{1, false}, {2, false}, {3, true}, {2049, false}, {2048, true}}},
    {"slot wrap-around at the end of the bitmap",
     {2047},
     {{2048, true}, {2048, false}, {2047, false}, {2046, true}, {0, false}}},
    {"counter at the top of the range",
     {kMax - 1},
     {{kMax, true}, {kMax, false}, {kMax - 1, false}, {kMax - 2047, true}, {kMax - 2048, false}}},
};

TEST(AntiReplayWindowTest, TableOfCounters)
{
    for (const Case& test_case : kCases)
    {
        AntiReplayWindow window;
        for (uint64_t counter : test_case.committed_first)
        {
            ASSERT_TRUE(window.precheck(counter)) << test_case.name << ": " << counter;
            window.commit(counter);
        }
        for (const Step& step : test_case.steps)
        {
            EXPECT_EQ(window.precheck(step.counter), step.accepted)
                << test_case.name << ": counter " << step.counter;
            if (step.accepted)
                window.commit(step.counter);
        }
    }
}

TEST(AntiReplayWindowTest, PrecheckChangesNothing)
{
    AntiReplayWindow window;
    window.commit(100);
    for (uint64_t counter : {99ull, 100ull, 5000ull, 0ull}) window.precheck(counter);
    EXPECT_EQ(window.highest(), 100u);
    EXPECT_TRUE(window.precheck(99));
    EXPECT_FALSE(window.precheck(100));
}

TEST(AntiReplayWindowTest, EveryCounterOfALongRunIsAcceptedExactlyOnce)
{
    // Deliver 1..10000 in blocks of 64 sent backwards, each counter twice.
    AntiReplayWindow window;
    int accepted = 0;
    for (uint64_t block = 0; block < 10000 / 64 + 1; ++block)
    {
        for (uint64_t i = 64; i > 0; --i)
        {
            const uint64_t counter = block * 64 + i;
            if (counter > 10000)
                continue;
            for (int copy = 0; copy < 2; ++copy)
            {
                if (window.precheck(counter))
                {
                    window.commit(counter);
                    ++accepted;
                }
            }
        }
    }
    EXPECT_EQ(accepted, 10000);
}

}  // namespace
