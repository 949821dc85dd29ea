#include "base/codec/yuv_conversion_queue.h"

#include "base/codec/video_decoder.h"
#include "tests/support/codec_tools.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace
{

using Encoding = proto::video::Encoding;

constexpr QSize kSize(98, 66);
constexpr QSize kOtherSize(130, 82);

// The frame's pixels without row padding.
QByteArray pixels(const SharedFrame& frame)
{
    SharedFrame::Guard<const Frame> guard = frame.read();
    QByteArray out;
    for (int row = 0; row < guard->size().height(); ++row)
        out.append(reinterpret_cast<const char*>(guard->frameDataAtPos(0, row)),
                   guard->size().width() * Frame::kBytesPerPixel);
    return out;
}

// The planes of |view| without row padding.
QByteArray planes(const VideoDecoder::YuvView& view)
{
    const int chroma_width = (view.size.width() + 1) / 2;
    const int chroma_height = (view.size.height() + 1) / 2;
    QByteArray out;
    auto append = [&](const uint8_t* plane, int stride, int width, int height)
    {
        for (int row = 0; row < height; ++row)
            out.append(reinterpret_cast<const char*>(plane + static_cast<ptrdiff_t>(row) * stride),
                       width);
    };
    append(view.y, view.y_stride, view.size.width(), view.size.height());
    append(view.u, view.u_stride, chroma_width, chroma_height);
    append(view.v, view.v_stride, chroma_width, chroma_height);
    return out;
}

// What one conversion's completion saw.
struct Converted
{
    YuvConverter::Result result;
    QByteArray pixels;
    SharedFrame frame;
};

// A stream of kSize with key frames every 4 pictures, then one of kOtherSize, per codec, made
// once; packets carry a format on key frames, as hosts send them.
class YuvConversionQueueTest : public testing::TestWithParam<Encoding>
{
public:
    static void SetUpTestSuite()
    {
        for (Encoding encoding : {proto::video::ENCODING_VP8, proto::video::ENCODING_VP9})
        {
            for (const QSize& size : {kSize, kOtherSize})
            {
                test::EncodeOptions options;
                options.codec = encoding == proto::video::ENCODING_VP8 ? QStringLiteral("vp8")
                                                                       : QStringLiteral("vp9");
                options.size = size;
                options.frames = size == kSize ? 10 : 4;
                options.key_frame_interval = 4;
                std::optional<test::IvfStream> ivf = test::makeTestStream(options);
                ASSERT_TRUE(ivf);
                for (const test::IvfFrame& frame : ivf->frames)
                {
                    proto::video::Packet packet;
                    packet.set_encoding(encoding);
                    packet.set_data(frame.data.constData(), static_cast<size_t>(frame.data.size()));
                    if (frame.key_frame)
                    {
                        packet.mutable_format()->mutable_video_rect()->set_width(size.width());
                        packet.mutable_format()->mutable_video_rect()->set_height(size.height());
                    }
                    packets_[encoding].push_back(packet);
                }
            }
        }
    }

protected:
    const std::vector<proto::video::Packet>& packets() const { return packets_.at(GetParam()); }

    // The dirty rectangles handed over with picture |index|: whole pictures, parts, an empty
    // list and one outside the picture, in turn.
    static QList<QRect> rects(int index)
    {
        switch (index % 4)
        {
            case 0:
                return {QRect(0, 0, 100000, 100000)};
            case 1:
                return {QRect(3, 5, 40, 21), QRect(51, 1, 17, 60)};
            case 2:
                return {};
            default:
                return {QRect(-10, 7, 30, 9), QRect(5000, 5000, 4, 4)};
        }
    }

    static std::map<Encoding, std::vector<proto::video::Packet>> packets_;
};

std::map<Encoding, std::vector<proto::video::Packet>> YuvConversionQueueTest::packets_;

TEST_P(YuvConversionQueueTest, OnlyVp9PicturesAreHeld)
{
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(GetParam());
    ASSERT_TRUE(decoder);
    ASSERT_EQ(decoder->decode(packets().at(0)), VideoDecoder::Result::SUCCESS);
    EXPECT_EQ(decoder->yuvView().hold != nullptr, GetParam() == proto::video::ENCODING_VP9);

    // A failed decode leaves no planes and nothing held.
    proto::video::Packet broken = packets().at(1);
    broken.set_data("\x01\x02\x03");
    ASSERT_EQ(decoder->decode(broken), VideoDecoder::Result::FAILURE);
    EXPECT_EQ(decoder->yuvView().y, nullptr);
    EXPECT_EQ(decoder->yuvView().hold, nullptr);
}

// Through the queue, the frame after each picture is what one converter converting them one
// after the other makes, across a change of size, whichever thread converts each, and the
// completions come in order.
TEST_P(YuvConversionQueueTest, PicturesComeOutAsConvertedOneAfterTheOther)
{
    std::unique_ptr<VideoDecoder> reference_decoder = VideoDecoder::create(GetParam());
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(GetParam());
    ASSERT_TRUE(reference_decoder && decoder);

    // Bands of a few rows, so that the helpers share even these small pictures.
    YuvConverter reference(0, 1);
    std::vector<std::pair<YuvConverter::Result, QByteArray>> expected;
    for (size_t i = 0; i < packets().size(); ++i)
    {
        ASSERT_EQ(reference_decoder->decode(packets()[i]), VideoDecoder::Result::SUCCESS);
        const YuvConverter::Result result =
            reference.convert(reference_decoder->yuvView(), rects(static_cast<int>(i)));
        expected.emplace_back(result, pixels(reference.frame()));
    }

    std::vector<Converted> converted;  // written by the completions, read after wait()
    {
        YuvConversionQueue queue(2, 200);
        for (size_t i = 0; i < packets().size(); ++i)
        {
            ASSERT_EQ(decoder->decode(packets()[i]), VideoDecoder::Result::SUCCESS);
            const uint64_t serial = queue.convert(
                decoder->yuvView(), rects(static_cast<int>(i)),
                [&](YuvConverter::Result result, const SharedFrame& frame)
                { converted.push_back({result, pixels(frame), frame}); });
            // Every other picture as an idle owner has it: converted here unless the queue's
            // thread has taken it already.
            if (i % 2 == 1)
                queue.runPending(serial);
        }
        queue.wait();
    }

    ASSERT_EQ(converted.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(converted[i].result, expected[i].first);
        EXPECT_TRUE(converted[i].pixels == expected[i].second);
    }
    // A new frame for the first picture and for the new size only.
    EXPECT_EQ(converted.front().result, YuvConverter::Result::NEW_FRAME);
    EXPECT_EQ(converted.at(10).result, YuvConverter::Result::NEW_FRAME);
    EXPECT_EQ(converted.at(10).frame.size(), kOtherSize);
    EXPECT_TRUE(converted.at(9).frame == converted.front().frame);
}

INSTANTIATE_TEST_SUITE_P(Vpx, YuvConversionQueueTest,
                         testing::Values(proto::video::ENCODING_VP8, proto::video::ENCODING_VP9));

class YuvConversionQueueVp9Test : public YuvConversionQueueTest
{
};

// A held picture keeps its planes through the decodes after it, none of which lands in its
// buffer, and past the end of its decoder.
TEST_P(YuvConversionQueueVp9Test, AHeldPictureIsNeverDecodedInto)
{
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(GetParam());
    ASSERT_TRUE(decoder);
    ASSERT_EQ(decoder->decode(packets().at(0)), VideoDecoder::Result::SUCCESS);
    ASSERT_EQ(decoder->decode(packets().at(1)), VideoDecoder::Result::SUCCESS);
    const VideoDecoder::YuvView held = decoder->yuvView();
    ASSERT_TRUE(held.hold);
    const QByteArray before = planes(held);

    for (size_t i = 2; i < packets().size(); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_EQ(decoder->decode(packets()[i]), VideoDecoder::Result::SUCCESS);
        EXPECT_NE(decoder->yuvView().y, held.y);
    }
    EXPECT_TRUE(planes(held) == before);

    decoder.reset();
    EXPECT_TRUE(planes(held) == before);
}

// The decoder and its buffers go while the queue converts the last picture; the conversion reads
// the held planes still, and the queue's end waits for it.
TEST_P(YuvConversionQueueVp9Test, TheDecoderMayGoWhileItsPictureIsConverted)
{
    std::unique_ptr<VideoDecoder> reference_decoder = VideoDecoder::create(GetParam());
    YuvConverter reference(0, 1);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(reference_decoder->decode(packets().at(i)), VideoDecoder::Result::SUCCESS);
        reference.convert(reference_decoder->yuvView(), rects(0));
    }
    const QByteArray expected = pixels(reference.frame());

    std::vector<Converted> converted;
    {
        YuvConversionQueue queue(1, 200);
        std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(GetParam());
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_EQ(decoder->decode(packets().at(i)), VideoDecoder::Result::SUCCESS);
            queue.convert(decoder->yuvView(), rects(0),
                          [&](YuvConverter::Result result, const SharedFrame& frame)
                          { converted.push_back({result, pixels(frame), frame}); });
        }
        decoder.reset();
        // No wait(): the queue's end finishes the conversion in progress.
    }
    ASSERT_EQ(converted.size(), 3u);
    EXPECT_TRUE(converted.back().pixels == expected);
}

