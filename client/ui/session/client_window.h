#ifndef CLIENT_UI_SESSION_CLIENT_WINDOW_H
#define CLIENT_UI_SESSION_CLIENT_WINDOW_H

#include "client/config/host_config.h"
#include "client/session/network_worker.h"
#include "client/ui/main_window/tab.h"
#include "messages/peer.pb.h"

#include <QByteArray>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

struct ProfileConfig;
class QTimer;
class SessionAttempt;
class SessionState;
class StatusOverlay;
class Worker;

// The base of every session window (desktop, file transfer, system information, chat,
// terminal). It owns what all sessions share: a process-wide client id, the session state, the
// worker manager of the current connection attempt, the status overlay that covers the window
// until the session shows its content, the actions that open a session of another type to the
// same host, and the polling that follows a detached window while the user drags it. It carries
// the session from the main window's request to a running session: the credentials (with the
// sign-in dialog when needed), the router's connection offer for a host reached by ID, one
// SessionAttempt per connection attempt, the statuses of the attempt and automatic reconnection.
//
// GUI thread only. While attached it is a child of its ClientTab, while detached a top-level
// window; the tab (or the main window while it connects) deletes it.
class ClientWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDragPollInterval{50};
    // How often a detached window looks whether the window manager is moving it.
    static constexpr std::chrono::milliseconds kMoveWatchInterval{100};
    // Between the attempts of an automatic reconnection, and how long it goes on from the first
    // failure of a series.
    static constexpr std::chrono::milliseconds kReconnectInterval{5000};
    static constexpr std::chrono::milliseconds kReconnectTimeout{300000};

    ClientWindow(proto::peer::SessionType session_type, QWidget* parent);
    ~ClientWindow() override;

    // Starts the session; false only when the user cancelled the sign-in (or the window went away
    // meanwhile), and the window is then to be discarded.
    bool connectToHost(HostConfig host, const ProfileConfig& profile, const QString& display_name);

    // The operating-system credential the address book keeps for the host; 0 when none.
    qint64 osCredentialId() const;
    void setOsCredentialId(qint64 id);

    // Shorter timings for tests; the next retry or give-up period uses them.
    void setReconnectTimings(std::chrono::milliseconds interval, std::chrono::milliseconds timeout);

    qint64 clientId() const { return client_id_; }
    proto::peer::SessionType sessionType() const { return session_type_; }
    std::shared_ptr<SessionState> sessionState() const { return session_state_; }
    StatusOverlay* statusOverlay() const { return status_overlay_; }

    // True: the window is placed in a tab; false: it is a window of its own.
    virtual void setTabbedMode(bool tabbed);
    virtual Tab::ActionGroupList tabActionGroups() const;
    virtual void applySettings();
    virtual QVariantMap saveState() const;
    virtual void restoreState(const QVariantMap& state);

Q_SIGNALS:
    void sig_startConnection(std::shared_ptr<SessionState> session_state);
    void sig_sessionReady();
    void sig_sendMessage(quint8 channel_id, const QByteArray& buffer);
    void sig_dragMove(const QPoint& global_pos);
    void sig_dragFinished(const QPoint& global_release_pos);
    void sig_fullscreenRequested(bool enabled);
    void sig_minimizeRequested();
    void sig_showRequested();
    void sig_actionsChanged();
    void sig_connectRequested(const HostConfig& host, proto::peer::SessionType session_type);

protected:
    // Undoes what the running session set up in the window; called before every error is shown,
    // possibly several times in a row.
    virtual void onInternalReset() = 0;
    // Adds the subclass's workers and connects to the network worker's channels; once per
    // connection attempt, with a fresh manager.
    virtual void onRegisterWorkers() = 0;
    // The host connection is established.
    virtual void onSessionStarted() = 0;

    // Only inside onRegisterWorkers: the attempt's manager owns the worker from then on.
    void addWorker(std::unique_ptr<Worker> worker);
    // Null before the first attempt, after closeEvent, or once the worker is gone.
    NetworkWorker* networkWorker() const;
    void sendMessage(quint8 channel_id, const QByteArray& buffer);
    void onErrorOccurred(const QString& message);

    // For the session road: the state every part of the session shares.
    void setSessionState(std::shared_ptr<SessionState> session_state);

    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void onDragPoll();
    void onMoveWatch();
    void onStatusChanged(NetworkWorker::Status status, const QVariant& data);
    void onNetworkStatusChanged(NetworkWorker::Status status, const QVariant& data);
    void onNetworkConnected();

private:
    void createSessionConnectActions();
    void setClientTitle(const HostConfig& host, proto::peer::SessionType type);

    bool askCredentials(HostConfig* host);
    void askCredentialsAgain();
    void saveHostCredentials(const HostConfig& host, qint64 credential_id);
    void forgetRefusedCredentials();

    void startConnection(HostConfig host, const ProfileConfig& profile,
                         const QString& display_name);
    void fetchConnectionOffer();
    void startNewSession();
    void scheduleRetry();
    void onReconnectTimeout();

    const qint64 client_id_;
    const proto::peer::SessionType session_type_;
    std::shared_ptr<SessionState> session_state_;
    StatusOverlay* status_overlay_;  // A child.
    QTimer* drag_poll_timer_;        // A child.
    QTimer* move_watch_timer_;       // A child; runs while detached and shown.
    // The window's position on the X server at the last look of the move watch.
    std::optional<QPoint> watched_position_;
    QTimer* reconnect_timer_;                  // A child; the give-up time.
    QTimer* retry_timer_;                      // A child; the next attempt of a reconnection.
    QList<QAction*> session_connect_actions_;  // Children.
    // The current connection attempt: its workers, and the only way its statuses reach the
    // window. Replaced on every attempt and dropped on close, so that whatever an earlier attempt
    // still had queued never arrives.
    std::unique_ptr<SessionAttempt> attempt_;
    bool credentials_saved_ = false;
    // From HOST_CONNECTED until the session ends (an error shown) or the next attempt starts:
    // only then has the attempt a channel that can carry what the window sends.
    bool session_connected_ = false;
    // Set by closeEvent: a closed window starts no attempt, whatever was scheduled before.
    bool closed_ = false;

    Q_DISABLE_COPY(ClientWindow)
};

#endif  // CLIENT_UI_SESSION_CLIENT_WINDOW_H
