#include "base/crypto/random.h"

#include <QSet>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

// Pooled values: never repeated across many draws and refills, larger sizes served too, and a
// forked child draws fresh bytes instead of the ones its parent will hand out next.
TEST(RandomTest, PooledValuesAreDistinctAndNotSharedWithAForkedChild)
{
    char untouched[4] = {'k', 'e', 'e', 'p'};
    EXPECT_FALSE(Random::fillFromPool(nullptr, 12));
    EXPECT_FALSE(Random::fillFromPool(untouched, 0));
    EXPECT_EQ(QByteArray(untouched, 4), QByteArray("keep"));

    QSet<QByteArray> seen;
    for (int i = 0; i < 5000; ++i)
    {
        QByteArray iv(12, '\0');
        ASSERT_TRUE(Random::fillFromPool(iv.data(), 12));
        seen.insert(iv);
    }
    EXPECT_EQ(seen.size(), 5000);

    QByteArray large(1000, '\0');
    ASSERT_TRUE(Random::fillFromPool(large.data(), large.size()));
    EXPECT_NE(large, QByteArray(1000, '\0'));

    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        char value[12];
        const bool filled = Random::fillFromPool(value, sizeof(value));
        const ssize_t written = filled ? write(pipe_fds[1], value, sizeof(value)) : -1;
        _exit(written == static_cast<ssize_t>(sizeof(value)) ? 0 : 1);
    }
    close(pipe_fds[1]);
    QByteArray from_child(12, '\0');
    ASSERT_EQ(read(pipe_fds[0], from_child.data(), 12), 12);
    close(pipe_fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    QByteArray next(12, '\0');
    ASSERT_TRUE(Random::fillFromPool(next.data(), 12));
    EXPECT_NE(from_child, next);
    EXPECT_FALSE(seen.contains(from_child));
}

}  // namespace
