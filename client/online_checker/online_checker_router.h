#ifndef CLIENT_ONLINE_CHECKER_ONLINE_CHECKER_ROUTER_H
#define CLIENT_ONLINE_CHECKER_ONLINE_CHECKER_ROUTER_H

#include "base/location.h"
#include "base/threading/thread_checker.h"
#include "client/config/local_host_config.h"
#include "client/online_checker/online_check_timing.h"
#include "client/online_checker/online_status.h"
#include "messages/router_client.pb.h"

#include <QObject>
#include <QQueue>
#include <QTimer>

// Asks the router, one host at a time, whether the local hosts addressed by a router host ID are
// online: "ok" is ONLINE, any other answer OFFLINE, no router session SKIPPED. The whole run is
// bounded; hosts not answered when the limit strikes are SKIPPED. Reports one result per host
// and then one end.
//
// Lives on the GUI thread, where the router session and its callbacks live too; one per run,
// owned by the online checker as a child.
class OnlineCheckerRouter : public QObject
{
    Q_OBJECT

public:
    OnlineCheckerRouter(const QQueue<LocalHostConfig>& queue, const OnlineCheckTiming& timing,
                        QObject* parent = nullptr);
    ~OnlineCheckerRouter() override;

    void start();

Q_SIGNALS:
    void sig_checkerResult(qint64 host_id, OnlineStatus status);
    void sig_checkerFinished();

public Q_SLOTS:
    void onHostStatusReceived(const proto::router::HostStatus& host_status);

private:
    void checkNextHost();
    void onFinished(const Location& location);

    QTimer* timer_;  // A child.
    QQueue<LocalHostConfig> queue_;
    const OnlineCheckTiming timing_;
    bool finished_ = false;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(OnlineCheckerRouter)
};

#endif  // CLIENT_ONLINE_CHECKER_ONLINE_CHECKER_ROUTER_H
