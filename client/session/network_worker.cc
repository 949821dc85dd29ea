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
#include "base/udp/udp_channel.h"
#include "client/config/profile_config.h"
#include "client/config/proxy_config.h"
#include "client/session/direct_udp_attempt.h"
#include "client/session/gateway_udp_attempt.h"
#include "client/session/session_state.h"
#include "client/session/stun_udp_attempt.h"
#include "messages/key_exchange.pb.h"
#include "messages/peer.pb.h"
#include "messages/router_constants.h"

#include <QMetaEnum>

#include <algorithm>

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

NetworkWorker::BacklogFactory g_backlog_factory;

}  // namespace

ReceiveBacklog::ReceiveBacklog(qint64 high_mark, qint64 low_mark)
    : high_mark_(high_mark), low_mark_(std::min(low_mark, high_mark))
{
}

void ReceiveBacklog::add(qint64 size)
{
    if (!isAbandoned())
        bytes_.fetch_add(size, std::memory_order_acq_rel);
}

bool ReceiveBacklog::release(qint64 size)
{
    if (isAbandoned())
        return false;
    const qint64 before = bytes_.fetch_sub(size, std::memory_order_acq_rel);
    if (before < low_mark_ || before - size >= low_mark_)
        return false;
    std::scoped_lock lock(waker_lock_);
    if (waker_)
        waker_();
    return true;
}

void ReceiveBacklog::abandon()
{
    if (abandoned_.exchange(true, std::memory_order_acq_rel))
        return;
    std::scoped_lock lock(waker_lock_);
    if (waker_)
        waker_();
}

void ReceiveBacklog::setWaker(std::function<void()> waker)
{
    std::scoped_lock lock(waker_lock_);
    waker_ = std::move(waker);
}

