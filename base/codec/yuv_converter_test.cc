#include "base/codec/frame_aligned.h"
#include "base/codec/yuv_conversion_queue.h"
#include "base/codec/yuv_converter.h"
#include "tests/support/test_util.h"
#include "tests/support/codec_tools.h"

#include "base/codec/video_decoder_vpx.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libyuv/convert_argb.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace
{

// An odd size, so the last chroma column and row cover one pixel only.
constexpr QSize kSize(75, 53);

// The frame's pixels as B, G, R, A bytes without row padding.
QByteArray pixels(const SharedFrame& frame)
{
    SharedFrame::Guard<const Frame> guard = frame.read();
    QByteArray out;
    for (int row = 0; row < guard->size().height(); ++row)
        out.append(reinterpret_cast<const char*>(guard->frameDataAtPos(0, row)),
                   guard->size().width() * Frame::kBytesPerPixel);
    return out;
}

// The whole picture as one libyuv call converts it, in the same layout.
QByteArray convertedWhole(const VideoDecoder::YuvView& view)
{
    const int width = view.size.width();
    QByteArray out(static_cast<qsizetype>(width) * view.size.height() * 4, '\0');
    libyuv::I420ToARGB(view.y, view.y_stride, view.u, view.u_stride, view.v, view.v_stride,
                       reinterpret_cast<uint8_t*>(out.data()), width * 4, width,
                       view.size.height());
    return out;
}

// |expected| (in that layout) once |rects| of |whole| are converted into it: a pixel changes
// when it lies in a rectangle clipped to the picture whose left and top are taken down to the
// even pixel the chroma sample starts on.
void convertRects(QByteArray* expected, const QByteArray& whole, const QSize& size,
                  const QList<QRect>& rects)
{
    for (const QRect& rect : rects)
    {
        const int64_t left = std::max<int64_t>(rect.left(), 0) & ~int64_t{1};
        const int64_t top = std::max<int64_t>(rect.top(), 0) & ~int64_t{1};
        const int64_t right = std::min<int64_t>(rect.right(), size.width() - 1);
        const int64_t bottom = std::min<int64_t>(rect.bottom(), size.height() - 1);
        for (int64_t y = top; y <= bottom; ++y)
        {
            if (left > right)
                break;
            const qsizetype pos = (y * size.width() + left) * 4;
            const qsizetype bytes = (right - left + 1) * 4;
            expected->replace(pos, bytes, whole.constData() + pos, bytes);
        }
    }
}

// A few pictures of a real stream as vpxdec writes them, with views over each.
class YuvConverterTest : public testing::Test
{
public:
    static void SetUpTestSuite()
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        test::EncodeOptions options;
        options.size = kSize;
        options.frames = 3;
        const QString path = dir.filePath(QStringLiteral("stream.ivf"));
        ASSERT_TRUE(test::encodeTestStream(options, path));
        pictures_ = new QByteArray(test::vpxdecI420(path));
        ASSERT_EQ(pictures_->size(), pictureBytes() * 3);
    }

    static void TearDownTestSuite()
    {
        delete pictures_;
        pictures_ = nullptr;
    }

protected:
    static int chromaWidth() { return (kSize.width() + 1) / 2; }
    static int chromaHeight() { return (kSize.height() + 1) / 2; }
    static qsizetype pictureBytes()
    {
        return kSize.width() * kSize.height() + 2 * chromaWidth() * chromaHeight();
    }

    static QByteArray picture(int index)
    {
        return pictures_->mid(index * pictureBytes(), pictureBytes());
    }

    static VideoDecoder::YuvView view(int index)
    {
        const auto* base =
            reinterpret_cast<const uint8_t*>(pictures_->constData()) + index * pictureBytes();
        VideoDecoder::YuvView view;
        view.size = kSize;
        view.y = base;
        view.u = base + kSize.width() * kSize.height();
        view.v = view.u + chromaWidth() * chromaHeight();
        view.y_stride = kSize.width();
        view.u_stride = chromaWidth();
        view.v_stride = chromaWidth();
        return view;
    }

    static QByteArray* pictures_;
};

QByteArray* YuvConverterTest::pictures_ = nullptr;

