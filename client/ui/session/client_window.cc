/*
 * Runs one remote session inside a widget, from the sign-in to the end of the connection.
 * connectToHost settles the credentials and startConnection stores them in a shared session state;
 * a host reached by ID then needs an offer from the router before startNewSession builds the
 * attempt, while other hosts go there directly. The attempt reports back through
 * onNetworkStatusChanged, which updates the overlay and may schedule a retry or a new sign-in.
 * Closing the window sets closed_, which delayed steps check before they act. Separate timers
 * follow a detached window while it is dragged.
 */
#include "client/ui/session/client_window.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/peer/host_id.h"
#include "base/threading/thread_checker.h"
#include "base/threading/worker.h"
#include "base/version_constants.h"
#include "client/config/local_host_config.h"
#include "client/config/router_host_config.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/session/network_worker.h"
#include "client/session/session_attempt.h"
#include "client/session/session_state.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_host_store.h"
#include "client/ui/session/authorization_dialog.h"
#include "client/ui/session/pointer_buttons.h"
#include "client/ui/session/status_overlay.h"
#include "common/text/router_error_text.h"
#include "common/text/session_name.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QMetaEnum>
#include <QTimer>

namespace
{

// The first id is 1 and the counter only grows, so an id is not given out twice in one run. The
// counter has no lock, which is enough as widgets are created on the GUI thread.
qint64 nextClientId()
{
    static qint64 last_client_id = 0;
    return ++last_client_id;
}

// The order of the actions that open another session to the same host.
const proto::peer::SessionType kOrder[] = {
    proto::peer::SESSION_TYPE_DESKTOP, proto::peer::SESSION_TYPE_TERMINAL,
    proto::peer::SESSION_TYPE_FILE_TRANSFER, proto::peer::SESSION_TYPE_SYSTEM_INFO,
    proto::peer::SESSION_TYPE_CHAT};

// Where the address book keeps a host's credentials: a local host by its row, a router host by
// its host ID; a typed address and a temporary host keep none.
bool isLocalHost(const HostConfig& host)
{
    // The row id decides, not the address: a host with id 7 is local even if its address is a host
    // ID.
    return host.id >= 1;
}

// The local check comes first, so a host never counts as both kinds and its credentials have one
// place to live.
bool isRouterHost(const HostConfig& host)
{
    return !isLocalHost(host) && isHostId(host.address) &&
           !isTempHostId(stringToHostId(host.address));
}

bool canKeepCredentials(const HostConfig& host)
{
    return isLocalHost(host) || isRouterHost(host);
}

// An empty result also covers hosts that keep no credentials, so callers can treat "cannot be
// stored" and "nothing stored" alike.
std::optional<HostCredentials> storedCredentials(const HostConfig& host)
{
    if (isLocalHost(host))
        return LocalHostStore(Database::instance()).credentials(host.id);
    if (!isRouterHost(host))
        return std::nullopt;
    return RouterHostStore(Database::instance()).credentials(stringToHostId(host.address));
}

const char* findResultName(Database::FindResult result)
{
    return QMetaEnum::fromType<Database::FindResult>().valueToKey(static_cast<int>(result));
}

const char* statusName(NetworkWorker::Status status)
{
    const char* name =
        QMetaEnum::fromType<NetworkWorker::Status>().valueToKey(static_cast<int>(status));
    // valueToKey returns null for a value that has no enum key, and the log line needs a string.
    return name ? name : "UNKNOWN";
}

QString versionText(const QVersionNumber& version)
{
    return version.toString();
}

}  // namespace

