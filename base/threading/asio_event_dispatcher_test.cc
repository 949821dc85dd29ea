// The parts of the dispatcher's contract that are its own: stored timer kinds and intervals,
// remaining times, coalesced wake-ups, interruption, error reporting and the I/O context.

#include "base/threading/asio_event_dispatcher.h"

#include "base/threading/thread.h"
#include "base/threading/thread_test_util.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryFile>
#include <QThread>

#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace
{

using Clock = std::chrono::steady_clock;

TEST(AsioEventDispatcherTest, RegisteredTimersReportTheStoredKindAndInterval)
{
    struct Case
    {
        qint64 interval;
        Qt::TimerType type;
        int stored_interval;
        Qt::TimerType stored_type;
    };
    const Case cases[] = {
        {150, Qt::PreciseTimer, 150, Qt::CoarseTimer},
        {100, Qt::PreciseTimer, 100, Qt::PreciseTimer},
        {0, Qt::PreciseTimer, 0, Qt::CoarseTimer},
        {0, Qt::VeryCoarseTimer, 0, Qt::CoarseTimer},
        {20, Qt::CoarseTimer, 20, Qt::CoarseTimer},
        {1500, Qt::VeryCoarseTimer, 2000, Qt::VeryCoarseTimer},
        {1, Qt::VeryCoarseTimer, 1000, Qt::VeryCoarseTimer},
        {3000, Qt::VeryCoarseTimer, 3000, Qt::VeryCoarseTimer},
        {qint64(INT_MAX) + 10, Qt::CoarseTimer, INT_MAX, Qt::CoarseTimer},
    };

    AsioEventDispatcher dispatcher;
    int id = 100;
    for (const Case& c : cases)
    {
        QObject object;
        dispatcher.registerTimer(++id, c.interval, c.type, &object);
        const auto timers = dispatcher.registeredTimers(&object);
        ASSERT_EQ(timers.size(), 1) << c.interval;
        EXPECT_EQ(timers[0].timerId, id);
        EXPECT_EQ(timers[0].interval, c.stored_interval) << c.interval;
        EXPECT_EQ(timers[0].timerType, c.stored_type) << c.interval;
        EXPECT_TRUE(dispatcher.unregisterTimers(&object));
        EXPECT_FALSE(dispatcher.unregisterTimers(&object));
    }

    // A null object registers nothing.
    dispatcher.registerTimer(7, 10, Qt::CoarseTimer, nullptr);
    EXPECT_EQ(dispatcher.remainingTime(7), -1);
}

TEST(AsioEventDispatcherTest, RemainingTimeAndUnregister)
{
    AsioEventDispatcher dispatcher;
    QObject object;

    EXPECT_EQ(dispatcher.remainingTime(1), -1);
    EXPECT_FALSE(dispatcher.unregisterTimer(1));

    dispatcher.registerTimer(1, 1000, Qt::PreciseTimer, &object);
    const int remaining = dispatcher.remainingTime(1);
    EXPECT_LE(remaining, 999);  // Whole milliseconds left, truncated.
    EXPECT_GE(remaining, 900);

    dispatcher.registerTimer(2, 1, Qt::PreciseTimer, &object);
    QThread::msleep(5);
    EXPECT_EQ(dispatcher.remainingTime(2), 0);  // Overdue: no event loop ran.

    EXPECT_TRUE(dispatcher.unregisterTimer(1));
    EXPECT_FALSE(dispatcher.unregisterTimer(1));
    EXPECT_EQ(dispatcher.remainingTime(1), -1);
    EXPECT_EQ(dispatcher.registeredTimers(&object).size(), 1);
}

TEST(AsioEventDispatcherTest, VeryCoarseTimersExpireOnWholeSeconds)
{
    AsioEventDispatcher dispatcher;
    QObject object;
    auto wholeSecond = [](Clock::time_point point) {
        return Clock::time_point(
            std::chrono::floor<std::chrono::seconds>(point.time_since_epoch()));
    };

    // The expiry is the start's whole second plus two seconds. The start is only known to lie
    // between two readings of the clock, which a loaded machine may push far apart; a reading
    // pair that straddles a second is taken again.
    for (int attempt = 0; attempt < 10; ++attempt)
    {
        const Clock::time_point before = Clock::now();
        dispatcher.registerTimer(1, 1500, Qt::VeryCoarseTimer, &object);
        const Clock::time_point registered = Clock::now();
        const int remaining = dispatcher.remainingTime(1);
        const Clock::time_point after = Clock::now();
        dispatcher.unregisterTimer(1);
        if (wholeSecond(before) != wholeSecond(registered))
            continue;

        const Clock::time_point expiry = wholeSecond(before) + std::chrono::seconds(2);
        // remainingTime truncates to whole milliseconds.
        EXPECT_LE(std::chrono::milliseconds(remaining), expiry - before);
        EXPECT_GE(std::chrono::milliseconds(remaining) + 1ms, expiry - after);
        return;
    }
    FAIL() << "every attempt straddled a second";
}

TEST(AsioEventDispatcherTest, ProcessEventsWithoutWaitingNeverBlocks)
{
    test::ThreadRunner runner(Thread::ASIO);
    runner.run(
        []()
        {
            QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
            // The wake-up that delivered this call may still be queued; let it run first.
            dispatcher->processEvents(QEventLoop::AllEvents);
            const auto start = Clock::now();
            EXPECT_FALSE(dispatcher->processEvents(QEventLoop::AllEvents));
            // Nothing is pending, so a call that waited would never return; the bound only has
            // to tell that apart from a thread that a loaded machine left waiting for a core.
            EXPECT_LT(Clock::now() - start, 2s);
        });
}

TEST(AsioEventDispatcherTest, ThousandWakeUpsQueueOneHandler)
{
    test::ThreadRunner runner(Thread::ASIO);
    runner.run(
        []()
        {
            QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
            std::thread waker(
                [dispatcher]()
                {
                    for (int i = 0; i < 1000; ++i) dispatcher->wakeUp();
                });
            waker.join();
            EXPECT_EQ(AsioEventDispatcher::ioContext().poll(), 1u);
        });
}

TEST(AsioEventDispatcherTest, InterruptFromAnotherThreadEndsABlockingCall)
{
    test::ThreadRunner runner(Thread::ASIO);
    runner.run(
        []()
        {
            QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
            dispatcher->processEvents(QEventLoop::AllEvents);
            std::atomic_bool sent = false;
            std::thread interrupter(
                [dispatcher, &sent]()
                {
                    std::this_thread::sleep_for(50ms);
                    sent = true;
                    dispatcher->interrupt();
                });
            // A wake-up left over from starting the thread may end a wait early (more often on
            // a slow sanitizer build); the interrupt ends the wait under way when it comes, or
            // the next one, which it leaves a wake-up for.
            const auto start = Clock::now();
            do
            {
                dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
            } while (!sent);
            const auto elapsed = Clock::now() - start;
            interrupter.join();
            EXPECT_GE(elapsed, 40ms);
            EXPECT_LT(elapsed, 2s);
        });
}

TEST(AsioEventDispatcherTest, AsioHandlersAndQtTimersShareTheThread)
{
    test::ThreadRunner runner(Thread::ASIO);
    std::atomic_bool posted_ran = false;
    std::atomic_bool timer_ran = false;
    std::unique_ptr<asio::steady_timer> timer;
    QThread* thread = &runner.thread();

    runner.run(
        [&]()
        {
            asio::io_context& io_context = AsioEventDispatcher::ioContext();
            asio::post(io_context,
                       [&, thread]() { posted_ran = QThread::currentThread() == thread; });
            timer = std::make_unique<asio::steady_timer>(io_context, 20ms);
            timer->async_wait([&, thread](const std::error_code& error)
                              { timer_ran = !error && QThread::currentThread() == thread; });
        });

    // Posted from another thread too.
    asio::io_context* io_context = nullptr;
    runner.run([&]() { io_context = &AsioEventDispatcher::ioContext(); });
    std::atomic_bool foreign_post_ran = false;
    asio::post(*io_context,
               [&, thread]() { foreign_post_ran = QThread::currentThread() == thread; });

    EXPECT_TRUE(test::waitFor([&]() { return posted_ran && timer_ran && foreign_post_ran; }));
    runner.run([&]() { timer.reset(); });
}

// The first asio socket and timer made on the thread set up its context's reactor while another
// thread keeps posting to that context, directly and through Qt's wake-up, after having started
// a child process (which the thread sanitizer must not take for a fork of the whole process).
// Every post runs once, on the thread.
TEST(AsioEventDispatcherTest, AsioObjectsMadeOnTheThreadWhileAnotherThreadPosts)
{
    QProcess child;
    child.start(u"/bin/true"_s, QStringList());
    ASSERT_TRUE(child.waitForFinished(5000));

    for (int round = 0; round < 3; ++round)
    {
        test::ThreadRunner runner(Thread::ASIO);
        QThread* thread = &runner.thread();
        asio::io_context* io_context =
            runner.get([]() { return &AsioEventDispatcher::ioContext(); });

        std::atomic_bool made = false;
        std::atomic_int ran = 0;
        std::atomic_int ran_elsewhere = 0;
        runner.post(
            [&]()
            {
                asio::io_context& context = AsioEventDispatcher::ioContext();
                asio::ip::udp::socket socket(context);
                std::error_code error;
                socket.open(asio::ip::udp::v4(), error);
                EXPECT_FALSE(error) << error.message();
                asio::steady_timer timer(context, 1ms);
                made = true;
            });

        // Keeps posting until the objects are made, however late a loaded machine runs the
        // thread, with at most a thousand posts waiting at a time.
        int posted = 0;
        const auto deadline = Clock::now() + 10s;
        while (!made && Clock::now() < deadline)
        {
            if (posted - ran > 1000)
            {
                std::this_thread::yield();
                continue;
            }
            asio::post(*io_context,
                       [&, thread]()
                       {
                           ++ran;
                           if (QThread::currentThread() != thread)
                               ++ran_elsewhere;
                       });
            ++posted;
            QCoreApplication::postEvent(runner.context(), new QEvent(QEvent::None));
        }
        ASSERT_TRUE(made.load());
        EXPECT_TRUE(test::waitFor([&]() { return ran.load() == posted; })) << ran << "/" << posted;
        EXPECT_EQ(ran_elsewhere.load(), 0);
    }
}

TEST(AsioEventDispatcherDeathTest, IoContextOnAThreadWithoutTheDispatcherIsFatal)
{
    EXPECT_DEATH(AsioEventDispatcher::ioContext(), "dispatcher");
}

TEST(AsioEventDispatcherTest, SecondNotifierOfAKindIsRefusedAndTheFirstKeepsWorking)
{
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
    test::ThreadRunner runner(Thread::ASIO);

    QSocketNotifier* first = nullptr;
    QSocketNotifier* second = nullptr;
    int first_count = 0;
    int second_count = 0;

    testing::internal::CaptureStderr();
    runner.run(
        [&]()
        {
            first = new QSocketNotifier(fds[0], QSocketNotifier::Read);
            QObject::connect(first, &QSocketNotifier::activated,
                             [&]()
                             {
                                 ++first_count;
                                 char buffer[16];
                                 while (read(fds[0], buffer, sizeof(buffer)) > 0)
                                 {
                                 }
                             });
            second = new QSocketNotifier(fds[0], QSocketNotifier::Read);
            QObject::connect(second, &QSocketNotifier::activated, [&]() { ++second_count; });
        });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Multiple socket notifiers for " + std::to_string(fds[0])),
              std::string::npos)
        << log;

    // Dropping the refused one leaves the first registered.
    runner.run([&]() { delete second; });
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    EXPECT_TRUE(test::waitFor([&]() { return runner.get([&]() { return first_count; }) == 1; }));
    runner.run(
        [&]()
        {
            EXPECT_EQ(second_count, 0);
            delete first;
        });
    close(fds[0]);
    close(fds[1]);
}

