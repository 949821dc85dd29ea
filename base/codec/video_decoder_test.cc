/*
 * Checks the VP8 and VP9 decoders against streams that are encoded once for the whole suite,
 * comparing their planes byte for byte with a reference I420 output. The parameterised tests run
 * once for each encoding and build their input with packet(), which wraps one stored frame with or
 * without a format. The failure tests then alter that packet and check the result, the view and
 * the text logged during the call. The tests at the end need no stream: they cover the choice of
 * decoder, the thread counts and the pixel limit.
 */
#include "base/codec/video_decoder.h"
#include "base/codec/video_decoder_vpx.h"
#include "tests/support/test_util.h"
#include "tests/support/codec_tools.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

using Encoding = proto::video::Encoding;

// Neither side is a multiple of 16, so VP8, which codes whole 16 x 16 blocks, covers 112 x 80 and
// the planes hold more than the picture. Half of each side is odd as well: the chroma planes are
// 49 x 33.
constexpr QSize kSize(98, 66);

struct Stream
{
    test::IvfStream ivf;
    QByteArray i420;  // what vpxdec made of it
};

// One VP8 and one VP9 stream of a moving pattern, key frames every 5 pictures, made once.
class VideoDecoderTest : public testing::TestWithParam<Encoding>
{
public:
    // Runs once before the first test of the suite. ASSERT_TRUE returns from here on failure, so
    // an encoding whose stream could not be made gets no entry in streams_.
    static void SetUpTestSuite()
    {
        for (Encoding encoding : {proto::video::ENCODING_VP8, proto::video::ENCODING_VP9})
        {
            test::EncodeOptions options;
            options.codec = encoding == proto::video::ENCODING_VP8 ? QStringLiteral("vp8")
                                                                   : QStringLiteral("vp9");
            options.size = kSize;
            options.frames = 12;
            // With 12 pictures this puts key frames at 0, 5 and 10, each followed by at least one
            // delta frame.
            options.key_frame_interval = 5;

            Stream stream;
            std::optional<test::IvfStream> ivf = test::makeTestStream(options, &stream.i420);
            ASSERT_TRUE(ivf);
            stream.ivf = *ivf;
            streams_[encoding] = stream;
        }
    }

protected:
    const Stream& stream() const { return streams_.at(GetParam()); }

    // Wraps stored frame |index| in a packet. set_data() copies the bytes, so a test may cut or
    // overwrite its packet without touching the stream the other tests share. Without a format the
    // decoder has to fall back on the size of its previous picture.
    proto::video::Packet packet(int index, bool with_format) const
    {
        proto::video::Packet packet;
        packet.set_encoding(GetParam());
        const QByteArray& data = stream().ivf.frames.at(index).data;
        packet.set_data(data.constData(), static_cast<size_t>(data.size()));
        if (with_format)
        {
            packet.mutable_format()->mutable_video_rect()->set_width(kSize.width());
            packet.mutable_format()->mutable_video_rect()->set_height(kSize.height());
        }
        return packet;
    }

    // Static because googletest creates a new fixture object for each test, while the streams are
    // to be encoded only once.
    static std::map<Encoding, Stream> streams_;
};

std::map<Encoding, Stream> VideoDecoderTest::streams_;

// Rows of |width| samples out of a plane with |stride|.
QByteArray packedPlane(const uint8_t* plane, int stride, int width, int height)
{
    QByteArray out;
    // A stride may be larger than the width, so rows are copied one at a time and the padding is
    // left out. The result is width * height bytes and can be compared directly with the reference
    // output.
    for (int row = 0; row < height; ++row)
        out.append(reinterpret_cast<const char*>(plane + static_cast<ptrdiff_t>(row) * stride),
                   width);
    return out;
}