// The timers and the overlay are children of the window and are deleted with it. Only the two drag
// timers repeat; the reconnect and retry timers fire once per start.
ClientWindow::ClientWindow(proto::peer::SessionType session_type, QWidget* parent)
    : QWidget(parent),
      client_id_(nextClientId()),
      session_type_(session_type),
      status_overlay_(nullptr),
      drag_poll_timer_(new QTimer(this)),
      move_watch_timer_(new QTimer(this)),
      reconnect_timer_(new QTimer(this)),
      retry_timer_(new QTimer(this))
{
    LOG(LS_INFO) << "Ctor";

    status_overlay_ = new StatusOverlay(this);
    connect(status_overlay_, &StatusOverlay::sig_closeRequested, this, &ClientWindow::close);

    drag_poll_timer_->setInterval(kDragPollInterval);
    connect(drag_poll_timer_, &QTimer::timeout, this, &ClientWindow::onDragPoll);
    move_watch_timer_->setInterval(kMoveWatchInterval);
    connect(move_watch_timer_, &QTimer::timeout, this, &ClientWindow::onMoveWatch);

    reconnect_timer_->setSingleShot(true);
    reconnect_timer_->setInterval(kReconnectTimeout);
    connect(reconnect_timer_, &QTimer::timeout, this, &ClientWindow::onReconnectTimeout);

    // One timer for every scheduled attempt: a new schedule replaces the old one, so two retry
    // chains can never run side by side.
    retry_timer_->setSingleShot(true);
    retry_timer_->setTimerType(Qt::CoarseTimer);
    // The timeout is not connected here. scheduleRetry picks the target each time, since it
    // depends on how the host is reached.
    retry_timer_->setInterval(kReconnectInterval);

    createSessionConnectActions();
}

ClientWindow::~ClientWindow()
{
    LOG(LS_INFO) << "Dtor";
    // Dropped in the destructor body, while the other members still exist, rather than during
    // member destruction.
    attempt_.reset();
    session_state_.reset();
}

// Returns false when the sign-in dialog was not accepted. The window may have been deleted while
// the dialog was open, so a caller must check that it still exists before using it. True means
// only that the connection was started; the outcome arrives later as a status.
bool ClientWindow::connectToHost(HostConfig host, const ProfileConfig& profile,
                                 const QString& display_name)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Connecting to host";
    setClientTitle(host, session_type_);

    // What the address book holds wins over what the request brought.
    if (std::optional<HostCredentials> stored = storedCredentials(host))
    {
        LOG(LS_INFO) << "Using stored credentials of host" << host.address;
        host.username = stored->username;
        host.password = stored->password;
    }

    // One missing part is enough to ask. After the dialog the name may still be empty, which
    // startConnection takes as a one-time password sign-in.
    if (host.username.isEmpty() || host.password.isEmpty())
    {
        LOG(LS_INFO) << "Empty user name or password";
        if (!askCredentials(&host))
            return false;
    }

    startConnection(std::move(host), profile, display_name);
    return true;
}

// Zero stands for "none": no session yet, a row that could not be found or read, or a host that
// keeps no credentials.
qint64 ClientWindow::osCredentialId() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!session_state_)
        return 0;
    const HostConfig& host = session_state_->hostConfig();
    if (isLocalHost(host))
    {
        LocalHostConfig row;
        if (LocalHostStore(Database::instance()).find(host.id, &row) == Database::FindResult::FOUND)
            return row.os_credential_id;
        return 0;
    }
    if (isRouterHost(host))
    {
        RouterHostConfig row;
        if (RouterHostStore(Database::instance()).find(stringToHostId(host.address), &row) ==
            Database::FindResult::FOUND)
            return row.os_credential_id;
    }
    return 0;
}

// Does nothing without a session or for a host with no row to write to. Only a successful write
// starts a record exchange.
void ClientWindow::setOsCredentialId(qint64 id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!session_state_)
        return;
    const HostConfig& host = session_state_->hostConfig();
    bool ok = false;
    if (isLocalHost(host))
        ok = LocalHostStore(Database::instance()).setOsCredentialId(host.id, id);
    else if (isRouterHost(host))
        ok = RouterHostStore(Database::instance())
                 .setOsCredentialId(stringToHostId(host.address), id);
    else
        return;

    if (ok)
        RouterController::startSyncRecordExchange();
    else
        LOG(LS_ERROR) << "Unable to save the operating system credentials of the host";
}

