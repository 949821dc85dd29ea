#ifndef BASE_CODEC_VIDEO_DECODER_H
#define BASE_CODEC_VIDEO_DECODER_H

#include "messages/desktop_video.pb.h"

#include <QSize>

#include <cstdint>
#include <memory>

// Turns the packets of one video encoding into I420 pictures. The current picture is described
// by yuvView(), whose planes belong to the codec and are valid until the next decode(), or for as
// long as a copy of the view's hold lives when the decoder gives one.
//
// Used on one thread (the video worker's); owned by the video worker.
class VideoDecoder
{
public:
    enum class Result
    {
        SUCCESS = 0,
        FAILURE = 1
    };

    // The decoder's view of its last picture. After a failed decode the size is the expected one
    // and the planes are null.
    struct YuvView
    {
        QSize size{-1, -1};
        const uint8_t* y = nullptr;
        const uint8_t* u = nullptr;
        const uint8_t* v = nullptr;
        int y_stride = 0;
        int u_stride = 0;
        int v_stride = 0;
        // When set, the planes stay as they are, and stay allocated, while a copy of it lives,
        // through any later decode and past the decoder's end. When null, the planes are valid
        // only until the next decode.
        std::shared_ptr<const void> hold;
    };

    // The most pixels a picture may have. A host may announce up to 65534 × 65534; a frame that
    // big (16 GiB of pixels plus the codec's planes) would take the machine down, so anything
    // past 8192 × 8192 is refused before a byte is allocated.
    static constexpr int64_t kPixelBudget = int64_t{8192} * 8192;
    static bool isWithinPixelBudget(const QSize& size);

    virtual ~VideoDecoder();

    // A decoder for VP8 or VP9; null, after an ERROR line, for any other encoding or when the
    // codec cannot be set up.
    static std::unique_ptr<VideoDecoder> create(proto::video::Encoding encoding);

    virtual Result decode(const proto::video::Packet& packet) = 0;

    // The size |packet| must decode to: its format's video_rect, else the previous picture's.
    QSize frameSize(const proto::video::Packet& packet) const;

    const YuvView& yuvView() const { return view_; }

protected:
    VideoDecoder() = default;

    YuvView view_;
};

#endif  // BASE_CODEC_VIDEO_DECODER_H
