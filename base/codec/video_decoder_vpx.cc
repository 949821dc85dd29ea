/*
 * Decodes VP8 and VP9 packets with libvpx and exposes each picture as pointers into the codec's
 * planes, without copying pixels. create() hands out a decoder only after initialize() has opened
 * the codec context and, for VP9, attached the frame buffer pool to it. decode() settles the
 * expected size, clears the view and compares that size with the bitstream before calling the
 * codec. It checks the returned picture's format and size too, and fills in the planes last.
 */
#include "base/codec/video_decoder_vpx.h"

#include "base/logging.h"
#include "messages/desktop_video.h"

#include <QThread>

#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include <algorithm>

namespace
{

const char* orNull(const char* text)
{
    // vpx_codec_error_detail() returns null when the codec has no detail to add, so the text is
    // replaced before it is streamed.
    return text ? text : "(NULL)";
}

}  // namespace

VideoDecoderVpx::~VideoDecoderVpx()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Dtor";
}

// static
std::unique_ptr<VideoDecoderVpx> VideoDecoderVpx::create(proto::video::Encoding encoding)
{
    // Uses new because the constructor is private and out of reach for std::make_unique.
    std::unique_ptr<VideoDecoderVpx> decoder(new VideoDecoderVpx());
    if (!decoder->initialize(encoding))
        return nullptr;
    return decoder;
}

// static
int VideoDecoderVpx::threadCount(proto::video::Encoding encoding, int ideal_threads)
{
    switch (encoding)
    {
        case proto::video::ENCODING_VP8:
            return ideal_threads > 3 ? 2 : 1;

        case proto::video::ENCODING_VP9:
            // Up to 3 threads the minimum is given directly, as 3 / 2 would yield 1. Above that 12
            // gives 6, and 32 gives 16, cut to 8.
            return ideal_threads <= 3 ? 2 : std::min(ideal_threads / 2, 8);

        default:
            return 0;
    }
}

bool VideoDecoderVpx::initialize(proto::video::Encoding encoding)
{
    vpx_codec_iface_t* interface = nullptr;
    switch (encoding)
    {
        case proto::video::ENCODING_VP8:
            interface = vpx_codec_vp8_dx();
            break;
        case proto::video::ENCODING_VP9:
            interface = vpx_codec_vp9_dx();
            break;
        default:
            LOG(LS_ERROR) << "Unsupported video encoding:" << encoding;
            return false;
    }

    const int threads = threadCount(encoding, QThread::idealThreadCount());
    LOG(LS_INFO).nospace() << "VPX(" << encoding << ") Init (thread_count=" << threads << ")";

    codec_.reset(new vpx_codec_ctx_t());

    vpx_codec_dec_cfg_t config = {};
    config.threads = static_cast<unsigned int>(threads);
    // Zero leaves the size open; the codec learns it from the stream.
    config.w = 0;
    config.h = 0;

    const vpx_codec_err_t error =
        vpx_codec_dec_init_ver(codec_.get(), interface, &config, 0, VPX_DECODER_ABI_VERSION);
    if (error != VPX_CODEC_OK)
    {
        LOG(LS_ERROR) << "vpx_codec_dec_init failed:" << error;
        // The context was never set up: free it without vpx_codec_destroy.
        delete codec_.release();
        return false;
    }

    if (encoding == proto::video::ENCODING_VP9)
    {
        // The buffer functions must be set after the context is initialised and before the first
        // decode. VP8 leaves the pool null, which decode() uses to tell the two apart.
        frame_buffers_ = std::make_unique<VpxFrameBufferPool>();
        if (!frame_buffers_->attach(codec_.get()))
        {
            LOG(LS_ERROR) << "vpx_codec_set_frame_buffer_functions failed";
            return false;
        }
    }

    return true;
}

VideoDecoder::Result VideoDecoderVpx::decode(const proto::video::Packet& packet)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    // Must be read before the view is reset: for a packet without a format frameSize() returns
    // view_.size, and after a reset each such packet would end as an unknown size.
    const QSize size = frameSize(packet);
    if (size.width() <= 0 || size.height() <= 0)
    {
        LOG(LS_ERROR) << "Unknown frame size";
        return Result::FAILURE;
    }

    // Also gives up the view's own copy of the previous picture's hold; copies taken by others
    // live on.
    view_ = YuvView();
    view_.size = size;

    if (!isWithinPixelBudget(size))
    {
        LOG(LS_ERROR) << "Frame size is over the pixel budget:" << size;
        return Result::FAILURE;
    }

    const std::string& data = packet.data();
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());

    // A picture that carries its own size (a key frame, or an intra-only VP9 frame) must be
    // the announced size; otherwise the codec would size its planes after whatever the peer
    // wrote there. Delta frames keep the size of the last key frame, and a VP8 delta frame is
    // not something peek can read at all, so a failed peek is left to the decoder.
    vpx_codec_stream_info_t info = {};
    // libvpx checks this field and fails the peek if it is too small, which would skip the size
    // comparison below.
    info.sz = sizeof(info);
    if (!data.empty() &&
        vpx_codec_peek_stream_info(codec_->iface, bytes, static_cast<unsigned int>(data.size()),
                                   &info) == VPX_CODEC_OK &&
        (info.is_kf || (info.w != 0 && info.h != 0)))
    {
        if (static_cast<int64_t>(info.w) != size.width() ||
            static_cast<int64_t>(info.h) != size.height())
        {
            LOG(LS_ERROR) << "Size of the encoded frame doesn't match size in the header";
            return Result::FAILURE;
        }
    }

    if (vpx_codec_decode(codec_.get(), bytes, static_cast<unsigned int>(data.size()), nullptr, 0) !=
        VPX_CODEC_OK)
    {
        LOG(LS_ERROR).noquote() << "Decoding failed:" << orNull(vpx_codec_error(codec_.get()))
                                << "\n"
                                << "Details:" << orNull(vpx_codec_error_detail(codec_.get()));
        return Result::FAILURE;
    }

    // A null iterator asks for the first picture. Only one is taken from a packet.
    vpx_codec_iter_t iter = nullptr;
    const vpx_image_t* image = vpx_codec_get_frame(codec_.get(), &iter);
    if (!image)
    {
        // A packet can decode without error and still show no picture, as with a hidden VP9 frame;
        // that counts as a failure here.
        LOG(LS_ERROR) << "No video frame decoded";
        return Result::FAILURE;
    }

    if (image->fmt != VPX_IMG_FMT_I420)
    {
        LOG(LS_ERROR) << "Unexpected pixel format from libvpx:" << static_cast<int>(image->fmt);
        return Result::FAILURE;
    }

    // d_w and d_h are the visible picture, not the larger area the codec allocates. This check
    // covers the frames whose size could not be read beforehand.
    if (static_cast<int64_t>(image->d_w) != size.width() ||
        static_cast<int64_t>(image->d_h) != size.height())
    {
        LOG(LS_ERROR) << "Size of the encoded frame doesn't match size in the header";
        return Result::FAILURE;
    }

    view_.y = image->planes[VPX_PLANE_Y];
    view_.u = image->planes[VPX_PLANE_U];
    view_.v = image->planes[VPX_PLANE_V];
    view_.y_stride = image->stride[VPX_PLANE_Y];
    view_.u_stride = image->stride[VPX_PLANE_U];
    view_.v_stride = image->stride[VPX_PLANE_V];
    // fb_priv is the private pointer attached to the frame buffer behind this picture. For VP8 the
    // hold stays null from the reset above.
    if (frame_buffers_)
        view_.hold = frame_buffers_->hold(image->fb_priv);
    return Result::SUCCESS;
}