// The interval is the pause before each new attempt, the timeout the limit for the whole
// reconnection, so the timeout should be the longer one.
void ClientWindow::setReconnectTimings(std::chrono::milliseconds interval,
                                       std::chrono::milliseconds timeout)
{
    DCHECK_ON_OBJECT_THREAD(this);
    retry_timer_->setInterval(interval);
    reconnect_timer_->setInterval(timeout);
}

void ClientWindow::setTabbedMode(bool /* tabbed */) {}

Tab::ActionGroupList ClientWindow::tabActionGroups() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return {Tab::ActionGroup(Tab::ROLE_ACTIONS, session_connect_actions_)};
}

void ClientWindow::applySettings() {}

QVariantMap ClientWindow::saveState() const
{
    return QVariantMap();
}

void ClientWindow::restoreState(const QVariantMap& /* state */) {}

// An attempt exists only once startNewSession has created it. The place to call this is
// onRegisterWorkers, which runs after the creation and before the start.
void ClientWindow::addWorker(std::unique_ptr<Worker> worker)
{
    DCHECK_ON_OBJECT_THREAD(this);
    CHECK(attempt_);
    attempt_->addWorker(std::move(worker));
}

// The pointer should not be kept: startNewSession and closeEvent destroy the attempt it came from.
NetworkWorker* ClientWindow::networkWorker() const
{
    return attempt_ ? attempt_->networkWorker() : nullptr;
}

// With a connected attempt the message is both announced and carried. With an unconnected attempt
// neither happens. With no attempt at all the signal is still emitted, though nothing goes out to
// a host.
void ClientWindow::sendMessage(quint8 channel_id, const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // An attempt that is still connecting, or whose session has ended, has no channel to carry
    // it: dropped here, quietly, rather than have the worker log every key typed into a failed
    // session.
    if (attempt_ && !session_connected_)
        return;
    Q_EMIT sig_sendMessage(channel_id, buffer);
    // Lost when no attempt is there to carry it, as a message to a dead connection would be.
    if (attempt_)
        attempt_->sendMessage(channel_id, buffer);
}

// The flag is cleared first, so anything the reset tries to send through a live attempt is
// dropped. The overlay is set last, so the message is what remains on screen. No timer is touched,
// which lets WAIT_FOR_HOST show its message here and still retry.
void ClientWindow::onErrorOccurred(const QString& message)
{
    DCHECK_ON_OBJECT_THREAD(this);
    session_connected_ = false;
    onInternalReset();
    status_overlay_->setError(message);
}

// Only swaps the state. A running attempt keeps the one it was created with, and a router reply
// still awaited for the old state is ignored when it comes.
void ClientWindow::setSessionState(std::shared_ptr<SessionState> session_state)
{
    DCHECK_ON_OBJECT_THREAD(this);
    session_state_ = std::move(session_state);
}

void ClientWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);

    // Only a detached window dragged with the left button is followed; a move by the window
    // manager or the keyboard is not a drag.
    if (window() != this || drag_poll_timer_->isActive())
        return;
    if (!PointerButtons::isLeftButtonDown())
        return;
    drag_poll_timer_->start();
}

bool ClientWindow::event(QEvent* event)
{
    // The base class goes first, so that visibility and parent are up to date when they are read
    // below.
    const bool result = QWidget::event(event);
    switch (event->type())
    {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
        case QEvent::WinIdChange:
        {
            // Only a detached window on X11 is watched. Its position is one round trip to the
            // X server, asked only for a detached window.
            std::optional<QPoint> position;
            if (isVisible() && window() == this && !closed_)
                position = PointerButtons::windowPosition(this);
            const bool watch = position.has_value();
            if (watch && !move_watch_timer_->isActive())
            {
                // The first tick needs a position to compare with. It is taken only when the watch
                // starts; a further show or parent event leaves the running comparison alone.
                watched_position_ = position;
                move_watch_timer_->start();
            }
            else if (!watch)
            {
                move_watch_timer_->stop();
                watched_position_.reset();
            }
            break;
        }
        default:
            break;
    }
    return result;
}

