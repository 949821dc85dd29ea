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

// Probes the local hosts that have a network address: for each, a TCP channel to the host
// (through the configured proxy when there is one) runs the client side of the handshake in
// probe mode with the host's stored credentials. Authenticated is ONLINE; any failure, or no
// answer within the probe limit, OFFLINE. At most kMaxInstances probes run at once; the rest
// wait in queue order and take the place of each probe that ends.
//
// Both signals carry the generation the online checker gave this run, so that results and ends
// of an abandoned run, already queued towards the GUI thread, can be told apart and dropped.
//
// Lives on the online checker's probe thread (an asio-based dispatcher), where it is started by
// a queued call; made without parent on the GUI thread, moved there, and deleted by deleteLater
// from the online checker. Follows its thread affinity in its checks.
class OnlineCheckerDirect : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxInstances = 30;
    static constexpr quint16 kDefaultPort = 8050;

    OnlineCheckerDirect(const QQueue<LocalHostConfig>& queue, quint64 generation,
                        const OnlineCheckTiming& timing, QObject* parent = nullptr);
    ~OnlineCheckerDirect() override;

public Q_SLOTS:
    void start();

Q_SIGNALS:
    void sig_checkerResult(quint64 generation, qint64 host_id, OnlineStatus status);
    void sig_checkerFinished(quint64 generation);

private:
    // One probe; defined beside the code.
    class Instance;

    void onChecked(Instance* instance, qint64 host_id, OnlineStatus status);
    void onFinished(const Location& location);
    Instance* makeInstance();

    QQueue<LocalHostConfig> queue_;
    ProxyConfig proxy_;
    QList<Instance*> instances_;  // Children, in the order they were made.
    const quint64 generation_;
    const OnlineCheckTiming timing_;

    Q_DISABLE_COPY(OnlineCheckerDirect)
};

#endif  // CLIENT_ONLINE_CHECKER_ONLINE_CHECKER_DIRECT_H
