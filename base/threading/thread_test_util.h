#ifndef BASE_THREADING_THREAD_TEST_UTIL_H
#define BASE_THREADING_THREAD_TEST_UTIL_H

#include "base/threading/thread.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <mutex>
#include <memory>
#include <type_traits>

namespace test
{

// A started Thread with a context object on it, so that tests can run code there and wait.
class ThreadRunner
{
public:
    explicit ThreadRunner(Thread::EventDispatcher kind);
    ~ThreadRunner();

    Thread& thread() { return *thread_; }
    QObject* context() const { return context_; }

    // Runs |function| on the thread and returns when it has returned.
    void run(const std::function<void()>& function);

    template <class F>
    auto get(F function) -> std::invoke_result_t<F>
    {
        std::invoke_result_t<F> result{};
        run([&]() { result = function(); });
        return result;
    }

    // Queues |function| on the thread and returns at once.
    void post(std::function<void()> function);

    // Runs the oldest queued function; on the thread.
    void runNext();

private:
    std::mutex lock_;
    std::deque<std::function<void()>> queue_;
    std::unique_ptr<Thread> thread_;
    QObject* context_;
};

// Starts logging to standard error at INFO, so that tests can read INFO and WARNING lines too.
void logToStderr();

const char* dispatcherName(Thread::EventDispatcher kind);

}  // namespace test

#endif  // BASE_THREADING_THREAD_TEST_UTIL_H