void ClientWindow::onMoveWatch()
{
    // A window manager that reports an interactive move only at its end sends no move event
    // while the user drags the window by its title bar: the window's own position on the
    // X server changing under a held button is the same drag, and the poll follows it from here.
    const std::optional<QPoint> position = PointerButtons::windowPosition(this);
    // Both positions must be known. From (100, 50) to (100, 50) nothing moved; from (100, 50) to
    // (108, 50) it did.
    const bool moved = position && watched_position_ && *position != *watched_position_;
    // Stored before the returns below. Otherwise a move made without the button would still look
    // new at a later tick and be taken for a drag as soon as the button went down.
    watched_position_ = position;
    if (!moved || window() != this || drag_poll_timer_->isActive())
        return;
    if (!PointerButtons::isLeftButtonDown())
        return;
    drag_poll_timer_->start();
    // The poll timer fires only after its first interval, so the first position is announced at
    // once.
    Q_EMIT sig_dragMove(QCursor::pos());
}

// The end of a drag is noticed by polling the button, so it is reported up to one poll interval
// after the release.
void ClientWindow::onDragPoll()
{
    if (PointerButtons::isLeftButtonDown())
    {
        Q_EMIT sig_dragMove(QCursor::pos());
        return;
    }
    // Stopped before the signal, which gives one finish per drag. The emit is the last statement,
    // so a slot may move the window into a tab without this method touching it afterwards.
    drag_poll_timer_->stop();
    Q_EMIT sig_dragFinished(QCursor::pos());
}

void ClientWindow::closeEvent(QCloseEvent* event)
{
    LOG(LS_INFO) << "Close event";
    drag_poll_timer_->stop();
    move_watch_timer_->stop();
    retry_timer_->stop();
    reconnect_timer_->stop();
    // Set before the threads are joined. Delayed work such as a router reply, a retry or a queued
    // sign-in checks this flag and gives up.
    closed_ = true;

    // Joining the threads ends the connection; nothing is said to the host, and whatever the
    // attempt still had queued for the window goes with it.
    std::unique_ptr<SessionAttempt> attempt = std::move(attempt_);
    attempt.reset();

    QWidget::closeEvent(event);
}

// Keeps the order of kOrder and skips the window's own type. A chat window thus gets Desktop,
// Terminal, File Transfer and System Information.
void ClientWindow::createSessionConnectActions()
{
    for (proto::peer::SessionType type : kOrder)
    {
        if (type == session_type_)
            continue;

        QAction* action = new QAction(sessionIcon(type), sessionName(type), this);
        action->setData(static_cast<int>(type));
        connect(action, &QAction::triggered, this,
                [this, type]()
                {
                    // The handler may end up closing this window; keep the state alive meanwhile.
                    std::shared_ptr<SessionState> session_state = session_state_;
                    // There is no state before the first connection, so triggering the action then
                    // does nothing.
                    if (!session_state)
                        return;
                    Q_EMIT sig_connectRequested(session_state->hostConfig(), type);
                });
        session_connect_actions_.append(action);
    }
}

// The address stands in for a missing name. A host named "Office PC" in a chat window gives
// "Office PC - Chat".
void ClientWindow::setClientTitle(const HostConfig& host, proto::peer::SessionType type)
{
    const QString name = host.name.isEmpty() ? host.address : host.name;
    setWindowTitle(QStringLiteral("%1 - %2").arg(name, sessionName(type)));
}

