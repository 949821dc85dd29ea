/*
 * Runs the client's connection to its router, from the stored record through sign-in to a working
 * session, and reports status and events to the interface. reload() compares the stored record
 * with the running state and starts, updates or ends the connection. The network worker's signals
 * arrive queued on the controller's thread; messages go to the sign-in object while there is one,
 * and to the session after that. All of this state sits in context_, which is empty when no router
 * is in use, so most slots test it first. Commands to the workers are posted and not waited for.
 */
#include "client/router/router_controller.h"

#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/worker.h"
#include "base/version_constants.h"
#include "client/router/router_2fa.h"
#include "client/router/router_hosts_cleaner.h"
#include "client/router/router_session.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/address_book_busy.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "common/text/router_error_text.h"
#include "messages/router_admin.pb.h"
#include "messages/router_constants.h"
#include "messages/router_manager.pb.h"
#include "messages/router_sync.h"

namespace
{

// Set by the constructor and cleared by the destructor. Most static functions accept null here and
// answer as if no router were configured, but instance() insists on a live controller.
RouterController* g_instance = nullptr;

bool parse(google::protobuf::MessageLite* message, const QByteArray& buffer)
{
    return parseFromBytes(buffer, message);
}

}  // namespace

RouterController::RouterContext::RouterContext() = default;

// Deletion is deferred because the context can be reset from inside a call made by one of these
// objects, which must stay alive until that call returns.
RouterController::RouterContext::~RouterContext()
{
    if (two_factor)
        two_factor->deleteLater();
    if (session)
        session->deleteLater();
}

RouterController::RouterController(QObject* parent) : QObject(parent)
{
    LOG(LS_INFO) << "Ctor";
    CHECK(!g_instance);
    g_instance = this;
    qRegisterMetaType<RouterEvent>("RouterEvent");
    qRegisterMetaType<RouterStatus>("RouterStatus");

    // Without a router worker the constructor stops before the sync worker is looked up, so both
    // pointers stay null and the invoke functions below do nothing. The early return also
    // guarantees that manager is not null further down.
    WorkerManager* manager = WorkerManager::applicationWide();
    router_worker_ = manager ? manager->findWorker<RouterWorker>() : nullptr;
    if (!router_worker_)
    {
        LOG(LS_ERROR) << "Router worker not found";
        return;
    }

    // Queued, so the slots run from the event loop of the controller's thread. A signal can
    // therefore arrive after the state it belongs to has gone, which is why the slots check
    // context_ and its members before acting.
    connect(router_worker_, &RouterWorker::sig_authenticated, this,
            &RouterController::onRouterAuthenticated, Qt::QueuedConnection);
    connect(router_worker_, &RouterWorker::sig_reconnecting, this,
            &RouterController::onRouterReconnecting, Qt::QueuedConnection);
    connect(router_worker_, &RouterWorker::sig_errorOccurred, this,
            &RouterController::onRouterError, Qt::QueuedConnection);
    connect(router_worker_, &RouterWorker::sig_sessionMessageReceived, this,
            &RouterController::onRouterMessage, Qt::QueuedConnection);

    sync_worker_ = manager->findWorker<SyncWorker>();
    if (!sync_worker_)
    {
        LOG(LS_ERROR) << "Sync worker not found";
        return;
    }

    connect(sync_worker_, &SyncWorker::sig_recordsChanged, this,
            &RouterController::onSyncRecordsChanged, Qt::QueuedConnection);
    connect(sync_worker_, &SyncWorker::sig_event, this, &RouterController::onSyncEvent,
            Qt::QueuedConnection);
}

