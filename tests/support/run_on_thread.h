#ifndef TESTS_SUPPORT_RUN_ON_THREAD_H
#define TESTS_SUPPORT_RUN_ON_THREAD_H

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include "base/threading/thread_sanitizer.h"

#include <future>
#include <type_traits>

namespace test
{

// Runs |function| on the thread of |object|, from that thread's event loop, and returns its
// result once it has run. A promise rather than a blocking queued call: Qt's lock of such a call
// is invisible to the thread sanitizer, which then reports every result handed back as a race;
// the promise's is one it sees. The way there goes through Qt's event queue, whose lock it does
// not see either, so the call announces it: everything the caller did before (|function| and
// what it reads) happens before |function| runs. On |object|'s own thread it simply runs.
template <class Function>
auto runOn(QObject* object, Function function) -> std::invoke_result_t<Function>
{
    using Result = std::invoke_result_t<Function>;
    if (object->thread() == QThread::currentThread())
        return function();
    std::promise<Result> done;
    FYREL_TSAN_RELEASE(&done);
    QMetaObject::invokeMethod(
        object,
        [&done, &function]()
        {
            FYREL_TSAN_ACQUIRE(&done);
            if constexpr (std::is_void_v<Result>)
            {
                function();
                done.set_value();
            }
            else
            {
                done.set_value(function());
            }
        },
        Qt::QueuedConnection);
    return done.get_future().get();
}

}  // namespace test

#endif  // TESTS_SUPPORT_RUN_ON_THREAD_H
