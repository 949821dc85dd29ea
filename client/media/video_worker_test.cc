#include "client/media/video_worker.h"

#include "client/media/media_test_util.h"

#include "base/codec/frame.h"
#include "base/codec/video_decoder.h"
#include "base/codec/yuv_converter.h"
#include "base/serialization.h"
#include "base/threading/thread_sanitizer.h"
#include "messages/peer.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/support/codec_tools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <sys/stat.h>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;

namespace
{

constexpr uint8_t kVideo = 3;
constexpr uint8_t kCursor = 4;
constexpr uint8_t kAudio = 7;
constexpr QSize kSize(64, 48);
constexpr QSize kOtherSize(96, 64);
const QByteArray kKeyFrameRequest = QByteArray::fromHex("0a020801");

// The window's side: everything the video worker tells it, in order.
struct Window
{
    struct FrameChange
    {
        QSize screen_size;
        SharedFrame frame;
    };

    std::vector<FrameChange> frame_changes;
    std::vector<QList<QRect>> draws;
    std::vector<proto::video::ErrorCode> errors;
    std::vector<std::shared_ptr<MouseCursor>> cursors;
    std::vector<QPoint> positions;
    std::vector<VideoWorker::Metrics> metrics;
    std::vector<QString> recording_errors;
};

// One packet of a stream made by vpxenc, as a host sends it: a format on key frames (which
// also carry the key-frame flag) and dirty rectangles.
struct StreamPackets
{
    proto::video::Encoding encoding;
    std::vector<proto::video::Packet> packets;
};

class VideoWorkerTest : public MediaSessionTest
{
public:
    static void SetUpTestSuite()
    {
        for (proto::video::Encoding encoding :
             {proto::video::ENCODING_VP8, proto::video::ENCODING_VP9})
        {
            test::EncodeOptions options;
            options.codec = encoding == proto::video::ENCODING_VP8 ? QStringLiteral("vp8")
                                                                   : QStringLiteral("vp9");
            options.size = kSize;
            options.frames = 12;
            options.key_frame_interval = 6;
            std::optional<test::IvfStream> ivf = test::makeTestStream(options);
            ASSERT_TRUE(ivf);

            std::vector<proto::video::Packet>& packets = streams_[encoding];
            for (const test::IvfFrame& frame : ivf->frames)
            {
                proto::video::Packet packet;
                packet.set_encoding(encoding);
                packet.set_data(frame.data.constData(), static_cast<size_t>(frame.data.size()));
                if (frame.key_frame)
                {
                    setFormat(&packet, kSize);
                    packet.set_flags(proto::video::PACKET_FLAG_IS_KEY_FRAME);
                }
                proto::video::Rect* rect = packet.add_dirty_rect();
                rect->set_width(kSize.width());
                rect->set_height(kSize.height());
                packets.push_back(packet);
            }
            ASSERT_TRUE(packets.at(0).has_format());
            ASSERT_TRUE(packets.at(6).has_format());
            ASSERT_FALSE(packets.at(1).has_format());
        }

        // A key frame of another picture size, and the host's sound.
        test::EncodeOptions options;
        options.size = kOtherSize;
        options.frames = 1;
        std::optional<test::IvfStream> other = test::makeTestStream(options);
        ASSERT_TRUE(other);
        other_size_key_.set_encoding(proto::video::ENCODING_VP9);
        other_size_key_.set_data(other->frames.at(0).data.toStdString());
        other_size_key_.set_flags(proto::video::PACKET_FLAG_IS_KEY_FRAME);
        setFormat(&other_size_key_, kOtherSize);
        proto::video::Rect* rect = other_size_key_.add_dirty_rect();
        rect->set_width(kOtherSize.width());
        rect->set_height(kOtherSize.height());

        std::optional<test::OggOpusStream> opus =
            test::encodeOpus(test::tonePcm(1000, 12000, 2, 1.0), 2);
        ASSERT_TRUE(opus);
        opus_ = opus->packets;
    }

