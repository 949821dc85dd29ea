/*
 * Exercises the VP9 re-encoder with the real codec, from its thread table to its recovery after
 * failed pictures. A small helper encodes a patterned stream, keeps its packets and decodes them
 * one at a time, so the encoder gets the same kind of view a decoder hands out. The round-trip
 * test decodes the encoder's output with a second decoder and compares brightness with the source.
 * The failure tests read the captured error log to tell which step refused a picture, since
 * encode() itself only returns false.
 */
#include "base/codec/webm_video_encoder.h"
#include "tests/support/codec_tools.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{

// Pictures of a moving pattern as the video worker has them: decoded from a vpxenc stream.
class DecodedStream
{
public:
    // A constructor cannot use the ASSERT macros, so a stream that could not be made leaves no
    // packets and a null decoder. Check size() before calling picture().
    DecodedStream(const QSize& size, int frames)
    {
        test::EncodeOptions options;
        options.size = size;
        options.frames = frames;
        std::optional<test::IvfStream> ivf = test::makeTestStream(options);
        EXPECT_TRUE(ivf);
        if (!ivf)
            return;
        for (const test::IvfFrame& frame : ivf->frames)
        {
            proto::video::Packet packet;
            packet.set_encoding(proto::video::ENCODING_VP9);
            packet.set_data(frame.data.constData(), static_cast<size_t>(frame.data.size()));
            // Only the first packet gets a format, as the whole stream has one size.
            if (packets_.empty())
            {
                packet.mutable_format()->mutable_video_rect()->set_width(size.width());
                packet.mutable_format()->mutable_video_rect()->set_height(size.height());
            }
            packets_.push_back(packet);
        }
        decoder_ = VideoDecoder::create(proto::video::ENCODING_VP9);
    }

    int size() const { return static_cast<int>(packets_.size()); }

    // Decodes picture |index| (in order) and gives the decoder's view of it.
    const VideoDecoder::YuvView& picture(int index)
    {
        // VP9 frames build on earlier ones, so skipping an index would break the decode. The view
        // belongs to the decoder and shows the latest picture: use it before the next call.
        EXPECT_EQ(decoder_->decode(packets_.at(index)), VideoDecoder::Result::SUCCESS);
        return decoder_->yuvView();
    }

private:
    std::vector<proto::video::Packet> packets_;
    std::unique_ptr<VideoDecoder> decoder_;
};

// Mean absolute difference of two Y planes of one size.
double lumaDifference(const VideoDecoder::YuvView& a, const VideoDecoder::YuvView& b)
{
    double sum = 0;
    for (int y = 0; y < a.size.height(); ++y)
    {
        // Each plane is walked with its own stride, since two decoders may pad rows differently.
        // The bytes are promoted to int before the subtraction, so a negative difference is kept
        // for abs().
        for (int x = 0; x < a.size.width(); ++x)
            sum += std::abs(a.y[y * a.y_stride + x] - b.y[y * b.y_stride + x]);
    }
    return sum / (a.size.width() * a.size.height());
}

