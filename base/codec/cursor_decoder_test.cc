/*
 * Feeds hand-built shapes to a decoder and checks the cursor it returns, the text it logs and its
 * counters. Tests that go through the fixture's decode() get the error text of that one call, so
 * an empty string shows that a shape was dropped without an error. The decoder keeps its cache and
 * reset timestamp between calls, so the order of calls within a test matters.
 */
#include "base/codec/cursor_decoder.h"
#include "tests/support/test_util.h"
#include "tests/support/codec_tools.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

constexpr uint32_t kCache = proto::cursor::Shape::CACHE;
constexpr uint32_t kReset = proto::cursor::Shape::RESET_CACHE;

// Compressed by the zstd command-line tool, not by the code under test.
using test::zstdCompress;

// The same seed gives the same bytes on each run, so images can be compared byte for byte;
// different seeds tell cursors apart.
QByteArray image(int width, int height, uint32_t seed)
{
    std::mt19937 random(seed);
    QByteArray out(width * height * 4, Qt::Uninitialized);
    for (char& byte : out) byte = static_cast<char>(random() % 16);  // compressible, not constant
    return out;
}

// Flags carry the command bits, with the cache size of a reset in the low bits, so kReset | 2 asks
// for a cache of two. A flags value of 0 is a plain image to append.
proto::cursor::Shape shape(uint32_t flags, int width, int height, const QByteArray& data,
                           uint64_t timestamp = 0)
{
    proto::cursor::Shape shape;
    shape.set_flags(flags);
    shape.set_width(width);
    shape.set_height(height);
    shape.set_hotspot_x(1);
    shape.set_hotspot_y(2);
    shape.set_data(data.constData(), static_cast<size_t>(data.size()));
    shape.set_dpi_x(96);
    shape.set_dpi_y(96);
    shape.set_timestamp(timestamp);
    return shape;
}

// Carries no size or image: the decoder answers a cache reference before it looks at either.
proto::cursor::Shape reference(uint32_t index, uint64_t timestamp = 0)
{
    proto::cursor::Shape shape;
    shape.set_flags(kCache | index);
    shape.set_timestamp(timestamp);
    return shape;
}

class CursorDecoderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        small_ = image(4, 4, 1);
        small_packed_ = zstdCompress(small_);
    }

    // The decoder's answer and what it wrote to standard error.
    std::shared_ptr<MouseCursor> decode(const proto::cursor::Shape& shape, std::string* errors)
    {
        std::shared_ptr<MouseCursor> cursor;
        *errors = test::errorOutput([&] { cursor = decoder_.decode(shape); });
        return cursor;
    }

    CursorDecoder decoder_;
    QByteArray small_;
    QByteArray small_packed_;
};

TEST_F(CursorDecoderTest, CacheSizesOfAReset)
{
    struct Case
    {
        // Goes into the low flag bits as sent, before the decoder masks it.
        uint32_t size_bits;
        uint64_t timestamp;
        int accepted_size;  // 0: refused
        const char* error;
    };
    const Case cases[] = {
        {1, 0, 0, "Invalid cache size: 1"},
        {2, 0, 2, ""},
        {30, 0, 30, ""},
        {31, 0, 0, "Invalid cache size: 31"},
        // Without a timestamp only five bits count: 63 reads as 31.
        {63, 0, 0, "Invalid cache size: 31"},
        {1, 7, 0, "Invalid cache size: 1"},
        {31, 7, 31, ""},
        {63, 7, 63, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.size_bits << " ts " << c.timestamp);
        // A fresh decoder per case, so that a refused reset shows as an empty cache and no earlier
        // reset can hide it.
        CursorDecoder decoder;
        std::shared_ptr<MouseCursor> cursor;
        const std::string errors = test::errorOutput(
            [&] {
                cursor =
                    decoder.decode(shape(kReset | c.size_bits, 4, 4, small_packed_, c.timestamp));
            });
        if (c.accepted_size == 0)
        {
            EXPECT_FALSE(cursor);
            EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
            EXPECT_EQ(decoder.cachedCursors(), 0);
            continue;
        }
        ASSERT_TRUE(cursor);
        EXPECT_TRUE(errors.empty()) << errors;

        // Fill past the capacity: the cache holds exactly that many.
        for (int i = 0; i < c.accepted_size + 3; ++i)
            ASSERT_TRUE(decoder.decode(shape(0, 4, 4, small_packed_, c.timestamp)));
        // For a size of 2 that is six images with the reset's own, of which the last two remain.
        EXPECT_EQ(decoder.cachedCursors(), c.accepted_size);
    }
}

