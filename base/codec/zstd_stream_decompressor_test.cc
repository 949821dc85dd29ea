#include "base/codec/zstd_stream_decompressor.h"
#include "tests/support/test_util.h"
#include "tests/support/codec_tools.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

// Text of a terminal-like sort, a few hundred KiB: more than one output buffer of zstd's.
QByteArray terminalText(int lines, uint32_t seed)
{
    std::mt19937 random(seed);
    QByteArray out;
    for (int i = 0; i < lines; ++i)
        out +=
            "line " + QByteArray::number(i) + ": " + QByteArray::number(random()) + " \x1b[0m\r\n";
    return out;
}

// Compressed by the zstd command-line tool, not by the code under test.
using test::zstdCompress;

std::string_view view(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

class ZstdStreamDecompressorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        text_ = terminalText(20000, 1);
        packed_ = zstdCompress(text_);
        ASSERT_GT(text_.size(), 2 * static_cast<qsizetype>(ZSTD_DStreamOutSize()));
    }

    QByteArray text_;
    QByteArray packed_;
};

TEST_F(ZstdStreamDecompressorTest, AFrameSplitOverCallsComesOutWhole)
{
    for (qsizetype split : {qsizetype{1}, qsizetype{7}, packed_.size() / 2, packed_.size() - 1})
    {
        SCOPED_TRACE(split);
        ZstdStreamDecompressor decompressor;
        const QByteArray head = decompressor.decompress(view(packed_.left(split)), 0);
        const QByteArray tail = decompressor.decompress(view(packed_.mid(split)), 0);
        EXPECT_EQ(head + tail, text_);
        EXPECT_TRUE(text_.startsWith(head));
    }

    // Two frames in one message, and a message of many small pieces.
    ZstdStreamDecompressor decompressor;
    const QByteArray second = terminalText(100, 2);
    EXPECT_EQ(decompressor.decompress(view(packed_ + zstdCompress(second)), 0), text_ + second);

    QByteArray pieces;
    for (qsizetype pos = 0; pos < packed_.size(); pos += 1000)
        pieces += decompressor.decompress(view(packed_.mid(pos, 1000)), 0);
    EXPECT_EQ(pieces, text_);
}

TEST_F(ZstdStreamDecompressorTest, OutputPastTheLimitIsRefused)
{
    ZstdStreamDecompressor decompressor;
    EXPECT_EQ(decompressor.decompress(view(packed_), text_.size()), text_);

    QByteArray result;
    const std::string errors = test::errorOutput(
        [&] { result = decompressor.decompress(view(packed_), text_.size() - 1); });
    EXPECT_TRUE(result.isEmpty());
    EXPECT_NE(errors.find("Decompressed output exceeds the limit of"), std::string::npos) << errors;
}

TEST_F(ZstdStreamDecompressorTest, TheFrameAfterAFailureDecodesCleanly)
{
    struct Case
    {
        const char* name;
        QByteArray bad;
        int64_t limit;
        const char* error;
    };
    QByteArray corrupt = packed_;
    corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x55);
    corrupt[corrupt.size() / 2 + 1] = static_cast<char>(corrupt[corrupt.size() / 2 + 1] ^ 0x55);
    const Case cases[] = {
        {"not zstd", QByteArray("this is no zstd frame"), 0, "ZSTD_decompressStream failed:"},
        {"corrupt frame", corrupt, 0, "ZSTD_decompressStream failed:"},
        {"over the limit", packed_, 1000, "Decompressed output exceeds the limit of"},
        // A frame broken off half-way after the limit stopped it.
        {"half a frame over the limit", packed_.left(packed_.size() / 2), 1000,
         "Decompressed output exceeds the limit of"},
    };
    const QByteArray next = terminalText(50, 3);
    const QByteArray next_packed = zstdCompress(next);

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZstdStreamDecompressor decompressor;
        QByteArray result;
        const std::string errors =
            test::errorOutput([&] { result = decompressor.decompress(view(c.bad), c.limit); });
        EXPECT_TRUE(result.isEmpty());
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;

        EXPECT_EQ(decompressor.decompress(view(next_packed), 0), next);
    }
}

}  // namespace