// Changes the host only when the dialog is accepted. On false the caller must return without using
// the window, since it may no longer exist.
bool ClientWindow::askCredentials(HostConfig* host)
{
    const bool can_keep = canKeepCredentials(*host);

    // A child of the window: the MCP side looks for it there.
    AutoQPointer<AuthorizationDialog> dialog(new AuthorizationDialog(this));
    // A one-time password is offered only for hosts addressed by ID, which is also the form
    // startConnection builds the replacement user name from.
    dialog->setOneTimePasswordEnabled(isHostId(host->address));
    dialog->setOneTimePasswordOnly(host->portable);
    dialog->setSaveCredentialsVisible(can_keep);
    dialog->setUserName(host->username);
    dialog->setPassword(host->password);

    // The window may be deleted inside the dialog's loop (its tab or the main window went), and
    // the dialog with it: nothing of either may be touched then.
    const QPointer<ClientWindow> self(this);
    // Runs a nested event loop, in which other slots of this window can be called and the window
    // itself can be closed or deleted.
    const int result = dialog->exec();
    if (!self || !dialog || result != QDialog::Accepted)
    {
        LOG(LS_INFO) << "Authorization rejected by user";
        return false;
    }

    host->username = dialog->userName();
    host->password = dialog->password();

    // An empty name means a one-time password, which is not written to the address book even if
    // the box is checked.
    if (can_keep && dialog->isSaveCredentialsChecked() && !host->username.isEmpty())
    {
        saveHostCredentials(*host, dialog->credentialId());
        // Lets forgetRefusedCredentials tell what this window saved from what was there before.
        credentials_saved_ = true;
    }
    return true;
}

// Runs from the event loop after access was denied, so the window may have been closed or the
// state dropped in between.
void ClientWindow::askCredentialsAgain()
{
    if (!session_state_ || closed_)
        return;

    // A copy, since the name and password are edited below and startConnection replaces the state
    // they come from.
    HostConfig host = session_state_->hostConfig();
    std::optional<HostCredentials> stored = storedCredentials(host);
    // Credentials that are still stored were not saved by this window, or they would have been
    // removed already. The error stays on screen and no dialog opens.
    if (stored && !stored->username.isEmpty())
        return;

    // Undoes the name made up by startConnection, so that the dialog shows an empty field instead
    // of something like "#123456789".
    if (host.username.startsWith(QLatin1Char('#')))
        host.username.clear();
    host.password = SecureString();

    // Both are copied because startConnection takes references and replaces the session state
    // while it runs. A reference into the old state could outlive it.
    const ProfileConfig profile = session_state_->profile();
    const QString display_name = session_state_->displayName();
    if (!askCredentials(&host))
        return;
    startConnection(std::move(host), profile, display_name);
}

// With credential_id 5 the row gets the reference 5 and an empty name and password. With 0 it gets
// the name and password typed in the dialog.
void ClientWindow::saveHostCredentials(const HostConfig& host, qint64 credential_id)
{
    // A vault entry carries the name and password itself; the host keeps only the reference.
    QString username;
    SecureString password;
    if (credential_id < 1)
    {
        username = host.username;
        password = host.password;
    }

    if (isLocalHost(host))
    {
        LocalHostStore store(Database::instance());
        LocalHostConfig row;
        // The row is read first so that modify() writes back its other fields as they were.
        const Database::FindResult result = store.find(host.id, &row);
        if (result != Database::FindResult::FOUND)
        {
            LOG(LS_ERROR) << "Unable to read local host" << host.id << ":"
                          << findResultName(result);
            return;
        }
        row.credential_id = credential_id;
        row.username = username;
        row.password = password;
        if (store.modify(row))
            RouterController::startSyncRecordExchange();
        else
            LOG(LS_ERROR) << "Unable to save credentials of local host" << host.id;
        return;
    }

    // Reached by every host that is not local. The caller has already checked that credentials can
    // be kept, so the address is known to be a host ID.
    RouterHostConfig record;
    record.host_id = stringToHostId(host.address);
    record.credential_id = credential_id;
    record.username = username;
    record.password = password;

    RouterHostStore store(Database::instance());
    RouterHostConfig existing;
    bool ok = false;
    switch (store.find(record.host_id, &existing))
    {
        case Database::FindResult::FAILED:
            LOG(LS_ERROR) << "Unable to read the credentials of host" << record.host_id;
            return;
        case Database::FindResult::NOT_FOUND:
            ok = store.add(record);
            break;
        case Database::FindResult::FOUND:
        // In both cases a row for this host ID exists already, even if it could not be read, so it
        // is overwritten rather than added.
        case Database::FindResult::UNREADABLE:
            ok = store.modify(record);
            break;
    }
    if (ok)
        RouterController::startSyncRecordExchange();
    else
        LOG(LS_ERROR) << "Unable to save credentials of host" << record.host_id;
}

