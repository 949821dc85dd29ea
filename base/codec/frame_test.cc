/*
 * Covers the picture and cursor types together: creating frames, addressing pixels in them,
 * sharing them between copies and threads, moving cursors and looking the types up by name. Log
 * lines are captured around create(), so a case can tell a refusal that explains itself from a
 * plain failure to get memory. The sharing tests watch for destruction with a frame that sets a
 * flag, and for locking with a second thread.
 */
#include "base/codec/codec_meta_types.h"
#include "base/codec/frame_aligned.h"
#include "base/codec/mouse_cursor.h"
#include "base/codec/shared_frame.h"
#include "base/memory/aligned_memory.h"
#include "tests/support/test_util.h"

#include <QMetaEnum>
#include <QMetaType>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <thread>

// The tests below ask for more memory than any machine has, on purpose: the allocator must say
// no rather than the sanitizer stopping the run.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

namespace
{

struct CreateCase
{
    QSize size;
    size_t alignment;
    int stride;         // 0: no frame
    const char* error;  // the ERROR line, empty for none
};

TEST(FrameAlignedTest, CreateChecksSizeAlignmentAndWidth)
{
    // Rows of 100 pixels are 400 bytes, raised to 416 by an alignment of 32; 8 pixels are 32 bytes
    // already and stay; 3 pixels are 12 bytes and grow to 4096. In the last case 536870905 × 4 is
    // 2147483620, and the next multiple of 32 is 2^31.
    const CreateCase cases[] = {
        {QSize(0, 100), 32, 0, "Invalid frame size: QSize(0, 100)"},
        {QSize(100, -1), 32, 0, "Invalid frame size: QSize(100, -1)"},
        {QSize(100, 10), 0, 0, "Alignment is not a power of two: 0"},
        {QSize(100, 10), 24, 0, "Alignment is not a power of two: 24"},
        {QSize(100, 10), 32, 416, ""},
        {QSize(8, 10), 32, 32, ""},
        {QSize(1, 10), 1, 4, ""},
        {QSize(3, 3), 4096, 4096, ""},
        // 2^31 bytes per row, one past the largest stride.
        {QSize(536870912, 1), 1, 0, "Frame is too wide: 536870912"},
        // The row itself fits; rounding it up to the alignment does not.
        {QSize(536870905, 1), 32, 0, "Frame is too wide: 536870905"},
    };

    for (const CreateCase& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.size.width() << "x" << c.size.height() << " align " << c.alignment);
        std::unique_ptr<FrameAligned> frame;
        const std::string errors =
            test::errorOutput([&] { frame = FrameAligned::create(c.size, c.alignment); });

        if (c.stride == 0)
        {
            EXPECT_FALSE(frame);
            EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
            continue;
        }

        ASSERT_TRUE(frame);
        EXPECT_TRUE(errors.empty()) << errors;
        EXPECT_EQ(frame->stride(), c.stride);
        EXPECT_EQ(frame->size(), c.size);
        // With the stride a multiple of the alignment, an aligned first row means all rows are
        // aligned.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(frame->data()) % c.alignment, 0u);

        // A new frame is black and fully transparent, padding included.
        const uint8_t* data = frame->data();
        const size_t bytes = static_cast<size_t>(c.stride) * c.size.height();
        EXPECT_EQ(std::count(data, data + bytes, 0), static_cast<ptrdiff_t>(bytes));
    }
}