    static void setFormat(proto::video::Packet* packet, const QSize& size,
                          std::optional<QSize> screen = std::nullopt)
    {
        proto::video::PacketFormat* format = packet->mutable_format();
        format->mutable_video_rect()->set_width(size.width());
        format->mutable_video_rect()->set_height(size.height());
        format->set_capturer_type(proto::video::SCREEN_CAPTURER_TYPE_LINUX_X11);
        if (screen)
        {
            format->mutable_screen_size()->set_width(screen->width());
            format->mutable_screen_size()->set_height(screen->height());
        }
    }

protected:
    // Connects a session with a video worker beside its network worker and waits until
    // payloads flow.
    void connectSession(std::chrono::milliseconds tick = 0ms)
    {
        newAttempt();
        auto worker = std::make_unique<VideoWorker>(tick);
        worker_ = worker.get();
        attempt_->addWorker(std::move(worker));

        QObject* receiver = attempt_.get();
        QObject::connect(worker_, &VideoWorker::sig_frameChanged, receiver,
                         [this](const QSize& size, const SharedFrame& frame) {
                             window_.frame_changes.push_back({size, frame});
                         });
        QObject::connect(worker_, &VideoWorker::sig_drawFrame, receiver,
                         [this](const QList<QRect>& rects) { window_.draws.push_back(rects); });
        QObject::connect(worker_, &VideoWorker::sig_frameError, receiver,
                         [this](proto::video::ErrorCode code) { window_.errors.push_back(code); });
        QObject::connect(worker_, &VideoWorker::sig_mouseCursorChanged, receiver,
                         // By reference: nothing of the cursor is touched here before the
                         // acquire, not even its count.
                         [this](const std::shared_ptr<MouseCursor>& cursor)
                         {
                             FYREL_TSAN_ACQUIRE(cursor.get());
                             window_.cursors.push_back(cursor);
                         });
        QObject::connect(worker_, &VideoWorker::sig_cursorPositionChanged, receiver,
                         [this](const proto::cursor::Position& position)
                         { window_.positions.push_back(QPoint(position.x(), position.y())); });
        QObject::connect(worker_, &VideoWorker::sig_metrics, receiver,
                         [this](const VideoWorker::Metrics& metrics)
                         { window_.metrics.push_back(metrics); });
        QObject::connect(worker_, &VideoWorker::sig_recordingStopped, receiver,
                         [this](const QString& text) { window_.recording_errors.push_back(text); });

        startSession();
    }

    void cursorConfig(bool shape, bool position)
    {
        std::atomic_bool done{false};
        worker_->post(
            [&]
            {
                worker_->onCursorConfig(shape, position);
                done = true;
            });
        ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    }

    // As the window does: a queued call on the worker's thread; returns once it ran.
    void setRecording(bool enable, const QString& folder = QString(),
                      const QString& name = QString())
    {
        std::atomic_bool done{false};
        worker_->post(
            [&]
            {
                worker_->onSetRecording(enable, folder, name);
                done = true;
            });
        ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    }

    // Two Opus frames of the tone from frame |first| on, as the host sends them.
    void sendAudio(int first)
    {
        proto::audio::HostToClient message;
        proto::audio::Packet* packet = message.mutable_packet();
        packet->set_encoding(proto::audio::ENCODING_OPUS);
        packet->set_sampling_rate(proto::audio::Packet::SAMPLING_RATE_48000);
        packet->set_channels(proto::audio::Packet::CHANNELS_STEREO);
        for (int i = first; i < first + 2; ++i) packet->add_data(opus_.at(i).toStdString());
        host_->send(kAudio, serialize(message));
    }

    static QStringList recordings(const QString& folder)
    {
        QStringList files;
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
            files.append(QDir(folder).filePath(name));
        return files;
    }

    // Waits until |folder| holds |count| recordings (a file appears once its first picture is
    // written).
    static void waitForRecordings(const QString& folder, int count)
    {
        ASSERT_TRUE(pumpUntil([&] { return recordings(folder).size() >= count; }, 10s));
    }

    static int videoFrames(const test::WebmProbe& probe)
    {
        return static_cast<int>(std::count_if(probe.packets.begin(), probe.packets.end(),
                                              [](const auto& p) { return p.stream == 0; }));
    }

    void sendPacket(const proto::video::Packet& packet)
    {
        proto::video::HostToClient message;
        *message.mutable_packet() = packet;
        host_->send(kVideo, serialize(message));
    }

