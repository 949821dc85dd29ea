#ifndef CLIENT_ONLINE_CHECKER_ONLINE_CHECKER_DIRECT_H
#define CLIENT_ONLINE_CHECKER_ONLINE_CHECKER_DIRECT_H

#include "base/location.h"
#include "client/config/local_host_config.h"
#include "client/config/proxy_config.h"
#include "client/online_checker/online_check_timing.h"
#include "client/online_checker/online_status.h"

#include <QList>
#include <QObject>
#include <QQueue>

#include <memory>

class QThread;

// Probes the local hosts that have a network address: for each, a TCP channel to the host
// (through the configured proxy when there is one) runs the client side of the handshake in
// probe mode with the host's stored credentials. Authenticated is ONLINE; any failure, or no
// answer within the probe limit, OFFLINE. At most kMaxInstances probes run at once; the rest
// wait in queue order and take the place of each probe that ends.
//
// Both signals carry the generation the online checker gave this run, so that results and ends
// of an abandoned run, already queued towards the GUI thread, can be told apart and dropped.
//
// Lives on the online checker's first probe thread (an asio-based dispatcher), where it is
// started by a queued call; made without parent on the GUI thread, moved there, and deleted by
// deleteLater from the online checker. Follows its thread affinity in its checks.
//
// The SRP arithmetic of a handshake is heavy, so the probes are spread over the checker's probe
// threads: each new probe goes to the thread with the fewest under way and lives there from its
// start to its deletion. The queue, the limit and the signals stay here: a probe on another
// thread reports by a posted event, and its slot is refilled once the report has arrived, after
// its connection is closed.
class OnlineCheckerDirect : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxInstances = 30;
    static constexpr quint16 kDefaultPort = 8050;

    // |probe_threads| are the running threads the probes may use, this object's own first; none
    // (or only its own) keeps every probe on its thread.
    OnlineCheckerDirect(const QQueue<LocalHostConfig>& queue, quint64 generation,
                        const OnlineCheckTiming& timing,
                        const QList<QThread*>& probe_threads = {}, QObject* parent = nullptr);
    ~OnlineCheckerDirect() override;

public Q_SLOTS:
    void start();

Q_SIGNALS:
    void sig_checkerResult(quint64 generation, qint64 host_id, OnlineStatus status);
    void sig_checkerFinished(quint64 generation);

private:
    // One probe, and the way back for probes on other threads; defined beside the code.
    class Instance;
    class ReportEvent;
    class ReportLink;

    // A probe's report from another thread (ReportEvent).
    void customEvent(QEvent* event) override;

    void onChecked(Instance* instance, qint64 host_id, OnlineStatus status);
    void onFinished(const Location& location);
    // A probe for the head of the queue, on the thread with the fewest probes under way.
    Instance* makeInstance();
    // At once on this thread, by a queued call on another.
    void startInstance(Instance* instance);

    QQueue<LocalHostConfig> queue_;
    ProxyConfig proxy_;
    // In the order they were made. Those on this thread are children; the others have no
    // parent and are deleted on their own threads.
    QList<Instance*> instances_;
    const quint64 generation_;
    const OnlineCheckTiming timing_;
    QList<QThread*> probe_threads_;  // This object's own first.
    QList<int> probes_on_thread_;    // Probes under way on each of |probe_threads_|.
    const std::shared_ptr<ReportLink> link_;

    Q_DISABLE_COPY(OnlineCheckerDirect)
};

#endif  // CLIENT_ONLINE_CHECKER_ONLINE_CHECKER_DIRECT_H