RouterController::~RouterController()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Dtor";

    if (context_)
    {
        // At shutdown no caller's callback runs.
        if (context_->session)
            context_->session->dropPendingRequests();
        // Has to come before the worker pointers are cleared: both calls post through them, and a
        // cleared pointer would silently skip the notice.
        finishSession();
        invokeRouterWorker(&RouterWorker::onDisconnect);
    }

    // Cleared before the context goes, so a static call made during the teardown finds no
    // controller instead of a half-destroyed one.
    g_instance = nullptr;
    router_worker_.clear();
    sync_worker_.clear();
    context_.reset();
}

// static
RouterController* RouterController::instance()
{
    CHECK(g_instance);
    return g_instance;
}

// static
RouterStatus RouterController::status()
{
    return g_instance ? g_instance->currentStatus() : RouterStatus::OFFLINE;
}

// static
RouterSession* RouterController::session()
{
    // Non-null just between the end of the sign-in and the end of the session. Callers should ask
    // again each time and not keep the pointer.
    if (!g_instance || !g_instance->context_)
        return nullptr;
    return g_instance->context_->session.data();
}

// static
TwoFactorPrompt* RouterController::twoFactorPrompt()
{
    if (!g_instance || !g_instance->context_ || !g_instance->context_->two_factor)
        return nullptr;
    return g_instance->context_->two_factor->prompt();
}

// static
void RouterController::startSyncRecordExchange()
{
    if (g_instance)
        g_instance->invokeSyncWorker(&SyncWorker::onStartRecordExchange);
}

// static
bool RouterController::resetSyncStorage()
{
    // True means that the reset has been recorded as pending, not that it has taken place. The
    // mark is stored before the sync worker is told, and a failed write returns false with nothing
    // posted. When the router is not online, the user gets an event saying that the reset will
    // follow the connection.
    RouterController* self = g_instance;
    if (!self || !self->context_)
    {
        LOG(LS_ERROR) << "No router to reset the synchronization of";
        return false;
    }

    if (AddressBookBusy::isBusy())
    {
        LOG(LS_ERROR) << "The address book is being restored: the reset of the storage is not set";
        return false;
    }
    if (!RouterStore(Database::instance()).setSyncStorageResetPending(*self->context_->config))
    {
        LOG(LS_ERROR) << "Unable to set the reset of the storage pending";
        return false;
    }

    if (self->currentStatus() == RouterStatus::ONLINE)
    {
        self->invokeSyncWorker(&SyncWorker::onStorageResetPending);
    }
    else
    {
        LOG(LS_INFO) << "The reset of the storage is put off till the connection";
        self->addEvent(RouterEvent::INFO,
                       tr("Data synchronization will be reset after connecting to router %1.")
                           .arg(self->address()));
    }
    return true;
}

// static
qint64 RouterController::lockoutMinutes(qint64 remaining_ms)
{
    // Rounds up twice, first to whole seconds and then to whole minutes, so the user is never told
    // a time that is too short. For 60001 ms this gives 61 s, then (61 + 59) / 60 = 2 minutes;
    // 60000 ms gives exactly 1, and 1 ms also gives 1.
    return ((remaining_ms + 999) / 1000 + 59) / 60;
}