    // Sends |packet| (which must draw) and waits for its drawing: everything sent before it
    // has been handled by then.
    void sendAndWaitForDraw(const proto::video::Packet& packet)
    {
        const size_t draws = window_.draws.size();
        sendPacket(packet);
        ASSERT_TRUE(pumpUntil([&] { return window_.draws.size() > draws; }, 10s));
    }

    size_t keyFrameRequests() const
    {
        size_t count = 0;
        for (const QByteArray& payload : host_->payloads(kVideo))
        {
            EXPECT_EQ(payload.toHex(), kKeyFrameRequest.toHex());
            ++count;
        }
        return count;
    }

    // Waits until the host holds |count| requests, then a little longer to see no more come.
    void expectKeyFrameRequests(size_t count)
    {
        pumpUntil([&] { return keyFrameRequests() >= count; }, 5s);
        pumpFor(150ms);
        EXPECT_EQ(keyFrameRequests(), count);
    }

    const std::vector<proto::video::Packet>& stream(proto::video::Encoding encoding) const
    {
        return streams_.at(encoding);
    }

    VideoWorker* worker_ = nullptr;  // Not owned: the attempt's manager owns it.
    Window window_;

    static std::map<proto::video::Encoding, std::vector<proto::video::Packet>> streams_;
    static proto::video::Packet other_size_key_;
    static QList<QByteArray> opus_;
};

std::map<proto::video::Encoding, std::vector<proto::video::Packet>> VideoWorkerTest::streams_;
proto::video::Packet VideoWorkerTest::other_size_key_;
QList<QByteArray> VideoWorkerTest::opus_;

TEST_F(VideoWorkerTest, FrameChangesOnTheFirstPictureAndOnANewScreenSize)
{
    connectSession();
    const auto& vp9 = stream(proto::video::ENCODING_VP9);

    sendAndWaitForDraw(vp9.at(0));
    ASSERT_EQ(window_.frame_changes.size(), 1u);
    const SharedFrame frame = window_.frame_changes[0].frame;
    EXPECT_EQ(window_.frame_changes[0].screen_size, kSize);
    EXPECT_EQ(frame.size(), kSize);
    EXPECT_EQ(window_.draws.back(), QList<QRect>{QRect(QPoint(0, 0), kSize)});
    {
        // Painted: the picture is not black any more, and every pixel is opaque.
        SharedFrame::Guard<const Frame> pixels = frame.read();
        EXPECT_EQ(pixels->frameDataAtPos(10, 10)[3], 0xFF);
        EXPECT_NE(memcmp(pixels->frameDataAtPos(0, 20), "\0\0\0\xff\0\0\0\xff", 8), 0);
    }

    for (int i = 1; i < 4; ++i) sendAndWaitForDraw(vp9.at(i));
    EXPECT_EQ(window_.frame_changes.size(), 1u);

    // The host's screen grows while the picture keeps its size: the same frame, a new size.
    proto::video::Packet key = vp9.at(6);
    setFormat(&key, kSize, QSize(1280, 960));
    sendAndWaitForDraw(key);
    ASSERT_EQ(window_.frame_changes.size(), 2u);
    EXPECT_EQ(window_.frame_changes[1].screen_size, QSize(1280, 960));
    EXPECT_TRUE(window_.frame_changes[1].frame == frame);

    // The same screen size again changes nothing.
    sendAndWaitForDraw(key);
    EXPECT_EQ(window_.frame_changes.size(), 2u);
    EXPECT_EQ(keyFrameRequests(), 0u);
}

TEST_F(VideoWorkerTest, ABrokenPacketAsksForAKeyFrameAndDeltasWaitForIt)
{
    connectSession();
    for (proto::video::Encoding encoding : {proto::video::ENCODING_VP8, proto::video::ENCODING_VP9})
    {
        SCOPED_TRACE(encoding);
        const auto& packets = stream(encoding);
        const size_t requests = keyFrameRequests();
        sendAndWaitForDraw(packets.at(0));
        sendAndWaitForDraw(packets.at(1));

        proto::video::Packet broken = packets.at(2);
        broken.set_data(broken.data().substr(0, 3));
        sendPacket(broken);
        expectKeyFrameRequests(requests + 1);

        // Deltas are dropped until the key frame: the draw that ends the wait is the key frame's.
        const size_t draws = window_.draws.size();
        sendPacket(packets.at(3));
        sendPacket(packets.at(4));
        proto::video::Packet key = packets.at(6);
        key.clear_format();  // the key-frame flag alone is enough
        QList<QRect> marker = {QRect(1, 2, 3, 4)};
        key.clear_dirty_rect();
        proto::video::Rect* rect = key.add_dirty_rect();
        rect->set_x(1);
        rect->set_y(2);
        rect->set_width(3);
        rect->set_height(4);
        sendAndWaitForDraw(key);
        ASSERT_EQ(window_.draws.size(), draws + 1);
        EXPECT_EQ(window_.draws.back(), marker);
        EXPECT_TRUE(logText().contains(QStringLiteral("Video packet is dropped")));

        sendAndWaitForDraw(packets.at(7));
        EXPECT_EQ(keyFrameRequests(), requests + 1);
    }
}

TEST_F(VideoWorkerTest, StalePacketsOfAnotherEncodingAskOnceOnTheFifth)
{
    connectSession();
    const auto& vp8 = stream(proto::video::ENCODING_VP8);
    const auto& vp9 = stream(proto::video::ENCODING_VP9);

    // While nothing is current, packets without format are dropped uncounted.
    for (int i = 0; i < 6; ++i) sendPacket(vp9.at(1));
    sendAndWaitForDraw(vp9.at(0));
    expectKeyFrameRequests(0);

    // Four stale, one current, four stale: the run starts over and never reaches five.
    for (int i = 0; i < 4; ++i) sendPacket(vp8.at(1));
    sendAndWaitForDraw(vp9.at(1));
    for (int i = 0; i < 4; ++i) sendPacket(vp8.at(1));
    sendAndWaitForDraw(vp9.at(2));
    expectKeyFrameRequests(0);

    // Six in a row: one request, at the fifth.
    for (int i = 0; i < 6; ++i) sendPacket(vp8.at(1));
    sendAndWaitForDraw(vp9.at(3));
    expectKeyFrameRequests(1);
    EXPECT_TRUE(
        logText().contains(QStringLiteral("Stale video packet of ENCODING_VP8 is dropped")));

    // A VP8 format switches the stream.
    sendAndWaitForDraw(vp8.at(0));
    EXPECT_TRUE(logText().contains(
        QStringLiteral("Video encoding changed from ENCODING_VP9 to ENCODING_VP8")));
}

TEST_F(VideoWorkerTest, MoreThan1024DirtyRectanglesRepaintEverything)
{
    connectSession();
    const auto& vp9 = stream(proto::video::ENCODING_VP9);
    sendAndWaitForDraw(vp9.at(0));

    int next = 1;
    for (int count : {1024, 1025})
    {
        proto::video::Packet packet = vp9.at(next++);
        packet.clear_dirty_rect();
        for (int i = 0; i < count; ++i)
        {
            proto::video::Rect* rect = packet.add_dirty_rect();
            rect->set_x(i % kSize.width());
            rect->set_y(i / kSize.width());
            rect->set_width(1);
            rect->set_height(1);
        }
        sendAndWaitForDraw(packet);
        if (count == 1024)
        {
            ASSERT_EQ(window_.draws.back().size(), 1024);
            EXPECT_EQ(window_.draws.back().at(1000), QRect(1000 % 64, 1000 / 64, 1, 1));
        }
        else
        {
            EXPECT_EQ(window_.draws.back(), QList<QRect>{QRect(QPoint(0, 0), kSize)});
        }
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("Too many dirty rects: 1025")));
}

