/*
 * Goes through the saved hosts that the store reports as outdated, asks the router session for the
 * status of each, and drops the ones that come back as not found. start() sends the requests in
 * one loop after setting a countdown, and onHostStatus() lowers it once per answer until the run
 * ends at zero. When there is nothing to ask, the run ends inside start() itself, so sig_finished
 * has to be connected before that call.
 */
#include "client/router/router_hosts_cleaner.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/storage/database.h"
#include "client/storage/router_host_store.h"
#include "messages/router_constants.h"

RouterHostsCleaner::RouterHostsCleaner(QObject* parent) : QObject(parent)
{
    LOG(LS_TRACE) << "Ctor";
}

RouterHostsCleaner::~RouterHostsCleaner()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_TRACE) << "Dtor";
}

void RouterHostsCleaner::start()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (started_)
    {
        LOG(LS_ERROR) << "Cleaner is already started";
        return;
    }
    // Stays set after the run ends, even one that ended early for want of a session, so an
    // instance serves a single run.
    started_ = true;

    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        Q_EMIT sig_finished();
        return;
    }

    RouterHostStore store(Database::instance());
    QList<unsigned long long> host_ids;
    if (!store.outdated(&host_ids) || host_ids.isEmpty())
    {
        LOG(LS_TRACE) << "No outdated hosts";
        Q_EMIT sig_finished();
        return;
    }

    LOG(LS_INFO) << "Checking" << host_ids.size() << "saved hosts of router";
    // Counted before any request goes out: an answer may come synchronously at session end.
    remaining_ = host_ids.size();

    for (const quint64 host_id : host_ids)
    {
        // Renewed before asking, so a host whose answer never comes is asked again a week later.
        if (!store.updateCheckTime(host_id))
            LOG(LS_ERROR) << "Unable to update check time of host" << host_id;

        session->checkHostStatus(host_id,
                                 RouterCallback<proto::router::HostStatus>{
                                     this, [this, host_id](const proto::router::HostStatus& status)
                                     {
                                         onHostStatus(host_id, status.error_code());
                                     }});
    }
}

void RouterHostsCleaner::onHostStatus(quint64 host_id, const std::string& error_code)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (error_code == proto::router::kErrorNotFound)
    {
        LOG(LS_INFO) << "Host" << host_id << "is gone. Removing saved credentials";
        // The exchange is started only for a row that was really removed. A failed removal is
        // logged and still falls through to the countdown, otherwise the run would never finish.
        if (RouterHostStore(Database::instance()).remove(host_id))
            RouterController::startSyncRecordExchange();
        else
            LOG(LS_ERROR) << "Unable to remove credentials of host" << host_id;
    }

    // Counts each answer whatever its code: with three hosts the count goes 3, 2, 1, 0, and the
    // third answer ends the run.
    if (--remaining_ == 0)
    {
        LOG(LS_TRACE) << "Check is completed";
        Q_EMIT sig_finished();
    }
}
