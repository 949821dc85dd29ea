#ifndef BASE_CODEC_WEBM_VIDEO_ENCODER_H
#define BASE_CODEC_WEBM_VIDEO_ENCODER_H

#include "base/codec/video_decoder.h"
#include "base/codec/vpx_codec_deleter.h"
#include "base/threading/thread_checker.h"
#include "messages/desktop_video.pb.h"

#include <QSize>

#include <vpx/vpx_encoder.h>
#include <vpx/vpx_image.h>

#include <memory>

// Re-encodes decoded pictures of the remote screen as real-time VP9 for a recording: one pass,
// no look-ahead, speed 9, tuned for screen content, 1000 kbit/s. The codec is made for the first
// picture and again whenever the picture size changes; its first frame is then a key frame and
// the packet carries a format with the new size.
//
// Used on one thread (the video worker's); owned by the video worker while it records.
class WebmVideoEncoder
{
public:
    WebmVideoEncoder();
    ~WebmVideoEncoder();

    WebmVideoEncoder(const WebmVideoEncoder&) = delete;
    WebmVideoEncoder& operator=(const WebmVideoEncoder&) = delete;

    // Encodes |picture| (read in place) into |packet|: encoding VP9, the compressed frame (which
    // may be empty) and, when the size changed, a format with the new size. False, after an
    // ERROR line, when the codec cannot be made or refuses the picture; the caller tries again
    // with its next picture.
    bool encode(const VideoDecoder::YuvView& picture, proto::video::Packet* packet);

    // The encoding threads for a picture of |size| on a machine with |ideal_threads|.
    static int threadCount(const QSize& size, int ideal_threads);

private:
    void createImage();
    bool createCodec();

    QSize frame_size_{-1, -1};
    // The codec was made for a new size and no packet has told the size yet.
    bool format_pending_ = false;
    std::unique_ptr<vpx_image_t> image_;
    vpx_codec_enc_cfg_t config_ = {};
    std::unique_ptr<vpx_codec_ctx_t, VpxCodecDeleter> codec_;

    ThreadChecker thread_checker_;
};

#endif  // BASE_CODEC_WEBM_VIDEO_ENCODER_H