TEST(FrameAlignedTest, MemoryThatCannotBeHadGivesNullAndTheProcessGoesOn)
{
    EXPECT_EQ(tryAlignedAlloc(std::numeric_limits<size_t>::max() / 2, 32), nullptr);

    // 1 GiB rows, 2^31 - 1 of them: no frame, and no line about the size (it is a valid one;
    // a sanitizer may still say that it could not allocate).
    std::unique_ptr<FrameAligned> frame;
    // 268435455 × 4 rounds up to 2^30, so the request is nearly 2^61 bytes: it fits in 64 bits and
    // passes the checks, which leaves the refusal to the allocator.
    const std::string errors = test::errorOutput(
        [&]
        { frame = FrameAligned::create(QSize(268435455, std::numeric_limits<int>::max()), 32); });
    EXPECT_FALSE(frame);
    EXPECT_EQ(errors.find("Invalid frame size"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Frame is too wide"), std::string::npos) << errors;

    // Small alignments are raised to what the system allocator takes.
    for (size_t alignment : {1u, 2u, 4u})
    {
        void* ptr = tryAlignedAlloc(10, alignment);
        ASSERT_NE(ptr, nullptr);
        free(ptr);
    }
}

TEST(FrameTest, FrameDataAtPosIsRowAndColumnOffset)
{
    // Rows are 40 bytes apart though five pixels take only 20, so using the width instead of the
    // stride would show.
    uint8_t pixels[3 * 40] = {};
    Frame frame(QSize(5, 3), 40, pixels);
    EXPECT_EQ(frame.frameDataAtPos(0, 0), pixels);
    // One row of 40 plus two pixels of 4 bytes.
    EXPECT_EQ(frame.frameDataAtPos(2, 1), pixels + 40 + 8);
    EXPECT_EQ(frame.frameDataAtPos(QPoint(4, 2)), pixels + 80 + 16);
}

// A frame that tells when it is destroyed.
class WatchedFrame final : public Frame
{
public:
    // The base is built before pixels_, and only the address is passed on; Frame just stores it.
    WatchedFrame(bool* destroyed) : Frame(QSize(2, 2), 8, pixels_), destroyed_(destroyed) {}
    // The flag must outlive the frame.
    ~WatchedFrame() override { *destroyed_ = true; }

private:
    uint8_t pixels_[16] = {};
    bool* destroyed_;
};

TEST(SharedFrameTest, CopiesShareOneFrameThatDiesWithTheLastCopy)
{
    EXPECT_EQ(SharedFrame().size(), QSize(-1, -1));
    EXPECT_TRUE(SharedFrame().isEmpty());

    bool destroyed = false;
    auto first = std::make_unique<SharedFrame>(std::make_unique<WatchedFrame>(&destroyed));
    SharedFrame second = *first;
    EXPECT_EQ(second.size(), QSize(2, 2));
    EXPECT_TRUE(second == *first);

    // Written through one copy and read through the other, so both must reach the same pixels. The
    // write guard is a temporary that ends with the statement; one still held would block the read
    // on the next line.
    first->write()->frameDataAtPos(1, 1)[0] = 0xAB;
    EXPECT_EQ(second.read()->frameDataAtPos(1, 1)[0], 0xAB);

    first.reset();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(second.read()->frameDataAtPos(1, 1)[0], 0xAB);
    second = SharedFrame();
    EXPECT_TRUE(destroyed);
}

TEST(SharedFrameTest, AWriterWaitsForTheReader)
{
    SharedFrame frame(FrameAligned::create(QSize(4, 4), 32));
    std::atomic_bool written{false};
    std::thread writer;
    {
        // Held until the end of the block; the writer starts only after the read guard is taken.
        SharedFrame::Guard<const Frame> reading = frame.read();
        writer = std::thread(
            [&]
            {
                SharedFrame copy = frame;
                copy.write()->data()[0] = 1;
                written = true;
            });
        // Gives the writer time to reach write(). If it is slower than that, the checks still
        // hold, as nothing has been written.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(written);
        EXPECT_EQ(reading->data()[0], 0);
    }
    // Joined after the guard is gone; inside the block the writer would wait for the reader and
    // the reader for the writer.
    writer.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(frame.read()->data()[0], 1);
}

TEST(MouseCursorTest, MovedFromCursorIsTheDefaultOne)
{
    MouseCursor cursor(QByteArray(32 * 32 * 4, 'x'), QSize(32, 32), QPoint(3, 4), QPoint(96, 96));
    cursor.setType(MouseCursor::Type::IBEAM);
    EXPECT_EQ(cursor.stride(), 128);

    MouseCursor moved(std::move(cursor));
    EXPECT_EQ(moved.size(), QSize(32, 32));
    EXPECT_EQ(moved.hotspot(), QPoint(3, 4));
    EXPECT_EQ(moved.dpi(), QPoint(96, 96));
    EXPECT_EQ(moved.type(), MouseCursor::Type::IBEAM);
    EXPECT_EQ(moved.image().size(), 32 * 32 * 4);

    // A moved-from cursor and a new one go through the same checks, and only the new one came from
    // the heap.
    for (const MouseCursor* left : {&cursor, new MouseCursor()})
    {
        EXPECT_EQ(left->size(), QSize(-1, -1));
        EXPECT_TRUE(left->image().isEmpty());
        EXPECT_EQ(left->hotspot(), QPoint(0, 0));
        EXPECT_EQ(left->dpi(), QPoint(0, 0));
        EXPECT_EQ(left->type(), MouseCursor::Type::UNKNOWN);
        if (left != &cursor)
            delete left;
    }

    MouseCursor assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.size(), QSize(32, 32));
    EXPECT_EQ(moved.size(), QSize(-1, -1));
}

TEST(CodecMetaTypesTest, FramesAndCursorsAreRegisteredByName)
{
    registerCodecMetaTypes();
    for (const char* name : {"MouseCursor", "std::shared_ptr<MouseCursor>", "SharedFrame"})
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;

    // 14 is the last type the cursor decoder accepts.
    EXPECT_STREQ(QMetaEnum::fromType<MouseCursor::Type>().valueToKey(14), "BUSY");
}

}  // namespace