NetworkWorker::NetworkWorker(quint32 udp_methods, std::chrono::milliseconds tick_interval)
    : Worker(Thread::ASIO, tick_interval),
      udp_methods_(udp_methods),
      udp_attempt_timeout_(UdpAttempt::kTimeout)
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
    if (!receive_held_)
        tcp_channel_->setPaused(false);

    rate_bytes_ = totalRx();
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
    if (udp_switched_ && udp_channel_)
    {
        udp_channel_->send(channel_id, buffer);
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

void NetworkWorker::setUdpAttemptTimeout(std::chrono::milliseconds timeout)
{
    DCHECK_ON_OBJECT_THREAD(this);
    udp_attempt_timeout_ = timeout;
}

void NetworkWorker::addReceiveBacklog(quint8 channel_id, std::shared_ptr<ReceiveBacklog> backlog)
{
    DCHECK_ON_OBJECT_THREAD(this);
    CHECK(channel_id <= kLastApplicationChannel);
    CHECK(backlog);
    // Worker::post outlives nothing: it drops what comes after the stop, and onStop takes the
    // waker away before the worker is gone.
    backlog->setWaker([this]() { post([this]() { onBacklogReleased(); }); });
    // Read after the waker is in place: an abandon from now on runs it.
    if (backlog->isAbandoned())
    {
        backlog->setWaker(nullptr);
        return;
    }
    backlogs_[channel_id].push_back(std::move(backlog));
    resumeReceivingIfDrained();
}

// static
void NetworkWorker::setBacklogFactoryForTesting(BacklogFactory factory)
{
    g_backlog_factory = std::move(factory);
}

void NetworkWorker::clearReceiveBacklogs(quint8 channel_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    CHECK(channel_id <= kLastApplicationChannel);
    for (const std::shared_ptr<ReceiveBacklog>& backlog : backlogs_[channel_id])
        backlog->setWaker(nullptr);
    backlogs_[channel_id].clear();
    resumeReceivingIfDrained();
}

std::shared_ptr<ReceiveBacklog> NetworkWorker::countReceived(quint8 channel_id, qint64 high_mark,
                                                             qint64 low_mark)
{
    std::shared_ptr<ReceiveBacklog> backlog =
        g_backlog_factory ? g_backlog_factory(channel_id, high_mark, low_mark)
                          : std::make_shared<ReceiveBacklog>(high_mark, low_mark);
    post([this, channel_id, backlog]() { addReceiveBacklog(channel_id, backlog); });
    return backlog;
}

void NetworkWorker::onBacklogReleased()
{
    DCHECK_ON_OBJECT_THREAD(this);
    for (std::vector<std::shared_ptr<ReceiveBacklog>>& channel : backlogs_)
    {
        std::erase_if(channel,
                      [](const std::shared_ptr<ReceiveBacklog>& backlog)
                      {
                          if (!backlog->isAbandoned())
                              return false;
                          backlog->setWaker(nullptr);
                          return true;
                      });
    }
    resumeReceivingIfDrained();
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
    clearAttempts();
    udp_switched_ = false;
    udp_switch_received_ = false;
    dropHeldMessages();
    receive_held_ = false;
    for (const std::vector<std::shared_ptr<ReceiveBacklog>>& channel : backlogs_)
    {
        for (const std::shared_ptr<ReceiveBacklog>& backlog : channel) backlog->setWaker(nullptr);
    }
    backlogs_ = {};
    releaseRelayPeer();
    releaseUdpChannel();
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
    if (udp_channel_)
    {
        metrics.udp_total_rx = static_cast<qint64>(udp_channel_->totalRx());
        metrics.udp_total_tx = static_cast<qint64>(udp_channel_->totalTx());
        metrics.udp_speed_rx = udp_channel_->speedRx();
        metrics.udp_speed_tx = udp_channel_->speedTx();
        metrics.udp_method = udp_channel_->method();
    }
    metrics.bandwidth_estimate = host_bandwidth_;
    Q_EMIT sig_metrics(metrics);

    reportReceiveRate(now);
}

void NetworkWorker::reportReceiveRate(const TimePoint& now)
{
    const qint64 total = totalRx();
    const qint64 delta = total - rate_bytes_;
    const qint64 elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - rate_time_).count();
    rate_bytes_ = total;
    rate_time_ = now;

    if (delta <= 0 || elapsed <= 0)
        return;

    proto::peer::ClientToHost message;
    proto::peer::ReceiveRate* rate = message.mutable_receive_rate();
    rate->set_bytes(static_cast<uint64_t>(delta));
    rate->set_interval_ms(static_cast<uint32_t>(elapsed));

    // Hosts before 3.3.0 read these only on TCP, also after the switch, while it lasts.
    if (udp_switched_ && session_state_->hostVersion() >= kVersion_3_3_0)
        sendControlOverUdp(proto::peer::CHANNEL_ID_CONTROL, message);
    else
        sendControl(proto::peer::CHANNEL_ID_CONTROL, message);
}

qint64 NetworkWorker::totalRx() const
{
    qint64 total = 0;
    if (tcp_channel_)
        total += static_cast<qint64>(tcp_channel_->totalRx());
    if (udp_channel_)
        total += static_cast<qint64>(udp_channel_->totalRx());
    return total;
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
    adoptTcpChannel(std::move(channel));
}

void NetworkWorker::startOnChannelForTesting(std::shared_ptr<SessionState> session_state,
                                             std::unique_ptr<TcpChannel> channel)
{
    DCHECK_ON_OBJECT_THREAD(this);
    CHECK(!session_state_ && session_state && channel && channel->isAuthenticated());

    session_state_ = std::move(session_state);
    adoptTcpChannel(std::move(channel));
}

