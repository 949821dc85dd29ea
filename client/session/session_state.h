#ifndef CLIENT_SESSION_SESSION_STATE_H
#define CLIENT_SESSION_SESSION_STATE_H

#include "client/config/host_config.h"
#include "client/config/profile_config.h"
#include "messages/peer.pb.h"
#include "messages/router_peer.pb.h"

#include <QMetaType>
#include <QString>
#include <QVersionNumber>

#include <memory>
#include <mutex>

// What every part of one session shares: the target and the operator's name, fixed at
// construction, and what is learned or decided on the way (the profile in force, the router's and
// the host's versions, the router's connection offer, the two reconnection flags).
//
// Made by the session window, held by std::shared_ptr by the window and by the network worker of
// the current connection attempt; so it is used from the GUI thread and one worker thread at a
// time. The fixed fields are read without a lock; every other field is copied in and out under
// lock_, and nothing is called while it is held.
class SessionState
{
public:
    SessionState(const HostConfig& host_config, const ProfileConfig& profile,
                 proto::peer::SessionType session_type, const QString& display_name);
    ~SessionState();

    const HostConfig& hostConfig() const { return host_config_; }
    proto::peer::SessionType sessionType() const { return session_type_; }
    const QString& displayName() const { return display_name_; }

    // The target is a router host named by its numeric host ID.
    bool isConnectionByHostId() const;
    // The host ID of the address text, 0 when the text is not one.
    quint64 hostId() const;
    // The address text parsed with the default port; an empty host and port 0 when it does not
    // parse.
    QString hostAddress() const;
    quint16 hostPort() const;

    void setProfile(const ProfileConfig& profile);
    ProfileConfig profile() const;

    void setRouterVersion(const QVersionNumber& version);
    QVersionNumber routerVersion() const;

    void setHostVersion(const QVersionNumber& version);
    QVersionNumber hostVersion() const;

    void setConnectionOffer(const proto::router::ConnectionOffer& offer);
    proto::router::ConnectionOffer connectionOffer() const;

    void setAutoReconnect(bool enable);
    bool isAutoReconnect() const;

    void setReconnecting(bool enable);
    bool isReconnecting() const;

    static constexpr quint16 kDefaultHostPort = 8050;

private:
    const HostConfig host_config_;
    const proto::peer::SessionType session_type_;
    const QString display_name_;

    mutable std::mutex lock_;
    ProfileConfig profile_;
    QVersionNumber router_version_;
    QVersionNumber host_version_;
    proto::router::ConnectionOffer connection_offer_;
    bool auto_reconnect_ = false;
    bool reconnecting_ = false;

    Q_DISABLE_COPY_MOVE(SessionState)
};

Q_DECLARE_METATYPE(std::shared_ptr<SessionState>)

#endif  // CLIENT_SESSION_SESSION_STATE_H
