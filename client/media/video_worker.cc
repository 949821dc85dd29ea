#include "client/media/video_worker.h"

#include "base/codec/codec_meta_types.h"
#include "base/codec/cursor_decoder.h"
#include "base/codec/video_decoder.h"
#include "base/codec/webm_file_writer.h"
#include "base/codec/webm_video_encoder.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "base/threading/thread_sanitizer.h"
#include "client/media/packet_sizes.h"
#include "client/session/network_worker.h"
#include "messages/desktop_audio.h"
#include "messages/desktop_cursor.h"
#include "messages/desktop_video.h"
#include "messages/message_parse.h"
#include "messages/peer.pb.h"

#include <QMetaEnum>
#include <QTimer>

#include <algorithm>

namespace
{

const int kMetricsTypeId = qRegisterMetaType<VideoWorker::Metrics>("VideoWorker::Metrics");

bool isValidSide(int side)
{
    return side >= 1 && side <= VideoWorker::kMaxFrameSide;
}

// Within the sides a host may announce and within the pixel budget.
bool isAcceptableSize(const QSize& size)
{
    return isValidSide(size.width()) && isValidSide(size.height()) &&
           VideoDecoder::isWithinPixelBudget(size);
}

}  // namespace

VideoWorker::VideoWorker(std::chrono::milliseconds tick_interval)
    : Worker(Thread::ASIO, tick_interval)
{
    LOG(LS_INFO) << "Ctor";
    Q_UNUSED(kMetricsTypeId);
    registerCodecMetaTypes();
}

VideoWorker::~VideoWorker()
{
    LOG(LS_INFO) << "Dtor";
}

void VideoWorker::onPrepare()
{
    DCHECK_ON_OBJECT_THREAD(this);

    encode_timer_ = new QTimer(this);
    encode_timer_->setInterval(kEncodeInterval);
    connect(encode_timer_, &QTimer::timeout, this, &VideoWorker::onEncodeTimer);

    NetworkWorker* network_worker = findWorker<NetworkWorker>();
    if (!network_worker)
    {
        LOG(LS_ERROR) << "Network worker not found";
        return;
    }

    // Frames are large (a full screen may take several MiB): the marks leave room for a few of
    // them so that decoding never waits on the host while it keeps up. Cursor shapes are at most
    // a few hundred KiB.
    network_worker->subscribe(proto::peer::CHANNEL_ID_3, 16 << 20, 8 << 20, this,
                              [this](const QByteArray& buffer) { onVideoMessage(buffer); });
    network_worker->subscribe(proto::peer::CHANNEL_ID_4, 4 << 20, 2 << 20, this,
                              [this](const QByteArray& buffer) { onCursorMessage(buffer); });
    // The audio worker listens to the same channel to play it; here it is only recorded. Audio
    // packets are small and the recorder writes them at once.
    network_worker->subscribe(7, 2 << 20, 1 << 20, this,
                              [this](const QByteArray& buffer) { onAudioMessage(buffer); });
    connect(this, &VideoWorker::sig_sendMessage, network_worker, &NetworkWorker::onSendMessage,
            Qt::QueuedConnection);
}

void VideoWorker::onStart()
{
    DCHECK_ON_OBJECT_THREAD(this);
}

void VideoWorker::onStop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Video worker stopped";
    // The last picture is handed on before the worker stops.
    conversions_.wait();
    if (encode_timer_)
    {
        encode_timer_->stop();
        encode_timer_->deleteLater();
    }
    // The codecs are bound to this thread; they go before it ends. The writer finishes the
    // recording's last file.
    webm_encoder_.reset();
    webm_writer_.reset();
    video_decoder_.reset();
    cursor_decoder_.reset();
}

void VideoWorker::onTimer(const TimePoint& now)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The counts of a picture still being converted belong to it until it is handed on.
    conversions_.wait();

    if (!last_tick_)
    {
        metrics_.fps = 0;
    }
    else if (now - *last_tick_ > std::chrono::nanoseconds(999999))
    {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(now - *last_tick_).count();
        metrics_.fps = static_cast<int>(1000.0 / static_cast<double>(elapsed) *
                                            static_cast<double>(frames_since_tick_) * 0.1 +
                                        metrics_.fps * 0.9);
    }

    last_tick_ = now;
    frames_since_tick_ = 0;
    Q_EMIT sig_metrics(metrics_);
}

void VideoWorker::onCursorConfig(bool shape_enabled, bool position_enabled)
{
    DCHECK_ON_OBJECT_THREAD(this);

    cursor_shape_enabled_ = shape_enabled;
    cursor_position_enabled_ = position_enabled;

    if (!cursor_shape_enabled_ && cursor_decoder_)
    {
        // The host resets the cache when shapes come back; a kept cache would answer its
        // references with images of the old generation.
        LOG(LS_INFO) << "Cursor shape disabled";
        cursor_decoder_.reset();
    }
}

