#include "base/threading/thread.h"

#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/thread_sanitizer.h"

#include <QCoreApplication>

#include <openssl/crypto.h>

Thread::Thread(EventDispatcher event_dispatcher, QObject* parent)
    : QThread(parent), event_dispatcher_(event_dispatcher)
{
    // Set before the thread starts; from then on the thread owns the dispatcher and deletes it
    // when it finishes (or the destructor does, if it never starts).
    if (event_dispatcher_ == ASIO)
        setEventDispatcher(new AsioEventDispatcher());
}

Thread::~Thread()
{
    stop();
    // Qt deletes a thread's dispatcher only when the thread finishes, and a finished thread has
    // none left; one still here belongs to a thread that never ran.
    delete eventDispatcher();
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
    // An object deleted here may hand its own parts to deleteLater while it is destroyed (a
    // channel dropped on stop releases its authenticator that way). Qt sweeps deferred
    // deletions once when the thread ends and drops whatever that sweep posts, so sweep a few
    // rounds here first; such chains are a link or two deep.
    for (int round = 0; round < 8; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // OpenSSL keeps per-thread state (the error queue, random generators) that it otherwise
    // frees from a thread-local destructor once the thread exits. Qt's threads are detached and
    // wait() returns before that runs, so the process could end with it half done; free it
    // while whoever stops the thread still waits.
    OPENSSL_thread_stop();
    FYREL_TSAN_RELEASE(this);
}
