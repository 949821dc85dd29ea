/*
 * Runs test code on an asio-driven thread and turns the caller's event loop while a test waits.
 * With FYREL_NET_DEV_STUBS defined, the body runs on the calling thread instead and each turn runs
 * the asio context by hand.
 */
#include "tests/peers/asio_thread_runner.h"

#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/thread.h"
#include "tests/support/run_on_thread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace test
{

#if defined(FYREL_NET_DEV_STUBS)

void runOnAsioThread(const std::function<void()>& body)
{
    body();
}

static void turnLoop()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    asio::io_context& context = AsioEventDispatcher::ioContext();
    // A context that ran out of work stays stopped, and run_for would return at once without this.
    context.restart();
    context.run_for(std::chrono::milliseconds(2));
}

#else

void runOnAsioThread(const std::function<void()>& body)
{
    Thread thread(Thread::ASIO);
    thread.start();

    QObject context;
    context.moveToThread(&thread);
    runOn(&context, [&body]() { body(); });

    thread.stop();
}

static void turnLoop()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::usleep(200);
}

#endif

bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        // With a zero timeout the condition is still checked, but the loop never turns.
        if (timer.elapsed() >= timeout.count())
            return condition();
        turnLoop();
    }
    return true;
}

void pumpFor(std::chrono::milliseconds duration)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < duration.count()) turnLoop();
}

}  // namespace test
