#ifndef CLIENT_ROUTER_ROUTER_CONTROLLER_H
#define CLIENT_ROUTER_ROUTER_CONTROLLER_H

#include "base/memory/shared_pointer.h"
#include "base/net/tcp_channel.h"
#include "base/threading/thread_checker.h"
#include "client/config/router_config.h"
#include "client/router/router_event.h"
#include "client/router/router_status.h"
#include "client/sync/sync_worker.h"
#include "messages/router_sync.pb.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVersionNumber>

#include <optional>

class Router2FA;
class RouterSession;
class RouterWorker;
class TwoFactorPrompt;

// The one object on the GUI thread through which the client relates to its router. It holds the
// router record read from the address book, drives the sign-in (the router worker's channel, then
// the two-factor stage of Router2FA, then a RouterSession), computes the router status the whole
// user interface shows, keeps the event log of the router link, routes every router message the
// router worker hands over, and tells the sync worker when sessions start and end.
//
// It never touches the network: the router worker and the sync worker (application-wide workers,
// found once at construction) are reached only by calls posted to their threads and heard only
// through queued connections.
//
// Lives on the GUI thread; a child of the management tab. At most one exists at a time, reached
// through instance(). The static accessors other than instance() may be called when there is
// none (a window can outlive the main window that owned the controller).
class RouterController : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxEvents = 100;

    explicit RouterController(QObject* parent = nullptr);
    ~RouterController() override;

    // The controller; a failed check when there is none.
    static RouterController* instance();

    // OFFLINE without a controller.
    static RouterStatus status();
    // The signed-in session, or null. Callers must not keep it beyond the current call.
    static RouterSession* session();
    // The question the sign-in puts to the user, or null.
    static TwoFactorPrompt* twoFactorPrompt();
    // Asks the sync worker for a record exchange, after the address book changed.
    static void startSyncRecordExchange();
    // Marks the synchronisation storage for a reset; false when that could not be recorded.
    static bool resetSyncStorage();

    // The whole minutes of a lock-out with |remaining_ms| left, for the user: the seconds rounded
    // up, then the minutes rounded up.
    static qint64 lockoutMinutes(qint64 remaining_ms);

    // Re-reads the router record and adapts the connection to it.
    void reload();

    void addEvent(RouterEvent::Severity severity, const QString& text);
    // A copy of the log, oldest first; empty without a context.
    QList<RouterEvent> events() const;
    // Empties the log and records that it was emptied.
    void clearEvents();

Q_SIGNALS:
    void sig_statusChanged(RouterStatus status);
    void sig_event(const RouterEvent& event);
    void sig_twoFactorRequired();
    void sig_tempHostsChanged();
    void sig_hostsChanged();
    void sig_relaysChanged();
    void sig_clientsChanged();
    void sig_usersChanged();
    void sig_workspacesChanged();
    void sig_groupsChanged();
    void sig_credentialsChanged();
    void sig_profilesChanged();
    void sig_localGroupsChanged();
    void sig_localHostsChanged();

public Q_SLOTS:
    void onTwoFactorRequired();
    void onTwoFactorFinished(qint64 user_id, const QVersionNumber& router_version);
    void onRouterAuthenticated(const QVersionNumber& router_version);
    void onRouterReconnecting();
    void onRouterError(TcpChannel::ErrorCode error_code);
    void onRouterMessage(quint8 channel_id, const QByteArray& buffer);
    void onSyncEvent(SyncWorker::Event event, const QString& text);
    void onSyncRecordsChanged(proto::router::SyncDataType type);

private:
    // What the controller knows of the configured router. Going away, it schedules the sign-in
    // and the session for deletion; the log is lost with it.
    struct RouterContext
    {
        // Defined out of line: inside RouterController, a defaulted one is not yet usable for
        // std::optional<RouterContext>::emplace() (the member initializers come later).
        RouterContext();
        ~RouterContext();

        SharedPointer<RouterConfig> config;
        QPointer<Router2FA> two_factor;
        QPointer<RouterSession> session;
        RouterStatus last_status = RouterStatus::OFFLINE;
        QList<RouterEvent> events;

        Q_DISABLE_COPY(RouterContext)
    };

    RouterStatus currentStatus() const;
    void finishSession();
    void updateStatus();
    void startTwoFactor();
    void startSession(qint64 user_id, const QVersionNumber& router_version, bool sync_allowed);
    void dropTwoFactor();
    void setConfig(const RouterConfig& config);
    QString address() const;

    // Run |slot| on the worker's thread when the worker is still there.
    void invokeRouterWorker(void (RouterWorker::*slot)());
    void invokeSyncWorker(void (SyncWorker::*slot)());

    std::optional<RouterContext> context_;
    QPointer<RouterWorker> router_worker_;
    QPointer<SyncWorker> sync_worker_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(RouterController)
};

#endif  // CLIENT_ROUTER_ROUTER_CONTROLLER_H
