#include "client/online_checker/online_checker.h"

#include "base/logging.h"
#include "base/peer/host_id.h"
#include "base/threading/thread.h"
#include "base/threading/thread_sanitizer.h"
#include "client/online_checker/online_checker_direct.h"
#include "client/online_checker/online_checker_router.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"

#include <algorithm>

OnlineChecker::OnlineChecker(QObject* parent) : OnlineChecker(OnlineCheckTiming(), parent) {}

OnlineChecker::OnlineChecker(const OnlineCheckTiming& timing, QObject* parent)
    : QObject(parent), timing_(timing)
{
    threads_.push_back(std::make_unique<Thread>(Thread::ASIO));
    LOG(LS_TRACE) << "Ctor";
}

OnlineChecker::~OnlineChecker()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_TRACE) << "Dtor";
    dropCheckers();
    router_queue_.clear();
    direct_queue_.clear();
    // Stopping a thread sweeps its deferred deletions: the direct checker and its probes there
    // go on the first, and hand the probes on the others to theirs, which are stopped after.
    for (std::unique_ptr<Thread>& thread : threads_) thread.reset();
}

void OnlineChecker::dropCheckers()
{
    if (router_checker_)
        disconnect(router_checker_, nullptr, this, nullptr);
    if (direct_checker_)
        disconnect(direct_checker_, nullptr, this, nullptr);
    if (router_checker_)
        router_checker_->deleteLater();
    if (direct_checker_)
        direct_checker_->deleteLater();
    router_checker_.clear();
    direct_checker_.clear();
}

void OnlineChecker::start(const QList<LocalHostConfig>& hosts)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_TRACE) << "Start online checker (total hosts:" << hosts.size() << ")";

    dropCheckers();
    ++generation_;
    running_ = true;

    router_queue_.clear();
    direct_queue_.clear();
    // Pairs an abandoned run had not reported yet are dropped with it.
    pending_.clear();
    QList<QPair<qint64, OnlineStatus>> pending;
    direct_finished_ = true;
    router_finished_ = true;

    for (const LocalHostConfig& host : hosts)
    {
        const auto cached = cache_.constFind(host.id);
        if (cached != cache_.cend() && isCacheFresh(*cached))
        {
            pending.append({host.id, cached->status});
            continue;
        }
        if (host.address.isEmpty())
        {
            pending.append({host.id, OnlineStatus::SKIPPED});
            continue;
        }
        if (isHostId(host.address))
        {
            router_queue_.enqueue(host);
            continue;
        }

        // The credentials are read as its probe starts (OnlineCheckerDirect): a run over a whole
        // large group holds none of them in its queue.
        direct_queue_.enqueue(host);
    }

    // The run's one pending report: its cached pairs, or the end alone when no checker starts.
    pending_ = pending;
    pending_reported_ =
        pending_.isEmpty() && (!router_queue_.isEmpty() || !direct_queue_.isEmpty());
    if (!pending_reported_)
    {
        QMetaObject::invokeMethod(
            this, [this, generation = generation_]() { emitPendingCached(generation); },
            Qt::QueuedConnection);
    }

    if (!router_queue_.isEmpty())
    {
        router_finished_ = false;
        auto* router_checker = new OnlineCheckerRouter(router_queue_, timing_, this);
        router_checker_ = router_checker;
        connect(router_checker, &OnlineCheckerRouter::sig_checkerResult, this,
                &OnlineChecker::onCheckerResult);
        connect(router_checker, &OnlineCheckerRouter::sig_checkerFinished, this,
                &OnlineChecker::onRouterCheckerFinished);
    }
    if (!direct_queue_.isEmpty())
        direct_finished_ = false;

    if (router_checker_)
        router_checker_->start();

    if (!direct_queue_.isEmpty())
    {
        // No more threads than hosts: a single host stays on the first.
        const int thread_count = static_cast<int>(
            std::min<qsizetype>(probeThreadCount(), direct_queue_.size()));
        QList<QThread*> probe_threads;
        for (int i = 0; i < thread_count; ++i)
        {
            if (i == static_cast<int>(threads_.size()))
                threads_.push_back(std::make_unique<Thread>(Thread::ASIO));
            Thread* thread = threads_[size_t(i)].get();
            if (!thread->isRunning())
                thread->start(QThread::InheritPriority);
            probe_threads.append(thread);
        }
        qRegisterMetaType<OnlineStatus>("OnlineStatus");
        auto* direct_checker =
            new OnlineCheckerDirect(direct_queue_, generation_, timing_, probe_threads);
        direct_checker->moveToThread(probe_threads.first());
        direct_checker_ = direct_checker;
        connect(direct_checker, &OnlineCheckerDirect::sig_checkerResult, this,
                &OnlineChecker::onDirectCheckerResult, Qt::QueuedConnection);
        connect(direct_checker, &OnlineCheckerDirect::sig_checkerFinished, this,
                &OnlineChecker::onDirectCheckerFinished, Qt::QueuedConnection);
        // The checker and its queue, made here, are read there once start() runs.
        FYREL_TSAN_RELEASE(direct_checker);
        QMetaObject::invokeMethod(direct_checker, &OnlineCheckerDirect::start,
                                  Qt::QueuedConnection);
    }
}

