#ifndef BASE_CODEC_YUV_CONVERSION_QUEUE_H
#define BASE_CODEC_YUV_CONVERSION_QUEUE_H

#include "base/codec/yuv_converter.h"
#include "base/threading/thread_checker.h"

#include <QList>
#include <QRect>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Converts decoded pictures into the shared frame one after the other, in the order they were
// handed over, so that the next picture can be decoded while the last one is converted.
//
// A picture whose view has a hold (VP9) is offered to the queue's own thread, and the caller
// goes on: the hold keeps its planes as they are until the conversion is done. Whoever comes
// first converts it: the queue's thread, or the caller in runPending() (which it calls as soon
// as it has nothing else to do, so that an idle caller never waits for the thread to wake), in
// convert() (before the next picture) or in wait(). A picture without a hold (VP8) has planes
// that the next decode overwrites: convert() converts it on the caller before it returns.
// Conversions are split with the same helpers a YuvConverter uses, and |done| is called right
// after each, on the thread that converted, with the result and the current frame.
//
// convert(), runPending() and wait() are called from one thread (the owner's, bound on the
// first call); |done| may touch what the owner touches only between the convert() that handed
// it over and the owner's next wait() or convert(), which both return after |done| has. Owned
// by the video worker; destroying the queue finishes the conversion handed over first.
class YuvConversionQueue
{
public:
    using Done = std::function<void(YuvConverter::Result result, const SharedFrame& frame)>;

    // Helpers from the machine's processor count.
    YuvConversionQueue();
    // As YuvConverter(helpers, band_pixels).
    YuvConversionQueue(int helpers, int band_pixels);
    ~YuvConversionQueue();

    // Finishes the conversion before it, then converts |view| or hands it over. Returns a
    // number for runPending(): this conversion's, different from every earlier one's.
    uint64_t convert(const VideoDecoder::YuvView& view, const QList<QRect>& dirty_rects, Done done);

    // Converts the picture of |serial| here if the queue's thread has not taken it yet;
    // otherwise returns at once.
    void runPending(uint64_t serial);

    // Returns once every conversion handed over has finished and its |done| has returned.
    void wait();

private:
    struct Job
    {
        VideoDecoder::YuvView view;
        QList<QRect> dirty_rects;
        Done done;
        uint64_t serial = 0;
    };

    // Converts |job| and calls its |done|; with busy_ set by the caller.
    void run(Job& job);
    // Takes the job waiting for the queue's thread, when there is one (and when it is
    // |serial|'s, unless 0), and runs it on the caller.
    bool runWaiting(uint64_t serial);
    void threadLoop();

    YuvConverter converter_;  // used by whoever holds busy_

    std::mutex mutex_;
    std::condition_variable wake_;  // the thread waits here for a job or for the end
    std::condition_variable idle_;  // the owner waits here for the job to finish
    // Guarded by mutex_: the job handed over and not yet taken, whether one is being converted,
    // and whether the thread is to end.
    std::optional<Job> job_;
    bool busy_ = false;
    bool stopping_ = false;

    uint64_t serial_ = 0;  // the owner's
    std::thread thread_;   // started on the first picture handed over
    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(YuvConversionQueue)
};

#endif  // BASE_CODEC_YUV_CONVERSION_QUEUE_H