TEST_F(VideoWorkerTest, AnnouncedSizesAreCheckedBeforeDecoding)
{
    connectSession();
    const auto& vp9 = stream(proto::video::ENCODING_VP9);
    sendAndWaitForDraw(vp9.at(0));

    struct Case
    {
        QSize video;
        std::optional<QSize> screen;
        const char* error;  // empty: accepted (and then refused by the decoder)
    };
    const Case cases[] = {
        {QSize(0, 48), std::nullopt, "Wrong video frame size: QSize(0, 48)"},
        {QSize(65535, 1), std::nullopt, "Wrong video frame size: QSize(65535, 1)"},
        {QSize(8193, 8192), std::nullopt, "Wrong video frame size: QSize(8193, 8192)"},
        {QSize(65534, 1025), std::nullopt, "Wrong video frame size: QSize(65534, 1025)"},
        {kSize, QSize(65535, 10), "Wrong screen size: QSize(65535, 10)"},
        {kSize, QSize(10, 0), "Wrong screen size: QSize(10, 0)"},
        {kSize, QSize(8192, 8193), "Wrong screen size: QSize(8192, 8193)"},
        // Within every limit, but not what the key frame holds: a failed decode.
        {QSize(65534, 1), std::nullopt, ""},
        {QSize(65534, 1024), std::nullopt, ""},
    };

    size_t requests = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.video.width() << "x" << c.video.height());
        proto::video::Packet packet = vp9.at(0);
        setFormat(&packet, c.video, c.screen);
        sendPacket(packet);
        if (*c.error)
        {
            ASSERT_TRUE(
                pumpUntil([&] { return logText().contains(QString::fromUtf8(c.error)); }, 5s));
        }
        else
        {
            ++requests;
            expectKeyFrameRequests(requests);
        }

        // A refused format still counts as the key frame: the next delta is decoded at the old
        // size (and draws); after a failed decode it is dropped until a key frame.
        sendAndWaitForDraw(vp9.at(0));
    }
    EXPECT_EQ(window_.frame_changes.size(), 1u);
    EXPECT_FALSE(logText().contains(QStringLiteral("Frame size is over the pixel budget")));
}

