#ifndef BASE_CODEC_VPX_FRAME_BUFFER_POOL_H
#define BASE_CODEC_VPX_FRAME_BUFFER_POOL_H

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct vpx_codec_frame_buffer;
struct vpx_codec_ctx;

// The picture buffers of a VP9 decoder, kept by us instead of inside libvpx, so that a decoded
// picture can be held past the next decode: a buffer that is held is never handed back to the
// codec to decode into, and its memory lives until the last hold is gone, even when the pool
// and its decoder are gone before. A buffer the codec has given up and nobody holds is reused,
// as the codec's own pool would reuse it; a new or enlarged buffer starts zeroed, like there.
//
// The codec calls get and release on the thread that decodes; holds may be dropped on any
// thread. Owned by the decoder, which must destroy its codec context before the pool.
class VpxFrameBufferPool
{
public:
    VpxFrameBufferPool();
    ~VpxFrameBufferPool();

    // Makes |codec| take its frame buffers from this pool. False when the codec refuses.
    bool attach(vpx_codec_ctx* codec);

    // A hold on the buffer a decoded picture lies in (the image's fb_priv); null for a buffer
    // that is not this pool's.
    std::shared_ptr<const void> hold(void* buffer_id) const;

private:
    struct Buffer
    {
        std::unique_ptr<uint8_t[]> data;
        size_t size = 0;
        bool in_codec = false;  // between the codec's get and release
        int holds = 0;
    };
    // Shared with the holds, so that a hold outlives the pool.
    struct Buffers
    {
        std::mutex mutex;
        std::vector<std::unique_ptr<Buffer>> list;  // never shrinks; entries keep their address
    };

    static int getBuffer(void* priv, size_t min_size, vpx_codec_frame_buffer* fb);
    static int releaseBuffer(void* priv, vpx_codec_frame_buffer* fb);

    std::shared_ptr<Buffers> buffers_;

    Q_DISABLE_COPY_MOVE(VpxFrameBufferPool)
};

#endif  // BASE_CODEC_VPX_FRAME_BUFFER_POOL_H