// Must run before askCredentialsAgain, which opens no dialog while a stored user name is found.
void ClientWindow::forgetRefusedCredentials()
{
    // Only what this very sign-in saved; credentials stored earlier are the user's business.
    if (!credentials_saved_ || !session_state_)
        return;
    // Cleared before the write, so a second refusal does not touch the store again unless the next
    // sign-in saves something.
    credentials_saved_ = false;
    LOG(LS_INFO) << "Access denied. Removing the credentials saved for this host";

    const HostConfig& host = session_state_->hostConfig();
    if (!isLocalHost(host))
    {
        RouterHostConfig record;
        record.host_id = stringToHostId(host.address);
        if (RouterHostStore(Database::instance()).modify(record))
            RouterController::startSyncRecordExchange();
        else
            LOG(LS_ERROR) << "Unable to remove credentials of host" << record.host_id;
        return;
    }

    LocalHostStore store(Database::instance());
    LocalHostConfig row;
    const Database::FindResult result = store.find(host.id, &row);
    if (result != Database::FindResult::FOUND)
    {
        LOG(LS_ERROR) << "Unable to read local host" << host.id << ":" << findResultName(result);
        return;
    }
    // Only the credentials are blanked; the host itself stays in the address book.
    row.credential_id = 0;
    row.username.clear();
    row.password = SecureString();
    if (store.modify(row))
        RouterController::startSyncRecordExchange();
    else
        LOG(LS_ERROR) << "Unable to remove credentials of local host" << host.id;
}

// Shared by the first sign-in and by the one after a refusal. An earlier attempt may still exist
// at this point; startNewSession removes it.
void ClientWindow::startConnection(HostConfig host, const ProfileConfig& profile,
                                   const QString& display_name)
{
    // Only a one-time password leaves the name empty; the host takes it as "#" and its ID.
    if (host.username.isEmpty())
    {
        LOG(LS_INFO) << "User name is empty. Connection by ID";
        // A host with the address 123456789 and no name signs in as "#123456789".
        host.username = QLatin1Char('#') + host.address;
    }

    // A new object on each sign-in. Its identity is what lets a late router reply be recognised as
    // meant for an earlier one.
    session_state_ = std::make_shared<SessionState>(host, profile, session_type_, display_name);
    LOG(LS_INFO) << "Start client";

    // A host reached by ID needs an offer from the router before there is anything to connect to.
    // Any other address can be tried at once.
    if (session_state_->isConnectionByHostId())
        fetchConnectionOffer();
    else
        startNewSession();
}

