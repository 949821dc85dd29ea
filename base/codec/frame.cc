#include "base/codec/frame.h"

Frame::Frame(const QSize& size, int stride, uint8_t* data)
    : size_(size), stride_(stride), data_(data)
{
}

Frame::~Frame() = default;

uint8_t* Frame::frameDataAtPos(int x, int y) const
{
    // Callers pass points inside the frame; the products are taken in 64 bits because a frame
    // may hold more than 2 GiB.
    return data_ + static_cast<ptrdiff_t>(stride_) * y + static_cast<ptrdiff_t>(x) * kBytesPerPixel;
}

uint8_t* Frame::frameDataAtPos(const QPoint& pos) const
{
    return frameDataAtPos(pos.x(), pos.y());
}
