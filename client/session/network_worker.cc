#include "client/session/network_worker.h"

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "base/logging.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/relay_peer.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "base/version_constants.h"
#include "client/config/profile_config.h"
#include "client/config/proxy_config.h"
#include "client/session/session_state.h"
#include "messages/key_exchange.pb.h"
#include "messages/peer.pb.h"
#include "messages/router_constants.h"

#include <QMetaEnum>

namespace
{

// Queued signals carry these to the window and to sibling workers.
const int kStatusTypeId = qRegisterMetaType<NetworkWorker::Status>("NetworkWorker::Status");
const int kMetricsTypeId = qRegisterMetaType<NetworkWorker::Metrics>("NetworkWorker::Metrics");

constexpr NetworkWorker::ChannelSignal kChannelSignals[NetworkWorker::kLastApplicationChannel + 1] =
    {&NetworkWorker::sig_channel_0, &NetworkWorker::sig_channel_1,  &NetworkWorker::sig_channel_2,
     &NetworkWorker::sig_channel_3, &NetworkWorker::sig_channel_4,  &NetworkWorker::sig_channel_5,
     &NetworkWorker::sig_channel_6, &NetworkWorker::sig_channel_7,  &NetworkWorker::sig_channel_8,
     &NetworkWorker::sig_channel_9, &NetworkWorker::sig_channel_10, &NetworkWorker::sig_channel_11,
     &NetworkWorker::sig_channel_12};

// 252 and 254 carry the session's own peer messages: the id with bit 1 cleared is 252.
bool isPeerMessageChannel(quint8 channel_id)
{
    return (channel_id & 0xFD) == proto::peer::CHANNEL_ID_PROBE;
}

// The bare enumerator name ("REMOTE_HOST_CLOSED") for log lines.
const char* errorName(TcpChannel::ErrorCode error_code)
{
    const char* name =
        QMetaEnum::fromType<TcpChannel::ErrorCode>().valueToKey(static_cast<int>(error_code));
    return name ? name : "UNKNOWN";
}

constexpr quint32 kGatewayMethods =
    ProfileConfig::kUdpPcp | ProfileConfig::kUdpNatPmp | ProfileConfig::kUdpUpnp;

}  // namespace

NetworkWorker::NetworkWorker(quint32 udp_methods, std::chrono::milliseconds tick_interval)
    : Worker(Thread::ASIO, tick_interval), udp_methods_(udp_methods)
{
    Q_UNUSED(kStatusTypeId);
    Q_UNUSED(kMetricsTypeId);
    LOG(LS_INFO) << "Ctor";
}

NetworkWorker::~NetworkWorker()
{
    LOG(LS_INFO) << "Dtor";
}

void NetworkWorker::onStartConnection(std::shared_ptr<SessionState> session_state)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (session_state_)
    {
        LOG(LS_ERROR) << "Connection already started before";
        return;
    }
    if (!session_state)
    {
        LOG(LS_ERROR) << "Session state not installed";
        return;
    }

    session_state_ = std::move(session_state);
    startConnection();
}

void NetworkWorker::onSessionReady()
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!tcp_channel_)
    {
        LOG(LS_ERROR) << "onSessionReady called but channel not initialized";
        return;
    }

    tcp_channel_->setReadBufferSize(kSessionBufferSize);
    tcp_channel_->setWriteBufferSize(kSessionBufferSize);
    tcp_channel_->setPaused(false);

    rate_bytes_ = static_cast<qint64>(tcp_channel_->totalRx());
    rate_time_ = std::chrono::steady_clock::now();
    metrics_enabled_ = true;
}

void NetworkWorker::onSendMessage(uchar channel_id, const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);

    // The worker alone speaks on the control channel.
    if (channel_id == proto::peer::CHANNEL_ID_CONTROL)
    {
        LOG(LS_ERROR) << "Attempt to send with CONTROL channel id";
        return;
    }
    if (!tcp_channel_)
    {
        LOG(LS_ERROR) << "Tcp channel not initialized";
        return;
    }
    tcp_channel_->send(channel_id, buffer);
}

