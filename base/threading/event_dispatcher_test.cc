// Behaviour every event dispatcher of a worker thread must have. Each case runs on a thread with
// the asio-based dispatcher and on one with Qt's own, so a difference shows as a failure of one
// of the two.

#include "base/threading/thread.h"
#include "base/threading/thread_sanitizer.h"
#include "base/threading/thread_test_util.h"
#include "base/threading/time_point.h"
#include "tests/support/test_util.h"

#include <QAbstractEventDispatcher>
#include <QHostAddress>
#include <QLocalServer>
#include <QLocalSocket>
#include <QNetworkDatagram>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QEventLoop>
#include <QTimerEvent>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace
{

using Clock = std::chrono::steady_clock;

// Records the timer events it gets.
class TimerProbe : public QObject
{
public:
    struct Event
    {
        int id;
        TimePoint time;
    };

    std::vector<Event> events;
    std::function<void(int)> on_timer;

    size_t countOf(int id) const
    {
        return static_cast<size_t>(std::count_if(events.begin(), events.end(),
                                                 [id](const Event& e) { return e.id == id; }));
    }

    std::vector<TimePoint> timesOf(int id) const
    {
        std::vector<TimePoint> times;
        for (const Event& e : events)
        {
            if (e.id == id)
                times.push_back(e.time);
        }
        return times;
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        events.push_back({event->timerId(), Clock::now()});
        if (on_timer)
            on_timer(event->timerId());
    }
};

class EventDispatcherTest : public testing::TestWithParam<Thread::EventDispatcher>
{
protected:
    void SetUp() override
    {
#if defined(FYREL_THREAD_SANITIZER)
        // The system's Qt is not instrumented: the sanitizer cannot see how Qt's own dispatcher
        // orders its hand-offs and would report every one of them. Ours tells it.
        if (!isAsio())
            GTEST_SKIP() << "Qt's own dispatcher is not instrumented";
#endif
    }

    bool isAsio() const
    {
        return GetParam() == Thread::ASIO;
    }

    test::ThreadRunner runner_{GetParam()};
};

// A pair of connected, non-blocking local stream sockets.
struct SocketPair
{
    SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0); }
    ~SocketPair()
    {
        for (int fd : fds)
        {
            if (fd >= 0)
                close(fd);
        }
    }

    int fds[2] = {-1, -1};
};

size_t readAll(int fd)
{
    char buffer[4096];
    size_t total = 0;
    for (;;)
    {
        const ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n <= 0)
            return total;
        total += static_cast<size_t>(n);
    }
}

TEST_P(EventDispatcherTest, ZeroTimerFiresEveryPassWithoutStarvingOtherWork)
{
    TimerProbe* probe = nullptr;
    int timer_id = 0;
    runner_.run(
        [&]()
        {
            probe = new TimerProbe();
            timer_id = probe->startTimer(0);
        });
    ASSERT_GT(timer_id, 0);

    // Queued calls from another thread keep running while the zero timer fires.
    std::atomic_int calls = 0;
    for (int i = 0; i < 200; ++i) runner_.post([&calls]() { ++calls; });

    ASSERT_TRUE(test::waitFor([&]() { return calls.load() == 200; }));
    ASSERT_TRUE(test::waitFor(
        [&]() { return runner_.get([&]() { return probe->countOf(timer_id); }) > 100; }));

    runner_.run(
        [&]()
        {
            probe->killTimer(timer_id);
            const size_t count = probe->events.size();
            delete probe;
            EXPECT_GT(count, 100u);
        });
}

