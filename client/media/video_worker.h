#ifndef CLIENT_MEDIA_VIDEO_WORKER_H
#define CLIENT_MEDIA_VIDEO_WORKER_H

#include "base/codec/mouse_cursor.h"
#include "base/codec/shared_frame.h"
#include "base/codec/yuv_conversion_queue.h"
#include "base/threading/worker.h"
#include "messages/desktop_audio.pb.h"
#include "messages/desktop_cursor.pb.h"
#include "messages/desktop_video.pb.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class CursorDecoder;
class QTimer;
class VideoDecoder;
class WebmFileWriter;
class WebmVideoEncoder;

// The worker of a desktop session that turns the host's picture into something the window can
// paint: it decodes the video channel (3) into the shared frame and names the rectangles that
// changed, keeps the cursor cache of the cursor channel (4) and passes cursor positions on, asks
// the host for a key frame when decoding goes wrong, and reports what it received once a tick.
// While the user records the session it re-encodes the picture at most every 60 ms (once a
// second when it does not change) and writes it, with the host's sound from the audio channel
// (7), into WebM files.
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
    // A recording re-encodes the picture at most this often, and at least once a second.
    static constexpr std::chrono::milliseconds kEncodeInterval{60};
    static constexpr std::chrono::nanoseconds kStillFrameInterval{999999999};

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
    // The recording ended because of an error; |error_text| is for the user.
    void sig_recordingStopped(const QString& error_text);

public Q_SLOTS:
    void onCursorConfig(bool shape_enabled, bool position_enabled);
    // Starts a recording into |file_path| (a folder) named after |computer_name|, replacing any
    // that runs, or stops it.
    void onSetRecording(bool enable, const QString& file_path, const QString& computer_name);
    void onVideoMessage(const QByteArray& buffer);
    void onCursorMessage(const QByteArray& buffer);
    void onAudioMessage(const QByteArray& buffer);
    void onEncodeTimer();

protected:
    void onPrepare() override;
    void onStart() override;
    void onStop() override;
    void onTimer(const TimePoint& now) override;

private:
    void decodePacket(const proto::video::Packet& packet);
    // False, after an ERROR line, for a format the worker must not decode for.
    bool checkFormat(const proto::video::PacketFormat& format);
    // Hands a converted picture on; on the conversion queue's thread.
    void onConverted(YuvConverter::Result result, const SharedFrame& frame,
                     const QSize& screen_size, size_t packet_size,
                     const QList<QRect>& dirty_rects);
    void countPacket(size_t packet_size);
    void sendKeyFrameRequest();
    void readCursorShape(const proto::cursor::Shape& shape);
    void readCursorPosition(const proto::cursor::Position& position);
    void stopRecording();

    // Parsed into again for every message, so their storage is reused.
    proto::video::HostToClient video_message_;
    proto::cursor::HostToClient cursor_message_;
    proto::audio::HostToClient audio_message_;

    std::unique_ptr<VideoDecoder> video_decoder_;
    proto::video::Encoding video_encoding_ = proto::video::ENCODING_UNKNOWN;
    bool key_frame_received_ = false;
    quint32 stale_packets_ = 0;

    QSize screen_size_{-1, -1};
    // Written by a conversion's completion (see conversions_).
    QSize announced_screen_size_{-1, -1};
    QList<QRect> dirty_rects_;

    std::unique_ptr<CursorDecoder> cursor_decoder_;
    bool cursor_shape_enabled_ = false;
    bool cursor_position_enabled_ = false;

    // The packet counts and sizes in here and frames_since_tick_ are written by a conversion's
    // completion (see conversions_).
    Metrics metrics_;
    qint64 frames_since_tick_ = 0;
    std::optional<TimePoint> last_tick_;

    // Recording: both exist while one runs.
    std::unique_ptr<WebmFileWriter> webm_writer_;
    std::unique_ptr<WebmVideoEncoder> webm_encoder_;
    QPointer<QTimer> encode_timer_;  // a child; made in onPrepare
    bool frame_updated_ = false;
    TimePoint last_encode_time_;

    // Converts each picture into the shared frame, and the completion hands it on from the
    // thread that converted it: here, or the queue's own thread, which converts a VP9 picture
    // while the next packet is decoded. What a completion writes is read here only after
    // conversions_.wait(). Declared last: it finishes the conversion in progress before
    // anything that conversion uses is gone.
    YuvConversionQueue conversions_;

    Q_DISABLE_COPY_MOVE(VideoWorker)
};

Q_DECLARE_METATYPE(VideoWorker::Metrics)

#endif  // CLIENT_MEDIA_VIDEO_WORKER_H
