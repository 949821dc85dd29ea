#include "base/codec/vpx_frame_buffer_pool.h"

#include <vpx/vpx_decoder.h>
#include <vpx/vpx_frame_buffer.h>

#include <algorithm>
#include <new>

VpxFrameBufferPool::VpxFrameBufferPool() : buffers_(std::make_shared<Buffers>()) {}

VpxFrameBufferPool::~VpxFrameBufferPool() = default;

bool VpxFrameBufferPool::attach(vpx_codec_ctx* codec)
{
    return vpx_codec_set_frame_buffer_functions(codec, &VpxFrameBufferPool::getBuffer,
                                                &VpxFrameBufferPool::releaseBuffer,
                                                buffers_.get()) == VPX_CODEC_OK;
}

// static
int VpxFrameBufferPool::getBuffer(void* priv, size_t min_size, vpx_codec_frame_buffer* fb)
{
    auto* buffers = static_cast<Buffers*>(priv);
    std::lock_guard lock(buffers->mutex);

    // The first free buffer, as the codec's own pool takes it.
    Buffer* buffer = nullptr;
    for (const std::unique_ptr<Buffer>& candidate : buffers->list)
    {
        if (!candidate->in_codec && candidate->holds == 0)
        {
            buffer = candidate.get();
            break;
        }
    }
    if (!buffer)
    {
        buffers->list.push_back(std::make_unique<Buffer>());
        buffer = buffers->list.back().get();
    }

    if (buffer->size < min_size)
    {
        // Zeroed: the codec's loop filter may read the border before anything is written there.
        buffer->data.reset(new (std::nothrow) uint8_t[min_size]());
        buffer->size = buffer->data ? min_size : 0;
        if (!buffer->data)
            return -1;
    }

    buffer->in_codec = true;
    fb->data = buffer->data.get();
    fb->size = buffer->size;
    fb->priv = buffer;
    return 0;
}

// static
int VpxFrameBufferPool::releaseBuffer(void* priv, vpx_codec_frame_buffer* fb)
{
    auto* buffers = static_cast<Buffers*>(priv);
    auto* buffer = static_cast<Buffer*>(fb->priv);
    if (!buffer)
        return 0;
    std::lock_guard lock(buffers->mutex);
    buffer->in_codec = false;
    return 0;
}

std::shared_ptr<const void> VpxFrameBufferPool::hold(void* buffer_id) const
{
    std::lock_guard lock(buffers_->mutex);
    const auto found = std::find_if(buffers_->list.begin(), buffers_->list.end(),
                                    [&](const std::unique_ptr<Buffer>& buffer)
                                    { return buffer.get() == buffer_id; });
    if (found == buffers_->list.end())
        return nullptr;

    Buffer* buffer = found->get();
    ++buffer->holds;
    // The deleter keeps the buffers alive; the lock it takes orders everything the holder did
    // with the planes before the codec may write into them again.
    return std::shared_ptr<const void>(buffer->data.get(),
                                       [buffers = buffers_, buffer](const void*)
                                       {
                                           std::lock_guard lock(buffers->mutex);
                                           --buffer->holds;
                                       });
}
