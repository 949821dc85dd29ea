#include "client/session/session_state.h"

#include "base/net/address.h"
#include "base/peer/host_id.h"

namespace
{

// Queued signals carry the state between the window and the worker threads.
const int kMetaTypeId =
    qRegisterMetaType<std::shared_ptr<SessionState>>("std::shared_ptr<SessionState>");

}  // namespace

SessionState::SessionState(const HostConfig& host_config, const ProfileConfig& profile,
                           proto::peer::SessionType session_type, const QString& display_name)
    : host_config_(host_config),
      session_type_(session_type),
      display_name_(display_name),
      profile_(profile)
{
    Q_UNUSED(kMetaTypeId);
}

SessionState::~SessionState() = default;

bool SessionState::isConnectionByHostId() const
{
    return isHostId(host_config_.address);
}

quint64 SessionState::hostId() const
{
    if (!isHostId(host_config_.address))
        return kInvalidHostId;
    return stringToHostId(host_config_.address);
}

QString SessionState::hostAddress() const
{
    return Address::fromString(host_config_.address, kDefaultHostPort).host();
}

quint16 SessionState::hostPort() const
{
    return Address::fromString(host_config_.address, kDefaultHostPort).port();
}

void SessionState::setProfile(const ProfileConfig& profile)
{
    std::lock_guard lock(lock_);
    profile_ = profile;
}

ProfileConfig SessionState::profile() const
{
    std::lock_guard lock(lock_);
    return profile_;
}

void SessionState::setRouterVersion(const QVersionNumber& version)
{
    std::lock_guard lock(lock_);
    router_version_ = version;
}

QVersionNumber SessionState::routerVersion() const
{
    std::lock_guard lock(lock_);
    return router_version_;
}

void SessionState::setHostVersion(const QVersionNumber& version)
{
    std::lock_guard lock(lock_);
    host_version_ = version;
}

QVersionNumber SessionState::hostVersion() const
{
    std::lock_guard lock(lock_);
    return host_version_;
}

void SessionState::setConnectionOffer(const proto::router::ConnectionOffer& offer)
{
    std::lock_guard lock(lock_);
    connection_offer_ = offer;
}

proto::router::ConnectionOffer SessionState::connectionOffer() const
{
    std::lock_guard lock(lock_);
    return connection_offer_;
}

void SessionState::setAutoReconnect(bool enable)
{
    std::lock_guard lock(lock_);
    auto_reconnect_ = enable;
}

bool SessionState::isAutoReconnect() const
{
    std::lock_guard lock(lock_);
    return auto_reconnect_;
}

void SessionState::setReconnecting(bool enable)
{
    std::lock_guard lock(lock_);
    reconnecting_ = enable;
}

bool SessionState::isReconnecting() const
{
    std::lock_guard lock(lock_);
    return reconnecting_;
}