TEST_P(EventDispatcherTest, PreciseCoarseAndVeryCoarseTimersFire)
{
    TimerProbe* probe = nullptr;
    int precise = 0;
    int coarse = 0;
    int very_coarse = 0;
    TimePoint started;
    runner_.run(
        [&]()
        {
            probe = new TimerProbe();
            started = Clock::now();
            precise = probe->startTimer(20ms, Qt::PreciseTimer);
            coarse = probe->startTimer(30ms, Qt::CoarseTimer);
            very_coarse = probe->startTimer(1000ms, Qt::VeryCoarseTimer);
        });

    ASSERT_TRUE(test::waitFor(
        [&]()
        {
            return runner_.get(
                [&]()
                {
                    return probe->countOf(precise) >= 6 && probe->countOf(coarse) >= 4 &&
                           probe->countOf(very_coarse) >= 1;
                });
        },
        10s));

    runner_.run(
        [&]()
        {
            const auto precise_times = probe->timesOf(precise);
            const auto coarse_times = probe->timesOf(coarse);
            const auto very_coarse_times = probe->timesOf(very_coarse);
            delete probe;

            // A precise timer is never early: the i-th event comes no sooner than i periods after
            // the start (a late one is followed by one on the original phase, or the phase moves
            // later after a missed period).
            for (size_t i = 0; i < precise_times.size(); ++i)
                EXPECT_GE(precise_times[i] - started, 20ms * (i + 1) - 1ms) << i;

            // A coarse one may be a little early, never by much.
            for (size_t i = 0; i < coarse_times.size(); ++i)
                EXPECT_GE(coarse_times[i] - started, 30ms * (i + 1) * 9 / 10) << i;

            // Very coarse timers are aligned to whole seconds: somewhere within two seconds, and
            // a second more for a busy machine.
            EXPECT_LE(very_coarse_times.front() - started, 3000ms);
        });
}

TEST_P(EventDispatcherTest, MissedPeriodsAreSkippedNotDeliveredInABurst)
{
    // The first handler stalls for more than ten periods.
    constexpr auto kPeriod = 20ms;
    constexpr auto kStall = 250ms;
    constexpr size_t kAfterStall = 4;

    TimerProbe* probe = nullptr;
    int timer_id = 0;
    TimePoint handler_end;
    runner_.run(
        [&]()
        {
            probe = new TimerProbe();
            probe->on_timer = [&](int)
            {
                if (probe->events.size() == 1)
                {
                    QThread::msleep(kStall.count());
                    handler_end = Clock::now();
                }
            };
            timer_id = probe->startTimer(kPeriod, Qt::PreciseTimer);
        });

    ASSERT_TRUE(test::waitFor(
        [&]()
        { return runner_.get([&]() { return probe->countOf(timer_id); }) >= 1 + kAfterStall; }));

    runner_.run(
        [&]()
        {
            const auto times = probe->timesOf(timer_id);
            delete probe;

            // Replaying the missed periods would deliver them within a moment of the stall's end.
            // Skipping them allows one event at once (the period that was due), after which each
            // one has a period of its own: the n-th event after the stall comes no sooner than
            // n - 2 periods after it ended, however late any single delivery is.
            for (size_t n = 3; n <= kAfterStall; ++n)
                EXPECT_GE(times[n] - handler_end, kPeriod * (static_cast<int>(n) - 2) - 1ms) << n;
            if (isAsio())
            {
                // The asio dispatcher restarts the period when the handler returns.
                EXPECT_GE(times[1] - handler_end, kPeriod - 1ms);
            }
        });
}

TEST_P(EventDispatcherTest, KilledTimerWhoseIdIsReusedDoesNotFireTheNewOne)
{
    // Two timers expire while the thread is busy, so both completions are due in one pass. The
    // first one's handler kills the second and starts a long timer, which Qt gives the freed id.
    TimerProbe* probe = nullptr;
    int first = 0;
    int second = 0;
    int replacement = 0;
    runner_.run(
        [&]()
        {
            probe = new TimerProbe();
            probe->on_timer = [&](int id)
            {
                if (id == first && replacement == 0)
                {
                    probe->killTimer(first);
                    probe->killTimer(second);
                    replacement = probe->startTimer(5000ms, Qt::CoarseTimer);
                }
            };
            first = probe->startTimer(5ms, Qt::PreciseTimer);
            second = probe->startTimer(10ms, Qt::PreciseTimer);
            QThread::msleep(40);
        });

    // The first timer's event comes once the thread runs its loop again, which a busy machine
    // may put off; then a moment in which the killed one could still show.
    EXPECT_TRUE(test::waitFor([&]() { return runner_.get([&]() { return replacement; }) != 0; }));
    QThread::msleep(100);
    runner_.run(
        [&]()
        {
            EXPECT_NE(replacement, 0);
            EXPECT_EQ(probe->countOf(first), 1u);
            // The killed timer never fired, and its id's new owner has not fired early.
            EXPECT_EQ(probe->countOf(second), 0u);
            EXPECT_EQ(probe->countOf(replacement), 0u);
            delete probe;
        });
}

