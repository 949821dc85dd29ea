/*
 * Checks the size, the alignment and the row length in that order, then makes one zeroed block and
 * hands it to the frame, which frees it when destroyed.
 */
#include "base/codec/frame_aligned.h"

#include "base/logging.h"
#include "base/memory/aligned_memory.h"

#include <cstdlib>
#include <cstring>
#include <limits>

FrameAligned::FrameAligned(const QSize& size, int stride, uint8_t* data) : Frame(size, stride, data)
{
}

FrameAligned::~FrameAligned()
{
    // The base class does not free the pixels, so this is the one release of the block from
    // create().
    free(data());
}

// static
std::unique_ptr<FrameAligned> FrameAligned::create(const QSize& size, size_t alignment)
{
    if (size.width() <= 0 || size.height() <= 0)
    {
        LOG(LS_ERROR) << "Invalid frame size:" << size;
        return nullptr;
    }

    if (alignment == 0 || (alignment & (alignment - 1)) != 0)
    {
        LOG(LS_ERROR) << "Alignment is not a power of two:" << alignment;
        return nullptr;
    }

    // Width and alignment are both far below 2^32, so the sum cannot wrap in 64 bits.
    const uint64_t row = static_cast<uint64_t>(size.width()) * kBytesPerPixel;
    // Rounds up to a multiple of the alignment: 100 pixels are 400 bytes, and with 32 that gives
    // 431 cut down to 416.
    const uint64_t stride = (row + alignment - 1) & ~(static_cast<uint64_t>(alignment) - 1);
    if (stride > static_cast<uint64_t>(std::numeric_limits<int>::max()))
    {
        LOG(LS_ERROR) << "Frame is too wide:" << size.width();
        return nullptr;
    }

    // Both factors are below 2^31, so the product stays below 2^62 and cannot wrap.
    const uint64_t bytes = stride * static_cast<uint64_t>(size.height());
    if (bytes > std::numeric_limits<size_t>::max())
        return nullptr;

    void* memory = tryAlignedAlloc(static_cast<size_t>(bytes), alignment);
    if (!memory)
        return nullptr;

    // A new frame starts black and fully transparent.
    memset(memory, 0, static_cast<size_t>(bytes));
    return std::unique_ptr<FrameAligned>(
        new FrameAligned(size, static_cast<int>(stride), static_cast<uint8_t*>(memory)));
}