TEST_F(CursorDecoderTest, NothingIsCachedBeforeAReset)
{
    std::string errors;
    EXPECT_FALSE(decode(reference(0), &errors));
    EXPECT_NE(errors.find("Host did not send cache reset command"), std::string::npos) << errors;

    // The image itself is good; it is refused only because no capacity has been set.
    EXPECT_FALSE(decode(shape(0, 4, 4, small_packed_), &errors));
    EXPECT_NE(errors.find("Host did not send cache reset command"), std::string::npos) << errors;
    EXPECT_EQ(decoder_.cachedCursors(), 0);
    EXPECT_EQ(decoder_.takenCursorsFromCache(), 0);
}

TEST_F(CursorDecoderTest, CacheIsFirstInFirstOut)
{
    std::string errors;
    const QByteArray a = image(4, 4, 10), b = image(4, 4, 11), c = image(4, 4, 12);
    // The reset's own image is A at index 0. B fills the cache and C pushes A out, yet first stays
    // usable because the test holds its own shared pointer.
    std::shared_ptr<MouseCursor> first = decode(shape(kReset | 2, 4, 4, zstdCompress(a)), &errors);
    std::shared_ptr<MouseCursor> second = decode(shape(0, 4, 4, zstdCompress(b)), &errors);
    std::shared_ptr<MouseCursor> third = decode(shape(0, 4, 4, zstdCompress(c)), &errors);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->image(), a);
    EXPECT_EQ(third->image(), c);
    EXPECT_EQ(decoder_.cachedCursors(), 2);

    // The very same objects, B at 0 and C at 1.
    EXPECT_EQ(decode(reference(0), &errors), second);
    EXPECT_EQ(decode(reference(1), &errors), third);
    EXPECT_EQ(decoder_.takenCursorsFromCache(), 2);

    // Two entries mean indexes 0 and 1. The failed lookup still raises the counter to 3.
    EXPECT_FALSE(decode(reference(2), &errors));
    EXPECT_NE(errors.find("Invalid cache index: 2"), std::string::npos) << errors;
    EXPECT_EQ(decoder_.takenCursorsFromCache(), 3);

    // A refused reset leaves the cache as it was.
    EXPECT_FALSE(decode(shape(kReset | 1, 4, 4, small_packed_), &errors));
    // The size of 1 is refused before the cache is cleared.
    EXPECT_EQ(decoder_.cachedCursors(), 2);
    EXPECT_EQ(decode(reference(0), &errors), second);
}

TEST_F(CursorDecoderTest, IndexBitsDependOnTheTimestamp)
{
    std::string errors;
    // 63 is the largest size six bits can carry, which leaves room for 42 entries without any
    // being pushed out.
    ASSERT_TRUE(decode(shape(kReset | 63, 4, 4, small_packed_, 5), &errors));
    std::vector<std::shared_ptr<MouseCursor>> cursors = {nullptr};
    for (int i = 1; i <= 41; ++i)
        cursors.push_back(decode(shape(0, 4, 4, small_packed_, 5), &errors));
    // Entry 0 came with the reset, so it is fetched by reference; entries 1 to 41 came from the
    // loop, and the position in the vector equals the cache index.
    cursors[0] = decode(reference(0, 5), &errors);
    ASSERT_EQ(decoder_.cachedCursors(), 42);

    // With a timestamp all six bits count. 40 is 101000 in binary, so cutting it to five bits
    // leaves 01000, the 8 expected next.
    EXPECT_EQ(decode(reference(40, 5), &errors), cursors[40]);
    // The same flags with no timestamp keep five bits: index 8.
    EXPECT_EQ(decode(reference(40, 0), &errors), cursors[8]);

    // 45 fits in six bits but lies past the last index, 41.
    EXPECT_FALSE(decode(reference(45, 5), &errors));
    EXPECT_NE(errors.find("Invalid cache index: 45"), std::string::npos) << errors;
}

TEST_F(CursorDecoderTest, StaleShapesAreDropped)
{
    std::string errors;
    ASSERT_TRUE(decode(shape(kReset | 3, 4, 4, small_packed_, 200), &errors));
    // 100 is older than the reset at 200, so both calls return before the cache or the counter is
    // touched: the newer cache keeps its one entry and is not resized to 5.
    EXPECT_FALSE(decode(shape(kReset | 5, 4, 4, small_packed_, 100), &errors));
    EXPECT_FALSE(decode(reference(0, 100), &errors));
    EXPECT_TRUE(errors.empty()) << errors;  // an INFO line only
    EXPECT_EQ(decoder_.cachedCursors(), 1);
    EXPECT_EQ(decoder_.takenCursorsFromCache(), 0);

    // No timestamp is never stale; the same or a newer one is current.
    EXPECT_TRUE(decode(reference(0, 0), &errors));
    EXPECT_TRUE(decode(reference(0, 200), &errors));
    EXPECT_TRUE(decode(shape(0, 4, 4, small_packed_, 300), &errors));
    EXPECT_EQ(decoder_.cachedCursors(), 2);
}

