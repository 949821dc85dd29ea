#include "client/media/packet_sizes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

struct Step
{
    quint64 size;
    quint64 min;
    quint64 max;
    quint64 avg;
};

struct SizesCase
{
    const char* name;
    std::vector<Step> steps;
};

// The figures after each packet: the average starts at the first packet and so never sits
// below the smallest packet or above the largest.
TEST(PacketSizesTest, AverageStartsAtTheFirstPacket)
{
    const SizesCase cases[] = {
        // 100, then 90 + 20, then 99 + 5.
        {"video", {{100, 100, 100, 100}, {200, 100, 200, 110}, {50, 50, 200, 104}}},
        // 100, then 90 + 5, then 85.5 + 20 truncated.
        {"audio", {{100, 100, 100, 100}, {50, 50, 100, 95}, {200, 50, 200, 105}}},
        {"one_packet", {{357, 357, 357, 357}}},
        {"empty_packets", {{0, 0, 0, 0}, {10, 0, 10, 1}}},
        // 0.9 x 9 + 0.1 x 1 = 8.2: truncated at every step, not rounded.
        {"truncates", {{9, 9, 9, 9}, {1, 1, 9, 8}, {1, 1, 9, 7}}},
    };
    for (const SizesCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        quint64 min = 0, max = 0, avg = 0;
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            const Step& step = c.steps[i];
            addPacketSize(step.size, i == 0, &min, &max, &avg);
            EXPECT_EQ(min, step.min) << "packet " << i;
            EXPECT_EQ(max, step.max) << "packet " << i;
            EXPECT_EQ(avg, step.avg) << "packet " << i;
        }
    }
}

// A large first packet followed by small ones: the average comes down from the first packet
// and stays between the minimum and the maximum all the way.
TEST(PacketSizesTest, AverageStaysBetweenMinimumAndMaximum)
{
    quint64 min = 0, max = 0, avg = 0;
    for (int i = 0; i < 200; ++i)
    {
        const quint64 size = i == 0 ? 100000 : 300 + quint64(i % 7) * 10;
        addPacketSize(size, i == 0, &min, &max, &avg);
        ASSERT_GE(avg, min) << "packet " << i;
        ASSERT_LE(avg, max) << "packet " << i;
    }
    EXPECT_LT(avg, 400u);
}

}  // namespace
