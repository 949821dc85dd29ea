#include "base/threading/thread.h"

#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/thread_sanitizer.h"

Thread::Thread(EventDispatcher event_dispatcher, QObject* parent)
    : QThread(parent), event_dispatcher_(event_dispatcher)
{
    // Set before the thread starts; from then on the thread owns the dispatcher and deletes it
    // when it finishes.
    if (event_dispatcher_ == ASIO)
        setEventDispatcher(new AsioEventDispatcher());
}

Thread::~Thread()
{
    stop();
}

bool Thread::stop()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    quit();
    const bool finished = wait();
    if (finished)
        FYREL_TSAN_ACQUIRE(this);
    return finished;
}

void Thread::run()
{
    Q_EMIT sig_beforeRunning();
    exec();
    Q_EMIT sig_afterRunning();
    FYREL_TSAN_RELEASE(this);
}