// Brings the running state in line with the stored record and can be called after any change to
// it. A failed read changes nothing, a missing or disabled record ends the connection, and a first
// record starts one. After that, the comparison of account, password and session type decides
// between an update in place and a new sign-in.
void RouterController::reload()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    RouterConfig read;
    const Database::FindResult result = RouterStore(Database::instance()).find(&read);

    if (result == Database::FindResult::FAILED)
    {
        LOG(LS_ERROR) << "Failed to read the router - keeping the current state";
        return;
    }

    if (result == Database::FindResult::NOT_FOUND ||
        (result == Database::FindResult::FOUND && !read.enabled))
    {
        if (!context_)
            return;
        // Must run while the context still exists. Resetting the context would delete the session
        // too, but the sync worker would not hear that it ended.
        finishSession();
        context_.reset();
        invokeRouterWorker(&RouterWorker::onDisconnect);
        updateStatus();
        return;
    }

    // Enabled, or unreadable (then |read| keeps its defaults and is not valid).
    if (!context_)
    {
        // The order matters: startTwoFactor() checks that a config is set, and the sign-in object
        // must exist before the worker connects, because onRouterAuthenticated() ignores a
        // connection that finds none. An unreadable record stops after setConfig(), which leaves a
        // context with neither sign-in nor session and so the status UNREADABLE.
        context_.emplace();
        setConfig(read);
        if (read.isValid())
        {
            startTwoFactor();
            if (router_worker_)
            {
                addEvent(RouterEvent::INFO, tr("Connecting to router %1...").arg(address()));
                invokeRouterWorker(&RouterWorker::onConnect);
            }
        }
        updateStatus();
        return;
    }

    if (!read.isValid())
    {
        // A running session keeps the record it signed in with.
        if (context_->session)
            return;
        // With the sign-in gone and an invalid record in place, the status becomes UNREADABLE. The
        // worker is disconnected because there is nothing left to sign in with.
        dropTwoFactor();
        setConfig(read);
        invokeRouterWorker(&RouterWorker::onDisconnect);
        updateStatus();
        return;
    }

    RouterConfig& config = *context_->config;
    if (config.hasSameAccount(read) && config.password == read.password &&
        config.session_type == read.session_type)
    {
        // Copied in place, so the sign-in and the session see the change too.
        const bool sync_changed = config.sync_enabled != read.sync_enabled;
        config = read;
        if (sync_changed && sync_worker_)
        {
            invokeSyncWorker(&SyncWorker::onSyncEnabledChanged);
            return;
        }
        // Posted just for a live session. In other states the mark stays in the stored record.
        if (read.sync_reset_pending && currentStatus() == RouterStatus::ONLINE && sync_worker_)
            invokeSyncWorker(&SyncWorker::onStorageResetPending);
        return;
    }

    // Another account, password or access level: sign in afresh.
    finishSession();
    // From here until the worker reports that it reconnects there is neither a sign-in nor a
    // session. Authentications and messages still queued from the old connection find no receiver
    // and are dropped, so they cannot reach the new sign-in. onRouterReconnecting() creates that
    // sign-in.
    dropTwoFactor();
    setConfig(read);
    if (router_worker_)
    {
        addEvent(RouterEvent::INFO, tr("Connecting to router %1...").arg(address()));
        invokeRouterWorker(&RouterWorker::onReconnect);
        // OFFLINE until the worker reports that it reconnects.
        updateStatus();
    }
    else
    {
        startTwoFactor();
        updateStatus();
    }
}

// The history is kept in the context, so an event raised without a router is still signalled but
// not stored, and the history ends with the context. Appending before trimming keeps the newest
// kMaxEvents entries.
void RouterController::addEvent(RouterEvent::Severity severity, const QString& text)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    RouterEvent event;
    event.time = QDateTime::currentDateTime();
    event.severity = severity;
    event.text = text;

    if (context_)
    {
        QList<RouterEvent>& events = context_->events;
        events.append(event);
        while (events.size() > kMaxEvents) events.removeFirst();
    }

    Q_EMIT sig_event(event);
}

QList<RouterEvent> RouterController::events() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return context_ ? context_->events : QList<RouterEvent>();
}

// The notice is added after clearing, so with a router in use the history holds that one entry and
// is not empty.
void RouterController::clearEvents()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (context_)
        context_->events.clear();
    addEvent(RouterEvent::INFO, tr("Event history cleared."));
}

