#include "client/session/session_attempt.h"

#include "base/logging.h"
#include "base/threading/worker.h"
#include "client/session/session_state.h"

SessionAttempt::SessionAttempt(std::shared_ptr<SessionState> session_state,
                               std::chrono::milliseconds tick_interval, QObject* parent)
    : QObject(parent),
      session_state_(std::move(session_state)),
      worker_manager_(std::make_unique<WorkerManager>())
{
    CHECK(session_state_);

    // The UDP methods are read when the worker is made: a profile changed later applies to the
    // next attempt.
    auto worker =
        std::make_unique<NetworkWorker>(session_state_->profile().udp_methods, tick_interval);
    network_worker_ = worker.get();
    worker_manager_->add(std::move(worker));

    // Queued on purpose, also if both ever lived on one thread: what is still queued when this
    // object dies is dropped with it.
    connect(network_worker_, &NetworkWorker::sig_statusChanged, this,
            &SessionAttempt::onStatusChanged, Qt::QueuedConnection);
    connect(network_worker_, &NetworkWorker::sig_metrics, this, &SessionAttempt::onMetrics,
            Qt::QueuedConnection);
}

SessionAttempt::~SessionAttempt()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Joins every thread of the attempt; their queued calls to this object die with it.
    network_worker_ = nullptr;
    worker_manager_.reset();
}

qint64 SessionAttempt::addWorker(std::unique_ptr<Worker> worker)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    CHECK(!started_);
    return worker_manager_->add(std::move(worker));
}

void SessionAttempt::start()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    CHECK(!started_);
    started_ = true;

    worker_manager_->start();

    NetworkWorker* worker = network_worker_;
    worker->post([worker, state = session_state_]() { worker->onStartConnection(state); });
}

void SessionAttempt::setSessionReady()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    NetworkWorker* worker = network_worker_;
    worker->post([worker]() { worker->onSessionReady(); });
}

void SessionAttempt::sendMessage(uchar channel_id, const QByteArray& buffer)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    NetworkWorker* worker = network_worker_;
    worker->post([worker, channel_id, buffer]() { worker->onSendMessage(channel_id, buffer); });
}

void SessionAttempt::onStatusChanged(NetworkWorker::Status status, const QVariant& data)
{
    Q_EMIT sig_statusChanged(status, data);
}

void SessionAttempt::onMetrics(const NetworkWorker::Metrics& metrics)
{
    Q_EMIT sig_metrics(metrics);
}