TEST(AsioEventDispatcherTest, PlainFileNotifierIsReportedAndNeverFires)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    test::ThreadRunner runner(Thread::ASIO);
    QSocketNotifier* notifier = nullptr;
    int count = 0;

    testing::internal::CaptureStderr();
    runner.run(
        [&]()
        {
            notifier = new QSocketNotifier(file.handle(), QSocketNotifier::Read);
            QObject::connect(notifier, &QSocketNotifier::activated, [&]() { ++count; });
        });
    QThread::msleep(50);
    runner.run(
        [&]()
        {
            EXPECT_EQ(count, 0);
            delete notifier;
        });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Socket wait error:"), std::string::npos) << log;
    EXPECT_NE(log.find("socket: " + std::to_string(file.handle())), std::string::npos) << log;
}

TEST(AsioEventDispatcherTest, NotifierOnADescriptorThatIsNotOpenIsReported)
{
    test::ThreadRunner runner(Thread::ASIO);
    // Far above anything this process opens, so no new descriptor can take the number.
    const int fd = 1 << 20;
    ASSERT_EQ(fcntl(fd, F_GETFD), -1);

    testing::internal::CaptureStderr();
    runner.run(
        [&]()
        {
            auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            // Switching it off and on again, and dropping it, must be harmless.
            notifier->setEnabled(false);
            notifier->setEnabled(true);
        });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Unable to watch socket:"), std::string::npos) << log;
    EXPECT_NE(log.find("socket: " + std::to_string(fd)), std::string::npos) << log;
}

