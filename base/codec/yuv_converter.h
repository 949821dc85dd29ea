#ifndef BASE_CODEC_YUV_CONVERTER_H
#define BASE_CODEC_YUV_CONVERTER_H

#include "base/codec/shared_frame.h"
#include "base/codec/video_decoder.h"
#include "base/threading/parallel_runner.h"
#include "base/threading/thread_checker.h"

#include <QList>
#include <QRect>

#include <cstdint>
#include <vector>

// Converts the changed rectangles of a decoded I420 picture into the shared 32-bit frame the
// desktop window paints, all under one hold of the frame's lock. Makes a new frame whenever the
// picture size changes; copies of the old frame elsewhere keep it alive.
//
// A large change (a full repaint, a scrolled page) is converted in bands of rows by a few helper
// threads together with the caller, while the caller holds the frame's lock: the picture is the
// same as one conversion after the other would make, the lock is held for a fraction of the
// time, and the helpers touch the frame only inside that hold. Small changes are converted on
// the caller alone.
//
// Used on one thread (the video worker's), to which it binds on its first conversion: the
// worker that owns it is made on another thread. Owned by the video worker; it owns its helpers.
class YuvConverter
{
public:
    enum class Result
    {
        FAILURE = 0,
        CONVERTED = 1,  // into the frame that was already there
        NEW_FRAME = 2   // into a new frame (first picture or a new size)
    };

    // A change of at least twice this many pixels is split into bands of about this size.
    static constexpr int kBandPixels = 65536;

    // Helpers from the machine's processor count.
    YuvConverter();
    // |helpers| threads besides the caller (0: none); bands of about |band_pixels| pixels.
    YuvConverter(int helpers, int band_pixels);

    // Rectangles are clipped to the picture; empty ones are skipped.
    Result convert(const VideoDecoder::YuvView& view, const QList<QRect>& dirty_rects);

    const SharedFrame& frame() const;

    // Lets the next conversion come from another thread, which binds in turn. The caller orders
    // that conversion after everything done here so far (a lock both take).
    void detachFromThread();

private:
    // A dirty rectangle clipped to the picture, its top and left moved to even positions.
    struct Area
    {
        int left;
        int top;
        int right;   // inclusive
        int bottom;  // inclusive
    };

    // Converts the rows |top| to |bottom| (inclusive, |top| even) of |area|.
    static void convertRows(const VideoDecoder::YuvView& view, Frame* frame, const Area& area,
                            int top, int bottom);

    SharedFrame frame_;
    const int band_pixels_;
    std::vector<Area> areas_;  // refilled for every conversion
    ParallelRunner runner_;
    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(YuvConverter)
};

#endif  // BASE_CODEC_YUV_CONVERTER_H
