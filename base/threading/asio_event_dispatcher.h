#ifndef BASE_THREADING_ASIO_EVENT_DISPATCHER_H
#define BASE_THREADING_ASIO_EVENT_DISPATCHER_H

#include <QAbstractEventDispatcher>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QSocketNotifier;

// Qt's event dispatcher built on one asio I/O context, so that one thread serves Qt objects
// (queued calls, QTimer, QSocketNotifier, Qt's sockets) and asio objects (sockets, resolvers,
// timers) in the same loop.
//
// Made on the thread that creates a Thread and handed to the new thread before it starts; the
// thread owns it and destroys it when it finishes. Everything but wakeUp and interrupt runs on
// that owning thread. Other components reach the thread's context through ioContext().
class AsioEventDispatcher final : public QAbstractEventDispatcher
{
    Q_OBJECT

public:
    explicit AsioEventDispatcher(QObject* parent = nullptr);
    ~AsioEventDispatcher() override;

    // The context of the calling thread's dispatcher. Calling it on a thread that does not run
    // this dispatcher is a programming error and ends the process.
    static asio::io_context& ioContext();

    // A number never handed out before by this dispatcher (the first is 1).
    quint64 uniqueId();

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timer_id, qint64 interval, Qt::TimerType timer_type,
                       QObject* object) override;
    bool unregisterTimer(int timer_id) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timer_id) override;
    void wakeUp() override;
    void interrupt() override;

protected:
    bool event(QEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;
    using SteadyTimer = asio::basic_waitable_timer<Clock>;
    using WaitType = asio::posix::descriptor_base::wait_type;

    struct Timer
    {
        Timer(quint64 serial, asio::io_context& io_context, qint64 interval,
              Clock::time_point expiry, QObject* object, Qt::TimerType type);

        quint64 serial;
        SteadyTimer timer;
        qint64 interval;
        Clock::time_point expiry;
        QObject* object;  // Not owned; unregisters its timers when it dies.
        Qt::TimerType type;
    };

    struct SocketData
    {
        SocketData(quint64 serial, asio::io_context& io_context);
        ~SocketData();

        QSocketNotifier* notifierFor(WaitType type) const;
        bool& armedFor(WaitType type);
        void cancel();

        quint64 serial;
        // Not owned: each notifier unregisters itself before it dies.
        QSocketNotifier* read_notifier = nullptr;
        QSocketNotifier* write_notifier = nullptr;
        QSocketNotifier* exception_notifier = nullptr;
        bool read_armed = false;
        bool write_armed = false;
        bool exception_armed = false;
        // Used for readiness waits only; the descriptor belongs to the notifier's owner and is
        // released, never closed, when the entry goes.
        asio::posix::stream_descriptor descriptor;
    };

    void asyncWaitTimer(SteadyTimer& timer, Clock::time_point expiry, int timer_id, quint64 serial);
    void onTimerExpired(int timer_id, quint64 serial);
    void asyncWaitSocket(SocketData& data, WaitType type);
    void onSocketReady(qintptr socket, WaitType type, quint64 serial, const std::error_code& error);
    void postZeroTimers();

    asio::io_context io_context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_guard_;
    std::atomic_bool interrupted_{false};
    std::atomic_bool wakeup_pending_{false};
    quint64 last_id_ = 0;
    std::unordered_map<int, Timer> timers_;
    std::vector<std::pair<int, quint64>> zero_timers_;
    std::unordered_map<qintptr, std::unique_ptr<SocketData>> sockets_;

    Q_DISABLE_COPY(AsioEventDispatcher)
};

#endif  // BASE_THREADING_ASIO_EVENT_DISPATCHER_H