void VideoWorker::onVideoMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!parseMessage(buffer, &video_message_, "Unable to parse video message"))
        return;

    if (video_message_.has_packet())
    {
        decodePacket(video_message_.packet());
    }
    else if (video_message_.has_metrics())
    {
        const proto::video::Metrics& metrics = video_message_.metrics();
        metrics_.capture_fps = metrics.capture_fps();
        metrics_.preferred_size =
            QSize(metrics.preferred_size().width(), metrics.preferred_size().height());
        metrics_.quality = metrics.quality();
    }
}

void VideoWorker::onCursorMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!parseMessage(buffer, &cursor_message_, "Unable to parse cursor message"))
        return;

    if (cursor_message_.has_shape())
        readCursorShape(cursor_message_.shape());
    else if (cursor_message_.has_position())
        readCursorPosition(cursor_message_.position());
}

void VideoWorker::onSetRecording(bool enable, const QString& file_path,
                                 const QString& computer_name)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!enable)
    {
        stopRecording();
        return;
    }

    LOG(LS_INFO) << "Recording enabled:" << file_path;
    // A recording that runs is finished first; the new one starts with its own file 0.
    webm_encoder_.reset();
    webm_writer_ = std::make_unique<WebmFileWriter>(file_path, computer_name);
    webm_encoder_ = std::make_unique<WebmVideoEncoder>();

    // The first tick encodes at once.
    frame_updated_ = true;
    if (encode_timer_)
        encode_timer_->start();
}

void VideoWorker::stopRecording()
{
    LOG(LS_INFO) << "Recording disabled";
    if (encode_timer_)
        encode_timer_->stop();
    webm_encoder_.reset();
    webm_writer_.reset();
}

void VideoWorker::onAudioMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!webm_writer_)
        return;
    if (!parseMessage(buffer, &audio_message_, "Unable to parse audio message"))
        return;
    webm_writer_->addAudioPacket(audio_message_.packet());
}

void VideoWorker::onEncodeTimer()
{
    DCHECK_ON_OBJECT_THREAD(this);

    // Nothing to encode until a picture was decoded, nor after a decode failed.
    if (!webm_writer_ || !webm_encoder_ || !video_decoder_ || !video_decoder_->yuvView().y)
        return;

    const TimePoint now = std::chrono::steady_clock::now();
    if (!frame_updated_ && now - last_encode_time_ <= kStillFrameInterval)
        return;

    proto::video::Packet packet;
    if (!webm_encoder_->encode(video_decoder_->yuvView(), &packet))
        return;

    frame_updated_ = false;
    last_encode_time_ = now;
    webm_writer_->addVideoPacket(packet);

    const WebmFileWriter::Error error = webm_writer_->error();
    if (error == WebmFileWriter::Error::NONE)
        return;

    LOG(LS_ERROR) << "Recording stopped with error:"
                  << QMetaEnum::fromType<WebmFileWriter::Error>().valueToKey(
                         static_cast<int>(error));
    stopRecording();

    QString error_text;
    switch (error)
    {
        case WebmFileWriter::Error::CREATE_DIRECTORY:
            error_text = tr("Unable to create the directory for the recording.");
            break;
        case WebmFileWriter::Error::CREATE_FILE:
            error_text = tr("Unable to create the file for the recording.");
            break;
        default:
            error_text = tr("An error occurred while writing the recording.");
            break;
    }
    Q_EMIT sig_recordingStopped(error_text);
}