class Counter : public QObject
{
    Q_OBJECT

public:
    std::vector<int> values;

public Q_SLOTS:
    void onValue(int value) { values.push_back(value); }
};

class Emitter : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void sig_value(int value);
};

TEST_P(EventDispatcherTest, QueuedCallsAndSignalsFromAnotherThreadRunInOrder)
{
    Counter* counter = nullptr;
    runner_.run([&]() { counter = new Counter(); });

    Emitter emitter;
    QObject::connect(&emitter, &Emitter::sig_value, counter, &Counter::onValue);

    for (int i = 0; i < 1000; ++i)
    {
        if (i % 2 == 0)
            Q_EMIT emitter.sig_value(i);
        else
            QMetaObject::invokeMethod(
                counter, [counter, i]() { counter->onValue(i); }, Qt::QueuedConnection);
    }

    ASSERT_TRUE(test::waitFor(
        [&]() { return runner_.get([&]() { return counter->values.size(); }) == 1000; }));
    runner_.run(
        [&]()
        {
            for (int i = 0; i < 1000; ++i) EXPECT_EQ(counter->values[static_cast<size_t>(i)], i);
            delete counter;
        });
}

TEST_P(EventDispatcherTest, NestedEventLoopInsideATimerHandlerKeepsServingEverything)
{
    // A handler that waits in its own loop (inside a timer completion, for the asio dispatcher a
    // handler of the I/O context) must still see timers and queued calls, and return.
    std::atomic_bool nested_entered = false;
    std::atomic_bool nested_left = false;
    std::atomic_bool queued_ran_inside = false;
    std::atomic_bool inner_timer_fired = false;
    QObject* owner = nullptr;

    runner_.run(
        [&]()
        {
            owner = new QObject();
            QTimer::singleShot(10ms, owner,
                               [&, owner]()
                               {
                                   QEventLoop loop;
                                   QTimer::singleShot(50ms, owner,
                                                      [&]() { inner_timer_fired = true; });
                                   QTimer::singleShot(100ms, &loop, &QEventLoop::quit);
                                   nested_entered = true;
                                   loop.exec();
                                   nested_left = true;
                               });
        });

    ASSERT_TRUE(test::waitFor([&]() { return nested_entered.load(); }));
    runner_.post([&]() { queued_ran_inside = !nested_left; });
    ASSERT_TRUE(test::waitFor([&]() { return nested_left.load(); }));
    EXPECT_TRUE(queued_ran_inside.load());
    EXPECT_TRUE(inner_timer_fired.load());

    // The outer loop goes on afterwards.
    std::atomic_bool after = false;
    runner_.post([&]() { after = true; });
    EXPECT_TRUE(test::waitFor([&]() { return after.load(); }));
    runner_.run([&]() { delete owner; });
}

TEST_P(EventDispatcherTest, DeleteLaterFromTheThreadAndFromAnotherThread)
{
    std::atomic_int destroyed = 0;
    QObject* from_inside = nullptr;
    QObject* from_outside = nullptr;
    runner_.run(
        [&]()
        {
            from_inside = new QObject();
            from_outside = new QObject();
            for (QObject* object : {from_inside, from_outside})
                QObject::connect(object, &QObject::destroyed, [&destroyed]() { ++destroyed; });
        });

    runner_.run([&]() { from_inside->deleteLater(); });
    from_outside->deleteLater();

    EXPECT_TRUE(test::waitFor([&]() { return destroyed.load() == 2; }));
}

TEST_P(EventDispatcherTest, TcpSocketsExchangeDataOnLoopback)
{
    constexpr qint64 kSize = 256 * 1024;
    struct Scene
    {
        QTcpServer server;
        QTcpSocket client;
        QByteArray echoed;
    };
    Scene* scene = nullptr;

    runner_.run(
        [&]()
        {
            scene = new Scene();
            ASSERT_TRUE(scene->server.listen(QHostAddress::LocalHost, 0));
            QObject::connect(&scene->server, &QTcpServer::newConnection,
                             [scene]()
                             {
                                 QTcpSocket* peer = scene->server.nextPendingConnection();
                                 QObject::connect(peer, &QTcpSocket::readyRead,
                                                  [peer]() { peer->write(peer->readAll()); });
                             });
            QObject::connect(&scene->client, &QTcpSocket::connected,
                             [scene]() { scene->client.write(QByteArray(kSize, 'x')); });
            QObject::connect(&scene->client, &QTcpSocket::readyRead,
                             [scene]() { scene->echoed += scene->client.readAll(); });
            scene->client.connectToHost(QHostAddress::LocalHost, scene->server.serverPort());
        });

    EXPECT_TRUE(test::waitFor(
        [&]() { return runner_.get([&]() { return scene->echoed.size(); }) == kSize; }));
    runner_.run(
        [&]()
        {
            EXPECT_EQ(scene->echoed, QByteArray(kSize, 'x'));
            delete scene;
        });
}

