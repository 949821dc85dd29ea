#include "base/codec/yuv_conversion_queue.h"

YuvConversionQueue::YuvConversionQueue()
{
    thread_checker_.detach();
}

YuvConversionQueue::YuvConversionQueue(int helpers, int band_pixels)
    : converter_(helpers, band_pixels)
{
    thread_checker_.detach();
}

YuvConversionQueue::~YuvConversionQueue()
{
    // Whatever the owner's thread, the last job is finished here, by the thread if it took it.
    runWaiting(0);
    if (!thread_.joinable())
        return;
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !busy_; });
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

uint64_t YuvConversionQueue::convert(const VideoDecoder::YuvView& view,
                                     const QList<QRect>& dirty_rects, Done done)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    wait();
    Job job{view, dirty_rects, std::move(done), ++serial_};

    // Planes without a hold are the codec's until the next decode: they are read right here.
    if (!job.view.hold)
    {
        {
            std::lock_guard lock(mutex_);
            busy_ = true;
        }
        run(job);
        return job.serial;
    }

    if (!thread_.joinable())
        thread_ = std::thread([this] { threadLoop(); });
    {
        std::lock_guard lock(mutex_);
        job_ = std::move(job);
    }
    wake_.notify_one();
    return serial_;
}

void YuvConversionQueue::runPending(uint64_t serial)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    runWaiting(serial);
}

void YuvConversionQueue::wait()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    if (runWaiting(0))
        return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_; });
}

bool YuvConversionQueue::runWaiting(uint64_t serial)
{
    std::optional<Job> job;
    {
        std::lock_guard lock(mutex_);
        if (!job_ || (serial != 0 && job_->serial != serial))
            return false;
        job = std::move(job_);
        job_.reset();
        busy_ = true;
    }
    run(*job);
    return true;
}

void YuvConversionQueue::run(Job& job)
{
    const YuvConverter::Result result = converter_.convert(job.view, job.dirty_rects);
    job.done(result, converter_.frame());
    // The next conversion may come from the other thread; the lock below orders the two.
    converter_.detachFromThread();
    // The planes go back to the decoder before anyone hears that the job is done.
    job.view = VideoDecoder::YuvView();
    job.done = nullptr;

    {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }
    idle_.notify_all();
}

void YuvConversionQueue::threadLoop()
{
    std::unique_lock lock(mutex_);
    for (;;)
    {
        wake_.wait(lock, [this] { return stopping_ || job_; });
        if (!job_)
            return;  // stopping, and nothing is left

        std::optional<Job> job = std::move(job_);
        job_.reset();
        busy_ = true;
        lock.unlock();
        run(*job);
        lock.lock();
    }
}
