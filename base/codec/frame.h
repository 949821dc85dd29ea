#ifndef BASE_CODEC_FRAME_H
#define BASE_CODEC_FRAME_H

#include <QPoint>
#include <QSize>

#include <cstdint>

// One picture of the remote screen in 32-bit pixels: 0xAARRGGBB words in host order (the bytes
// B, G, R, A in memory), rows |stride| bytes apart. A view only: it never owns its pixels; the
// kinds that do (FrameAligned) derive from it and free them in their destructors.
//
// Not bound to a thread; a frame shared between threads is guarded by its SharedFrame.
class Frame
{
public:
    static constexpr int kBytesPerPixel = 4;

    Frame(const QSize& size, int stride, uint8_t* data);
    virtual ~Frame();

    uint8_t* frameDataAtPos(int x, int y) const;
    uint8_t* frameDataAtPos(const QPoint& pos) const;

    uint8_t* data() const { return data_; }
    const QSize& size() const { return size_; }
    int stride() const { return stride_; }

private:
    const QSize size_;
    const int stride_;
    uint8_t* const data_;  // Not owned.

    Q_DISABLE_COPY_MOVE(Frame)
};

#endif  // BASE_CODEC_FRAME_H