void RouterController::onTwoFactorRequired()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    TwoFactorPrompt* prompt = twoFactorPrompt();
    if (!prompt)
        return;

    updateStatus();
    // The status is computed on demand and nothing watches the prompt itself. Without this
    // connection the interface would go on showing TWO_FACTOR after the prompt is gone.
    connect(prompt, &QObject::destroyed, this, [this]() { updateStatus(); });

    // During a lockout a code would be of no use, so the user gets a warning and
    // sig_twoFactorRequired is not emitted. With 90000 ms left the text says 2 minutes.
    const qint64 remaining = prompt->deadline().remainingTime();
    if (remaining > 0)
    {
        addEvent(RouterEvent::WARNING,
                 tr("Too many failed attempts. Router %1 accepts codes again in about %2 min.")
                     .arg(address())
                     .arg(lockoutMinutes(remaining)));
        return;
    }

    if (prompt->isRetry())
        addEvent(RouterEvent::WARNING,
                 tr("The code was not accepted by router %1.").arg(address()));
    addEvent(RouterEvent::WARNING,
             tr("Router %1 is waiting for a two-factor code.").arg(address()));
    Q_EMIT sig_twoFactorRequired();
}

void RouterController::onTwoFactorFinished(qint64 user_id, const QVersionNumber& router_version)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!context_ || !context_->two_factor)
        return;

    // Dropped before the session starts, because onRouterMessage() prefers the sign-in object and
    // would keep messages from the session. The object is the sender of this signal, so
    // dropTwoFactor() defers its deletion.
    dropTwoFactor();

    // The sign-in has just saved the user's guid; the stored record tells whether that reached
    // the address book, and synchronisation runs only when it did.
    bool sync_allowed = false;
    RouterConfig stored;
    if (RouterStore(Database::instance()).find(&stored) == Database::FindResult::FOUND &&
        stored.isValid())
    {
        // The guid in memory comes from the sign-in just made and has to be compared before the
        // stored record replaces it. If the record cannot be read, sync_allowed stays false and
        // the session runs without synchronization.
        sync_allowed = context_->config->user_guid == stored.user_guid;
        *context_->config = stored;
    }
    else
    {
        LOG(LS_WARNING) << "Failed to re-read the router: using the in-memory copy";
    }

    startSession(user_id, router_version, sync_allowed);
    addEvent(RouterEvent::INFO, tr("Connection to router %1 established.").arg(address()));
    updateStatus();

    // Started once per completed sign-in. It deletes itself when finished, and as a child of the
    // controller it goes with it if it has not finished by then.
    RouterHostsCleaner* cleaner = new RouterHostsCleaner(this);
    connect(cleaner, &RouterHostsCleaner::sig_finished, cleaner, &QObject::deleteLater);
    cleaner->start();
}

void RouterController::onRouterAuthenticated(const QVersionNumber& router_version)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!context_ || !context_->two_factor)
        return;

    // A router of the same or an older version is accepted. A newer one ends the attempt, and the
    // worker has to be told to disconnect because it would otherwise reconnect by itself. The
    // record remains valid, so the status ends as OFFLINE.
    if (QVersionNumber::compare(router_version, kCurrentVersion) <= 0)
    {
        context_->two_factor->onStart(router_version);
        return;
    }

    LOG(LS_WARNING) << "Version mismatch (router:" << router_version << "client:" << kCurrentVersion
                    << ")";
    dropTwoFactor();
    invokeRouterWorker(&RouterWorker::onDisconnect);
    addEvent(RouterEvent::ERROR,
             tr("The version of router %1 is newer than the client version (%2 > %3). "
                "Update the client.")
                 .arg(address(), router_version.toString(), kCurrentVersion.toString()));
    updateStatus();
}

void RouterController::onRouterReconnecting()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Acts just in the gap that reload() leaves when it asks for a new connection. After an
    // ordinary loss of connection a sign-in object already exists and must not be replaced.
    if (!context_ || context_->two_factor || context_->session)
        return;
    startTwoFactor();
    updateStatus();
}

