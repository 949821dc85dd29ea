/*
 * Plays copies against FileTransferProgress and checks its byte counts and percentages. The first
 * test runs a table: a case sets the listed total once and then plays its steps in order on one
 * object, so an expected pair depends on the steps before it. The second reads the counters
 * directly, with what addWritten returns. Both turn on a file's listed size being swapped for its
 * real one, in the file's count and in the total alike.
 */
#include "client/file_transfer/file_transfer_progress.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{

constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// Copies played as the engine plays them: the listed total, then for each file its start with
// the listed size, the size its first packet gives and the packets written; after each step the
// percentages of the whole and of the file.
TEST(FileTransferProgressTest, PercentagesFollowTheSizesTheFilesReallyHave)
{
    enum Kind
    {
        START,
        SIZE,
        WRITE
    };
    // |value| is a size for START and SIZE and a byte count for WRITE; |total| and |file| are the
    // percentages expected right after the step.
    struct Step
    {
        Kind kind;
        qint64 value;
        int total;
        int file;
    };
    struct Case
    {
        const char* name;
        qint64 total;
        std::vector<Step> steps;
    };
    // In the case that grows, SIZE turns the total of 1005 into 1005 - 1000 + 614400 = 614405. The
    // first file's last packet then gives 614400 / 614405, which must show as 99 while five bytes
    // are still to come.
    const Case cases[] = {
        {"as listed",
         300000,
         {{START, 300000, 0, 0},
          {SIZE, 300000, 0, 0},
          {WRITE, 262144, 87, 87},
          {WRITE, 37856, 100, 100}}},
        {"grew since listed: the whole grows with it",
         1000 + 5,
         {{START, 1000, 0, 0},
          {SIZE, 614400, 0, 0},
          {WRITE, 262144, 42, 42},
          {WRITE, 262144, 85, 85},
          {WRITE, 90112, 99, 100},
          {START, 5, 99, 0},
          {SIZE, 5, 99, 0},
          {WRITE, 5, 100, 100}}},
        {"shrank since listed",
         10000 + 10,
         {{START, 10000, 0, 0},
          {SIZE, 100, 0, 0},
          {WRITE, 100, 90, 100},
          {START, 10, 90, 0},
          {SIZE, 10, 90, 0},
          {WRITE, 10, 100, 100}}},
        {"listed empty, has bytes", 0, {{START, 0, 0, 0}, {SIZE, 50, 0, 0}, {WRITE, 50, 100, 100}}},
        {"announces 2^62 and sends little",
         1000,
         {{START, 1000, 0, 0}, {SIZE, qint64(1) << 62, 0, 0}, {WRITE, 3 * 262144, 0, 0}}},
        {"bytes past the size do not count",
         100,
         {{START, 100, 0, 0}, {SIZE, 100, 0, 0}, {WRITE, 60, 60, 60}, {WRITE, 60, 100, 100}}},
        {"absurd listed sizes saturate, then the real size counts",
         kMax,
         {{START, kMax, 0, 0}, {SIZE, 8, 0, 0}, {WRITE, 8, 100, 100}}},
        {"sizes near the limit",
         kMax,
         {{START, kMax, 0, 0}, {SIZE, kMax, 0, 0}, {WRITE, kMax / 2, 50, 50},
          {WRITE, kMax, 100, 100}}},
        {"a negative size counts as none",
         100,
         {{START, -5, 0, 0}, {SIZE, -5, 0, 0}, {WRITE, 10, 0, 0}}},
    };

    for (const Case& c : cases)
    {
        // With the step's index traced below, a failure names both the case and the step.
        SCOPED_TRACE(c.name);
        FileTransferProgress progress;
        progress.setTotalSize(c.total);
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            switch (step.kind)
            {
                case START:
                    progress.startFile(step.value);
                    break;
                case SIZE:
                    progress.setFileSize(step.value);
                    break;
                case WRITE:
                    progress.addWritten(step.value);
                    break;
            }
            EXPECT_EQ(progress.totalPercentage(), step.total);
            EXPECT_EQ(progress.filePercentage(), step.file);
            // Checked after each step, because a shrinking size lowers the total and must not
            // leave it below what is already counted.
            EXPECT_LE(progress.totalDone(), progress.totalSize());
        }
    }
}

TEST(FileTransferProgressTest, WrittenBytesCountUpToTheFilesSize)
{
    FileTransferProgress progress;
    progress.setTotalSize(300);
    progress.startFile(100);
    EXPECT_EQ(progress.addWritten(70), 70);
    // Only 30 of the 100 bytes are left after the first 70: the result is what was counted, not
    // what was passed in.
    EXPECT_EQ(progress.addWritten(70), 30);
    EXPECT_EQ(progress.addWritten(-4), 0);
    EXPECT_EQ(progress.fileDone(), 100);
    EXPECT_EQ(progress.totalDone(), 100);

    // A file that turns out smaller than what was already counted of it keeps no more than it has.
    progress.startFile(200);
    EXPECT_EQ(progress.addWritten(150), 150);
    // The file's 150 counted bytes drop to 120, so the total done becomes 100 + 120 = 220, and the
    // total size 300 - 200 + 120 = 220.
    progress.setFileSize(120);
    EXPECT_EQ(progress.fileDone(), 120);
    EXPECT_EQ(progress.totalDone(), 220);
    EXPECT_EQ(progress.totalSize(), 220);
}

}  // namespace