TEST_F(VideoWorkerTest, ErrorCodesReachTheWindowUndecoded)
{
    connectSession();
    proto::video::Packet paused = stream(proto::video::ENCODING_VP9).at(0);
    paused.set_error_code(proto::video::ERROR_CODE_PAUSED);
    sendPacket(paused);
    ASSERT_TRUE(pumpUntil([&] { return !window_.errors.empty(); }));
    EXPECT_EQ(window_.errors.front(), proto::video::ERROR_CODE_PAUSED);
    pumpFor(100ms);
    EXPECT_TRUE(window_.draws.empty());
    EXPECT_TRUE(window_.frame_changes.empty());

    // Bytes that are no message are dropped with a line.
    host_->send(kVideo, QByteArray("\xff\xff\xff", 3));
    host_->send(kCursor, QByteArray("\xff\xff\xff", 3));
    sendAndWaitForDraw(stream(proto::video::ENCODING_VP9).at(0));
    EXPECT_TRUE(logText().contains(QStringLiteral("Unable to parse video message")));
    EXPECT_TRUE(pumpUntil(
        [&] { return logText().contains(QStringLiteral("Unable to parse cursor message")); }));
}

// Packets sent back to back are decoded while the pictures before them are still converted:
// the window still gets every picture in order, an error after the pictures sent before it, and
// after a change of size the frame holds exactly the new picture.
TEST_F(VideoWorkerTest, BackToBackPicturesReachTheWindowInOrder)
{
    connectSession();
    std::vector<QString> events;
    QObject::connect(worker_, &VideoWorker::sig_drawFrame, attempt_.get(),
                     [&](const QList<QRect>& rects)
                     { events.push_back(QStringLiteral("draw %1").arg(rects.front().width())); });
    QObject::connect(worker_, &VideoWorker::sig_frameError, attempt_.get(),
                     [&](proto::video::ErrorCode) { events.push_back(QStringLiteral("error")); });

    const auto& vp9 = stream(proto::video::ENCODING_VP9);
    for (const proto::video::Packet& packet : vp9) sendPacket(packet);
    proto::video::Packet paused = vp9.at(0);
    paused.set_error_code(proto::video::ERROR_CODE_PAUSED);
    sendPacket(paused);
    sendPacket(other_size_key_);
    // Each connection has queued calls of its own: the window's last draw can come before this
    // test's record of it.
    ASSERT_TRUE(pumpUntil(
        [&] { return window_.draws.size() == vp9.size() + 1 && events.size() == vp9.size() + 2; },
        10s));

    std::vector<QString> expected(vp9.size(), QStringLiteral("draw %1").arg(kSize.width()));
    expected.push_back(QStringLiteral("error"));
    expected.push_back(QStringLiteral("draw %1").arg(kOtherSize.width()));
    EXPECT_EQ(events, expected);
    ASSERT_EQ(window_.frame_changes.size(), 2u);
    EXPECT_EQ(window_.frame_changes[1].screen_size, kOtherSize);

    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(proto::video::ENCODING_VP9);
    ASSERT_EQ(decoder->decode(other_size_key_), VideoDecoder::Result::SUCCESS);
    YuvConverter reference(0, YuvConverter::kBandPixels);
    reference.convert(decoder->yuvView(), {QRect(QPoint(0, 0), kOtherSize)});
    const SharedFrame& frame = window_.frame_changes[1].frame;
    SharedFrame::Guard<const Frame> got = frame.read();
    SharedFrame::Guard<const Frame> want = reference.frame().read();
    for (int row = 0; row < kOtherSize.height(); ++row)
    {
        ASSERT_EQ(memcmp(got->frameDataAtPos(0, row), want->frameDataAtPos(0, row),
                         static_cast<size_t>(kOtherSize.width()) * Frame::kBytesPerPixel),
                  0)
            << "row " << row;
    }
    EXPECT_EQ(keyFrameRequests(), 0u);
}