TEST_P(VideoDecoderTest, PlanesEqualVpxdecFrameForFrame)
{
    ASSERT_EQ(stream().ivf.size, kSize);
    ASSERT_TRUE(stream().ivf.frames.at(0).key_frame);
    ASSERT_TRUE(stream().ivf.frames.at(5).key_frame);
    // Frame 1 has to be a delta frame, or the loop below would not show that a packet without a
    // format decodes.
    ASSERT_FALSE(stream().ivf.frames.at(1).key_frame);

    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(GetParam());
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->yuvView().size, QSize(-1, -1));
    EXPECT_EQ(decoder->yuvView().y, nullptr);

    // Chroma sides round up. For 98 x 66 that gives 49 x 33, so luma is 6468 bytes, each chroma
    // plane 1617 and a whole picture 9702.
    const int chroma_width = (kSize.width() + 1) / 2;
    const int chroma_height = (kSize.height() + 1) / 2;
    const qsizetype luma = kSize.width() * kSize.height();
    const qsizetype chroma = chroma_width * chroma_height;
    const qsizetype picture = luma + 2 * chroma;
    ASSERT_EQ(stream().i420.size(), picture * stream().ivf.frames.size());

    for (int i = 0; i < stream().ivf.frames.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Formats come with key frames only, as hosts send them.
        ASSERT_EQ(decoder->decode(packet(i, stream().ivf.frames.at(i).key_frame)),
                  VideoDecoder::Result::SUCCESS);
        const VideoDecoder::YuvView& view = decoder->yuvView();
        EXPECT_EQ(view.size, kSize);

        // Pictures follow each other without gaps, each as Y, then U, then V. Picture 1 starts at
        // byte 9702, its U plane at 16170 and its V plane at 17787.
        const QByteArray expected = stream().i420.mid(i * picture, picture);
        EXPECT_EQ(packedPlane(view.y, view.y_stride, kSize.width(), kSize.height()),
                  expected.mid(0, luma));
        EXPECT_EQ(packedPlane(view.u, view.u_stride, chroma_width, chroma_height),
                  expected.mid(luma, chroma));
        EXPECT_EQ(packedPlane(view.v, view.v_stride, chroma_width, chroma_height),
                  expected.mid(luma + chroma, chroma));
    }
}

TEST_P(VideoDecoderTest, FailuresLeaveTheExpectedSizeAndNoPlanes)
{
    struct Case
    {
        const char* name;
        std::function<proto::video::Packet()> make;
        const char* error;
    };

    // The cases stop decode() at different stages: a missing size, a header that disagrees with
    // the format, a size over the limit, and two packets that libvpx itself rejects.
    const Case cases[] = {
        {"no format on a fresh decoder", [&] { return packet(0, false); }, "Unknown frame size"},
        {"a key frame smaller than announced",
         [&]
         {
             proto::video::Packet p = packet(0, true);
             p.mutable_format()->mutable_video_rect()->set_width(1920);
             p.mutable_format()->mutable_video_rect()->set_height(1080);
             return p;
         },
         "Size of the encoded frame doesn't match size in the header"},
        {"a key frame announced within int range but past the pixel budget",
         [&]
         {
             // One column too many: 8193 x 8192 is 67117056 pixels, 8192 over the limit. The limit
             // is checked before the bitstream is looked at, so the frame's real size of 98 x 66
             // plays no part.
             proto::video::Packet p = packet(0, true);
             p.mutable_format()->mutable_video_rect()->set_width(8193);
             p.mutable_format()->mutable_video_rect()->set_height(8192);
             return p;
         },
         "Frame size is over the pixel budget: QSize(8193, 8192)"},
        {"a cut key frame",
         [&]
         {
             proto::video::Packet p = packet(0, true);
             // Twelve bytes still contain the coded size, which ends in byte 9 for VP8 and byte 8
             // for VP9. The size check therefore passes and the error comes from the codec.
             p.set_data(p.data().substr(0, 12));
             return p;
         },
         "Decoding failed:"},
        {"no data",
         [&]
         {
             proto::video::Packet p = packet(0, true);
             // With empty data the look at the header is skipped and libvpx gets a length of 0,
             // which it refuses.
             p.clear_data();
             return p;
         },
         "Decoding failed:"},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(GetParam());
        ASSERT_TRUE(decoder);
        const proto::video::Packet p = c.make();
        // Starts as SUCCESS, so the FAILURE expected below can only come from decode().
        VideoDecoder::Result result = VideoDecoder::Result::SUCCESS;
        const std::string errors = test::errorOutput([&] { result = decoder->decode(p); });
        EXPECT_EQ(result, VideoDecoder::Result::FAILURE);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        // Without a format on a fresh decoder both sides are (-1, -1); in the other cases both are
        // the announced size, such as 1920 x 1080.
        EXPECT_EQ(decoder->yuvView().size, decoder->frameSize(p));
        EXPECT_EQ(decoder->yuvView().y, nullptr);
        EXPECT_EQ(decoder->yuvView().u, nullptr);
        EXPECT_EQ(decoder->yuvView().y_stride, 0);
    }
}

