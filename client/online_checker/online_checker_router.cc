/*
 * Works through a queue of hosts with one request out at a time: start() arms the limit timer and
 * asks about the head, and each answer removes that head, reports it and moves on. The head stays
 * queued while its answer is awaited, so the queue itself tells which host is pending. An emptied
 * queue and the timer both end in onFinished(), which reports whatever is left and then signals
 * the end once.
 */
#include "client/online_checker/online_checker_router.h"

#include "base/logging.h"
#include "base/peer/host_id.h"
#include "client/router/router_callback.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "messages/router_constants.h"

OnlineCheckerRouter::OnlineCheckerRouter(const QQueue<LocalHostConfig>& queue,
                                         const OnlineCheckTiming& timing, QObject* parent)
    : QObject(parent), timer_(new QTimer(this)), queue_(queue), timing_(timing)
{
    LOG(LS_TRACE) << "Ctor";
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this]() { onFinished(FROM_HERE); });
}

OnlineCheckerRouter::~OnlineCheckerRouter()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_TRACE) << "Dtor";
}

void OnlineCheckerRouter::start()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Armed once for the whole run, not per host. With an empty list the end is signalled inside
    // this call, so receivers must be connected beforehand.
    timer_->start(timing_.router_limit);
    if (queue_.isEmpty())
    {
        LOG(LS_TRACE) << "No hosts in list";
        onFinished(FROM_HERE);
        return;
    }
    checkNextHost();
}

void OnlineCheckerRouter::checkNextHost()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // The zero-delay call queued below can still arrive after the limit has ended the run.
    if (finished_)
        return;
    if (queue_.isEmpty())
    {
        LOG(LS_TRACE) << "No more hosts";
        onFinished(FROM_HERE);
        return;
    }

    const LocalHostConfig& host = queue_.head();
    const HostId host_id = stringToHostId(host.address);
    LOG(LS_TRACE) << "Checking status for host id" << host_id << "(entry_id:" << host.id << ")";

    // Fetched anew for each host, so a session lost midway turns the remaining hosts into SKIPPED.
    RouterSession* session = RouterController::session();
    if (!session)
    {
        // Copied first, because |host| refers to the queue's head, which dequeue() removes.
        const qint64 id = host.id;
        queue_.dequeue();
        Q_EMIT sig_checkerResult(id, OnlineStatus::SKIPPED);
        // One host per turn of the event loop, so a long list does not hold the GUI thread.
        QTimer::singleShot(0, this, &OnlineCheckerRouter::checkNextHost);
        return;
    }

    // The answer is matched to its host by queue position alone, so a second request must not go
    // out before this one is answered.
    session->checkHostStatus(host_id,
                             RouterCallback<proto::router::HostStatus>{
                                 this, [this](const proto::router::HostStatus& status)
                                 {
                                     onHostStatusReceived(status);
                                 }});
}

void OnlineCheckerRouter::onHostStatusReceived(const proto::router::HostStatus& host_status)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Empty once the run has ended (the time limit): a late answer belongs to no host any more.
    if (queue_.isEmpty())
        return;

    const OnlineStatus status = host_status.error_code() == proto::router::kErrorOk
                                    ? OnlineStatus::ONLINE
                                    : OnlineStatus::OFFLINE;
    // Removed before the signal, so onFinished() cannot report this host again.
    const qint64 id = queue_.dequeue().id;
    Q_EMIT sig_checkerResult(id, status);
    checkNextHost();
}

void OnlineCheckerRouter::onFinished(const Location& location)
{
    if (finished_)
        return;
    finished_ = true;
    timer_->stop();

    LOG(LS_TRACE) << "Finished (" << location << ")";

    // The host still waiting for its answer is among these.
    const QQueue<LocalHostConfig> rest = std::exchange(queue_, {});
    // Walks a local copy: queue_ is already empty, so an answer that comes now finds no host to
    // match.
    for (const LocalHostConfig& host : rest)
        Q_EMIT sig_checkerResult(host.id, OnlineStatus::SKIPPED);

    Q_EMIT sig_checkerFinished();
}
