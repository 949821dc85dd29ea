#ifndef BASE_THREADING_PARALLEL_RUNNER_H
#define BASE_THREADING_PARALLEL_RUNNER_H

#include "base/threading/thread_checker.h"

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

// Runs the numbered jobs of one call on a few helper threads and on the calling thread, and
// returns when all of them have finished. The caller takes jobs itself from the first one on, so
// a helper that the scheduler does not wake in time costs nothing but its share; only a helper
// preempted in the middle of a job holds the call up, by what is left of that one job. Jobs are
// handed out one at a time in index order; each runs exactly once. Keep jobs short.
//
// The helpers start on the first call that has more than one job and end when the runner is
// destroyed. run() is called from one thread (the owner's, bound on its first call); the
// runner may be made and destroyed on any thread. Owned by the object whose work it splits.
class ParallelRunner
{
public:
    // |helpers| threads besides the caller; 0 runs every job on the caller.
    explicit ParallelRunner(int helpers);
    ~ParallelRunner();

    // A helper count for splitting short, memory-bound work beside the rest of the program:
    // a quarter of the processor threads, at most 3, none on a machine with fewer than 4.
    static int defaultHelpers(int ideal_threads);

    int helpers() const { return helper_count_; }

    // Lets the next run() come from another thread, which binds in turn. The caller orders that
    // call after this one's end (a lock both take).
    void detachFromThread() { thread_checker_.detach(); }

    // Runs job(0) … job(count - 1), |job| being anything callable with an int index; it is
    // called in place, never copied, so a call allocates nothing. Everything the jobs wrote is
    // visible to the caller when it returns. Jobs must not call run() themselves.
    template <class Function>
    void run(int count, Function&& job)
    {
        using Callable = std::remove_reference_t<Function>;
        runJob(count,
               Job{[](void* function, int index) { (*static_cast<Callable*>(function))(index); },
                   const_cast<void*>(static_cast<const void*>(&job))});
    }

private:
    // A job as the helpers see it: the caller's callable behind a plain pointer.
    struct Job
    {
        void (*invoke)(void* function, int index);
        void* function;
    };

    void runJob(int count, const Job& job);
    void startHelpers();
    void helperLoop();
    // Takes and runs jobs of the current call until none is left.
    void runJobs(const Job& job, int count);

    const int helper_count_;
    std::vector<std::thread> threads_;

    std::mutex mutex_;
    std::condition_variable wake_;      // helpers wait here for a call (or for the end)
    std::condition_variable finished_;  // the caller waits here for helpers still at work
    // Guarded by mutex_: the call in progress (none when job_ is null), its serial, how many
    // helpers take part in it, and whether the helpers are to end.
    const Job* job_ = nullptr;
    int count_ = 0;
    uint64_t serial_ = 0;
    int active_ = 0;
    bool stopping_ = false;

    std::atomic<int> next_{0};  // the next job of the current call to hand out

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(ParallelRunner)
};

#endif  // BASE_THREADING_PARALLEL_RUNNER_H
