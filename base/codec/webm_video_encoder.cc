#include "base/codec/webm_video_encoder.h"

#include "base/logging.h"

#include <QThread>

#include <vpx/vp8cx.h>

namespace
{

// Microseconds: every frame gets presentation time 0 and this duration. The recording keeps
// its own clock; the encoder only needs a plausible frame rate for its rate control.
constexpr vpx_codec_pts_t kFrameDuration = 80000;
constexpr unsigned int kTargetBitrate = 1000;  // kbit/s

}  // namespace

WebmVideoEncoder::WebmVideoEncoder()
{
    LOG(LS_INFO) << "Ctor";
}

WebmVideoEncoder::~WebmVideoEncoder()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Dtor";
}

// static
int WebmVideoEncoder::threadCount(const QSize& size, int ideal_threads)
{
    const qint64 pixels = qint64{size.width()} * size.height();
    if (pixels > 921599 && ideal_threads > 4)
        return 4;
    if (pixels > 230399 && ideal_threads > 2)
        return 2;
    return 1;
}

bool WebmVideoEncoder::encode(const VideoDecoder::YuvView& picture, proto::video::Packet* packet)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    packet->set_encoding(proto::video::ENCODING_VP9);

    if (picture.size != frame_size_)
    {
        LOG(LS_INFO) << "Frame size changed to" << picture.size;
        // Taken before the codec is made: a size the codec refuses is not tried again until the
        // size changes.
        frame_size_ = picture.size;
        createImage();
        format_pending_ = true;
        if (!createCodec())
        {
            LOG(LS_ERROR) << "createCodec failed";
            return false;
        }
    }

    if (!codec_ || !picture.y || !picture.u || !picture.v)
    {
        LOG(LS_ERROR) << "vpx_codec_encode failed";
        return false;
    }

    // libvpx only reads the planes; it takes them through non-constant pointers.
    image_->planes[VPX_PLANE_Y] = const_cast<uint8_t*>(picture.y);
    image_->planes[VPX_PLANE_U] = const_cast<uint8_t*>(picture.u);
    image_->planes[VPX_PLANE_V] = const_cast<uint8_t*>(picture.v);
    image_->stride[VPX_PLANE_Y] = picture.y_stride;
    image_->stride[VPX_PLANE_U] = picture.u_stride;
    image_->stride[VPX_PLANE_V] = picture.v_stride;

    const vpx_codec_err_t error =
        vpx_codec_encode(codec_.get(), image_.get(), 0, kFrameDuration, 0, VPX_DL_REALTIME);
    if (error != VPX_CODEC_OK)
    {
        LOG(LS_ERROR) << "vpx_codec_encode failed";
        return false;
    }

    // The format goes with the first packet that comes out at the new size, even when an
    // earlier try failed: the writer opens a file only for a packet with a format.
    if (format_pending_)
    {
        proto::video::Rect* rect = packet->mutable_format()->mutable_video_rect();
        rect->set_width(frame_size_.width());
        rect->set_height(frame_size_.height());
        format_pending_ = false;
    }

    vpx_codec_iter_t iter = nullptr;
    while (const vpx_codec_cx_pkt_t* out = vpx_codec_get_cx_data(codec_.get(), &iter))
    {
        if (out->kind == VPX_CODEC_CX_FRAME_PKT)
        {
            packet->set_data(out->data.frame.buf, out->data.frame.sz);
            break;
        }
    }
    return true;
}

void WebmVideoEncoder::createImage()
{
    image_ = std::make_unique<vpx_image_t>();
    *image_ = {};
    image_->w = image_->d_w = static_cast<unsigned int>(frame_size_.width());
    image_->h = image_->d_h = static_cast<unsigned int>(frame_size_.height());
    image_->fmt = VPX_IMG_FMT_YV12;
    image_->x_chroma_shift = 1;
    image_->y_chroma_shift = 1;
}

bool WebmVideoEncoder::createCodec()
{
    codec_.reset();

    vpx_codec_iface_t* interface = vpx_codec_vp9_cx();
    if (vpx_codec_enc_config_default(interface, &config_, 0) != VPX_CODEC_OK)
    {
        LOG(LS_ERROR) << "vpx_codec_enc_config_default failed";
        return false;
    }

    const int threads = threadCount(frame_size_, QThread::idealThreadCount());
    config_.g_threads = static_cast<unsigned int>(threads);
    config_.g_profile = 0;
    config_.g_w = static_cast<unsigned int>(frame_size_.width());
    config_.g_h = static_cast<unsigned int>(frame_size_.height());
    config_.g_timebase.num = 1;
    config_.g_timebase.den = 1000000;
    config_.g_pass = VPX_RC_ONE_PASS;
    config_.g_lag_in_frames = 0;
    config_.rc_dropframe_thresh = 0;
    config_.rc_end_usage = VPX_CBR;
    config_.rc_target_bitrate = kTargetBitrate;
    config_.rc_min_quantizer = 20;
    config_.rc_max_quantizer = 30;
    config_.rc_undershoot_pct = 100;
    config_.rc_overshoot_pct = 15;
    config_.kf_min_dist = 10000;
    config_.kf_max_dist = 10000;

    // A context is kept only once the codec in it was made, so that the deleter never meets a
    // half-made one.
    auto codec = std::make_unique<vpx_codec_ctx_t>();
    *codec = {};
    const vpx_codec_err_t error =
        vpx_codec_enc_init_ver(codec.get(), interface, &config_, 0, VPX_ENCODER_ABI_VERSION);
    if (error != VPX_CODEC_OK)
    {
        LOG(LS_ERROR) << "vpx_codec_enc_init failed:" << error;
        return false;
    }
    codec_.reset(codec.release());

    struct Control
    {
        int id;
        int value;
        const char* message;
    };
    const Control controls[] = {
        {VP9E_SET_TILE_COLUMNS, threads / 2, "vpx_codec_control(VP9E_SET_TILE_COLUMNS) failed:"},
        {VP9E_SET_ROW_MT, 1, "vpx_codec_control(VP9E_SET_ROW_MT) failed:"},
        {VP8E_SET_CPUUSED, 9, "vpx_codec_control(VP8E_SET_CPUUSED) failed:"},
        {VP9E_SET_TUNE_CONTENT, VP9E_CONTENT_SCREEN,
         "vpx_codec_control(VP9E_SET_TUNE_CONTENT) failed:"},
        {VP9E_SET_NOISE_SENSITIVITY, 0, "vpx_codec_control(VP9E_SET_NOISE_SENSITIVITY) failed:"},
    };
    for (const Control& control : controls)
    {
        const vpx_codec_err_t result = vpx_codec_control_(codec_.get(), control.id, control.value);
        if (result != VPX_CODEC_OK)
        {
            LOG(LS_ERROR) << control.message << result;
            codec_.reset();
            return false;
        }
    }
    return true;
}
