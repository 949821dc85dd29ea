#include "base/threading/thread_test_util.h"

#include "base/logging.h"

#include <QMetaObject>

namespace test
{

ThreadRunner::ThreadRunner(Thread::EventDispatcher kind)
    : thread_(std::make_unique<Thread>(kind)), context_(new QObject())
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
    QMetaObject::invokeMethod(context_, function, Qt::BlockingQueuedConnection);
}

void ThreadRunner::post(std::function<void()> function)
{
    QMetaObject::invokeMethod(context_, std::move(function), Qt::QueuedConnection);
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
