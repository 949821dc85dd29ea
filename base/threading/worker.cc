#include "base/threading/worker.h"

#include "base/threading/thread_sanitizer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimerEvent>

#include <QDeadlineTimer>

#include <algorithm>

// Receives one event per posted function and runs the next one. A child of the worker, so it
// lives on the worker's thread, and its events share the thread's queue with the worker's own
// queued calls, in order.
class PostedFunctionRunner final : public QObject
{
public:
    explicit PostedFunctionRunner(Worker* worker) : QObject(worker), worker_(worker) {}

    static QEvent::Type eventType()
    {
        static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

protected:
    // Only our own events come here; the event itself carries nothing.
    void customEvent(QEvent* /* event */) override { worker_->runNextPosted(); }

private:
    Worker* const worker_;  // Not owned: the parent.
};

Worker::Worker(Thread::EventDispatcher event_dispatcher, std::chrono::milliseconds tick_interval)
    : QObject(nullptr), thread_(event_dispatcher), tick_interval_(tick_interval)
{
    posted_runner_ = new PostedFunctionRunner(this);
    moveToThread(&thread_);

    // Direct: both run on the worker thread, around its event loop.
    connect(&thread_, &Thread::sig_beforeRunning, this, &Worker::onThreadStarted,
            Qt::DirectConnection);
    connect(&thread_, &Thread::sig_afterRunning, this, &Worker::onThreadFinished,
            Qt::DirectConnection);
}

Worker::~Worker() = default;

void Worker::start(WorkerManager* manager)
{
    DCHECK_CALLED_ON_VALID_THREAD(manager->thread_checker_);
    manager_ = manager;
    thread_.setObjectName(name());
    thread_.start(QThread::InheritPriority);
}

QString Worker::name() const
{
    return QString::fromLatin1(metaObject()->className());
}

void Worker::post(std::function<void()> function)
{
    std::lock_guard lock(post_lock_);
    if (finished_)
        return;

    posted_.push_back(std::move(function));
    QCoreApplication::postEvent(posted_runner_, new QEvent(PostedFunctionRunner::eventType()));
}

void Worker::runNextPosted()
{
    DCHECK_ON_OBJECT_THREAD(this);
    std::function<void()> function;
    {
        std::lock_guard lock(post_lock_);
        if (posted_.empty())
            return;
        function = std::move(posted_.front());
        posted_.pop_front();
    }
    function();
}

void Worker::stopSoon()
{
    thread_.quit();
}

bool Worker::join(std::chrono::milliseconds timeout)
{
    if (manager_)
        DCHECK_CALLED_ON_VALID_THREAD(manager_->thread_checker_);
    const bool finished = timeout == std::chrono::milliseconds::max()
                              ? thread_.wait(QDeadlineTimer(QDeadlineTimer::Forever))
                              : thread_.wait(QDeadlineTimer(std::max<qint64>(timeout.count(), 0)));
    if (finished)
        FYREL_TSAN_ACQUIRE(&thread_);
    return finished;
}

void Worker::onPrepare() {}

void Worker::onTimer(const TimePoint& /* now */) {}

void Worker::timerEvent(QTimerEvent* event)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (event->timerId() != tick_timer_id_)
        return;

    const TimePoint now = std::chrono::steady_clock::now();
    onTimer(now);
    Q_EMIT sig_tick(now);
}

void Worker::onThreadStarted()
{
    DCHECK_ON_OBJECT_THREAD(this);
    onPrepare();
    LOG(LS_INFO) << name() << "prepared";

    // Every sibling has prepared (and connected to the others) before anyone starts.
    manager_->barrier_->arrive_and_wait();

    onStart();
    if (tick_interval_.count() > 0)
        tick_timer_id_ = startTimer(tick_interval_, Qt::CoarseTimer);
    LOG(LS_INFO) << name() << "started";

    // Lets WorkerManager::start return only when every worker runs.
    manager_->barrier_->arrive_and_wait();
}

void Worker::onThreadFinished()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (tick_timer_id_ != 0)
    {
        killTimer(tick_timer_id_);
        tick_timer_id_ = 0;
    }

    onStop();

    std::lock_guard lock(post_lock_);
    finished_ = true;
}