TEST_P(EventDispatcherTest, LocalSocketsExchangeData)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"socket"_s);

    struct Scene
    {
        QLocalServer server;
        QLocalSocket client;
        QByteArray echoed;
    };
    Scene* scene = nullptr;
    constexpr qint64 kSize = 128 * 1024;

    runner_.run(
        [&]()
        {
            scene = new Scene();
            ASSERT_TRUE(scene->server.listen(path));
            QObject::connect(&scene->server, &QLocalServer::newConnection,
                             [scene]()
                             {
                                 QLocalSocket* peer = scene->server.nextPendingConnection();
                                 QObject::connect(peer, &QLocalSocket::readyRead,
                                                  [peer]() { peer->write(peer->readAll()); });
                             });
            QObject::connect(&scene->client, &QLocalSocket::connected,
                             [scene]() { scene->client.write(QByteArray(kSize, 'y')); });
            QObject::connect(&scene->client, &QLocalSocket::readyRead,
                             [scene]() { scene->echoed += scene->client.readAll(); });
            scene->client.connectToServer(path);
        });

    EXPECT_TRUE(test::waitFor(
        [&]() { return runner_.get([&]() { return scene->echoed.size(); }) == kSize; }));
    runner_.run([&]() { delete scene; });
}

TEST_P(EventDispatcherTest, UdpSocketDeliversEveryQueuedDatagramOnePerSignal)
{
    struct Scene
    {
        QUdpSocket sender;
        QUdpSocket receiver;
        std::vector<QByteArray> received;
    };
    Scene* scene = nullptr;
    constexpr int kCount = 50;

    runner_.run(
        [&]()
        {
            scene = new Scene();
            ASSERT_TRUE(scene->receiver.bind(QHostAddress::LocalHost, 0));
            // One datagram per signal: the rest wait in the socket, so the notifier must fire again
            // for data that was already there when it was re-enabled.
            QObject::connect(
                &scene->receiver, &QUdpSocket::readyRead,
                [scene]()
                {
                    if (scene->receiver.hasPendingDatagrams())
                        scene->received.push_back(scene->receiver.receiveDatagram().data());
                });
            for (int i = 0; i < kCount; ++i)
            {
                scene->sender.writeDatagram(QByteArray::number(i), QHostAddress::LocalHost,
                                            scene->receiver.localPort());
            }
        });

    EXPECT_TRUE(test::waitFor(
        [&]() { return runner_.get([&]() { return scene->received.size(); }) == kCount; }));
    runner_.run(
        [&]()
        {
            for (size_t i = 0; i < scene->received.size(); ++i)
                EXPECT_EQ(scene->received[i], QByteArray::number(static_cast<int>(i)));
            delete scene;
        });
}

TEST_P(EventDispatcherTest, NotifierFiresAgainOnlyAfterItsHandlerReturns)
{
    SocketPair pair;
    QSocketNotifier* notifier = nullptr;
    int depth = 0;
    int max_depth = 0;
    int activations = 0;

    runner_.run(
        [&]()
        {
            notifier = new QSocketNotifier(pair.fds[0], QSocketNotifier::Read);
            QObject::connect(notifier, &QSocketNotifier::activated,
                             [&]()
                             {
                                 max_depth = std::max(max_depth, ++depth);
                                 ++activations;
                                 // Leave the data the first two times: readiness persists, so it
                                 // fires again.
                                 if (activations >= 3)
                                     readAll(pair.fds[0]);
                                 --depth;
                             });
        });

    ASSERT_EQ(write(pair.fds[1], "abc", 3), 3);
    ASSERT_TRUE(test::waitFor([&]() { return runner_.get([&]() { return activations; }) >= 3; }));
    QThread::msleep(50);

    runner_.run(
        [&]()
        {
            EXPECT_EQ(activations, 3);  // Nothing more once the data is read.
            EXPECT_EQ(max_depth, 1);
        });

    ASSERT_EQ(write(pair.fds[1], "d", 1), 1);
    ASSERT_TRUE(test::waitFor([&]() { return runner_.get([&]() { return activations; }) >= 4; }));
    runner_.run([&]() { delete notifier; });
}

