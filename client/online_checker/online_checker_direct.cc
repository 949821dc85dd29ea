#include "client/online_checker/online_checker_direct.h"

// Before the network headers, whose system headers define names the storage enums use.
#include "client/storage/database.h"
#include "client/storage/settings_store.h"

#include "base/logging.h"
#include "base/net/address.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/peer/client_authenticator.h"
#include "base/threading/thread_checker.h"
#include "base/threading/thread_sanitizer.h"
#include "messages/peer.pb.h"

#include <QTimer>

#include <memory>

// One probe of one host. The limit counts from construction, which immediately precedes start().
// Reports to its parent once; nothing once its destruction has begun.
class OnlineCheckerDirect::Instance : public QObject
{
public:
    Instance(const LocalHostConfig& host, const ProxyConfig& proxy, const OnlineCheckTiming& timing,
             OnlineCheckerDirect* parent);
    ~Instance() override;

    const LocalHostConfig& host() const { return host_; }
    void start();

private:
    void onTcpAuthenticated();
    void onTcpErrorOccurred(TcpChannel::ErrorCode error_code);
    void onFinished(const Location& location, OnlineStatus status);

    OnlineCheckerDirect* const checker_;  // Not owned: the parent.
    const LocalHostConfig host_;
    const ProxyConfig proxy_;
    const std::chrono::seconds connect_timeout_;
    std::unique_ptr<TcpChannel> tcp_channel_;
    QTimer timer_;
    bool finished_ = false;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(Instance)
};

OnlineCheckerDirect::OnlineCheckerDirect(const QQueue<LocalHostConfig>& queue, quint64 generation,
                                         const OnlineCheckTiming& timing, QObject* parent)
    : QObject(parent), queue_(queue), generation_(generation), timing_(timing)
{
    LOG(LS_TRACE) << "Ctor";
}

OnlineCheckerDirect::~OnlineCheckerDirect()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_TRACE) << "Dtor";
    queue_.clear();
    // The probes are children and go with this object, closing their channels; they report
    // nothing while being destroyed.
    instances_.clear();
}

void OnlineCheckerDirect::start()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Made on the GUI thread and handed over by a queued call, under Qt's own lock.
    FYREL_TSAN_ACQUIRE(this);
    if (queue_.isEmpty())
    {
        LOG(LS_TRACE) << "No hosts in list";
        onFinished(FROM_HERE);
        return;
    }

    if (SettingsStore(Database::instance()).proxyConfig(&proxy_) != Database::ReadResult::OK)
    {
        LOG(LS_ERROR) << "No readable proxy config";
        queue_.clear();
        onFinished(FROM_HERE);
        return;
    }

    const int count = std::min(static_cast<int>(queue_.size()), kMaxInstances);
    for (int i = 0; i < count; ++i) makeInstance();

    // A probe may report from inside its start(), which removes it and starts its successor
    // already; start only those of this first batch that are still waiting.
    const QList<Instance*> batch = instances_;
    for (Instance* instance : batch)
    {
        if (instances_.contains(instance))
            instance->start();
    }
}

OnlineCheckerDirect::Instance* OnlineCheckerDirect::makeInstance()
{
    const LocalHostConfig host = queue_.dequeue();
    auto* instance = new Instance(host, proxy_, timing_, this);
    LOG(LS_TRACE) << "Instance for" << host.id << "is created (" << host.address << ")";
    instances_.append(instance);
    return instance;
}

void OnlineCheckerDirect::onChecked(Instance* instance, qint64 host_id, OnlineStatus status)
{
    DCHECK_ON_OBJECT_THREAD(this);
    Q_EMIT sig_checkerResult(generation_, host_id, status);

    // By the reporting probe itself: the same host may stand twice in the queue.
    instances_.removeOne(instance);
    instance->deleteLater();

    if (!queue_.isEmpty())
    {
        makeInstance()->start();
    }
    else if (instances_.isEmpty())
    {
        LOG(LS_TRACE) << "No more items in queue";
        onFinished(FROM_HERE);
    }
}

void OnlineCheckerDirect::onFinished(const Location& location)
{
    LOG(LS_TRACE) << "Finished (from" << location << ")";
    Q_EMIT sig_checkerFinished(generation_);
}

OnlineCheckerDirect::Instance::Instance(const LocalHostConfig& host, const ProxyConfig& proxy,
                                        const OnlineCheckTiming& timing,
                                        OnlineCheckerDirect* parent)
    : QObject(parent),
      checker_(parent),
      host_(host),
      proxy_(proxy),
      connect_timeout_(timing.connect_timeout)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this,
            [this]()
            {
                LOG(LS_TRACE) << "Timeout for host:" << host_.id;
                onFinished(FROM_HERE, OnlineStatus::OFFLINE);
            });
    timer_.start(timing.probe_limit);
}

OnlineCheckerDirect::Instance::~Instance()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    finished_ = true;
    timer_.stop();
}

void OnlineCheckerDirect::Instance::start()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    const Address address = Address::fromString(host_.address, kDefaultPort);
    LOG(LS_TRACE) << "Starting connection to" << address.host() << ":" << address.port()
                  << "(host:" << host_.id << ")";

    auto authenticator = std::make_unique<ClientAuthenticator>();
    authenticator->setIdentify(proto::key_exchange::IDENTIFY_SRP);
    authenticator->setUserName(host_.username);
    authenticator->setPassword(host_.password);
    authenticator->setSessionType(proto::peer::SESSION_TYPE_DESKTOP);
    authenticator->setProbe(true);

    tcp_channel_ =
        TcpChannelProxy::create(TcpChannel::Type::DIRECT, proxy_, std::move(authenticator));
    connect(tcp_channel_.get(), &TcpChannel::sig_authenticated, this,
            &Instance::onTcpAuthenticated);
    connect(tcp_channel_.get(), &TcpChannel::sig_errorOccurred, this,
            &Instance::onTcpErrorOccurred);
    tcp_channel_->connectTo(address.host(), address.port(), connect_timeout_);
}

void OnlineCheckerDirect::Instance::onTcpAuthenticated()
{
    LOG(LS_TRACE) << "Authentication succeeded (host:" << host_.id << ")";
    onFinished(FROM_HERE, OnlineStatus::ONLINE);
}

void OnlineCheckerDirect::Instance::onTcpErrorOccurred(TcpChannel::ErrorCode /* error_code */)
{
    // Refused, unreachable, a failed tunnel, a wrong password or a refused session type: to the
    // caller all of them mean the host cannot be reached now.
    LOG(LS_TRACE) << "Connection aborted for host:" << host_.id;
    onFinished(FROM_HERE, OnlineStatus::OFFLINE);
}

void OnlineCheckerDirect::Instance::onFinished(const Location& location, OnlineStatus status)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_TRACE) << "Finished:" << location;
    if (finished_)
        return;
    finished_ = true;
    timer_.stop();
    // The connection goes now rather than with this probe's deferred deletion: on a probe thread
    // busy with handshakes that comes many reports later, and closed probes would pile up open
    // connections beyond the limit of 30. The channel allows its owner to drop it from inside
    // any of its signals.
    if (tcp_channel_)
    {
        tcp_channel_->disconnect(this);
        tcp_channel_.reset();
    }
    checker_->onChecked(this, host_.id, status);
}