TEST_P(VideoDecoderTest, ADeltaFrameAnnouncedAtAnotherSizeFailsAfterDecoding)
{
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(GetParam());
    ASSERT_EQ(decoder->decode(packet(0, true)), VideoDecoder::Result::SUCCESS);

    proto::video::Packet delta = packet(1, true);
    // Announces 100 x 66 for a delta frame, which has no size of its own to compare beforehand;
    // the mismatch shows once the codec returns a 98 x 66 picture. By then decode() has stored 100
    // x 66 in the view, and that is the size the last check of this test gets back.
    delta.mutable_format()->mutable_video_rect()->set_width(kSize.width() + 2);
    VideoDecoder::Result result = VideoDecoder::Result::SUCCESS;
    const std::string errors = test::errorOutput([&] { result = decoder->decode(delta); });
    EXPECT_EQ(result, VideoDecoder::Result::FAILURE);
    EXPECT_NE(errors.find("Size of the encoded frame doesn't match size in the header"),
              std::string::npos)
        << errors;

    // A packet without format expects the size of the previous picture.
    EXPECT_EQ(decoder->frameSize(packet(2, false)), QSize(kSize.width() + 2, kSize.height()));
}

// Writes |value| as |count| bits, most significant first, from bit |offset| of |data| on.
void writeBits(std::string* data, size_t offset, int count, unsigned value)
{
    for (int i = 0; i < count; ++i)
    {
        // Bit 0 is the top bit of byte 0, so offset 36 falls in byte 4 with mask 0x08. Bits are
        // set or cleared one by one, which keeps the neighbours in a shared byte. |data| must
        // already be long enough, as nothing is appended.
        const size_t bit = offset + static_cast<size_t>(i);
        const auto mask = static_cast<char>(0x80 >> (bit % 8));
        if (value & (1u << (count - 1 - i)))
            (*data)[bit / 8] = static_cast<char>((*data)[bit / 8] | mask);
        else
            (*data)[bit / 8] = static_cast<char>((*data)[bit / 8] & ~mask);
    }
}

TEST_P(VideoDecoderTest, ABitstreamSizeNotAnnouncedNeverReachesTheCodec)
{
    // The key frame claims 16383 x 16383, which the codec would allocate planes for.
    proto::video::Packet p = packet(0, true);
    // The format still announces 98 x 66, which is within the pixel limit, so it is the comparison
    // with the bitstream's size that has to stop this packet.
    std::string data = p.data();
    if (GetParam() == proto::video::ENCODING_VP8)
    {
        // Width and height follow the start code as 14-bit little-endian fields.
        ASSERT_EQ(data.substr(3, 3), std::string("\x9d\x01\x2a"));
        // 0x3fff is 16383, the largest 14-bit value. The two bits above it in each field are VP8's
        // scaling bits, left at zero.
        data[6] = '\xff';
        data[7] = '\x3f';
        data[8] = '\xff';
        data[9] = '\x3f';
    }
    else
    {
        // Profile 0 key frame: marker, profile and flags fill the first byte, the sync code the
        // next three; then 3 bits of colour space and 1 of colour range (there is no range for
        // RGB, which profile 0 cannot carry), then width - 1 and height - 1 in 16 bits each.
        ASSERT_GE(data.size(), 9u);
        // The mask keeps the marker, the profile, the show-existing flag and the frame type. The
        // two lowest bits are ignored because they do not move the size fields.
        ASSERT_EQ(static_cast<unsigned char>(data[0]) & 0xfc, 0x80) << "not a profile 0 key frame";
        ASSERT_EQ(data.substr(1, 3), std::string("\x49\x83\x42"));
        ASSERT_NE((static_cast<unsigned char>(data[4]) >> 5), 7) << "RGB";
        // Four whole bytes and 4 bits come first, hence offset 36. Width takes bits 36 to 51 and
        // height bits 52 to 67, the last of them in byte 8, which is why at least 9 bytes are
        // required above. The fields store the size minus one, so 16382 means 16383.
        writeBits(&data, 36, 16, 16382);
        writeBits(&data, 52, 16, 16382);
    }
    p.set_data(data);

    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(GetParam());
    VideoDecoder::Result result = VideoDecoder::Result::SUCCESS;
    const std::string errors = test::errorOutput([&] { result = decoder->decode(p); });
    EXPECT_EQ(result, VideoDecoder::Result::FAILURE);
    // decode() logs this same text before and after the codec call. The check that follows adds
    // that the codec did not reject the packet itself.
    EXPECT_NE(errors.find("Size of the encoded frame doesn't match size in the header"),
              std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("Decoding failed"), std::string::npos) << errors;

    // The decoder is still good for the real key frame.
    EXPECT_EQ(decoder->decode(packet(0, true)), VideoDecoder::Result::SUCCESS);
}

