#include "base/threading/thread_test_util.h"

#include "base/logging.h"

#include <QCoreApplication>
#include <QEvent>

#include <future>

namespace test
{

namespace
{

class Context final : public QObject
{
public:
    explicit Context(ThreadRunner* runner) : runner_(runner) {}

protected:
    void customEvent(QEvent* /* event */) override { runner_->runNext(); }

private:
    ThreadRunner* const runner_;
};

}  // namespace

ThreadRunner::ThreadRunner(Thread::EventDispatcher kind)
    : thread_(std::make_unique<Thread>(kind)), context_(new Context(this))
{
    context_->moveToThread(thread_.get());
    thread_->start();
}

ThreadRunner::~ThreadRunner()
{
    QObject* context = context_;
    run([context]() { delete context; });
    thread_->stop();
}

void ThreadRunner::run(const std::function<void()>& function)
{
    // A promise rather than a blocking queued call: its lock is one the thread sanitizer sees.
    std::promise<void> done;
    post(
        [&]()
        {
            function();
            done.set_value();
        });
    done.get_future().wait();
}

void ThreadRunner::post(std::function<void()> function)
{
    // The function travels in our own locked queue, so that the thread sanitizer sees the
    // hand-off; the event only says that there is one.
    {
        std::lock_guard lock(lock_);
        queue_.push_back(std::move(function));
    }
    QCoreApplication::postEvent(context_, new QEvent(QEvent::User));
}

void ThreadRunner::runNext()
{
    std::function<void()> function;
    {
        std::lock_guard lock(lock_);
        if (queue_.empty())
            return;
        function = std::move(queue_.front());
        queue_.pop_front();
    }
    function();
}

void logToStderr()
{
    LoggingSettings settings;
    settings.destinations = LOG_TO_STDERR;
    settings.min_log_level = LOG_LS_INFO;
    initLogging(settings);
}

const char* dispatcherName(Thread::EventDispatcher kind)
{
    return kind == Thread::ASIO ? "Asio" : "Qt";
}

}  // namespace test