TEST_F(VideoWorkerTest, CursorShapesCacheAndPositions)
{
    connectSession();
    const QByteArray image(8 * 8 * 4, '\x42');
    const QByteArray packed = test::zstdCompress(image);
    ASSERT_FALSE(packed.isEmpty());

    auto sendShape = [&](uint32_t flags, bool with_image)
    {
        proto::cursor::HostToClient message;
        proto::cursor::Shape* shape = message.mutable_shape();
        shape->set_flags(flags);
        if (with_image)
        {
            shape->set_width(8);
            shape->set_height(8);
            shape->set_data(packed.constData(), static_cast<size_t>(packed.size()));
        }
        message.mutable_position()->set_x(99);  // ignored beside a shape
        host_->send(kCursor, serialize(message));
    };
    auto sendPosition = [&](int x, int y)
    {
        proto::cursor::HostToClient message;
        message.mutable_position()->set_x(x);
        message.mutable_position()->set_y(y);
        host_->send(kCursor, serialize(message));
    };

    // Off until the window says otherwise. Both channels come through one connection in order,
    // so a drawn picture shows the cursor messages before it were handled.
    const proto::video::Packet marker = stream(proto::video::ENCODING_VP9).at(0);
    sendShape(proto::cursor::Shape::RESET_CACHE | 4, true);
    sendPosition(1, 1);
    sendAndWaitForDraw(marker);
    EXPECT_TRUE(window_.cursors.empty());
    EXPECT_TRUE(window_.positions.empty());
    EXPECT_TRUE(logText().contains(QStringLiteral("Cursor shape received not disabled in client")));

    cursorConfig(true, true);
    sendShape(proto::cursor::Shape::RESET_CACHE | 4, true);
    sendShape(proto::cursor::Shape::CACHE | 0, false);
    sendPosition(5, 7);
    ASSERT_TRUE(
        pumpUntil([&] { return window_.cursors.size() == 2 && !window_.positions.empty(); }));
    EXPECT_EQ(window_.cursors[0], window_.cursors[1]);  // the very same object
    EXPECT_EQ(window_.cursors[0]->image(), image);
    EXPECT_EQ(window_.positions, std::vector<QPoint>{QPoint(5, 7)});

    // Shapes off and on: the cache is gone until the host resets it.
    cursorConfig(false, false);
    sendPosition(6, 6);
    sendAndWaitForDraw(marker);
    cursorConfig(true, false);
    sendShape(proto::cursor::Shape::CACHE | 0, false);
    sendShape(proto::cursor::Shape::RESET_CACHE | 2, true);
    sendAndWaitForDraw(marker);
    EXPECT_EQ(window_.cursors.size(), 3u);
    EXPECT_NE(window_.cursors[2], window_.cursors[0]);
    EXPECT_EQ(window_.positions.size(), 1u);
    EXPECT_TRUE(logText().contains(QStringLiteral("Host did not send cache reset command")));
}

