/*
 * Chooses the decoder class for an encoding and keeps the size rules that decoders share: the
 * pixel limit and the size a packet must decode to.
 */
#include "base/codec/video_decoder.h"

#include "base/codec/video_decoder_vpx.h"
#include "base/logging.h"
#include "messages/desktop_video.h"

// static
bool VideoDecoder::isWithinPixelBudget(const QSize& size)
{
    // Widened before the multiplication: 65534 x 65534 is 4294705156, more than a 32-bit int
    // holds.
    return static_cast<int64_t>(size.width()) * size.height() <= kPixelBudget;
}

VideoDecoder::~VideoDecoder() = default;

// static
std::unique_ptr<VideoDecoder> VideoDecoder::create(proto::video::Encoding encoding)
{
    switch (encoding)
    {
        case proto::video::ENCODING_VP8:
        case proto::video::ENCODING_VP9:
            return VideoDecoderVpx::create(encoding);

        default:
            LOG(LS_ERROR) << "Unsupported video encoding:" << encoding;
            return nullptr;
    }
}

QSize VideoDecoder::frameSize(const proto::video::Packet& packet) const
{
    if (packet.has_format())
    {
        const proto::video::Rect& rect = packet.format().video_rect();
        return QSize(rect.width(), rect.height());
    }
    // Still (-1, -1) until a decode has stored a size.
    return view_.size;
}
