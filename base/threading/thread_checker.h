#ifndef BASE_THREADING_THREAD_CHECKER_H
#define BASE_THREADING_THREAD_CHECKER_H

#include <atomic>
#include <thread>

#include <QObject>
#include <QThread>

#include "base/logging.h"

// Remembers the thread an object is bound to and tells whether the caller is on it. A class
// whose comment names its thread keeps one and checks it at the top of its public methods:
//   DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
// It binds to the thread that constructs it; an object built on one thread and handed to
// another before first use calls detach() once, and the next check binds it to the caller.
// A QObject that follows its thread affinity (moveToThread) checks that instead:
//   DCHECK_ON_OBJECT_THREAD(this);
class ThreadChecker
{
public:
    ThreadChecker() : owner_(std::this_thread::get_id()) {}

    bool calledOnValidThread() const
    {
        const std::thread::id self = std::this_thread::get_id();
        std::thread::id expected{};
        // A detached checker binds to its first caller.
        if (owner_.compare_exchange_strong(expected, self, std::memory_order_acq_rel))
            return true;
        return expected == self;
    }

    void detach() { owner_.store(std::thread::id{}, std::memory_order_release); }

private:
    mutable std::atomic<std::thread::id> owner_;
};

#define DCHECK_CALLED_ON_VALID_THREAD(checker) \
    DCHECK((checker).calledOnValidThread()) << "called off the object's thread"

#define DCHECK_ON_OBJECT_THREAD(object) \
    DCHECK(QThread::currentThread() == (object)->thread()) << "called off the object's thread"

#endif // BASE_THREADING_THREAD_CHECKER_H