TEST_P(EventDispatcherTest, ReadNotifierToggledInsideItsActivationFiresOncePerReadiness)
{
    SocketPair pair;

    // Fill the path from fds[0] so that its write notifier stays registered but silent.
    int small = 4096;
    setsockopt(pair.fds[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof(small));
    const QByteArray chunk(4096, 'f');
    while (write(pair.fds[0], chunk.constData(), static_cast<size_t>(chunk.size())) > 0)
    {
    }

    QSocketNotifier* reader = nullptr;
    QSocketNotifier* writer = nullptr;
    int reads = 0;
    int writes = 0;

    runner_.run(
        [&]()
        {
            writer = new QSocketNotifier(pair.fds[0], QSocketNotifier::Write);
            QObject::connect(writer, &QSocketNotifier::activated, [&]() { ++writes; });
            reader = new QSocketNotifier(pair.fds[0], QSocketNotifier::Read);
            QObject::connect(reader, &QSocketNotifier::activated,
                             [&]()
                             {
                                 ++reads;
                                 readAll(pair.fds[0]);
                                 reader->setEnabled(false);
                                 reader->setEnabled(true);
                             });
        });

    for (int round = 1; round <= 3; ++round)
    {
        ASSERT_EQ(write(pair.fds[1], "r", 1), 1);
        ASSERT_TRUE(test::waitFor([&]() { return runner_.get([&]() { return reads; }) >= round; }));
        QThread::msleep(30);
        EXPECT_EQ(runner_.get([&]() { return reads; }), round);
    }

    runner_.run(
        [&]()
        {
            EXPECT_EQ(writes, 0);
            delete reader;
            delete writer;
        });
}

TEST_P(EventDispatcherTest, DescriptorClosedAndReusedIsServedAfresh)
{
    auto first = std::make_unique<SocketPair>();
    const int old_fd = first->fds[0];
    std::unique_ptr<SocketPair> second;
    QSocketNotifier* notifier = nullptr;
    int old_activations = 0;
    int new_activations = 0;

    runner_.run(
        [&]()
        {
            auto* old_notifier = new QSocketNotifier(old_fd, QSocketNotifier::Read);
            QObject::connect(old_notifier, &QSocketNotifier::activated,
                             [&]() { ++old_activations; });
            ASSERT_EQ(write(first->fds[1], "o", 1), 1);

            // Drop the notifier, close the descriptor and make a new one under the same number, all
            // before the old wait's completion could run.
            delete old_notifier;
            first.reset();
            second = std::make_unique<SocketPair>();

            notifier = new QSocketNotifier(second->fds[0], QSocketNotifier::Read);
            QObject::connect(notifier, &QSocketNotifier::activated,
                             [&]()
                             {
                                 ++new_activations;
                                 readAll(second->fds[0]);
                             });
        });

    ASSERT_EQ(second->fds[0], old_fd) << "the system did not reuse the descriptor number";
    QThread::msleep(30);
    EXPECT_EQ(runner_.get([&]() { return new_activations; }), 0);

    ASSERT_EQ(write(second->fds[1], "n", 1), 1);
    EXPECT_TRUE(
        test::waitFor([&]() { return runner_.get([&]() { return new_activations; }) == 1; }));
    runner_.run(
        [&]()
        {
            EXPECT_EQ(old_activations, 0);
            delete notifier;
        });
}

INSTANTIATE_TEST_SUITE_P(Dispatchers, EventDispatcherTest,
                         testing::Values(Thread::ASIO, Thread::QT),
                         [](const testing::TestParamInfo<Thread::EventDispatcher>& info)
                         { return std::string(test::dispatcherName(info.param)); });

}  // namespace

#include "event_dispatcher_test.moc"
