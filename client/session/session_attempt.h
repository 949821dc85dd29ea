#ifndef CLIENT_SESSION_SESSION_ATTEMPT_H
#define CLIENT_SESSION_SESSION_ATTEMPT_H

#include "base/threading/thread_checker.h"
#include "client/session/network_worker.h"

#include <QObject>
#include <QVariant>

#include <chrono>
#include <memory>

class SessionState;
class WorkerManager;

// One connection attempt as the session window sees it: owns the attempt's worker manager with
// its network worker and whatever workers the window adds beside it, starts them, forwards the
// window's calls to the network worker and passes on its statuses and metrics.
//
// The statuses and metrics cross to this object through queued connections, so destroying it
// (on reconnection or close) stops the attempt's workers and drops whatever they still had queued:
// a replaced attempt never reaches the window after its successor has started.
//
// Lives on the window's thread; owned by the session window.
class SessionAttempt : public QObject
{
    Q_OBJECT

public:
    // |tick_interval| is the network worker's; tests pass zero and drive the ticks themselves.
    explicit SessionAttempt(std::shared_ptr<SessionState> session_state,
                            std::chrono::milliseconds tick_interval = NetworkWorker::kTickInterval,
                            QObject* parent = nullptr);
    ~SessionAttempt() override;

    // Lives on its own thread: subscribe and call only through queued connections or post().
    NetworkWorker* networkWorker() const { return network_worker_; }

    // Adds a worker beside the network worker and returns its key; only before start().
    qint64 addWorker(std::unique_ptr<Worker> worker);

    // Starts every worker and then the connection. Called once.
    void start();
    // The window has run its own set-up after HOST_CONNECTED.
    void setSessionReady();
    void sendMessage(uchar channel_id, const QByteArray& buffer);

Q_SIGNALS:
    void sig_statusChanged(NetworkWorker::Status status, const QVariant& data);
    void sig_metrics(const NetworkWorker::Metrics& metrics);

private:
    void onStatusChanged(NetworkWorker::Status status, const QVariant& data);
    void onMetrics(const NetworkWorker::Metrics& metrics);

    std::shared_ptr<SessionState> session_state_;
    std::unique_ptr<WorkerManager> worker_manager_;
    NetworkWorker* network_worker_ = nullptr;  // Not owned: the manager owns it.
    bool started_ = false;
    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(SessionAttempt)
};

#endif  // CLIENT_SESSION_SESSION_ATTEMPT_H