TEST(WebmVideoEncoderTest, ThreadsFollowPictureSizeAndMachine)
{
    struct Case
    {
        QSize size;
        int ideal;
        int threads;
    };
    // The sizes straddle the pixel limits: 1280x720 is 921600, just over 921599, while 1279x720 is
    // 920880 and drops to 2 threads. Likewise 640x360 is 230400 and 639x360 is 230040. The
    // machine's count must exceed the result, so 4 gives 2 and 2 gives 1.
    const Case cases[] = {
        {{1280, 720}, 8, 4}, {{1280, 720}, 5, 4}, {{1280, 720}, 4, 2}, {{1279, 720}, 8, 2},
        {{640, 360}, 3, 2},  {{640, 360}, 2, 1},  {{639, 360}, 8, 1},  {{1920, 1080}, 1, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(WebmVideoEncoder::threadCount(c.size, c.ideal), c.threads)
            << c.size.width() << "x" << c.size.height() << " on " << c.ideal;
    }
}

// The packets decode back to the pictures they were made from; a format comes with the first
// picture of every size, and a new size starts with a key frame the decoder takes.
TEST(WebmVideoEncoderTest, PicturesRoundTripAndASizeChangeCarriesAFormat)
{
    const QSize first_size(98, 66);
    const QSize second_size(64, 48);
    DecodedStream first(first_size, 6);
    DecodedStream second(second_size, 3);
    // With an empty stream the loops at the end would check nothing.
    ASSERT_EQ(first.size(), 6);
    ASSERT_EQ(second.size(), 3);

    WebmVideoEncoder encoder;
    std::unique_ptr<VideoDecoder> check = VideoDecoder::create(proto::video::ENCODING_VP9);

    // A failed ASSERT in here leaves only the lambda, so the loops go on with the next picture.
    auto roundTrip = [&](const VideoDecoder::YuvView& picture, bool expect_format)
    {
        proto::video::Packet packet;
        ASSERT_TRUE(encoder.encode(picture, &packet));
        EXPECT_EQ(packet.encoding(), proto::video::ENCODING_VP9);
        ASSERT_EQ(packet.has_format(), expect_format);
        if (expect_format)
        {
            EXPECT_EQ(packet.format().video_rect().width(), picture.size.width());
            EXPECT_EQ(packet.format().video_rect().height(), picture.size.height());
            EXPECT_EQ(packet.format().video_rect().x(), 0);
            EXPECT_EQ(packet.format().video_rect().y(), 0);
        }
        // encode() also returns true when the codec puts out no frame, so the data is checked
        // separately.
        ASSERT_FALSE(packet.data().empty());
        ASSERT_EQ(check->decode(packet), VideoDecoder::Result::SUCCESS);
        EXPECT_EQ(check->yuvView().size, picture.size);
        EXPECT_LT(lumaDifference(check->yuvView(), picture), 6.0);
    };

    for (int i = 0; i < first.size(); ++i) roundTrip(first.picture(i), i == 0);
    for (int i = 0; i < second.size(); ++i) roundTrip(second.picture(i), i == 0);
}

TEST(WebmVideoEncoderTest, APictureWithoutPlanesFailsAndTheNextOneEncodes)
{
    DecodedStream stream(QSize(64, 48), 2);
    WebmVideoEncoder encoder;

    // The size is set but the planes are null: encode() makes the codec for 64x48 first and only
    // then turns the picture down.
    VideoDecoder::YuvView empty;
    empty.size = QSize(64, 48);
    proto::video::Packet packet;
    std::string log;
    log = test::errorOutput([&] { EXPECT_FALSE(encoder.encode(empty, &packet)); });
    EXPECT_NE(log.find("vpx_codec_encode failed"), std::string::npos) << log;

    // The codec was made for the size already, but no packet has told it: the next one does,
    // and only that one.
    packet.Clear();
    EXPECT_TRUE(encoder.encode(stream.picture(0), &packet));
    EXPECT_TRUE(packet.has_format());
    EXPECT_FALSE(packet.data().empty());
    // encode() never removes a format from the packet it is given, so a leftover one would spoil
    // the check below.
    packet.Clear();
    EXPECT_TRUE(encoder.encode(stream.picture(1), &packet));
    EXPECT_FALSE(packet.has_format());
}

TEST(WebmVideoEncoderTest, ASizeTheCodecRefusesFailsUntilTheSizeChanges)
{
    WebmVideoEncoder encoder;
    // Non-null planes make sure that the missing codec, not a missing plane, is what fails both
    // calls.
    std::vector<uint8_t> plane(16, 0x80);
    VideoDecoder::YuvView odd;
    // Differs from the encoder's initial size of -1x-1, so the first call does try to make a
    // codec.
    odd.size = QSize(0, 0);
    odd.y = odd.u = odd.v = plane.data();
    odd.y_stride = odd.u_stride = odd.v_stride = 4;

    proto::video::Packet packet;
    std::string log = test::errorOutput([&] { EXPECT_FALSE(encoder.encode(odd, &packet)); });
    EXPECT_NE(log.find("createCodec failed"), std::string::npos) << log;
    // The refused size was remembered, so this call skips createCodec() and stops at the missing
    // codec.
    log = test::errorOutput([&] { EXPECT_FALSE(encoder.encode(odd, &packet)); });
    EXPECT_EQ(log.find("createCodec failed"), std::string::npos) << log;
    EXPECT_NE(log.find("vpx_codec_encode failed"), std::string::npos) << log;

    DecodedStream stream(QSize(64, 48), 1);
    packet.Clear();
    EXPECT_TRUE(encoder.encode(stream.picture(0), &packet));
    EXPECT_TRUE(packet.has_format());
}

}  // namespace
