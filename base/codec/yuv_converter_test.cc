#include "base/codec/frame_aligned.h"
#include "base/codec/yuv_converter.h"
#include "tests/support/test_util.h"
#include "tests/support/codec_tools.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace
{

// An odd size, so the last chroma column and row cover one pixel only.
constexpr QSize kSize(75, 53);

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

    // The frame's pixels as B, G, R, A bytes without row padding.
    static QByteArray pixels(const SharedFrame& frame)
    {
        SharedFrame::Guard<const Frame> guard = frame.read();
        QByteArray out;
        for (int row = 0; row < guard->size().height(); ++row)
            out.append(reinterpret_cast<const char*>(guard->frameDataAtPos(0, row)),
                       guard->size().width() * Frame::kBytesPerPixel);
        return out;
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

}  // namespace