void OnlineChecker::invalidate(const QList<qint64>& host_ids)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    for (qint64 id : host_ids) cache_.remove(id);
}

int OnlineChecker::probeThreadCount() const
{
    if (timing_.probe_threads > 0)
        return timing_.probe_threads;
    // Half the cores at most: the other half is left to the rest of the program and the machine.
    return std::clamp(QThread::idealThreadCount() / 2, 1, kMaxProbeThreads);
}

QThread* OnlineChecker::probeThreadForTesting() const
{
    return threads_.front().get();
}

QList<QThread*> OnlineChecker::probeThreadsForTesting() const
{
    QList<QThread*> threads;
    for (const std::unique_ptr<Thread>& thread : threads_) threads.append(thread.get());
    return threads;
}

bool OnlineChecker::isCacheFresh(const CacheEntry& entry) const
{
    if (entry.time == TimePoint())
        return false;
    return timing_.now() - entry.time < kCacheLifetime;
}

void OnlineChecker::onCheckerResult(qint64 host_id, OnlineStatus status)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (status != OnlineStatus::SKIPPED)
        cache_.insert(host_id, CacheEntry{status, timing_.now()});
    Q_EMIT sig_checkerResult(host_id, status);
}

void OnlineChecker::onDirectCheckerResult(quint64 generation, qint64 host_id, OnlineStatus status)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (generation != generation_)
        return;
    onCheckerResult(host_id, status);
}

void OnlineChecker::onDirectCheckerFinished(quint64 generation)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (generation != generation_ || direct_finished_)
        return;
    direct_finished_ = true;
    LOG(LS_TRACE) << "DIRECT checker finished (r:" << router_finished_ << ", d:" << direct_finished_
                  << ")";
    finishIfDone();
}

void OnlineChecker::onRouterCheckerFinished()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    router_finished_ = true;
    LOG(LS_TRACE) << "ROUTER checker finished (r:" << router_finished_ << ", d:" << direct_finished_
                  << ")";
    finishIfDone();
}

void OnlineChecker::emitPendingCached(quint64 generation)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (generation != generation_)
        return;
    const QList<QPair<qint64, OnlineStatus>> pending = std::exchange(pending_, {});
    pending_reported_ = true;
    for (const auto& [host_id, status] : pending)
    {
        Q_EMIT sig_checkerResult(host_id, status);
        // A receiver that started a new run has abandoned this one.
        if (generation != generation_)
            return;
    }
    finishIfDone();
}

void OnlineChecker::finishIfDone()
{
    if (!running_ || !router_finished_ || !direct_finished_ || !pending_reported_)
        return;
    running_ = false;
    Q_EMIT sig_checkerFinished();
}