TEST_F(VideoWorkerTest, MetricsCountWhatArrived)
{
    connectSession(50ms);
    const auto& vp8 = stream(proto::video::ENCODING_VP8);

    proto::video::HostToClient host_metrics;
    host_metrics.mutable_metrics()->set_capture_fps(25);
    host_metrics.mutable_metrics()->mutable_preferred_size()->set_width(800);
    host_metrics.mutable_metrics()->mutable_preferred_size()->set_height(600);
    host_metrics.mutable_metrics()->set_quality(7);
    host_->send(kVideo, serialize(host_metrics));

    quint64 min = 0, max = 0, avg = 0;
    for (int i = 0; i < 4; ++i)
    {
        sendAndWaitForDraw(vp8.at(i));
        const quint64 size = vp8.at(i).ByteSizeLong();
        min = i == 0 ? size : std::min(min, size);
        max = std::max(max, size);
        avg = i == 0 ? size : static_cast<quint64>(avg * 0.9 + size * 0.1);
    }
    cursorConfig(true, true);
    host_->send(kCursor,
                []
                {
                    proto::cursor::HostToClient message;
                    message.mutable_position()->set_x(3);
                    return serialize(message);
                }());
    ASSERT_TRUE(pumpUntil([&] { return !window_.positions.empty(); }));

    const size_t seen = window_.metrics.size();
    ASSERT_TRUE(pumpUntil([&] { return window_.metrics.size() > seen; }));
    const VideoWorker::Metrics& m = window_.metrics.back();
    EXPECT_EQ(m.packet_count, 4);
    EXPECT_EQ(m.min_packet_size, min);
    EXPECT_EQ(m.max_packet_size, max);
    EXPECT_EQ(m.avg_packet_size, avg);
    EXPECT_GE(m.avg_packet_size, m.min_packet_size);
    EXPECT_LE(m.avg_packet_size, m.max_packet_size);
    EXPECT_EQ(m.capture_fps, 25u);
    EXPECT_EQ(m.preferred_size, QSize(800, 600));
    EXPECT_EQ(m.quality, 7u);
    EXPECT_EQ(m.video_size, kSize);
    EXPECT_EQ(m.capturer_type, proto::video::SCREEN_CAPTURER_TYPE_LINUX_X11);
    EXPECT_EQ(m.encoding, proto::video::ENCODING_VP8);
    EXPECT_EQ(m.cursor_position_count, 1);
    EXPECT_EQ(m.cursor_shape_count, 0);
    if (HasFailure())
        fprintf(stderr, "%s\n", qPrintable(logText()));
}

TEST_F(VideoWorkerTest, RecordingWritesThePictureAndTheSoundIntoWebmFiles)
{
    connectSession();
    const auto& vp9 = stream(proto::video::ENCODING_VP9);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recordings"));

    setRecording(true, folder, QStringLiteral("a/b:c"));
    sendAndWaitForDraw(vp9.at(0));
    waitForRecordings(folder, 1);
    for (int i = 1; i < 6; ++i)
    {
        sendAudio(i * 2);
        sendAndWaitForDraw(vp9.at(i));
        pumpFor(70ms);
    }

    // A new picture size finishes the file and starts the next number.
    sendAndWaitForDraw(other_size_key_);
    waitForRecordings(folder, 2);
    sendAudio(20);
    pumpFor(100ms);
    setRecording(false);
    EXPECT_TRUE(window_.recording_errors.empty());

    const QStringList files = recordings(folder);
    ASSERT_EQ(files.size(), 2);
    const QSize sizes[] = {kSize, kOtherSize};
    const int audio_frames[] = {10, 2};
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(QFileInfo(files[i]).fileName().startsWith(QStringLiteral("a_b_c-")));
        EXPECT_TRUE(files[i].endsWith(QStringLiteral(".%1.webm").arg(i)));
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(files[i]).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);

        std::optional<test::WebmProbe> probe = test::probeWebm(files[i]);
        ASSERT_TRUE(probe);
        ASSERT_EQ(probe->streams.size(), 2);
        EXPECT_EQ(probe->streams[0].codec, QStringLiteral("vp9"));
        EXPECT_EQ(QSize(probe->streams[0].width, probe->streams[0].height), sizes[i]);
        EXPECT_EQ(probe->streams[1].codec, QStringLiteral("opus"));
        EXPECT_EQ(probe->streams[1].sample_rate, 48000);
        EXPECT_EQ(probe->streams[1].channels, 2);
        EXPECT_EQ(static_cast<int>(probe->packets.size()) - videoFrames(*probe), audio_frames[i]);
        EXPECT_GE(videoFrames(*probe), 1);
        EXPECT_TRUE(probe->decode_errors.isEmpty()) << qPrintable(probe->decode_errors);
        EXPECT_TRUE(probe->mkvinfo.contains(QStringLiteral("Codec ID: V_VP9")));
        EXPECT_TRUE(probe->mkvinfo.contains(QStringLiteral("Codec ID: A_OPUS")));
        EXPECT_TRUE(probe->mkvinfo.contains(QStringLiteral("Writing application: Fyrel")));
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("Recording enabled: \"%1\"").arg(folder)));
    EXPECT_TRUE(logText().contains(QStringLiteral("Recording disabled")));
}

