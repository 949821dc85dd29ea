#include "client/online_checker/online_checker_direct.h"

// Before the network headers, whose system headers define names the storage enums use.
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"
#include "client/storage/settings_store.h"

#include "base/logging.h"
#include "base/net/address.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/peer/client_authenticator.h"
#include "base/threading/thread_checker.h"
#include "base/threading/thread_sanitizer.h"
#include "messages/peer.pb.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

// One probe of one host, on one of the checker's probe threads from its start to its deletion.
// The limit counts from start(), which on the checker's own thread immediately follows the
// construction. Reports to the checker once (directly on the checker's thread, through the link
// on any other); nothing once its destruction has begun.
class OnlineCheckerDirect::Instance : public QObject
{
public:
    Instance(const LocalHostConfig& host, const ProxyConfig& proxy, const OnlineCheckTiming& timing,
             OnlineCheckerDirect* checker, int thread_index);
    ~Instance() override;

    const LocalHostConfig& host() const { return host_; }
    // Which of the checker's probe threads it runs on; 0 is the checker's own.
    int threadIndex() const { return thread_index_; }
    void start();

protected:
    // The checker's start of a probe on another thread.
    void customEvent(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return;
        FYREL_TSAN_ACQUIRE(this);
        start();
    }

private:
    void onTcpAuthenticated();
    void onTcpErrorOccurred(TcpChannel::ErrorCode error_code);
    void onFinished(const Location& location, OnlineStatus status);

    OnlineCheckerDirect* const checker_;  // Not owned; used only on the checker's own thread.
    const std::shared_ptr<ReportLink> link_;
    const int thread_index_;
    const LocalHostConfig host_;
    const ProxyConfig proxy_;
    const std::chrono::milliseconds probe_limit_;
    const std::chrono::seconds connect_timeout_;
    std::unique_ptr<TcpChannel> tcp_channel_;
    QTimer timer_{this};  // A child, so that it moves with the probe.
    bool finished_ = false;

    Q_DISABLE_COPY(Instance)
};

// A probe's report on its way from the probe's thread to the checker's (customEvent).
class OnlineCheckerDirect::ReportEvent : public QEvent
{
public:
    ReportEvent(Instance* instance, qint64 host_id, OnlineStatus status)
        : QEvent(QEvent::User), instance(instance), host_id(host_id), status(status)
    {
    }

    Instance* const instance;
    const qint64 host_id;
    const OnlineStatus status;
};

// The way a probe on another thread reports to the checker. The checker may be destroyed on its
// own thread while such a probe reports: it cuts the link first, and a report already queued
// goes with the checker's posted events.
class OnlineCheckerDirect::ReportLink
{
public:
    explicit ReportLink(OnlineCheckerDirect* checker) : checker_(checker) {}

    // From a probe's thread: queues onChecked on the checker's thread, unless the link is cut.
    void report(Instance* instance, qint64 host_id, OnlineStatus status)
    {
        std::lock_guard guard(lock_);
        if (!checker_)
            return;
        auto* event = new ReportEvent(instance, host_id, status);
        // What this thread did to the probe and the event happens before the checker reads the
        // event and deletes the probe. An event, not a queued functor: the checker's thread would
        // read a functor's captures before it could tell the sanitizer of the hand-off.
        FYREL_TSAN_RELEASE(event);
        QCoreApplication::postEvent(checker_, event);
    }

    // From the checker's destructor.
    void cut()
    {
        std::lock_guard guard(lock_);
        checker_ = nullptr;
    }

private:
    std::mutex lock_;
    OnlineCheckerDirect* checker_;  // Guarded by |lock_|; null once cut.

    Q_DISABLE_COPY(ReportLink)
};

OnlineCheckerDirect::OnlineCheckerDirect(const QQueue<LocalHostConfig>& queue, quint64 generation,
                                         const OnlineCheckTiming& timing,
                                         const QList<QThread*>& probe_threads, QObject* parent)
    : QObject(parent),
      queue_(queue),
      generation_(generation),
      timing_(timing),
      probe_threads_(probe_threads),
      link_(std::make_shared<ReportLink>(this))
{
    LOG(LS_TRACE) << "Ctor";
}