void VideoWorker::decodePacket(const proto::video::Packet& packet)
{
    if (packet.error_code() != proto::video::ERROR_CODE_OK)
    {
        LOG(LS_ERROR) << "Video error detected:" << packet.error_code();
        // After the pictures before it, as the window would have seen them.
        conversions_.wait();
        Q_EMIT sig_frameError(packet.error_code());
        return;
    }

    if (packet.encoding() != video_encoding_)
    {
        if (!packet.has_format())
        {
            LOG(LS_INFO) << "Stale video packet of" << packet.encoding() << "is dropped";
            if (video_encoding_ != proto::video::ENCODING_UNKNOWN &&
                ++stale_packets_ == kStalePacketsBeforeKeyFrame)
            {
                sendKeyFrameRequest();
            }
            return;
        }

        LOG(LS_INFO) << "Video encoding changed from" << video_encoding_ << "to"
                     << packet.encoding();
        video_decoder_ = VideoDecoder::create(packet.encoding());
        key_frame_received_ = false;
        video_encoding_ = packet.encoding();
    }

    stale_packets_ = 0;

    if (!video_decoder_)
    {
        LOG(LS_ERROR) << "Video decoder is not initialized";
        return;
    }

    if (packet.has_format())
    {
        LOG(LS_INFO) << "Video packet has format:" << packet.format();
        // A packet refused for its size below still counts as the awaited key frame.
        key_frame_received_ = true;
        if (!checkFormat(packet.format()))
            return;
    }
    else if (packet.flags() & proto::video::PACKET_FLAG_IS_KEY_FRAME)
    {
        key_frame_received_ = true;
    }
    else if (!key_frame_received_)
    {
        LOG(LS_INFO) << "Video packet is dropped";
        return;
    }

    if (video_decoder_->decode(packet) != VideoDecoder::Result::SUCCESS)
    {
        LOG(LS_ERROR) << "Unable to decode video packet";
        key_frame_received_ = false;
        conversions_.wait();
        sendKeyFrameRequest();
        return;
    }
    frame_updated_ = true;

    const VideoDecoder::YuvView& view = video_decoder_->yuvView();
    dirty_rects_.clear();
    if (packet.dirty_rect_size() > kMaxDirtyRects)
    {
        LOG(LS_WARNING) << "Too many dirty rects:" << packet.dirty_rect_size();
        dirty_rects_.append(QRect(QPoint(0, 0), view.size));
    }
    else
    {
        for (const proto::video::Rect& rect : packet.dirty_rect()) dirty_rects_.append(parse(rect));
    }

    const uint64_t serial = conversions_.convert(
        view, dirty_rects_,
        [this, screen_size = screen_size_, packet_size = packet.ByteSizeLong(),
         dirty_rects = dirty_rects_](YuvConverter::Result result, const SharedFrame& frame)
        { onConverted(result, frame, screen_size, packet_size, dirty_rects); });

    // A held picture is converted by the queue's thread while the next packet already waiting
    // here is decoded; when none waits, it is converted here at once rather than after the
    // thread has woken.
    if (view.hold)
    {
        QMetaObject::invokeMethod(
            this, [this, serial] { conversions_.runPending(serial); }, Qt::QueuedConnection);
    }
}

void VideoWorker::onConverted(YuvConverter::Result result, const SharedFrame& frame,
                              const QSize& screen_size, size_t packet_size,
                              const QList<QRect>& dirty_rects)
{
    if (result == YuvConverter::Result::FAILURE)
    {
        LOG(LS_ERROR) << "Unable to convert frame";
        return;
    }

    if (result == YuvConverter::Result::NEW_FRAME || screen_size != announced_screen_size_)
    {
        announced_screen_size_ = screen_size;
        Q_EMIT sig_frameChanged(screen_size, frame);
    }

    countPacket(packet_size);
    Q_EMIT sig_drawFrame(dirty_rects);
}

bool VideoWorker::checkFormat(const proto::video::PacketFormat& format)
{
    const QSize video_size(format.video_rect().width(), format.video_rect().height());
    if (!isAcceptableSize(video_size))
    {
        LOG(LS_ERROR) << "Wrong video frame size:" << video_size;
        return false;
    }

    QSize screen_size = video_size;
    if (format.has_screen_size())
    {
        screen_size = QSize(format.screen_size().width(), format.screen_size().height());
        if (!isAcceptableSize(screen_size))
        {
            LOG(LS_ERROR) << "Wrong screen size:" << screen_size;
            return false;
        }
    }

    metrics_.video_size = video_size;
    metrics_.capturer_type = format.capturer_type();
    metrics_.encoding = video_encoding_;
    screen_size_ = screen_size;
    return true;
}

void VideoWorker::countPacket(size_t packet_size)
{
    ++frames_since_tick_;

    addPacketSize(packet_size, metrics_.packet_count == 0, &metrics_.min_packet_size,
                  &metrics_.max_packet_size, &metrics_.avg_packet_size);
    ++metrics_.packet_count;
}

void VideoWorker::sendKeyFrameRequest()
{
    proto::video::ClientToHost message;
    message.mutable_key_frame()->set_dummy(1);
    Q_EMIT sig_sendMessage(proto::peer::CHANNEL_ID_3, serialize(message));
}

void VideoWorker::readCursorShape(const proto::cursor::Shape& shape)
{
    if (!cursor_shape_enabled_)
    {
        LOG(LS_ERROR) << "Cursor shape received not disabled in client";
        return;
    }

    ++metrics_.cursor_shape_count;

    if (!cursor_decoder_)
    {
        LOG(LS_INFO) << "Cursor decoder initialization";
        cursor_decoder_ = std::make_unique<CursorDecoder>();
    }

    std::shared_ptr<MouseCursor> cursor = cursor_decoder_->decode(shape);
    if (cursor)
    {
        // Decoded (or cached) here and read on the receiver's thread, behind Qt's queue lock.
        FYREL_TSAN_RELEASE(cursor.get());
        Q_EMIT sig_mouseCursorChanged(std::move(cursor));
    }

    metrics_.cached_cursors = static_cast<quint32>(cursor_decoder_->cachedCursors());
    metrics_.taken_cursors_from_cache =
        static_cast<quint32>(cursor_decoder_->takenCursorsFromCache());
}

void VideoWorker::readCursorPosition(const proto::cursor::Position& position)
{
    if (!cursor_position_enabled_)
        return;

    ++metrics_.cursor_position_count;
    Q_EMIT sig_cursorPositionChanged(position);
}