void NetworkWorker::tickAt(const TimePoint& now)
{
    DCHECK_ON_OBJECT_THREAD(this);
    onTimer(now);
}

// static
NetworkWorker::ChannelSignal NetworkWorker::channelSignal(quint8 channel_id)
{
    CHECK(channel_id <= kLastApplicationChannel);
    return kChannelSignals[channel_id];
}

void NetworkWorker::onStart() {}

void NetworkWorker::onStop()
{
    LOG(LS_INFO) << "Network worker stopped";
    releaseRelayPeer();
    releaseTcpChannel();
    session_state_.reset();
}

void NetworkWorker::onTimer(const TimePoint& now)
{
    if (tcp_channel_)
        tcp_channel_->tick(now);

    if (!metrics_enabled_)
        return;

    Metrics metrics;
    if (tcp_channel_)
    {
        metrics.tcp_total_rx = static_cast<qint64>(tcp_channel_->totalRx());
        metrics.tcp_total_tx = static_cast<qint64>(tcp_channel_->totalTx());
        metrics.tcp_speed_rx = tcp_channel_->speedRx();
        metrics.tcp_speed_tx = tcp_channel_->speedTx();
    }
    metrics.bandwidth_estimate = host_bandwidth_;
    Q_EMIT sig_metrics(metrics);

    reportReceiveRate(now);
}

void NetworkWorker::reportReceiveRate(const TimePoint& now)
{
    const qint64 total = tcp_channel_ ? static_cast<qint64>(tcp_channel_->totalRx()) : 0;
    const qint64 delta = total - rate_bytes_;
    const qint64 elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - rate_time_).count();
    rate_bytes_ = total;
    rate_time_ = now;

    if (delta <= 0 || elapsed <= 0 || !tcp_channel_)
        return;

    proto::peer::ClientToHost message;
    proto::peer::ReceiveRate* rate = message.mutable_receive_rate();
    rate->set_bytes(static_cast<uint64_t>(delta));
    rate->set_interval_ms(static_cast<uint32_t>(elapsed));
    sendControl(proto::peer::CHANNEL_ID_CONTROL, message);
}

void NetworkWorker::startConnection()
{
    const bool relayed = session_state_->isConnectionByHostId();
    proto::router::ConnectionOffer offer;

    if (relayed)
    {
        LOG(LS_INFO) << "Starting RELAY connection";
        offer = session_state_->connectionOffer();
        // Only the router's exact success code counts; "OK", "ok " or an empty code do not.
        if (offer.error_code() != proto::router::kErrorOk)
        {
            LOG(LS_ERROR) << "Connection offer not provided or has error";
            return;
        }
    }
    else
    {
        LOG(LS_INFO) << "Starting DIRECT connection";
    }

    if (!session_state_->isReconnecting())
        Q_EMIT sig_statusChanged(Status::STARTED);

    ProxyConfig proxy_config;
    if (!readProxyConfig(&proxy_config))
    {
        connectionLost(TcpChannel::ErrorCode::UNKNOWN);
        return;
    }

    if (relayed)
    {
        relay_peer_.reset(new RelayPeer(makeAuthenticator(), this));
        connect(relay_peer_.get(), &RelayPeer::sig_connectionError, this,
                &NetworkWorker::onRelayConnectionError);
        connect(relay_peer_.get(), &RelayPeer::sig_connectionReady, this,
                &NetworkWorker::onRelayConnectionReady);
        relay_peer_->start(offer, proxy_config);
        return;
    }

    std::unique_ptr<TcpChannel> channel =
        TcpChannelProxy::create(TcpChannel::Type::DIRECT, proxy_config, makeAuthenticator());
    channel->setParent(this);
    releaseTcpChannel();
    tcp_channel_.reset(channel.release());

    connect(tcp_channel_.get(), &TcpChannel::sig_authenticated, this,
            &NetworkWorker::onTcpConnected);
    connect(tcp_channel_.get(), &TcpChannel::sig_errorOccurred, this,
            &NetworkWorker::onTcpErrorOccurred);
    connect(tcp_channel_.get(), &TcpChannel::sig_messageReceived, this,
            &NetworkWorker::onTcpMessageReceived);

    Q_EMIT sig_statusChanged(Status::HOST_CONNECTING);
    tcp_channel_->connectTo(session_state_->hostAddress(), session_state_->hostPort(),
                            kConnectTimeout);
}