// Called for a new sign-in and by the retry timer, so it has to check again that the window is
// open and that reconnecting is still wanted.
void ClientWindow::fetchConnectionOffer()
{
    if (closed_ || !session_state_)
        return;
    // A retry that outlived the end of automatic reconnection.
    if (session_state_->isReconnecting() && !session_state_->isAutoReconnect())
        return;

    RouterSession* router = RouterController::session();
    if (!router)
    {
        // There is no session to ask, so the status only chooses the message. Nothing is scheduled
        // from here.
        switch (RouterController::status())
        {
            case RouterStatus::OFFLINE:
                onErrorOccurred(tr("The specified router is unavailable."));
                break;
            case RouterStatus::UNREADABLE:
                onErrorOccurred(
                    tr("The data of the router is damaged. Edit the router and enter it again."));
                break;
            default:
                onErrorOccurred(tr("The specified router is offline."));
                break;
        }
        return;
    }

    session_state_->setRouterVersion(router->routerVersion());
    // During a reconnection the overlay keeps its waiting message instead of switching to progress
    // text on every attempt.
    if (!session_state_->isReconnecting())
        status_overlay_->setProgress(tr("Requesting connection to the host..."));

    // The reply belongs to the state it was asked for: a new sign-in meanwhile makes it stale.
    std::weak_ptr<SessionState> asked_for = session_state_;
    router->requestConnection(
        session_state_->hostId(), session_type_,
        RouterCallback<proto::router::ConnectionOffer>{
            this, [this, asked_for](const proto::router::ConnectionOffer& offer)
            {
                // The state may still be alive without being current, for example while an old
                // attempt holds it, so it is also compared with session_state_.
                std::shared_ptr<SessionState> state = asked_for.lock();
                if (closed_ || !state || state != session_state_)
                    return;

                const bool reconnecting = state->isReconnecting();
                if (offer.error_code() == "ok")
                {
                    if (!reconnecting)
                        status_overlay_->setProgress(tr("Connection offer received."));
                    state->setConnectionOffer(offer);
                    startNewSession();
                    return;
                }
                // While reconnecting, an offline host is the expected case and is simply asked for
                // again after the retry interval. On a first connection the same code is shown as
                // an error.
                if (offer.error_code() == "host_offline" && reconnecting)
                {
                    scheduleRetry();
                    return;
                }
                onErrorOccurred(tr("Error requesting connection via router.") + QLatin1Char(' ') +
                                routerErrorText(offer.error_code()));
            }});
}

// Reached directly, from a router offer, or from the retry timer, and replaces whatever attempt is
// there.
void ClientWindow::startNewSession()
{
    if (closed_ || !session_state_)
        return;

    // The previous attempt goes entirely (threads joined, queued statuses dropped) before the
    // next one exists: at most one network worker per window.
    std::unique_ptr<SessionAttempt> previous = std::move(attempt_);
    previous.reset();
    // Until HOST_CONNECTED arrives from the new attempt, sendMessage drops what it is given.
    session_connected_ = false;

    attempt_ = std::make_unique<SessionAttempt>(session_state_);
    // Workers are registered between creation and start: addWorker needs an attempt to exist.
    onRegisterWorkers();

    // Connected before start(), so that the first status cannot be missed.
    connect(attempt_.get(), &SessionAttempt::sig_statusChanged, this,
            &ClientWindow::onNetworkStatusChanged);

    // Listeners receive the state before the attempt starts running.
    Q_EMIT sig_startConnection(session_state_);
    attempt_->start();
}

void ClientWindow::onNetworkStatusChanged(NetworkWorker::Status status, const QVariant& data)
{
    // The order matters: this sets session_connected_, without which anything sent from
    // onSessionStarted would be dropped by sendMessage.
    onStatusChanged(status, data);
    if (status == NetworkWorker::Status::HOST_CONNECTED)
        onNetworkConnected();
}

void ClientWindow::onNetworkConnected()
{
    onSessionStarted();
    Q_EMIT sig_sessionReady();
    // A handler called just above may have closed the window, which destroys the attempt.
    if (attempt_)
        attempt_->setSessionReady();
}