INSTANTIATE_TEST_SUITE_P(Vp9, YuvConversionQueueVp9Test,
                         testing::Values(proto::video::ENCODING_VP9));

// A view without planes (a failed decode) converts nothing, as the converter itself would, and
// a queue that never converted ends without a thread to join.
TEST(YuvConversionQueueTest, AViewWithoutPlanesLeavesTheFrame)
{
    { YuvConversionQueue unused; }

    YuvConversionQueue queue(0, YuvConverter::kBandPixels);
    VideoDecoder::YuvView failed;
    failed.size = kSize;
    std::vector<YuvConverter::Result> results;
    SharedFrame frame;
    for (int i = 0; i < 2; ++i)
    {
        // Without a hold, convert() returns after the completion.
        queue.convert(failed, {QRect(QPoint(0, 0), kSize)},
                      [&](YuvConverter::Result result, const SharedFrame& current)
                      {
                          results.push_back(result);
                          frame = current;
                      });
        ASSERT_EQ(results.size(), static_cast<size_t>(i + 1));
    }
    EXPECT_EQ(results, (std::vector<YuvConverter::Result>{YuvConverter::Result::NEW_FRAME,
                                                           YuvConverter::Result::CONVERTED}));
    EXPECT_EQ(frame.size(), kSize);
}

}  // namespace
