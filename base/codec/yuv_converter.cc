#include "base/codec/yuv_converter.h"

#include "base/codec/frame_aligned.h"

#include <QThread>

#include <libyuv/convert_argb.h>

#include <algorithm>

namespace
{

// Rows start on 32 bytes so the vectorised conversion writes whole lines.
constexpr size_t kFrameAlignment = 32;

}  // namespace

YuvConverter::YuvConverter()
    : YuvConverter(ParallelRunner::defaultHelpers(QThread::idealThreadCount()), kBandPixels)
{
}

YuvConverter::YuvConverter(int helpers, int band_pixels)
    : band_pixels_(std::max(band_pixels, 1)), runner_(helpers)
{
    thread_checker_.detach();
}

YuvConverter::Result YuvConverter::convert(const VideoDecoder::YuvView& view,
                                           const QList<QRect>& dirty_rects)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    Result result = Result::CONVERTED;
    if (frame_.isEmpty() || frame_.size() != view.size)
    {
        std::unique_ptr<FrameAligned> frame = FrameAligned::create(view.size, kFrameAlignment);
        if (!frame)
            return Result::FAILURE;
        frame_ = SharedFrame(std::move(frame));
        result = Result::NEW_FRAME;
    }

    // Without planes (a failed decode) there is nothing to copy; the frame stays as it was.
    if (!view.y || !view.u || !view.v)
        return result;

    const int width = view.size.width();
    const int height = view.size.height();

    areas_.clear();
    int64_t pixels = 0;
    for (const QRect& rect : dirty_rects)
    {
        // Clipped on the edges themselves, in 64 bits: a peer's rectangle may reach anywhere in
        // the int range and QRect's own arithmetic would overflow there.
        int64_t left = std::max<int64_t>(rect.left(), 0);
        int64_t top = std::max<int64_t>(rect.top(), 0);
        const int64_t right = std::min<int64_t>(rect.right(), width - 1);
        const int64_t bottom = std::min<int64_t>(rect.bottom(), height - 1);
        if (left > right || top > bottom)
            continue;

        // Left and top move to even positions: the conversion pairs each row and each column
        // with its neighbour for one chroma sample, and a pair must start on an even pixel to
        // be the pair the picture was encoded with. The pixel added on the left or on top holds
        // the same decoded picture, so converting it is harmless.
        left &= ~int64_t{1};
        top &= ~int64_t{1};

        areas_.push_back({static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                          static_cast<int>(bottom)});
        pixels += (right - left + 1) * (bottom - top + 1);
    }

    SharedFrame::Guard<Frame> frame = frame_.write();

    if (runner_.helpers() == 0 || pixels < 2 * int64_t{band_pixels_})
    {
        for (const Area& area : areas_) convertRows(view, frame.get(), area, area.top, area.bottom);
        return result;
    }

    // Bands of whole rows, an even number each, so that no two jobs write the same pixel and
    // every band starts on a chroma row of its own; inside a band the rectangles go in list
    // order, as they would one after the other.
    const int band_rows = std::max(2, (band_pixels_ / width) & ~1);
    const int bands = (height + band_rows - 1) / band_rows;
    Frame* target = frame.get();
    auto convert_band = [&](int band)
    {
        const int band_top = band * band_rows;
        const int band_bottom = std::min(band_top + band_rows, height) - 1;
        for (const Area& area : areas_)
        {
            const int top = std::max(area.top, band_top);
            const int bottom = std::min(area.bottom, band_bottom);
            if (top <= bottom)
                convertRows(view, target, area, top, bottom);
        }
    };
    runner_.run(bands, convert_band);
    return result;
}

// static
void YuvConverter::convertRows(const VideoDecoder::YuvView& view, Frame* frame, const Area& area,
                               int top, int bottom)
{
    const int x = area.left;
    const int y = top;
    const int w = area.right - area.left + 1;
    const int h = bottom - top + 1;

    const uint8_t* y_src = view.y + static_cast<ptrdiff_t>(y) * view.y_stride + x;
    const uint8_t* u_src = view.u + static_cast<ptrdiff_t>(y / 2) * view.u_stride + x / 2;
    const uint8_t* v_src = view.v + static_cast<ptrdiff_t>(y / 2) * view.v_stride + x / 2;

    libyuv::I420ToARGB(y_src, view.y_stride, u_src, view.u_stride, v_src, view.v_stride,
                       frame->frameDataAtPos(x, y), frame->stride(), w, h);
}

const SharedFrame& YuvConverter::frame() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return frame_;
}

void YuvConverter::detachFromThread()
{
    thread_checker_.detach();
    runner_.detachFromThread();
}
