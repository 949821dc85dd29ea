#ifndef CLIENT_ONLINE_CHECKER_ONLINE_CHECKER_H
#define CLIENT_ONLINE_CHECKER_ONLINE_CHECKER_H

#include "base/threading/thread_checker.h"
#include "base/threading/time_point.h"
#include "client/config/local_host_config.h"
#include "client/online_checker/online_check_timing.h"
#include "client/online_checker/online_status.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QQueue>

#include <chrono>
#include <memory>
#include <vector>

class OnlineCheckerDirect;
class OnlineCheckerRouter;
class Thread;

// Tells, for a list of local hosts, which are online now: one sig_checkerResult per host, then
// one sig_checkerFinished. Fresh results come from a cache; hosts addressed by a router host ID
// are asked about through the router (OnlineCheckerRouter), the others probed directly
// (OnlineCheckerDirect) on probe threads of this object's own: a small pool sized from the
// machine's cores, of which a run starts no more than it has hosts to probe. A start() during a
// run abandons it: nothing of the old run reaches the cache or the signals any more.
//
// Every run has a generation. The direct checker's signals carry it and cross to this thread
// queued, so a result or an end the old run had already posted when it was abandoned is
// recognised and dropped here; disconnecting alone does not stop a queued call already posted.
// The pending report of cached results is likewise queued once per run, for that run only.
//
// Lives on the GUI thread; owned by its caller (as a Qt child).
class OnlineChecker : public QObject
{
    Q_OBJECT

public:
    // A result is fresh while younger than this; one exactly this old is stale.
    static constexpr std::chrono::nanoseconds kCacheLifetime = std::chrono::seconds(180);
    // The most probe threads one checker has, whatever the machine.
    static constexpr int kMaxProbeThreads = 4;

    struct CacheEntry
    {
        OnlineStatus status = OnlineStatus::OFFLINE;
        TimePoint time;  // When the result arrived; the zero point means never.
    };

    explicit OnlineChecker(QObject* parent = nullptr);
    OnlineChecker(const OnlineCheckTiming& timing, QObject* parent);
    ~OnlineChecker() override;

    // Begins a run and returns at once; the results follow through the signals. Results of
    // router checks may be signalled before this returns, cached ones always after.
    void start(const QList<LocalHostConfig>& hosts);
    // Forgets the cached results of |host_ids|; a run under way is not affected.
    void invalidate(const QList<qint64>& host_ids);

    // The number of probe threads this checker spreads its probes over at most.
    int probeThreadCount() const;

    // The first probe thread, where the direct checker lives, so a test can put work of its own
    // between the probes' events; and all of them, started or not.
    QThread* probeThreadForTesting() const;
    QList<QThread*> probeThreadsForTesting() const;

Q_SIGNALS:
    void sig_checkerResult(qint64 host_id, OnlineStatus status);
    void sig_checkerFinished();

private Q_SLOTS:
    void onCheckerResult(qint64 host_id, OnlineStatus status);
    void onDirectCheckerResult(quint64 generation, qint64 host_id, OnlineStatus status);
    void onDirectCheckerFinished(quint64 generation);
    void onRouterCheckerFinished();
    void emitPendingCached(quint64 generation);

private:
    bool isCacheFresh(const CacheEntry& entry) const;
    void finishIfDone();
    void dropCheckers();

    const OnlineCheckTiming timing_;
    QHash<qint64, CacheEntry> cache_;
    QList<QPair<qint64, OnlineStatus>> pending_;
    // The first is made with this object, the others when a run first needs them. The first
    // is stopped first at destruction: the direct checker then hands its probes on the others
    // to their threads for deletion.
    std::vector<std::unique_ptr<Thread>> threads_;
    QPointer<OnlineCheckerDirect> direct_checker_;
    QPointer<OnlineCheckerRouter> router_checker_;
    QQueue<LocalHostConfig> router_queue_;
    QQueue<LocalHostConfig> direct_queue_;
    bool direct_finished_ = true;
    bool router_finished_ = true;

    // The run under way; signals of any other are stale.
    quint64 generation_ = 0;
    // The run's pending report has been signalled (or none was needed).
    bool pending_reported_ = true;
    // The run has not signalled its end yet.
    bool running_ = false;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(OnlineChecker)
};

#endif  // CLIENT_ONLINE_CHECKER_ONLINE_CHECKER_H