void RouterController::onRouterError(TcpChannel::ErrorCode error_code)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!context_)
        return;

    // Affects just the severity shown to the user; the handling below is the same for all error
    // codes.
    const bool serious = error_code == TcpChannel::ErrorCode::ACCESS_DENIED ||
                         error_code == TcpChannel::ErrorCode::CRYPTO_ERROR;
    addEvent(serious ? RouterEvent::ERROR : RouterEvent::WARNING,
             tr("Network error: %1").arg(TcpChannel::errorToString(error_code)));

    if (context_->two_factor)
    {
        // The worker reconnects by itself; the sign-in goes on on the next connection.
        context_->two_factor->onConnectionLost(error_code);
        return;
    }

    if (!context_->session)
        return;

    // Written before finishSession(), since the address is taken from the config of the session
    // that is ending.
    addEvent(RouterEvent::WARNING,
             tr("Disconnected from router %1.").arg(context_->session->config()->address));
    finishSession();

    // The session may have outlived a change to the record, as reload() leaves it running when the
    // record becomes unreadable. Now that it has ended, the next sign-in needs the current data.
    // An unreadable record stops the reconnecting, while a missing or failed one falls back to the
    // copy in memory.
    RouterConfig read;
    const Database::FindResult result = RouterStore(Database::instance()).find(&read);
    if (result == Database::FindResult::UNREADABLE)
    {
        LOG(LS_ERROR) << "Data of the router could not be read";
        setConfig(read);
        invokeRouterWorker(&RouterWorker::onDisconnect);
        updateStatus();
        return;
    }

    if (result == Database::FindResult::FOUND && read.isValid())
        *context_->config = read;
    else
        LOG(LS_WARNING) << "Failed to re-read the router: using the in-memory copy";

    addEvent(RouterEvent::INFO, tr("Connecting to router %1...").arg(address()));
    // The worker reconnects without being asked, so no connect is posted here. The sign-in object
    // just has to be in place before the next authentication arrives.
    startTwoFactor();
    updateStatus();
}

void RouterController::onRouterMessage(quint8 channel_id, const QByteArray& buffer)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!context_)
        return;

    // While signing in, messages of every channel go to the sign-in object unparsed. The channels
    // are told apart here once a session has taken over.
    if (context_->two_factor)
    {
        context_->two_factor->onMessageReceived(channel_id, buffer);
        return;
    }

    RouterSession* session = context_->session.data();
    if (!session)
        return;

    // The channel decides which message type the bytes are parsed as. A buffer that does not parse
    // is logged and dropped, and the session continues.
    switch (channel_id)
    {
        case proto::router::CHANNEL_ID_ADMIN:
        {
            proto::router::RouterToAdmin message;
            if (!parse(&message, buffer))
            {
                LOG(LS_ERROR) << "Unable to parse admin message";
                return;
            }
            session->onMessageReceived(message);
            return;
        }

        case proto::router::CHANNEL_ID_MANAGER:
        {
            proto::router::RouterToManager message;
            if (!parse(&message, buffer))
            {
                LOG(LS_ERROR) << "Unable to parse manager message";
                return;
            }
            session->onMessageReceived(message);
            return;
        }

        case proto::router::CHANNEL_ID_CLIENT:
        {
            proto::router::RouterToClient message;
            if (!parse(&message, buffer))
            {
                LOG(LS_ERROR) << "Unable to parse client message";
                return;
            }
            session->onMessageReceived(message);

            if (!message.has_notification())
                return;
            // The session has dropped the cached lists already, so a page that lists again on
            // the signal gets fresh data. A handler may end everything: stop once it has.
            const proto::router::Notification& notification = message.notification();
            // Pairs each flag with its signal; the flags are read before the first signal goes
            // out. One notification can raise several, in table order: with hosts and groups set,
            // sig_hostsChanged comes before sig_groupsChanged.
            const std::pair<bool, void (RouterController::*)()> flags[] = {
                {notification.temp_hosts_dirty(), &RouterController::sig_tempHostsChanged},
                {notification.hosts_dirty(), &RouterController::sig_hostsChanged},
                {notification.relays_dirty(), &RouterController::sig_relaysChanged},
                {notification.clients_dirty(), &RouterController::sig_clientsChanged},
                {notification.users_dirty(), &RouterController::sig_usersChanged},
                {notification.workspaces_dirty(), &RouterController::sig_workspacesChanged},
                {notification.groups_dirty(), &RouterController::sig_groupsChanged},
            };
            for (const auto& [set, signal] : flags)
            {
                if (set)
                    Q_EMIT(this->*signal)();
            }
            return;
        }

        default:
            LOG(LS_WARNING) << "Unexpected message from channel" << channel_id;
            return;
    }
}

