#include "client/router/router_worker.h"

// Before asio: its netdb.h defines NO_DATA, a name the backup results use.
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/storage/settings_store.h"

#include "base/logging.h"
#include "base/net/address.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/peer/client_authenticator.h"
#include "base/threading/thread_checker.h"
#include "client/config/proxy_config.h"
#include "client/config/router_config.h"
#include "messages/router.pb.h"

#include <algorithm>

RouterWorker::RouterWorker(std::chrono::milliseconds tick_interval)
    : Worker(Thread::ASIO, tick_interval)
{
    LOG(LS_INFO) << "Ctor";
    qRegisterMetaType<TcpChannel::ErrorCode>("TcpChannel::ErrorCode");
    qRegisterMetaType<QVersionNumber>("QVersionNumber");
}

RouterWorker::~RouterWorker()
{
    LOG(LS_INFO) << "Dtor";
}

void RouterWorker::onConnect()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (active_)
        return;

    // An inactive worker has no channel; forget any all the same.
    dropChannel();
    reconnect_countdown_ = 0;
    resetRetry();
    active_ = true;
    startConnection();
}

void RouterWorker::onDisconnect()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!active_)
        return;

    dropChannel();
    reconnect_countdown_ = 0;
    active_ = false;
}

void RouterWorker::onReconnect()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (active_)
        dropChannel();
    else
        active_ = true;

    resetRetry();
    reconnect_countdown_ = kFirstRetryTicks;
    Q_EMIT sig_reconnecting();
}

void RouterWorker::onSendMessage(quint8 channel_id, const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!active_ || !channel_)
    {
        LOG(LS_WARNING) << "Dropping outgoing message, channel not ready";
        return;
    }
    channel_->send(channel_id, buffer);
}

void RouterWorker::onTimer(const TimePoint& now)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!active_)
        return;

    if (channel_)
    {
        channel_->tick(now);
        return;
    }

    if (reconnect_countdown_ > 0 && --reconnect_countdown_ == 0)
        startConnection();
}

void RouterWorker::onChannelAuthenticated()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!active_ || !channel_)
        return;

    resetRetry();
    channel_->setPaused(false);
    Q_EMIT sig_authenticated(channel_->peerVersion());
}

void RouterWorker::onChannelErrorOccurred(TcpChannel::ErrorCode error_code)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!active_)
        return;

    dropChannel();
    scheduleRetry();
    Q_EMIT sig_errorOccurred(error_code);
}

void RouterWorker::onChannelMessageReceived(quint8 channel_id, const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (channel_id == proto::router::CHANNEL_ID_SYNC)
        Q_EMIT sig_syncMessageReceived(buffer);
    else
        Q_EMIT sig_sessionMessageReceived(channel_id, buffer);
}

void RouterWorker::onStart() {}

void RouterWorker::onStop()
{
    LOG(LS_INFO) << "Router worker stopped";
    onDisconnect();
}

void RouterWorker::startConnection()
{
    if (!active_ || channel_)
        return;

    // Read afresh on every try, so changed settings take effect on the next one.
    Database& database = Database::instance();
    RouterConfig config;
    if (RouterStore(database).find(&config) != Database::FindResult::FOUND || !config.isValid() ||
        !config.enabled)
    {
        LOG(LS_ERROR) << "No usable config for router";
        scheduleRetry();
        return;
    }

    ProxyConfig proxy;
    if (SettingsStore(database).proxyConfig(&proxy) != Database::ReadResult::OK)
    {
        LOG(LS_ERROR) << "No readable proxy config for router";
        scheduleRetry();
        return;
    }

    LOG(LS_INFO).noquote() << "Connecting to router" << config.address
                           << (proxy.enabled ? "through proxy" : "directly");

    const Address address = Address::fromString(config.address, RouterConfig::kDefaultPort);

    auto authenticator = std::make_unique<ClientAuthenticator>();
    authenticator->setIdentify(proto::key_exchange::IDENTIFY_SRP);
    authenticator->setSessionType(static_cast<quint32>(config.session_type));
    authenticator->setUserName(config.username);
    authenticator->setPassword(config.password);

    std::unique_ptr<TcpChannel> channel =
        TcpChannelProxy::create(TcpChannel::Type::DIRECT, proxy, std::move(authenticator));
    channel->setParent(this);
    channel_ = channel.release();

    connect(channel_, &TcpChannel::sig_authenticated, this, &RouterWorker::onChannelAuthenticated);
    connect(channel_, &TcpChannel::sig_errorOccurred, this, &RouterWorker::onChannelErrorOccurred);
    connect(channel_, &TcpChannel::sig_messageReceived, this,
            &RouterWorker::onChannelMessageReceived);

    channel_->connectTo(address.host(), address.port(), kConnectTimeout);
}

void RouterWorker::dropChannel()
{
    if (!channel_)
        return;

    // Nothing the old channel still reports may reach us.
    channel_->disconnect(this);
    channel_->deleteLater();
    channel_ = nullptr;
}

void RouterWorker::scheduleRetry()
{
    reconnect_countdown_ = retry_ticks_;
    retry_ticks_ = std::min(retry_ticks_ * 2, kMaxRetryTicks);
}