namespace
{

QPointer<WorkerManager> g_application_wide;

}  // namespace

WorkerManager::WorkerManager(QObject* parent) : WorkerManager(Timeouts(), parent) {}

WorkerManager::WorkerManager(const Timeouts& timeouts, QObject* parent)
    : QObject(parent), timeouts_(timeouts)
{
}

WorkerManager::~WorkerManager()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Stopping workers...";

    if (watchdog_timer_id_ != 0)
    {
        killTimer(watchdog_timer_id_);
        watchdog_timer_id_ = 0;
    }

    // No sibling may queue calls into a worker whose loop is ending.
    for (const auto& [key_a, a] : workers_)
    {
        for (const auto& [key_b, b] : workers_)
        {
            if (key_a != key_b)
                QObject::disconnect(a.get(), nullptr, b.get(), nullptr);
        }
    }

    // All threads are asked at once, then joined in turn.
    std::vector<Worker*> pending;
    pending.reserve(workers_.size());
    for (const auto& [key, worker] : workers_)
    {
        worker->stopSoon();
        pending.push_back(worker.get());
    }

    auto noted = std::chrono::steady_clock::now();
    while (!pending.empty())
    {
        std::erase_if(pending,
                      [this](Worker* worker) { return worker->join(timeouts_.join_slice); });

        if (pending.empty())
            break;

        const auto now = std::chrono::steady_clock::now();
        if (now - noted >= timeouts_.join_report_interval)
        {
            QStringList names;
            for (const Worker* worker : pending) names.append(worker->name());
            LOG(LS_ERROR) << "Worker threads have not finished yet:"
                          << names.join(QStringLiteral(", "));
            noted = now;
        }
    }

    LOG(LS_INFO) << "All workers stopped";
    workers_.clear();
    LOG(LS_INFO) << "All workers destroyed";
}

qint64 WorkerManager::add(std::unique_ptr<Worker> worker)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    CHECK(!barrier_);
    CHECK(worker);
    CHECK(!worker->parent());

    workers_.emplace(++next_key_, std::move(worker));
    return next_key_;
}

// static
WorkerManager* WorkerManager::applicationWide()
{
    return g_application_wide.data();
}

// static
void WorkerManager::setApplicationWide(WorkerManager* manager)
{
    g_application_wide = manager;
}

void WorkerManager::start()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    CHECK(!barrier_);

    LOG(LS_INFO) << "Starting workers...";

    // The manager is one of the parties, so that it can wait for both phases.
    barrier_.emplace(static_cast<std::ptrdiff_t>(workers_.size() + 1));

    for (const auto& [key, worker] : workers_) worker->start(this);

    barrier_->arrive_and_wait();  // Every worker has prepared.
    barrier_->arrive_and_wait();  // Every worker has started.

    LOG(LS_INFO) << "All workers started";

    watchdog_timer_id_ = startTimer(timeouts_.watchdog_interval, Qt::CoarseTimer);
}

void WorkerManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != watchdog_timer_id_)
        return;
    onWatchdog();
}

void WorkerManager::onWatchdog()
{
    const TimePoint now = std::chrono::steady_clock::now();
    QStringList stalled;

    for (const auto& [key, worker] : workers_)
    {
        if (worker->ping_pending_.load())
        {
            // The previous probe has not run: the loop has been blocked at least one interval.
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(now - worker->ping_time_).count();
            stalled.append(QStringLiteral("%1 (%2 s)").arg(worker->name()).arg(seconds));
            worker->stalled_ = true;
            continue;
        }

        if (worker->stalled_)
        {
            worker->stalled_ = false;
            LOG(LS_WARNING) << "Worker" << worker->name() << "event loop recovered";
        }

        worker->ping_time_ = now;
        worker->ping_pending_.store(true);
        Worker* target = worker.get();
        target->post([target]() { target->ping_pending_.store(false); });
    }

    if (!stalled.isEmpty())
        LOG(LS_ERROR) << "Worker event loops are stalled:" << stalled.join(QStringLiteral(", "));
}