// The text is used for ROUTER_ERROR alone, where it is an error code that routerErrorText() turns
// into words. The other events have fixed texts.
void RouterController::onSyncEvent(SyncWorker::Event event, const QString& text)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    switch (event)
    {
        case SyncWorker::Event::STORAGE_ATTACHED:
            addEvent(RouterEvent::INFO, tr("Data synchronization is on."));
            break;
        case SyncWorker::Event::STORAGE_KEY_NOT_OPENED:
            addEvent(RouterEvent::WARNING,
                     tr("The synchronization key cannot be opened with the password of the "
                        "account. Sign in with the current password on a device that is already "
                        "synchronized."));
            break;
        case SyncWorker::Event::ROUTER_ERROR:
            addEvent(RouterEvent::WARNING,
                     tr("Synchronization error: %1").arg(routerErrorText(text.toStdString())));
            break;
        case SyncWorker::Event::INVALID_ROUTER_ANSWER:
            addEvent(RouterEvent::WARNING,
                     tr("The router returned an invalid answer to the synchronization."));
            break;
        case SyncWorker::Event::DEVICE_ERROR:
            addEvent(RouterEvent::WARNING,
                     tr("Synchronization stopped because of an error on this device."));
            break;
    }
}

void RouterController::onSyncRecordsChanged(proto::router::SyncDataType type)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    switch (type)
    {
        case proto::router::SYNC_DATA_TYPE_CREDENTIALS:
            Q_EMIT sig_credentialsChanged();
            break;
        case proto::router::SYNC_DATA_TYPE_PROFILES:
            Q_EMIT sig_profilesChanged();
            break;
        case proto::router::SYNC_DATA_TYPE_ROUTER_HOSTS:
            // The router host pages read their rows when they are shown.
            break;
        case proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS:
            Q_EMIT sig_localGroupsChanged();
            break;
        case proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS:
            Q_EMIT sig_localHostsChanged();
            break;
        // Catches types without a case above; they are logged and no signal is emitted.
        default:
            LOG(LS_WARNING) << "Unhandled type of the synchronized records:" << type;
            break;
    }
}

// The status is derived from which objects exist, and the order of the tests is the rule: a
// session wins over a sign-in, and a sign-in with a prompt is TWO_FACTOR while one without is
// CONNECTING. With neither object, the validity of the record decides between OFFLINE and
// UNREADABLE. The context must already hold a config, so setConfig() follows its creation
// directly.
RouterStatus RouterController::currentStatus() const
{
    if (!context_)
        return RouterStatus::OFFLINE;
    if (context_->session)
        return RouterStatus::ONLINE;
    if (!context_->two_factor)
        return context_->config->isValid() ? RouterStatus::OFFLINE : RouterStatus::UNREADABLE;
    if (context_->two_factor->prompt())
        return RouterStatus::TWO_FACTOR;
    return RouterStatus::CONNECTING;
}

// Does nothing without a session, so callers need not check. It leaves the status to the caller,
// who calls updateStatus() once the next state is complete; that way the interface sees one change
// and not the steps between.
void RouterController::finishSession()
{
    if (!context_ || !context_->session)
        return;
    // Before the session goes, so the sync worker hears of the end before any new start.
    invokeSyncWorker(&SyncWorker::onSessionFinished);
    context_->session->deleteLater();
    // Deletion is deferred, but the pointer is cleared at once, so currentStatus() and session()
    // stop reporting the session immediately.
    context_->session.clear();
}