bool NetworkWorker::readProxyConfig(ProxyConfig* proxy_config)
{
    // The worker thread's own connection to the address book.
    if (SettingsStore(Database::instance()).proxyConfig(proxy_config) != Database::ReadResult::OK)
    {
        LOG(LS_ERROR) << "No readable proxy config";
        return false;
    }
    return true;
}

std::unique_ptr<ClientAuthenticator> NetworkWorker::makeAuthenticator() const
{
    const HostConfig& host = session_state_->hostConfig();
    auto authenticator = std::make_unique<ClientAuthenticator>();
    authenticator->setIdentify(proto::key_exchange::IDENTIFY_SRP);
    authenticator->setUserName(host.username);
    authenticator->setPassword(host.password);
    authenticator->setSessionType(session_state_->sessionType());
    authenticator->setDisplayName(session_state_->displayName());
    return authenticator;
}

void NetworkWorker::onTcpConnected()
{
    LOG(LS_INFO) << "Connection established";
    tcpChannelReady();
}

void NetworkWorker::onRelayConnectionReady()
{
    LOG(LS_INFO) << "Relay connection ready";
    CHECK(relay_peer_);

    std::unique_ptr<TcpChannel> channel = relay_peer_->takeChannel();
    releaseRelayPeer();
    if (!channel)
    {
        connectionLost(TcpChannel::ErrorCode::UNKNOWN);
        return;
    }
    channel->setParent(this);
    tcp_channel_.reset(channel.release());

    connect(tcp_channel_.get(), &TcpChannel::sig_errorOccurred, this,
            &NetworkWorker::onTcpErrorOccurred);
    connect(tcp_channel_.get(), &TcpChannel::sig_messageReceived, this,
            &NetworkWorker::onTcpMessageReceived);

    tcpChannelReady();
}

void NetworkWorker::onRelayConnectionError(TcpChannel::ErrorCode error_code, bool relay_connected)
{
    LOG(LS_INFO) << "Relay connection error:" << errorName(error_code)
                 << "(relay connected:" << (relay_connected ? "true" : "false") << ")";
    releaseRelayPeer();

    if (relay_connected)
    {
        // The relay was reached; the host's side or the handshake failed.
        Q_EMIT sig_statusChanged(Status::HOST_DISCONNECTED, QVariant::fromValue(error_code));
        return;
    }

    Q_EMIT sig_statusChanged(Status::RELAY_ERROR, QStringLiteral("%1. %2").arg(
                                                      tr("Failed to connect to the relay server"),
                                                      TcpChannel::errorToString(error_code)));
}

void NetworkWorker::tcpChannelReady()
{
    session_state_->setReconnecting(false);

    const QVersionNumber host_version = tcp_channel_->peerVersion();
    session_state_->setHostVersion(host_version);

    if (host_version > kCurrentVersion)
    {
        // The channel stays open and paused: the window tells the user and closes.
        LOG(LS_ERROR) << "Version mismatch. Host:" << host_version << "Client:" << kCurrentVersion;
        Q_EMIT sig_statusChanged(Status::VERSION_MISMATCH);
        return;
    }

    Q_EMIT sig_statusChanged(Status::HOST_CONNECTED);
}

void NetworkWorker::onTcpErrorOccurred(TcpChannel::ErrorCode error_code)
{
    connectionLost(error_code);
}

