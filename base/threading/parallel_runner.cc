#include "base/threading/parallel_runner.h"

#include <algorithm>

ParallelRunner::ParallelRunner(int helpers) : helper_count_(std::max(helpers, 0))
{
    thread_checker_.detach();
}

ParallelRunner::~ParallelRunner()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

// static
int ParallelRunner::defaultHelpers(int ideal_threads)
{
    if (ideal_threads < 4)
        return 0;
    return std::min(ideal_threads / 4, 3);
}

void ParallelRunner::runJob(int count, const Job& job)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    if (count <= 0)
        return;
    if (count == 1 || helper_count_ == 0)
    {
        for (int index = 0; index < count; ++index) job.invoke(job.function, index);
        return;
    }

    if (threads_.empty())
        startHelpers();

    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        ++serial_;
    }
    wake_.notify_all();

    runJobs(job, count);

    // Every job has been handed out; wait for the helpers that took one to finish it. A helper
    // that wakes after this sees no call and goes back to sleep.
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return active_ == 0; });
    job_ = nullptr;
    count_ = 0;
}

void ParallelRunner::startHelpers()
{
    threads_.reserve(static_cast<size_t>(helper_count_));
    for (int i = 0; i < helper_count_; ++i) threads_.emplace_back([this] { helperLoop(); });
}

void ParallelRunner::helperLoop()
{
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;)
    {
        wake_.wait(lock, [&] { return stopping_ || serial_ != seen; });
        if (stopping_)
            return;
        seen = serial_;
        if (!job_)
            continue;  // woke after the call had ended

        // Taking part is decided under the lock, so the caller cannot finish the call (and
        // destroy the job) while this helper still reads it.
        const Job* job = job_;
        const int count = count_;
        ++active_;
        lock.unlock();

        runJobs(*job, count);

        lock.lock();
        if (--active_ == 0)
            finished_.notify_one();
    }
}

void ParallelRunner::runJobs(const Job& job, int count)
{
    for (int index = next_.fetch_add(1, std::memory_order_relaxed); index < count;
         index = next_.fetch_add(1, std::memory_order_relaxed))
    {
        job.invoke(job.function, index);
    }
}