void RouterController::updateStatus()
{
    if (!context_)
    {
        // The last reported status went with the context, so there is nothing to compare with and
        // OFFLINE is emitted on each such call.
        Q_EMIT sig_statusChanged(RouterStatus::OFFLINE);
        return;
    }

    const RouterStatus status = currentStatus();
    if (status == context_->last_status)
        return;
    // Stored before the signal, so a handler that leads back here finds the status already
    // recorded and does not emit it twice.
    context_->last_status = status;
    Q_EMIT sig_statusChanged(status);
}

void RouterController::startTwoFactor()
{
    CHECK(context_ && context_->config);
    // Shares the config instead of copying it, which is how an in-place update in reload() reaches
    // a running sign-in. The caller must have set the config and must update the status
    // afterwards.
    Router2FA* two_factor = new Router2FA(context_->config, this);
    if (context_->two_factor && context_->two_factor != two_factor)
        context_->two_factor->deleteLater();
    context_->two_factor = two_factor;

    connect(two_factor, &Router2FA::sig_twoFactorRequired, this,
            &RouterController::onTwoFactorRequired);
    connect(two_factor, &Router2FA::sig_twoFactorFinished, this,
            &RouterController::onTwoFactorFinished);
}

void RouterController::startSession(qint64 user_id, const QVersionNumber& router_version,
                                    bool sync_allowed)
{
    CHECK(context_ && context_->config);
    RouterSession* session =
        new RouterSession(context_->config, user_id, router_version, router_worker_.data(), this);
    if (context_->session && context_->session != session)
        context_->session->deleteLater();
    context_->session = session;

    if (sync_allowed)
    {
        invokeSyncWorker(&SyncWorker::onSessionStarted);
        return;
    }

    // The session itself goes on: requests to the router work, and just the synchronization is
    // left out, with a warning to the user.
    LOG(LS_ERROR) << "The record of the router does not hold the user that has signed in,"
                  << "the synchronization is not started";
    addEvent(RouterEvent::WARNING, tr("Unable to save the user of router %1. Data "
                                      "synchronization does not work in this connection.")
                                       .arg(address()));
}

void RouterController::dropTwoFactor()
{
    if (!context_ || !context_->two_factor)
        return;
    // Its prompt goes with it; the status follows once the prompt is destroyed.
    context_->two_factor->disconnect(this);
    context_->two_factor->deleteLater();
    context_->two_factor.clear();
}

// Replaces the shared record instead of writing into it, for cases where objects still in use must
// not see the change, such as a session about to be deleted when the account changes. Where they
// should see it, the code assigns through *context_->config.
void RouterController::setConfig(const RouterConfig& config)
{
    // Objects still holding the old record keep it until they go.
    context_->config = SharedPointer<RouterConfig>(new RouterConfig(config));
}

QString RouterController::address() const
{
    // Empty without a router, so event texts can be built in any state.
    return context_ && context_->config ? context_->config->address : QString();
}

// Posts the slot to the worker and returns at once, so the caller must not expect its effect yet.
// Results come back through the queued signals connected in the constructor. Without a worker the
// request is silently dropped.
void RouterController::invokeRouterWorker(void (RouterWorker::*slot)())
{
    RouterWorker* worker = router_worker_.data();
    if (!worker)
        return;
    worker->post([worker, slot]() { (worker->*slot)(); });
}

// The slots take no arguments, so whatever the sync worker should act on has to be in place before
// the call, as resetSyncStorage() does by storing the mark first.
void RouterController::invokeSyncWorker(void (SyncWorker::*slot)())
{
    SyncWorker* worker = sync_worker_.data();
    if (!worker)
        return;
    worker->post([worker, slot]() { (worker->*slot)(); });
}
