#include "base/crypto/random.h"

#include <QSet>

#include <gtest/gtest.h>

namespace
{

TEST(RandomTest, FillBufferRefusesNothingToFill)
{
    char buffer[8] = {'u', 'n', 't', 'o', 'u', 'c', 'h', 'd'};
    EXPECT_FALSE(Random::fillBuffer(nullptr, 8));
    EXPECT_FALSE(Random::fillBuffer(buffer, 0));
    EXPECT_EQ(QByteArray(buffer, 8), QByteArray("untouchd"));
}

TEST(RandomTest, ProducesRequestedSizesAndDistinctValues)
{
    EXPECT_TRUE(Random::byteArray(0).isEmpty());
    for (int size : {1, 12, 32, 4096}) EXPECT_EQ(Random::byteArray(size).size(), size);

    // 64 random 32-byte values never collide; a broken generator (constant, or all zeros)
    // would make them all equal.
    QSet<QByteArray> values;
    for (int i = 0; i < 64; ++i) values.insert(Random::byteArray(32));
    EXPECT_EQ(values.size(), 64);
    EXPECT_FALSE(values.contains(QByteArray(32, '\0')));

    QSet<uint32_t> numbers;
    for (int i = 0; i < 64; ++i) numbers.insert(Random::number32());
    EXPECT_GT(numbers.size(), 60);

    // Every bit position takes both values over a few kilobytes.
    const QByteArray bytes = Random::byteArray(4096);
    unsigned char ored = 0, anded = 0xFF;
    for (char c : bytes)
    {
        ored |= static_cast<unsigned char>(c);
        anded &= static_cast<unsigned char>(c);
    }
    EXPECT_EQ(ored, 0xFF);
    EXPECT_EQ(anded, 0x00);
}

}  // namespace
