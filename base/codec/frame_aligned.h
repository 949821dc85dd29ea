#ifndef BASE_CODEC_FRAME_ALIGNED_H
#define BASE_CODEC_FRAME_ALIGNED_H

#include "base/codec/frame.h"

#include <cstddef>
#include <memory>

// A frame that owns its pixels: one zero-filled block whose rows start on |alignment| bytes, so
// the vectorised colour conversion can write whole rows. Made only through create().
//
// Not bound to a thread; owned by whoever holds the unique pointer (normally a SharedFrame).
class FrameAligned final : public Frame
{
public:
    ~FrameAligned() override;

    // Null, after an ERROR line, for a size that is not positive, an alignment that is not a
    // power of two or rows wider than 2^31 - 1 bytes; null without a line when the memory cannot
    // be had (the caller fails its one operation and the process goes on).
    static std::unique_ptr<FrameAligned> create(const QSize& size, size_t alignment);

private:
    FrameAligned(const QSize& size, int stride, uint8_t* data);
};

#endif  // BASE_CODEC_FRAME_ALIGNED_H