TEST_F(VideoWorkerTest, AStillScreenIsRecordedOnceASecond)
{
    connectSession();
    QTemporaryDir dir;
    setRecording(true, dir.path(), QStringLiteral("host"));
    sendAndWaitForDraw(stream(proto::video::ENCODING_VP9).at(0));
    waitForRecordings(dir.path(), 1);
    pumpFor(2500ms);
    setRecording(false);

    std::optional<test::WebmProbe> probe = test::probeWebm(recordings(dir.path()).value(0));
    ASSERT_TRUE(probe);
    // At 0, about 1 s and about 2 s (and about 3 s when the stop came late on a busy machine).
    EXPECT_GE(videoFrames(*probe), 3);
    EXPECT_LE(videoFrames(*probe), 4);
    // Pictures are stamped when written, after encoding: the first (slow) encode and the file's
    // set-up delay the first stamp by as long as a busy machine takes (seconds under a sanitizer),
    // and the next picture is due a second after the first was taken, so the first gap says
    // nothing. Between the later ones, encoding every tick would give gaps of about 60 ms.
    for (qsizetype i = 2; i < probe->packets.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_GE(probe->packets[i].pts_ms - probe->packets[i - 1].pts_ms, 700);
    }
}

TEST_F(VideoWorkerTest, StartingARecordingWhileOneRunsFinishesTheFirst)
{
    connectSession();
    const auto& vp9 = stream(proto::video::ENCODING_VP9);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));

    setRecording(true, first, QStringLiteral("host"));
    sendAndWaitForDraw(vp9.at(0));
    waitForRecordings(first, 1);
    setRecording(true, second, QStringLiteral("host"));
    sendAndWaitForDraw(vp9.at(1));
    waitForRecordings(second, 1);

    // The first file is finished while the second is still being written. It holds the picture
    // taken at its start, and once more if a busy machine let its next tick (a second later) come
    // before the switch.
    std::optional<test::WebmProbe> probe = test::probeWebm(recordings(first).value(0));
    ASSERT_TRUE(probe);
    EXPECT_GE(videoFrames(*probe), 1);
    EXPECT_LE(videoFrames(*probe), 2);
    EXPECT_TRUE(probe->decode_errors.isEmpty()) << qPrintable(probe->decode_errors);
    EXPECT_TRUE(recordings(second).value(0).endsWith(QStringLiteral(".0.webm")));
    setRecording(false);
}

TEST_F(VideoWorkerTest, AFolderThatCannotBeMadeStopsTheRecordingWithItsText)
{
    connectSession();
    const auto& vp9 = stream(proto::video::ENCODING_VP9);
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    setRecording(true, plain.fileName() + QStringLiteral("/recordings"), QStringLiteral("host"));
    sendAndWaitForDraw(vp9.at(0));
    ASSERT_TRUE(pumpUntil([&] { return !window_.recording_errors.empty(); }));
    EXPECT_EQ(window_.recording_errors.front(),
              QStringLiteral("Unable to create the directory for the recording."));
    EXPECT_TRUE(
        logText().contains(QStringLiteral("Recording stopped with error: CREATE_DIRECTORY")));

    // The recording is over: more pictures try nothing more.
    sendAndWaitForDraw(vp9.at(1));
    pumpFor(200ms);
    EXPECT_EQ(window_.recording_errors.size(), 1u);
    EXPECT_EQ(logText().count(QStringLiteral("Unable to create path")), 1);
}

}  // namespace
