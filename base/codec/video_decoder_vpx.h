#ifndef BASE_CODEC_VIDEO_DECODER_VPX_H
#define BASE_CODEC_VIDEO_DECODER_VPX_H

#include "base/codec/video_decoder.h"
#include "base/codec/vpx_codec_deleter.h"
#include "base/codec/vpx_frame_buffer_pool.h"
#include "base/threading/thread_checker.h"

#include <memory>

// VP8 and VP9 through libvpx. Before a key frame reaches the codec its coded size is read from
// the bitstream and must equal the announced one, so the codec never sizes its planes after a
// picture the host did not announce.
//
// A VP9 picture comes with a hold (see YuvView): its buffers are the decoder's own, so the last
// picture can be converted on another thread while the next one is decoded. VP8 has no such
// hook in libvpx; its pictures are valid until the next decode only.
//
// Used on one thread (the video worker's); owned by the video worker.
class VideoDecoderVpx final : public VideoDecoder
{
public:
    ~VideoDecoderVpx() override;

    // Null when the encoding is not VP8 or VP9 or the codec cannot be set up.
    static std::unique_ptr<VideoDecoderVpx> create(proto::video::Encoding encoding);

    // Decoding threads for |encoding| on a machine with |ideal_threads| processor threads: VP8
    // gets 2 from 4 up, else 1; VP9 half the count (2 at least, 8 at most). 0 for any other.
    static int threadCount(proto::video::Encoding encoding, int ideal_threads);

    Result decode(const proto::video::Packet& packet) override;

private:
    VideoDecoderVpx() = default;
    bool initialize(proto::video::Encoding encoding);

    // Declared first: the codec context goes before the buffers it decodes into.
    std::unique_ptr<VpxFrameBufferPool> frame_buffers_;
    std::unique_ptr<vpx_codec_ctx_t, VpxCodecDeleter> codec_;
    ThreadChecker thread_checker_;
};

#endif  // BASE_CODEC_VIDEO_DECODER_VPX_H
