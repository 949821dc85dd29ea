#include "base/background_release.h"

#include "base/threading/thread_sanitizer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace
{

class Releaser
{
public:
    Releaser() : thread_([this] { run(); }) {}

    ~Releaser()
    {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void add(std::shared_ptr<const void> data)
    {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            queue_.push_back(std::move(data));
        }
        wake_.notify_one();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> hold(lock_);
        for (;;)
        {
            wake_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            std::shared_ptr<const void> data = std::move(queue_.front());
            queue_.pop_front();
            // The freeing itself happens outside the lock, so callers never wait for it.
            hold.unlock();
            // Data made on another thread may have come here through Qt's queues, which the
            // thread sanitizer cannot see: the maker published it at its address.
            FYREL_TSAN_ACQUIRE(const_cast<void*>(data.get()));
            data.reset();
            hold.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<const void>> queue_;  // Under |lock_|.
    bool stopping_ = false;                          // Under |lock_|.
    std::thread thread_;                             // Last: it runs on the members above.
};

}  // namespace

void releaseInBackground(std::shared_ptr<const void> data)
{
    if (!data)
        return;
    static Releaser releaser;
    releaser.add(std::move(data));
}
