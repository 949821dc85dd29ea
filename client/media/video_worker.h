#ifndef CLIENT_MEDIA_VIDEO_WORKER_H
#define CLIENT_MEDIA_VIDEO_WORKER_H

#include "base/codec/mouse_cursor.h"
#include "base/codec/shared_frame.h"
#include "base/codec/yuv_converter.h"
#include "base/threading/worker.h"
#include "messages/desktop_cursor.pb.h"
#include "messages/desktop_video.pb.h"

#include <QList>
#include <QMetaType>
#include <QRect>
#include <QSize>

#include <chrono>
#include <memory>
#include <optional>

class CursorDecoder;
class VideoDecoder;

// The worker of a desktop session that turns the host's picture into something the window can
// paint: it decodes the video channel (3) into the shared frame and names the rectangles that
// changed, keeps the cursor cache of the cursor channel (4) and passes cursor positions on, asks
// the host for a key frame when decoding goes wrong, and reports what it received once a tick.
// Everything a host sends is checked before it is used; a bad message is logged and dropped.
//
// Made on the window's thread and owned by the attempt's WorkerManager; everything after that
// runs on the worker's own thread. The window reaches it only through queued calls of its slots.
class VideoWorker final : public Worker
{
    Q_OBJECT

public:
    // The figures of one tick.
    struct Metrics
    {
        qint64 packet_count = 0;
        quint64 min_packet_size = 0;
        quint64 max_packet_size = 0;
        quint64 avg_packet_size = 0;
        int fps = 0;
        quint32 capture_fps = 0;
        QSize preferred_size{-1, -1};
        QSize video_size{-1, -1};
        quint32 quality = 0;
        proto::video::ScreenCapturerType capturer_type = proto::video::SCREEN_CAPTURER_TYPE_UNKNOWN;
        proto::video::Encoding encoding = proto::video::ENCODING_UNKNOWN;
        int cursor_shape_count = 0;
        int cursor_position_count = 0;
        quint32 cached_cursors = 0;
        quint32 taken_cursors_from_cache = 0;
    };

    static constexpr std::chrono::milliseconds kTickInterval{1000};
    // More rectangles than this in one packet repaint the whole picture instead.
    static constexpr int kMaxDirtyRects = 1024;
    // The largest side a host may announce.
    static constexpr int kMaxFrameSide = 65534;
    // A run of this many packets in another encoding asks for a key frame, once.
    static constexpr quint32 kStalePacketsBeforeKeyFrame = 5;

    explicit VideoWorker(std::chrono::milliseconds tick_interval = kTickInterval);
    ~VideoWorker() override;

Q_SIGNALS:
    void sig_sendMessage(quint8 channel_id, const QByteArray& buffer);
    void sig_frameError(proto::video::ErrorCode error_code);
    void sig_frameChanged(const QSize& screen_size, const SharedFrame& frame);
    void sig_drawFrame(const QList<QRect>& dirty_rects);
    void sig_mouseCursorChanged(std::shared_ptr<MouseCursor> mouse_cursor);
    void sig_cursorPositionChanged(const proto::cursor::Position& position);
    void sig_metrics(const VideoWorker::Metrics& metrics);

public Q_SLOTS:
    void onCursorConfig(bool shape_enabled, bool position_enabled);
    void onVideoMessage(const QByteArray& buffer);
    void onCursorMessage(const QByteArray& buffer);

protected:
    void onPrepare() override;
    void onStart() override;
    void onStop() override;
    void onTimer(const TimePoint& now) override;

private:
    void decodePacket(const proto::video::Packet& packet);
    // False, after an ERROR line, for a format the worker must not decode for.
    bool checkFormat(const proto::video::PacketFormat& format);
    void countPacket(const proto::video::Packet& packet);
    void sendKeyFrameRequest();
    void readCursorShape(const proto::cursor::Shape& shape);
    void readCursorPosition(const proto::cursor::Position& position);

    // Parsed into again for every message, so their storage is reused.
    proto::video::HostToClient video_message_;
    proto::cursor::HostToClient cursor_message_;

    std::unique_ptr<VideoDecoder> video_decoder_;
    proto::video::Encoding video_encoding_ = proto::video::ENCODING_UNKNOWN;
    bool key_frame_received_ = false;
    quint32 stale_packets_ = 0;

    YuvConverter yuv_converter_;
    QSize screen_size_{-1, -1};
    QSize announced_screen_size_{-1, -1};
    QList<QRect> dirty_rects_;

    std::unique_ptr<CursorDecoder> cursor_decoder_;
    bool cursor_shape_enabled_ = false;
    bool cursor_position_enabled_ = false;

    Metrics metrics_;
    qint64 frames_since_tick_ = 0;
    std::optional<TimePoint> last_tick_;

    Q_DISABLE_COPY_MOVE(VideoWorker)
};

Q_DECLARE_METATYPE(VideoWorker::Metrics)

#endif  // CLIENT_MEDIA_VIDEO_WORKER_H