void NetworkWorker::adoptTcpChannel(std::unique_ptr<TcpChannel> channel)
{
    channel->setParent(this);
    releaseTcpChannel();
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
    clearAttempts();
    LOG(LS_INFO) << "Connection terminated:" << errorName(error_code);
    Q_EMIT sig_statusChanged(Status::HOST_DISCONNECTED, QVariant::fromValue(error_code));

    udp_switched_ = false;
    udp_switch_received_ = false;
    dropHeldMessages();
    host_bandwidth_ = 0;
    releaseUdpChannel();
    releaseTcpChannel();
    // Nothing is left to hold: a hold never outlives the channels it stopped.
    receive_held_ = false;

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

void NetworkWorker::releaseUdpChannel()
{
    if (udp_channel_)
        udp_channel_->disconnect(this);
    udp_channel_.reset();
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
        if (!acceptsUdpRequest(request.gateway() ? kGatewayMethods : ProfileConfig::kUdpDirect))
            return;
        LOG(LS_INFO) << "Direct UDP request" << request.request_id();
        addAndStart(new DirectUdpAttempt(request, this));
    }
    else if (message.has_stun_udp_request())
    {
        const proto::peer::StunUdpRequest& request = message.stun_udp_request();
        if (!acceptsUdpRequest(ProfileConfig::kUdpHolePunching))
            return;
        LOG(LS_INFO) << "STUN UDP request" << request.request_id();
        addAndStart(new StunUdpAttempt(request, this));
    }
    else if (message.has_gateway_udp_request())
    {
        const proto::peer::GatewayUdpRequest& request = message.gateway_udp_request();
        if (!acceptsUdpRequest(kGatewayMethods))
            return;
        LOG(LS_INFO) << "Gateway UDP request" << request.request_id();
        addAndStart(new GatewayUdpAttempt(request, udp_methods_ & kGatewayMethods, this));
    }
    else if (message.has_bandwidth_probe())
    {
        readBandwidthProbe(message.bandwidth_probe(), channel_id, false);
    }
    else if (message.has_udp_switch())
    {
        readUdpSwitch();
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

void NetworkWorker::readBandwidthProbe(const proto::peer::BandwidthProbe& probe, quint8 channel_id,
                                       bool over_udp)
{
    proto::peer::ClientToHost message;
    message.mutable_bandwidth_probe_ack()->set_train_id(probe.train_id());
    if (over_udp)
        sendControlOverUdp(channel_id, message);
    else
        sendControl(channel_id, message);
}

void NetworkWorker::sendControl(quint8 channel_id, const proto::peer::ClientToHost& message)
{
    if (tcp_channel_)
        tcp_channel_->send(channel_id, serialize(message));
}

void NetworkWorker::sendControlOverUdp(quint8 channel_id, const proto::peer::ClientToHost& message)
{
    if (udp_channel_)
        udp_channel_->send(channel_id, serialize(message));
}

void NetworkWorker::routeMessage(quint8 channel_id, const QByteArray& buffer)
{
    if (channel_id > kLastApplicationChannel)
    {
        LOG(LS_WARNING) << "Message for unhandled channel" << static_cast<int>(channel_id);
        return;
    }
    const std::vector<std::shared_ptr<ReceiveBacklog>>& backlogs = backlogs_[channel_id];
    // Counted before it is handed over, so the subscriber never takes off more than was added.
    for (const std::shared_ptr<ReceiveBacklog>& backlog : backlogs) backlog->add(buffer.size());
    Q_EMIT(this->*kChannelSignals[channel_id])(buffer);
    // Held at once, from inside the channel's own delivery: deciding on the subscriber's thread
    // would let everything that arrives meanwhile through, and a cross-thread round trip can take
    // long on a busy machine.
    for (const std::shared_ptr<ReceiveBacklog>& backlog : backlogs)
    {
        if (backlog->isFull())
        {
            holdReceiving();
            break;
        }
    }
}

void NetworkWorker::holdReceiving()
{
    if (receive_held_)
        return;
    receive_held_ = true;
    // The TCP channel stops reading its socket, so the kernel's window closes and the host's
    // sends block; the UDP channel stops reading its socket once a bounded few packets are in.
    if (tcp_channel_)
        tcp_channel_->setPaused(true);
    if (udp_channel_)
        udp_channel_->setPaused(true);
}

void NetworkWorker::resumeReceivingIfDrained()
{
    if (!receive_held_)
        return;
    for (const std::vector<std::shared_ptr<ReceiveBacklog>>& channel : backlogs_)
    {
        for (const std::shared_ptr<ReceiveBacklog>& backlog : channel)
        {
            // A subscriber still at or above its low mark will post again when it goes below.
            if (!backlog->isBelowLowMark())
                return;
        }
    }
    receive_held_ = false;

    // What waited for the switch notice goes first, then the channels deliver again; any of it
    // may fill a backlog again and hold reading anew.
    if (!wait_udp_switch_)
        routeHeldMessages();
    // The TCP channel delivers only once the window has set up its side (onSessionReady).
    if (!receive_held_ && tcp_channel_ && metrics_enabled_)
        tcp_channel_->setPaused(false);
    if (!receive_held_ && udp_channel_)
        udp_channel_->setPaused(false);
}

bool NetworkWorker::acceptsUdpRequest(quint32 methods) const
{
    // One path at a time, and only the ways the profile allows.
    return !udp_channel_ && (udp_methods_ & methods) != 0;
}

void NetworkWorker::addAndStart(UdpAttempt* attempt)
{
    if (!attempt->isValid())
    {
        LOG(LS_ERROR) << "Failed to create UDP attempt";
        attempt->deleteLater();
        return;
    }
    if (findAttempt(attempt->requestId()) || attempts_.size() >= kMaxUdpAttempts)
    {
        LOG(LS_WARNING) << "Ignoring UDP attempt" << attempt->requestId()
                        << "(duplicate request id or attempt limit reached)";
        attempt->deleteLater();
        return;
    }

    connect(attempt, &UdpAttempt::sig_connected, this, &NetworkWorker::onAttemptConnected);
    connect(attempt, &UdpAttempt::sig_failed, this, &NetworkWorker::onAttemptError);
    connect(attempt, &UdpAttempt::sig_message, this,
            [this](const QByteArray& buffer)
            {
                if (tcp_channel_)
                    tcp_channel_->send(proto::peer::CHANNEL_ID_CONTROL, buffer);
            });

    // Hosts from 3.0.34 on expect their UDP payloads to wait for their switch notice on TCP.
    wait_udp_switch_ = session_state_->hostVersion() >= kVersion_3_0_34;

    attempt->setTimeout(udp_attempt_timeout_);
    attempts_.emplace_back(attempt);
    attempt->start();
}

UdpAttempt* NetworkWorker::findAttempt(quint32 request_id) const
{
    for (const ScopedQPointer<UdpAttempt>& attempt : attempts_)
    {
        if (attempt && attempt->requestId() == request_id)
            return attempt.get();
    }
    return nullptr;
}

void NetworkWorker::eraseAttempt(quint32 request_id)
{
    for (auto it = attempts_.begin(); it != attempts_.end(); ++it)
    {
        if (*it && (*it)->requestId() == request_id)
        {
            (*it)->disconnect(this);
            attempts_.erase(it);
            return;
        }
    }
}

void NetworkWorker::clearAttempts()
{
    for (const ScopedQPointer<UdpAttempt>& attempt : attempts_)
    {
        if (attempt)
            attempt->disconnect(this);
    }
    attempts_.clear();
}

void NetworkWorker::onAttemptError(uint request_id)
{
    LOG(LS_INFO) << "UDP attempt" << request_id << "failed";
    eraseAttempt(request_id);
}

void NetworkWorker::onAttemptConnected(uint request_id, uchar channel_id, const QByteArray& buffer)
{
    if (udp_channel_)
        return;

    UdpAttempt* attempt = findAttempt(request_id);
    if (!attempt)
        return;

    selectAttempt(attempt);
    if (udp_channel_)
        onUdpMessageReceived(channel_id, buffer);
}

void NetworkWorker::selectAttempt(UdpAttempt* attempt)
{
    LOG(LS_INFO) << "UDP attempt" << attempt->requestId() << "won";

    std::unique_ptr<UdpChannel> channel = attempt->takeChannel();
    clearAttempts();
    if (!channel)
    {
        LOG(LS_ERROR) << "Winning attempt has no channel";
        return;
    }

    channel->setParent(this);
    udp_channel_.reset(channel.release());
    connect(udp_channel_.get(), &UdpChannel::sig_messageReceived, this,
            &NetworkWorker::onUdpMessageReceived);
    connect(udp_channel_.get(), &UdpChannel::sig_errorOccurred, this,
            &NetworkWorker::onUdpErrorOccurred);
    if (receive_held_)
        udp_channel_->setPaused(true);
}

void NetworkWorker::onUdpMessageReceived(quint8 channel_id, const QByteArray& buffer)
{
    if (channel_id == proto::peer::CHANNEL_ID_PADDING)
        return;

    if (!isPeerMessageChannel(channel_id))
    {
        // Behind what is still held, also after the notice, so that nothing overtakes it.
        if (wait_udp_switch_ || !pending_messages_.empty())
            holdMessage(channel_id, buffer);
        else
            routeMessage(channel_id, buffer);
        return;
    }

    proto::peer::HostToClient message;
    if (!parseMessage(buffer, &message, "Unable to parse UDP control message"))
        return;

    if (message.has_bandwidth_probe())
    {
        if (!udp_switched_)
        {
            // The host learns of our switch on TCP, before the acknowledgement that proves the
            // path to it.
            proto::peer::ClientToHost notice;
            notice.mutable_udp_switch()->set_dummy(1);
            sendControl(proto::peer::CHANNEL_ID_CONTROL, notice);
            udp_switched_ = true;
        }
        readBandwidthProbe(message.bandwidth_probe(), channel_id, true);
    }
    else if (message.has_metrics())
    {
        host_bandwidth_ = static_cast<qint64>(message.metrics().bandwidth());
    }
    else if (message.has_udp_switch())
    {
        udp_switch_received_ = true;
        closeTcpIfSwitched();
    }
    else
    {
        LOG(LS_WARNING) << "Unhandled UDP control message";
    }
}

void NetworkWorker::holdMessage(quint8 channel_id, const QByteArray& buffer)
{
    // Dropping a payload would corrupt the session's streams without a trace; a host that keeps
    // us waiting this long has lost its way, and the session starts over.
    if (pending_messages_.size() >= kMaxHeldMessages ||
        pending_bytes_ + buffer.size() > kMaxHeldBytes)
    {
        LOG(LS_ERROR) << "Too many UDP payloads held without the host's switch notice ("
                      << pending_messages_.size() << "payloads," << pending_bytes_ << "bytes)";
        connectionLost(TcpChannel::ErrorCode::NETWORK_ERROR);
        return;
    }
    pending_bytes_ += buffer.size();
    pending_messages_.emplace_back(channel_id, buffer);
}

void NetworkWorker::dropHeldMessages()
{
    pending_messages_.clear();
    pending_bytes_ = 0;
}

void NetworkWorker::readUdpSwitch()
{
    wait_udp_switch_ = false;
    routeHeldMessages();
    closeTcpIfSwitched();
}

void NetworkWorker::routeHeldMessages()
{
    while (!pending_messages_.empty() && !receive_held_)
    {
        std::pair<quint8, QByteArray> message = std::move(pending_messages_.front());
        pending_messages_.pop_front();
        pending_bytes_ -= message.second.size();
        routeMessage(message.first, message.second);
    }
}

void NetworkWorker::closeTcpIfSwitched()
{
    if (!udp_switch_received_ || wait_udp_switch_ || !tcp_channel_)
        return;

    LOG(LS_INFO) << "Closing TCP channel";
    releaseTcpChannel();
}

void NetworkWorker::onUdpErrorOccurred()
{
    LOG(LS_WARNING) << "UDP channel error";

    if (udp_switched_)
    {
        connectionLost(TcpChannel::ErrorCode::NETWORK_ERROR);
        return;
    }

    // Nothing was sent over UDP yet: the session goes on over TCP and may find another path.
    releaseUdpChannel();
}