// The last argument names the instances VP8 and VP9; without it googletest would number them 0 and
// 1.
INSTANTIATE_TEST_SUITE_P(Vpx, VideoDecoderTest,
                         testing::Values(proto::video::ENCODING_VP8, proto::video::ENCODING_VP9),
                         [](const testing::TestParamInfo<Encoding>& info)
                         { return info.param == proto::video::ENCODING_VP8 ? "VP8" : "VP9"; });

TEST(VideoDecoderCreateTest, OnlyVp8AndVp9HaveDecoders)
{
    struct Case
    {
        int encoding;
        const char* error;
    };
    // The encoding is kept as an int so that the table can hold 3, which has no name in the enum,
    // and is cast only for the call.
    const Case cases[] = {
        {proto::video::ENCODING_UNKNOWN, "Unsupported video encoding: ENCODING_UNKNOWN"},
        {3, "Unsupported video encoding: proto::video::Encoding(UNKNOWN)"},
    };
    for (const Case& c : cases)
    {
        // Null from the start, so it is the logged text that proves create() ran and took its
        // default branch.
        std::unique_ptr<VideoDecoder> decoder;
        const std::string errors = test::errorOutput(
            [&] { decoder = VideoDecoder::create(static_cast<Encoding>(c.encoding)); });
        EXPECT_FALSE(decoder);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
    EXPECT_TRUE(VideoDecoder::create(proto::video::ENCODING_VP8));
    EXPECT_TRUE(VideoDecoder::create(proto::video::ENCODING_VP9));
}

TEST(VideoDecoderCreateTest, ThreadCountFollowsTheMachine)
{
    struct Case
    {
        int ideal;
        int vp8;
        int vp9;
    };
    // VP8 changes between 3 and 4 threads. For VP9, 3 gives the minimum of 2, 5 rounds down to 2,
    // 16 is the first to reach 8, and 32 is held there.
    const Case cases[] = {
        {1, 1, 2}, {2, 1, 2}, {3, 1, 2}, {4, 2, 2}, {5, 2, 2}, {12, 2, 6}, {16, 2, 8}, {32, 2, 8},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(VideoDecoderVpx::threadCount(proto::video::ENCODING_VP8, c.ideal), c.vp8)
            << c.ideal;
        EXPECT_EQ(VideoDecoderVpx::threadCount(proto::video::ENCODING_VP9, c.ideal), c.vp9)
            << c.ideal;
    }
}

TEST(VideoDecoderCreateTest, PixelBudget)
{
    struct Case
    {
        QSize size;
        bool within;
    };
    // The limit is 67108864 pixels and is itself allowed. 65534 x 1024 is 2048 below it, and one
    // more row goes over. 65534 x 65534 guards the 64-bit product: wrapped to 32 bits it would be
    // -262140 and count as within the limit.
    const Case cases[] = {
        {QSize(8192, 8192), true},  {QSize(8193, 8192), false},  {QSize(65534, 1), true},
        {QSize(65534, 1024), true}, {QSize(65534, 1025), false}, {QSize(65534, 65534), false},
        {QSize(1920, 1080), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VideoDecoder::isWithinPixelBudget(c.size), c.within)
            << c.size.width() << "x" << c.size.height();
}

}  // namespace