TEST_F(YuvConverterTest, FullPictureMatchesTheBt601Formula)
{
    YuvConverter converter;
    ASSERT_EQ(converter.convert(view(1), {QRect(QPoint(0, 0), kSize)}),
              YuvConverter::Result::NEW_FRAME);
    EXPECT_EQ(converter.frame().size(), kSize);
    EXPECT_EQ(converter.frame().read()->stride() % 32, 0);

    QByteArray reference;
    ASSERT_TRUE(
        test::runTool(test::python3(),
                      {test::sourceDir() + QStringLiteral("/tests/reference/i420_to_argb.py"),
                       QString::number(kSize.width()), QString::number(kSize.height())},
                      &reference, picture(1)));
    const QByteArray ours = pixels(converter.frame());
    ASSERT_EQ(ours.size(), reference.size());

    int worst = 0;
    for (qsizetype i = 0; i < ours.size(); ++i)
    {
        const int difference =
            std::abs(static_cast<uint8_t>(ours[i]) - static_cast<uint8_t>(reference[i]));
        worst = std::max(worst, difference);
        if (difference > 2)
        {
            ADD_FAILURE() << "pixel " << i / 4 << " channel " << i % 4 << ": "
                          << int(static_cast<uint8_t>(ours[i])) << " vs "
                          << int(static_cast<uint8_t>(reference[i]));
            break;
        }
    }
    RecordProperty("worst_channel_difference", worst);
}

TEST_F(YuvConverterTest, DirtyRectanglesConvertAsTheWholePictureDoes)
{
    YuvConverter whole;
    ASSERT_EQ(whole.convert(view(2), {QRect(QPoint(0, 0), kSize)}),
              YuvConverter::Result::NEW_FRAME);
    const QByteArray full = pixels(whole.frame());

    // Odd corners, odd sizes, rectangles hanging over every edge, one wholly outside, one empty,
    // one whose edges reach the end of the int range.
    const QList<QRect> rects = {
        QRect(3, 5, 7, 9),
        QRect(20, 1, 1, 1),
        QRect(31, 30, 2, 3),
        QRect(-4, -6, 9, 11),
        QRect(70, 48, 20, 20),
        QRect(kSize.width(), 0, 5, 5),
        QRect(10, 40, 0, 4),
        QRect(QPoint(73, 51),
              QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::max())),
    };

    YuvConverter partial;
    ASSERT_EQ(partial.convert(view(2), rects), YuvConverter::Result::NEW_FRAME);
    const QByteArray ours = pixels(partial.frame());

    const QRect picture(QPoint(0, 0), kSize);
    for (int y = 0; y < kSize.height(); ++y)
    {
        for (int x = 0; x < kSize.width(); ++x)
        {
            bool inside = false;
            bool near = false;  // within one pixel left of or above a rectangle
            for (const QRect& rect : rects)
            {
                const QRect clipped = rect.intersected(picture);
                if (clipped.isEmpty())
                    continue;
                inside = inside || clipped.contains(x, y);
                near = near || clipped.adjusted(-1, -1, 0, 0).contains(x, y);
            }
            const qsizetype pos = (static_cast<qsizetype>(y) * kSize.width() + x) * 4;
            if (inside)
            {
                ASSERT_EQ(ours.mid(pos, 4), full.mid(pos, 4)) << x << "," << y;
            }
            else if (!near)
            {
                ASSERT_EQ(ours.mid(pos, 4), QByteArray(4, '\0')) << x << "," << y;
            }
        }
    }
}

TEST_F(YuvConverterTest, ANewSizeMakesANewFrameAndOldCopiesKeepTheirs)
{
    YuvConverter converter;
    EXPECT_TRUE(converter.frame().isEmpty());

    // An empty list converts nothing but still makes the frame.
    EXPECT_EQ(converter.convert(view(0), {}), YuvConverter::Result::NEW_FRAME);
    const SharedFrame first = converter.frame();
    EXPECT_EQ(pixels(first), QByteArray(kSize.width() * kSize.height() * 4, '\0'));

    EXPECT_EQ(converter.convert(view(1), {QRect(0, 0, 4, 4)}), YuvConverter::Result::CONVERTED);
    EXPECT_TRUE(converter.frame() == first);

    VideoDecoder::YuvView smaller = view(1);
    smaller.size = QSize(40, 20);
    EXPECT_EQ(converter.convert(smaller, {QRect(0, 0, 40, 20)}), YuvConverter::Result::NEW_FRAME);
    EXPECT_FALSE(converter.frame() == first);
    EXPECT_EQ(converter.frame().size(), QSize(40, 20));
    EXPECT_EQ(first.size(), kSize);
    EXPECT_EQ(converter.convert(smaller, {}), YuvConverter::Result::CONVERTED);
}