// Relies on session_state_ being set, which holds for statuses from an attempt because
// startNewSession refuses to create one without it.
void ClientWindow::onStatusChanged(NetworkWorker::Status status, const QVariant& data)
{
    LOG(LS_INFO) << "Client status changed:" << statusName(status);

    switch (status)
    {
        case NetworkWorker::Status::STARTED:
            status_overlay_->setProgress(tr("Session started."));
            break;

        case NetworkWorker::Status::HOST_CONNECTING:
            if (session_state_->isConnectionByHostId())
            {
                status_overlay_->setProgress(
                    tr("Connecting to host %1...").arg(session_state_->hostAddress()));
            }
            else
            {
                status_overlay_->setProgress(tr("Connecting to host %1:%2...")
                                                 .arg(session_state_->hostAddress())
                                                 .arg(session_state_->hostPort()));
            }
            break;

        case NetworkWorker::Status::HOST_CONNECTED:
            session_connected_ = true;
            status_overlay_->hide();
            // The host is back, so the limit on the whole reconnection no longer applies.
            reconnect_timer_->stop();
            break;

        case NetworkWorker::Status::HOST_DISCONNECTED:
        {
            if (!data.canConvert<TcpChannel::ErrorCode>())
            {
                LOG(LS_ERROR) << "Unable to convert error code";
                break;
            }
            const TcpChannel::ErrorCode code = data.value<TcpChannel::ErrorCode>();
            const bool access_denied = code == TcpChannel::ErrorCode::ACCESS_DENIED;
            // The saved credentials are removed at once, so the sign-in queued below already finds
            // the store without them.
            if (access_denied)
                forgetRefusedCredentials();
            onErrorOccurred(TcpChannel::errorToString(code));
            if (access_denied)
            {
                // Trying again with a refused password would only be refused again, so both timers
                // stop and the user is asked instead.
                reconnect_timer_->stop();
                retry_timer_->stop();
                // Out of the attempt's signal: the dialog's loop must not run inside it, and a
                // new sign-in replaces the attempt.
                QTimer::singleShot(0, this, &ClientWindow::askCredentialsAgain);
            }
            break;
        }

        case NetworkWorker::Status::WAIT_FOR_HOST:
            onErrorOccurred(tr("Host is unavailable yet. Waiting to reconnect..."));
            // Without automatic reconnection the message stays and no retry is scheduled.
            if (!session_state_->isAutoReconnect())
                break;
            // Started once for the whole outage. With a retry interval of 5 seconds and a limit of
            // 60, restarting it on each failure would keep it from ever running out.
            if (!reconnect_timer_->isActive())
                reconnect_timer_->start();
            scheduleRetry();
            break;

        case NetworkWorker::Status::VERSION_MISMATCH:
            onErrorOccurred(
                tr("The Host version is newer than the Client version (%1 > %2). "
                   "Please update the application.")
                    .arg(versionText(session_state_->hostVersion()), versionText(kCurrentVersion)));
            break;

        case NetworkWorker::Status::RELAY_ERROR:
            // For this status the payload is the text to show.
            onErrorOccurred(data.toString());
            break;
    }
}

// A host reached by ID goes back to the router for a new offer on each retry, while a direct host
// only needs a new attempt.
void ClientWindow::scheduleRetry()
{
    if (closed_)
        return;
    // Removes the target of the previous schedule. Connections add up, so without this one timeout
    // would run the retry several times.
    retry_timer_->disconnect(this);
    if (session_state_->isConnectionByHostId())
        connect(retry_timer_, &QTimer::timeout, this, &ClientWindow::fetchConnectionOffer);
    else
        connect(retry_timer_, &QTimer::timeout, this, &ClientWindow::startNewSession);
    // Starting a running timer restarts it, so repeated calls still lead to one retry, counted
    // from the last call.
    retry_timer_->start();
}

// Fires when no connection was made within the limit. The flags are cleared before the message is
// shown; a retry still pending for a host reached by ID may have reconnecting off by then, and the
// closing of the window remains the user's choice.
void ClientWindow::onReconnectTimeout()
{
    if (session_state_)
    {
        session_state_->setReconnecting(false);
        session_state_->setAutoReconnect(false);
    }
    onErrorOccurred(tr("Timeout waiting for reconnection to host."));
}