OnlineCheckerDirect::~OnlineCheckerDirect()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_TRACE) << "Dtor";
    link_->cut();
    queue_.clear();
    // The probes here are children and go with this object, closing their channels; those on
    // other threads go there. None reports while being destroyed.
    for (Instance* instance : std::as_const(instances_))
    {
        if (instance->threadIndex() != 0)
            instance->deleteLater();
    }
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

    if (probe_threads_.isEmpty())
        probe_threads_.append(thread());
    DCHECK(probe_threads_.first() == thread());
    probes_on_thread_ = QList<int>(probe_threads_.size(), 0);

    const int count = std::min(static_cast<int>(queue_.size()), kMaxInstances);
    for (int i = 0; i < count; ++i) makeInstance();

    // A probe may report from inside its start(), which removes it and starts its successor
    // already; start only those of this first batch that are still waiting.
    const QList<Instance*> batch = instances_;
    for (Instance* instance : batch)
    {
        if (instances_.contains(instance))
            startInstance(instance);
    }
}

OnlineCheckerDirect::Instance* OnlineCheckerDirect::makeInstance()
{
    // The first of the least busy, so that a short list stays on this thread as far as it can.
    const auto least_busy = std::min_element(probes_on_thread_.cbegin(), probes_on_thread_.cend());
    const int thread_index = static_cast<int>(least_busy - probes_on_thread_.cbegin());
    ++probes_on_thread_[thread_index];

    LocalHostConfig host = queue_.dequeue();
    // The pair a session would use, read here rather than for the whole queue at the start: the
    // vault's entry when the host refers to one, else the host's own, which a caller that keeps
    // only what a list shows (the local group page) does not hand over. A record that brings its
    // own and refers to no entry is probed with those.
    if (host.credential_id > 0 || (host.username.isEmpty() && host.password.isEmpty()))
    {
        if (std::optional<HostCredentials> credentials =
                LocalHostStore(Database::instance()).credentials(host.id))
        {
            host.username = credentials->username;
            host.password = credentials->password;
        }
        else if (host.credential_id > 0)
        {
            LOG(LS_ERROR) << "Unable to read credentials of host" << host.id;
        }
    }
    auto* instance = new Instance(host, proxy_, timing_, this, thread_index);
    if (thread_index != 0)
        instance->moveToThread(probe_threads_[thread_index]);
    LOG(LS_TRACE) << "Instance for" << host.id << "is created (" << host.address << ")";
    instances_.append(instance);
    return instance;
}

void OnlineCheckerDirect::startInstance(Instance* instance)
{
    if (instance->threadIndex() == 0)
    {
        instance->start();
        return;
    }
    // Made here, started and used there (Instance::customEvent).
    FYREL_TSAN_RELEASE(instance);
    QCoreApplication::postEvent(instance, new QEvent(QEvent::User));
}

void OnlineCheckerDirect::customEvent(QEvent* event)
{
    if (event->type() != QEvent::User)
        return;
    FYREL_TSAN_ACQUIRE(event);
    const auto* report = static_cast<const ReportEvent*>(event);
    onChecked(report->instance, report->host_id, report->status);
}

void OnlineCheckerDirect::onChecked(Instance* instance, qint64 host_id, OnlineStatus status)
{
    DCHECK_ON_OBJECT_THREAD(this);
    Q_EMIT sig_checkerResult(generation_, host_id, status);

    // By the reporting probe itself: the same host may stand twice in the queue. A probe on
    // another thread is deleted there.
    --probes_on_thread_[instance->threadIndex()];
    instances_.removeOne(instance);
    instance->deleteLater();

    if (!queue_.isEmpty())
    {
        startInstance(makeInstance());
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
                                        OnlineCheckerDirect* checker, int thread_index)
    // Only a child on the checker's own thread: the others move to theirs.
    : QObject(thread_index == 0 ? checker : nullptr),
      checker_(checker),
      link_(checker->link_),
      thread_index_(thread_index),
      host_(host),
      proxy_(proxy),
      probe_limit_(timing.probe_limit),
      connect_timeout_(timing.connect_timeout)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this,
            [this]()
            {
                LOG(LS_TRACE) << "Timeout for host:" << host_.id;
                onFinished(FROM_HERE, OnlineStatus::OFFLINE);
            });
}

OnlineCheckerDirect::Instance::~Instance()
{
    DCHECK_ON_OBJECT_THREAD(this);
    finished_ = true;
    timer_.stop();
}

void OnlineCheckerDirect::Instance::start()
{
    DCHECK_ON_OBJECT_THREAD(this);
    timer_.start(probe_limit_);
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
    DCHECK_ON_OBJECT_THREAD(this);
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
    if (thread_index_ == 0)
        checker_->onChecked(this, host_.id, status);
    else
        link_->report(this, host_.id, status);
}