TEST_F(YuvConverterTest, AFrameThatCannotBeMadeFailsAndKeepsTheOldOne)
{
    YuvConverter converter;
    ASSERT_EQ(converter.convert(view(0), {}), YuvConverter::Result::NEW_FRAME);
    const SharedFrame first = converter.frame();

    VideoDecoder::YuvView bad = view(0);
    bad.size = QSize(0, 10);
    YuvConverter::Result result = YuvConverter::Result::CONVERTED;
    const std::string errors = test::errorOutput([&] { result = converter.convert(bad, {}); });
    EXPECT_EQ(result, YuvConverter::Result::FAILURE);
    EXPECT_NE(errors.find("Invalid frame size:"), std::string::npos);
    EXPECT_TRUE(converter.frame() == first);
}

TEST_F(YuvConverterTest, BandsOnHelpersConvertAsOneConversionAfterTheOther)
{
    const QRect whole(QPoint(0, 0), kSize);
    const QSize small(40, 20);
    // Rectangles that overlap, reach over every edge or lie outside, odd corners, and bands that
    // cut them anywhere.
    const QList<QRect> scattered = {
        QRect(3, 5, 40, 30),
        QRect(10, 9, 60, 40),
        QRect(-4, -6, 9, 11),
        QRect(70, 48, 20, 20),
        QRect(kSize.width(), 0, 5, 5),
        QRect(10, 40, 0, 4),
        QRect(0, 51, 75, 2),
        QRect(QPoint(73, 1),
              QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::max())),
    };
    const struct Step
    {
        int picture;
        QSize size;
        QList<QRect> rects;
        YuvConverter::Result result;
    } steps[] = {
        {0, kSize, {whole}, YuvConverter::Result::NEW_FRAME},
        {1, kSize, scattered, YuvConverter::Result::CONVERTED},
        {2, kSize, {QRect(0, 7, 75, 13), QRect(5, 30, 31, 23)}, YuvConverter::Result::CONVERTED},
        // A smaller picture, then the old size again: a new frame each time, black outside
        // what was converted into it.
        {1, small, {QRect(QPoint(0, 0), small)}, YuvConverter::Result::NEW_FRAME},
        {2, kSize, {QRect(0, 0, 75, 27), QRect(1, 31, 60, 21)}, YuvConverter::Result::NEW_FRAME},
        {0, kSize, {}, YuvConverter::Result::CONVERTED},
    };

    // Helpers and band sizes: none (one conversion after the other), bands of two rows, of a
    // few rows, and bands that do not divide the height.
    const struct
    {
        int helpers;
        int band_pixels;
    } configurations[] = {{0, 64}, {1, 64}, {3, 1}, {3, 150}, {2, 300}, {3, 1000}};

    for (const auto& configuration : configurations)
    {
        SCOPED_TRACE(testing::Message() << "helpers " << configuration.helpers << " band "
                                        << configuration.band_pixels);
        YuvConverter converter(configuration.helpers, configuration.band_pixels);
        QByteArray expected;
        for (size_t i = 0; i < std::size(steps); ++i)
        {
            const Step& step = steps[i];
            SCOPED_TRACE(testing::Message() << "step " << i);
            VideoDecoder::YuvView picture = view(step.picture);
            picture.size = step.size;
            if (step.result == YuvConverter::Result::NEW_FRAME)
                expected = QByteArray(step.size.width() * step.size.height() * 4, '\0');
            convertRects(&expected, convertedWhole(picture), step.size, step.rects);

            ASSERT_EQ(converter.convert(picture, step.rects), step.result);
            ASSERT_EQ(converter.frame().size(), step.size);
            ASSERT_TRUE(pixels(converter.frame()) == expected);
        }
    }
}

