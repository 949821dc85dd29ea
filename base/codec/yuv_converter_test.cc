#include "base/codec/frame_aligned.h"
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

}  // namespace