TEST_F(CursorDecoderTest, ImageFieldsAreTakenOrDefaulted)
{
    struct Case
    {
        int dpi_x;
        int dpi_y;
        int type;
        QPoint dpi;
        MouseCursor::Type expected_type;
    };
    // One DPI value outside 1 to 32767 sends both to 96. Types 1 to 14 are taken; 0, 15 and -1 end
    // as UNKNOWN.
    const Case cases[] = {
        {0, 120, 1, QPoint(96, 96), MouseCursor::Type::ARROW},
        {144, 144, 14, QPoint(144, 144), MouseCursor::Type::BUSY},
        {40000, 96, 15, QPoint(96, 96), MouseCursor::Type::UNKNOWN},
        {32767, 1, 0, QPoint(32767, 1), MouseCursor::Type::UNKNOWN},
        {96, -5, -1, QPoint(96, 96), MouseCursor::Type::UNKNOWN},
    };
    std::string errors;
    // Room for 30, so the cases can append without a fresh reset.
    ASSERT_TRUE(decode(shape(kReset | 30, 4, 4, small_packed_), &errors));
    for (const Case& c : cases)
    {
        proto::cursor::Shape s = shape(0, 4, 4, small_packed_);
        s.set_dpi_x(c.dpi_x);
        s.set_dpi_y(c.dpi_y);
        s.set_type(static_cast<proto::cursor::Shape::Type>(c.type));
        std::shared_ptr<MouseCursor> cursor = decode(s, &errors);
        ASSERT_TRUE(cursor);
        EXPECT_EQ(cursor->dpi(), c.dpi);
        EXPECT_EQ(cursor->type(), c.expected_type);
        EXPECT_EQ(cursor->hotspot(), QPoint(1, 2));
        EXPECT_EQ(cursor->size(), QSize(4, 4));
        EXPECT_EQ(cursor->image(), small_);
    }
}

TEST_F(CursorDecoderTest, BadImagesAreRefused)
{
    // The largest sides allowed: 512 × 512 × 4 bytes, 1 MiB.
    const QByteArray big = image(512, 512, 3);
    const QByteArray big_packed = zstdCompress(big);
    // This one and the next miss the 64 bytes of a 4 × 4 cursor by one, with 63 and 65.
    const QByteArray short_packed = zstdCompress(small_.left(small_.size() - 1));
    const QByteArray long_packed = zstdCompress(small_ + QByteArray(1, 'x'));
    const QByteArray far_too_long = zstdCompress(image(64, 64, 4));
    // Streamed with no content size and an 8 MiB window: more history than a cursor may ask for.
    const QByteArray wide_window =
        zstdCompress(big, {QStringLiteral("--zstd=wlog=23"), QStringLiteral("--no-content-size")});

    struct Case
    {
        const char* name;
        proto::cursor::Shape shape;
        const char* error;
    };
    // The cases follow the decoder's checks: the sides, then empty data, then what decompression
    // yields.
    const Case cases[] = {
        {"0 wide", shape(0, 0, 10, small_packed_),
         "Cursor dimensions are out of bounds for SetCursor:"},
        {"513 wide", shape(0, 513, 16, small_packed_),
         "Cursor dimensions are out of bounds for SetCursor:"},
        {"no data", shape(0, 4, 4, QByteArray()), "No cursor data"},
        {"one byte short", shape(0, 4, 4, short_packed),
         "Cursor decompressed size mismatch: produced 63 expected 64"},
        {"one byte long", shape(0, 4, 4, long_packed),
         "Cursor data expands beyond the expected image size"},
        {"far past width x height x 4", shape(0, 4, 4, far_too_long),
         "Cursor data expands beyond the expected image size"},
        {"cut frame", shape(0, 512, 512, big_packed.left(big_packed.size() / 2)),
         "Cursor decompressed size mismatch: produced"},
        {"window over 2^22", shape(0, 512, 512, wide_window), "ZSTD_decompressStream failed:"},
        {"not zstd", shape(0, 4, 4, QByteArray(20, 'z')), "ZSTD_decompressStream failed:"},
    };

    std::string errors;
    // One accepted reset first; without it even a good image would be refused, and the count of 1
    // below is this entry.
    ASSERT_TRUE(decode(shape(kReset | 30, 4, 4, small_packed_), &errors));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decode(c.shape, &errors));
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        // A refused image neither enters the cache nor pushes anything out.
        EXPECT_EQ(decoder_.cachedCursors(), 1);
    }

    // The stream recovers from every failure above; the largest cursor is accepted.
    std::shared_ptr<MouseCursor> largest = decode(shape(0, 512, 512, big_packed), &errors);
    ASSERT_TRUE(largest) << errors;
    EXPECT_EQ(largest->image(), big);
    EXPECT_EQ(largest->stride(), 2048);
}

}  // namespace