// Pictures as libvpx decodes them, with its padded strides, at a size that is split into bands
// and whose last band is short; each packet converts only part of the picture.
TEST(YuvConverterStreamTest, DecodedPicturesConvertInPartsAsLibyuvConvertsThemWhole)
{
    constexpr QSize kLarge(1283, 723);
    const QList<QList<QRect>> changes = {
        {QRect(QPoint(0, 0), kLarge)},
        {QRect(100, 201, 901, 333)},
        {QRect(0, 0, 1283, 101), QRect(601, 51, 600, 500), QRect(7, 700, 3, 3)},
        {QRect(-10, 555, 2000, 500), QRect(1281, 0, 9, 723)},
    };

    for (const QString& codec : {QStringLiteral("vp8"), QStringLiteral("vp9")})
    {
        SCOPED_TRACE(codec.toStdString());
        test::EncodeOptions options;
        options.codec = codec;
        options.size = kLarge;
        options.frames = static_cast<int>(changes.size());
        QByteArray i420;
        std::optional<test::IvfStream> ivf = test::makeTestStream(options, &i420);
        ASSERT_TRUE(ivf);
        ASSERT_EQ(ivf->frames.size(), changes.size());
        const int chroma_width = (kLarge.width() + 1) / 2;
        const qsizetype luma = qsizetype{kLarge.width()} * kLarge.height();
        const qsizetype chroma = qsizetype{chroma_width} * ((kLarge.height() + 1) / 2);

        const proto::video::Encoding encoding = codec == QStringLiteral("vp8")
                                                    ? proto::video::ENCODING_VP8
                                                    : proto::video::ENCODING_VP9;
        std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(encoding);
        ASSERT_TRUE(decoder);
        YuvConverter converter(3, YuvConverter::kBandPixels);
        QByteArray expected(luma * 4, '\0');

        for (qsizetype i = 0; i < changes.size(); ++i)
        {
            SCOPED_TRACE(i);
            proto::video::Packet packet;
            packet.set_encoding(encoding);
            packet.set_data(ivf->frames[i].data.toStdString());
            packet.mutable_format()->mutable_video_rect()->set_width(kLarge.width());
            packet.mutable_format()->mutable_video_rect()->set_height(kLarge.height());
            ASSERT_EQ(decoder->decode(packet), VideoDecoder::Result::SUCCESS);

            // vpxdec's picture of the same packet, converted whole.
            const auto* base =
                reinterpret_cast<const uint8_t*>(i420.constData()) + i * (luma + 2 * chroma);
            VideoDecoder::YuvView reference;
            reference.size = kLarge;
            reference.y = base;
            reference.u = base + luma;
            reference.v = base + luma + chroma;
            reference.y_stride = kLarge.width();
            reference.u_stride = chroma_width;
            reference.v_stride = chroma_width;
            convertRects(&expected, convertedWhole(reference), kLarge, changes[i]);

            ASSERT_NE(converter.convert(decoder->yuvView(), changes[i]),
                      YuvConverter::Result::FAILURE);
            ASSERT_TRUE(pixels(converter.frame()) == expected);
        }
    }
}

// The conversion queue, over VP8 and VP9 streams of their own.

using Encoding = proto::video::Encoding;

constexpr QSize kStreamSize(98, 66);
constexpr QSize kOtherStreamSize(130, 82);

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

// A stream of kStreamSize with key frames every 4 pictures, then one of kOtherStreamSize, per
// codec, made once; packets carry a format on key frames, as hosts send them.
class YuvConversionQueueTest : public testing::TestWithParam<Encoding>
{
public:
    static void SetUpTestSuite()
    {
        for (Encoding encoding : {proto::video::ENCODING_VP8, proto::video::ENCODING_VP9})
        {
            for (const QSize& size : {kStreamSize, kOtherStreamSize})
            {
                test::EncodeOptions options;
                options.codec = encoding == proto::video::ENCODING_VP8 ? QStringLiteral("vp8")
                                                                       : QStringLiteral("vp9");
                options.size = size;
                options.frames = size == kStreamSize ? 10 : 4;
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
    EXPECT_EQ(converted.at(10).frame.size(), kOtherStreamSize);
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
TEST(YuvConversionQueueViewTest, AViewWithoutPlanesLeavesTheFrame)
{
    { YuvConversionQueue unused; }

    YuvConversionQueue queue(0, YuvConverter::kBandPixels);
    VideoDecoder::YuvView failed;
    failed.size = kStreamSize;
    std::vector<YuvConverter::Result> results;
    SharedFrame frame;
    for (int i = 0; i < 2; ++i)
    {
        // Without a hold, convert() returns after the completion.
        queue.convert(failed, {QRect(QPoint(0, 0), kStreamSize)},
                      [&](YuvConverter::Result result, const SharedFrame& current)
                      {
                          results.push_back(result);
                          frame = current;
                      });
        ASSERT_EQ(results.size(), static_cast<size_t>(i + 1));
    }
    EXPECT_EQ(results, (std::vector<YuvConverter::Result>{YuvConverter::Result::NEW_FRAME,
                                                           YuvConverter::Result::CONVERTED}));
    EXPECT_EQ(frame.size(), kStreamSize);
}

}  // namespace