TEST(AsioEventDispatcherTest, DestroyingTheDispatcherLeavesDescriptorsOpen)
{
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
    {
        QSocketNotifier read_notifier(fds[0], QSocketNotifier::Read);
        QSocketNotifier write_notifier(fds[0], QSocketNotifier::Write);
        // Taken off this thread's own dispatcher and handed to a dispatcher of our own.
        read_notifier.setEnabled(false);
        write_notifier.setEnabled(false);
        auto dispatcher = std::make_unique<AsioEventDispatcher>();
        dispatcher->registerSocketNotifier(&read_notifier);
        dispatcher->registerSocketNotifier(&write_notifier);
        dispatcher.reset();
    }
    EXPECT_NE(fcntl(fds[0], F_GETFD), -1);
    EXPECT_EQ(write(fds[1], "z", 1), 1);
    char c = 0;
    EXPECT_EQ(read(fds[0], &c, 1), 1);
    EXPECT_EQ(c, 'z');
    close(fds[0]);
    close(fds[1]);
}

TEST(AsioEventDispatcherTest, ThreadFreesItsDispatcherWhetherOrNotItEverRan)
{
    for (const bool run : {false, true})
    {
        SCOPED_TRACE(run ? "started and stopped" : "never started");
        auto thread = std::make_unique<Thread>(Thread::ASIO);
        QPointer<QAbstractEventDispatcher> dispatcher = thread->eventDispatcher();
        ASSERT_FALSE(dispatcher.isNull());
        if (run)
        {
            thread->start();
            ASSERT_TRUE(thread->stop());
        }
        thread.reset();
        EXPECT_TRUE(dispatcher.isNull());
    }
}

}  // namespace
