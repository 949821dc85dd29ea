#ifndef BASE_CODEC_YUV_CONVERTER_H
#define BASE_CODEC_YUV_CONVERTER_H

#include "base/codec/shared_frame.h"
#include "base/codec/video_decoder.h"
#include "base/threading/thread_checker.h"

#include <QList>
#include <QRect>

// Converts the changed rectangles of a decoded I420 picture into the shared 32-bit frame the
// desktop window paints, all under one hold of the frame's lock. Makes a new frame whenever the
// picture size changes; copies of the old frame elsewhere keep it alive.
//
// Used on one thread (the video worker's), to which it binds on its first conversion: the
// worker that owns it is made on another thread. Owned by the video worker.
class YuvConverter
{
public:
    enum class Result
    {
        FAILURE = 0,
        CONVERTED = 1,  // into the frame that was already there
        NEW_FRAME = 2   // into a new frame (first picture or a new size)
    };

    YuvConverter();

    // Rectangles are clipped to the picture; empty ones are skipped.
    Result convert(const VideoDecoder::YuvView& view, const QList<QRect>& dirty_rects);

    const SharedFrame& frame() const;

private:
    SharedFrame frame_;
    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(YuvConverter)
};

#endif  // BASE_CODEC_YUV_CONVERTER_H