void NetworkWorker::connectionLost(TcpChannel::ErrorCode error_code)
{
    LOG(LS_INFO) << "Connection terminated:" << errorName(error_code);
    Q_EMIT sig_statusChanged(Status::HOST_DISCONNECTED, QVariant::fromValue(error_code));

    host_bandwidth_ = 0;
    releaseTcpChannel();

    // A refused login is never retried: the window asks for other credentials instead.
    if (session_state_->isAutoReconnect() && error_code != TcpChannel::ErrorCode::ACCESS_DENIED)
    {
        LOG(LS_INFO) << "Reconnect to host is enabled";
        session_state_->setReconnecting(true);
        Q_EMIT sig_statusChanged(Status::WAIT_FOR_HOST);
    }
}

void NetworkWorker::releaseTcpChannel()
{
    // Disconnected first, so a dying channel reports nothing more.
    if (tcp_channel_)
        tcp_channel_->disconnect(this);
    tcp_channel_.reset();
}

void NetworkWorker::releaseRelayPeer()
{
    if (relay_peer_)
        relay_peer_->disconnect(this);
    relay_peer_.reset();
}

void NetworkWorker::onTcpMessageReceived(quint8 channel_id, const QByteArray& buffer)
{
    if (channel_id == proto::peer::CHANNEL_ID_PADDING)
        return;

    if (!isPeerMessageChannel(channel_id))
    {
        routeMessage(channel_id, buffer);
        return;
    }

    proto::peer::HostToClient message;
    if (!parseMessage(buffer, &message, "Unable to parse control message"))
        return;
    readControlMessage(channel_id, message);
}

void NetworkWorker::readControlMessage(quint8 channel_id, const proto::peer::HostToClient& message)
{
    // Only the first field present counts, in this order.
    if (message.has_direct_udp_request())
    {
        const proto::peer::DirectUdpRequest& request = message.direct_udp_request();
        const quint32 needed = request.gateway() ? kGatewayMethods : ProfileConfig::kUdpDirect;
        if (udp_methods_ & needed)
            LOG(LS_INFO) << "Direct UDP request" << request.request_id();
    }
    else if (message.has_stun_udp_request())
    {
        if (udp_methods_ & ProfileConfig::kUdpHolePunching)
            LOG(LS_INFO) << "STUN UDP request" << message.stun_udp_request().request_id();
    }
    else if (message.has_gateway_udp_request())
    {
        if (udp_methods_ & kGatewayMethods)
            LOG(LS_INFO) << "Gateway UDP request" << message.gateway_udp_request().request_id();
    }
    else if (message.has_bandwidth_probe())
    {
        readBandwidthProbe(message.bandwidth_probe(), channel_id);
    }
    else if (message.has_udp_switch())
    {
        // Without a UDP channel nothing is held and there is nothing to close.
    }
    else if (message.has_metrics())
    {
        host_bandwidth_ = static_cast<qint64>(message.metrics().bandwidth());
    }
    else
    {
        LOG(LS_WARNING) << "Unhandled control message";
    }
}

void NetworkWorker::readBandwidthProbe(const proto::peer::BandwidthProbe& probe, quint8 channel_id)
{
    proto::peer::ClientToHost message;
    message.mutable_bandwidth_probe_ack()->set_train_id(probe.train_id());
    sendControl(channel_id, message);
}

void NetworkWorker::sendControl(quint8 channel_id, const proto::peer::ClientToHost& message)
{
    if (tcp_channel_)
        tcp_channel_->send(channel_id, serialize(message));
}

void NetworkWorker::routeMessage(quint8 channel_id, const QByteArray& buffer)
{
    if (channel_id > kLastApplicationChannel)
    {
        LOG(LS_WARNING) << "Message for unhandled channel" << static_cast<int>(channel_id);
        return;
    }
    Q_EMIT(this->*kChannelSignals[channel_id])(buffer);
}
