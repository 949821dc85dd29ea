#ifndef BASE_THREADING_WORKER_H
#define BASE_THREADING_WORKER_H

#include "base/logging.h"
#include "base/threading/thread.h"
#include "base/threading/thread_checker.h"
#include "base/threading/time_point.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <barrier>
#include <deque>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class WorkerManager;

// The base of every object that owns one thread and lives on it. The thread runs onPrepare,
// waits for its siblings, runs onStart and starts the tick timer, then its event loop (ticks,
// queued calls, posted functions) and, when told to quit, onStop.
//
// Made without a parent on any thread, owned by the WorkerManager it is added to; it moves
// itself to its own thread. Everything built on the thread's I/O context must be gone by the end
// of onStop: the context dies with the thread, before the manager deletes the worker.
class Worker : public QObject
{
    Q_OBJECT

public:
    Worker(Thread::EventDispatcher event_dispatcher, std::chrono::milliseconds tick_interval);
    ~Worker() override;

    // Starts the thread. Called only by WorkerManager::start.
    void start(WorkerManager* manager);

    // The class name of the most derived class, for example "NetworkWorker". Also the name of
    // the system thread.
    QString name() const;

    // Runs |function| on the worker's thread, from any thread. Once the worker has stopped the
    // function is destroyed unrun. Work posted before the thread starts runs after onStart.
    void post(std::function<void()> function);

    // Asks the event loop to quit and returns at once.
    void stopSoon();

    // Waits up to |timeout| (the largest value waits without limit) for the thread to end; true
    // when it has ended or never started.
    bool join(std::chrono::milliseconds timeout);

    // The sibling of class T under the same manager that was added first (the lowest key), or
    // null; with several of one class, every caller gets the same one. Meant for onPrepare,
    // after which the set of workers never changes.
    template <class T>
    T* findWorker() const;

Q_SIGNALS:
    void sig_tick(const TimePoint& now);

protected:
    virtual void onPrepare();
    virtual void onStart() = 0;
    virtual void onStop() = 0;
    virtual void onTimer(const TimePoint& now);

    void timerEvent(QTimerEvent* event) override;

private Q_SLOTS:
    void onThreadStarted();
    void onThreadFinished();

private:
    friend class WorkerManager;
    friend class PostedFunctionRunner;

    void runNextPosted();

    WorkerManager* manager_ = nullptr;  // Not owned: the manager owns this worker.
    Thread thread_;
    const std::chrono::milliseconds tick_interval_;
    int tick_timer_id_ = 0;

    // The watchdog's probe: set on the manager's thread, cleared on the worker's thread.
    std::atomic_bool ping_pending_{false};
    // Manager's thread only.
    TimePoint ping_time_;
    bool stalled_ = false;

    std::mutex post_lock_;
    bool finished_ = false;  // Guarded by post_lock_.
    // Functions posted and not yet run, one posted event each; guarded by post_lock_. Queued
    // here rather than inside Qt's events so that the thread sanitizer sees the hand-off.
    std::deque<std::function<void()>> posted_;
    QObject* posted_runner_ = nullptr;  // A child; lives on the worker's thread.

    Q_DISABLE_COPY(Worker)
};

// Owns a group of workers: starts them together behind a two-phase barrier, watches their event
// loops and, when destroyed, stops, joins and deletes them all at once.
//
// Used only from the thread that created it (normally the GUI thread); owned by whoever made it.
class WorkerManager : public QObject
{
    Q_OBJECT

public:
    // The durations the manager waits for; tests shorten them.
    struct Timeouts
    {
        // How often the watchdog probes every event loop.
        std::chrono::milliseconds watchdog_interval{std::chrono::seconds(5)};
        // How long the destructor waits on one thread before trying the next.
        std::chrono::milliseconds join_slice{50};
        // How often the destructor names the threads that have not ended yet.
        std::chrono::milliseconds join_report_interval{std::chrono::seconds(3)};
    };

    explicit WorkerManager(QObject* parent = nullptr);
    explicit WorkerManager(const Timeouts& timeouts, QObject* parent = nullptr);
    ~WorkerManager() override;

    // Takes ownership of a parentless worker and returns the key it is stored under: 1, 2, 3...
    // in the order of add. Only before start.
    qint64 add(std::unique_ptr<Worker> worker);

    // Starts every thread and blocks until each worker has run onPrepare and then onStart.
    // Called once.
    void start();

    // The worker of class T that was added first (the lowest key), or null. From the manager's
    // thread at any time; from other threads only once start() has run, after which the set of
    // workers never changes.
    template <class T>
    T* findWorker() const;

    // The manager of the workers that live as long as the process: the application object's,
    // which registers it here so that objects below the widget layer can reach those workers.
    // Null when there is none. Read and set on the GUI thread only.
    static WorkerManager* applicationWide();
    static void setApplicationWide(WorkerManager* manager);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class Worker;

    void onWatchdog();

    ThreadChecker thread_checker_;
    const Timeouts timeouts_;
    std::optional<std::barrier<>> barrier_;
    qint64 next_key_ = 0;
    int watchdog_timer_id_ = 0;
    // Never changed between start and destruction, so workers read it without a lock. Ordered
    // by key, so walking it follows the order of add.
    std::map<qint64, std::unique_ptr<Worker>> workers_;

    Q_DISABLE_COPY(WorkerManager)
};

template <class T>
T* WorkerManager::findWorker() const
{
    for (const auto& [key, worker] : workers_)
    {
        if (T* found = dynamic_cast<T*>(worker.get()))
            return found;
    }
    return nullptr;
}

template <class T>
T* Worker::findWorker() const
{
    CHECK(manager_);
    return manager_->findWorker<T>();
}

#endif  // BASE_THREADING_WORKER_H
