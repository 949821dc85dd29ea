#ifndef CLIENT_SESSION_NETWORK_WORKER_H
#define CLIENT_SESSION_NETWORK_WORKER_H

#include "base/memory/scoped_qpointer.h"
#include "base/net/tcp_channel.h"
#include "base/threading/worker.h"

#include <QByteArray>
#include <QMetaType>
#include <QVariant>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class ClientAuthenticator;
class ProxyConfig;
class RelayPeer;
class SessionState;
class UdpAttempt;
class UdpChannel;

namespace proto::peer
{
class BandwidthProbe;
class ClientToHost;
class HostToClient;
}  // namespace proto::peer

// What the subscriber of one application channel holds of the payloads the network worker has
// handed it and it has not yet finished with: those still queued to its thread, waiting in its
// own queue or being shown. The worker adds each payload as it hands it over and stops reading
// from the host while the backlog is at its high mark, so the host's sends wait on the host
// rather than in our memory; the subscriber takes off what it is done with and, when that brings
// the backlog below its low mark, tells the worker (NetworkWorker::onBacklogReleased), which reads
// on. The gap between the marks keeps the subscriber busy while the host's data flows again.
//
// Shared by the worker's thread and the subscriber's; sizes in bytes.
class ReceiveBacklog
{
public:
    ReceiveBacklog(qint64 high_mark, qint64 low_mark);

    qint64 highMark() const { return high_mark_; }
    qint64 lowMark() const { return low_mark_; }
    qint64 bytes() const { return bytes_.load(std::memory_order_acquire); }
    // An abandoned backlog is never full and always below its low mark.
    bool isFull() const { return !isAbandoned() && bytes() >= high_mark_; }
    bool isBelowLowMark() const { return isAbandoned() || bytes() < low_mark_; }
    bool isAbandoned() const { return abandoned_.load(std::memory_order_acquire); }

    // Worker's thread: a payload of |size| bytes is about to be handed over. Not counted once
    // the backlog is abandoned.
    void add(qint64 size);
    // Subscriber's thread: |size| bytes are done with. True when they took the backlog from the
    // low mark or above to below it: the worker may be holding for that, and the waker it left
    // here (if it still counts into this backlog) has been run.
    bool release(qint64 size);
    // Subscriber's thread: the subscriber is gone and will release nothing more (what was queued
    // to it went with it). From now on the backlog counts nothing and never holds the worker,
    // and the waker runs once, so that a worker held for this backlog reads on.
    void abandon();
    // Worker's thread: run |waker| (from the subscriber's thread) whenever a release takes the
    // backlog below its low mark, or it is abandoned; null once the worker stops, so that nothing
    // reaches it after.
    void setWaker(std::function<void()> waker);

private:
    const qint64 high_mark_;
    const qint64 low_mark_;
    std::atomic<qint64> bytes_{0};
    std::atomic<bool> abandoned_{false};
    std::mutex waker_lock_;
    std::function<void()> waker_;  // Guarded by waker_lock_.

    Q_DISABLE_COPY_MOVE(ReceiveBacklog)
};

// The network side of one connection attempt of one session: connects to the host directly or
// through the router's relay, authenticates, reports each step to the window, hands every received
// payload to the subscribers of its channel, answers the host's bandwidth probes, moves the
// session onto an encrypted UDP path when one of the host's UDP attempts gets through, sends the
// components' payloads, and reports metrics every tick. A lost connection is reported, never
// retried here: the window replaces the whole attempt.
//
// Made on the window's thread and owned by the attempt's WorkerManager; everything after that runs
// on the worker's own thread. The window talks to it only through queued calls of the public
// slots; the SessionState is the one object it shares.
class NetworkWorker final : public Worker
{
    Q_OBJECT

public:
    enum class Status
    {
        STARTED = 0,
        HOST_CONNECTING = 1,
        HOST_CONNECTED = 2,
        HOST_DISCONNECTED = 3,  // Data: the TcpChannel::ErrorCode.
        WAIT_FOR_HOST = 4,
        VERSION_MISMATCH = 5,
        RELAY_ERROR = 6  // Data: a QString for the user.
    };
    Q_ENUM(Status)

    // The figures of one tick. Speeds in bytes per second.
    struct Metrics
    {
        qint64 tcp_total_rx = 0;
        qint64 tcp_total_tx = 0;
        int tcp_speed_rx = 0;
        int tcp_speed_tx = 0;
        qint64 udp_total_rx = 0;
        qint64 udp_total_tx = 0;
        int udp_speed_rx = 0;
        int udp_speed_tx = 0;
        // 0 no UDP channel, 1 direct, 2 gateway on the host's side, 3 gateway on ours, 4 hole
        // punching.
        int udp_method = 0;
        qint64 bandwidth_estimate = 0;
    };

    // The application channels run from 0 to this id.
    static constexpr quint8 kLastApplicationChannel = 12;
    static constexpr std::chrono::milliseconds kTickInterval{1000};
    static constexpr std::chrono::seconds kConnectTimeout{30};
    static constexpr int kSessionBufferSize = 2 * 1024 * 1024;
    static constexpr size_t kMaxUdpAttempts = 16;
    // What may be held of the host's UDP payloads while its switch notice on TCP is still on its
    // way. The notice lags the UDP payloads by what still sits in the TCP buffers (2 MiB a side),
    // so a normal switch holds a few payloads; the bounds are far above that, and a host that
    // never sends the notice cannot grow the queue without end.
    static constexpr size_t kMaxHeldMessages = 8192;
    static constexpr qint64 kMaxHeldBytes = 32 * 1024 * 1024;

    // |udp_methods| is the profile's bit set of UDP methods. A zero |tick_interval| starts no tick
    // timer: tests drive the ticks with time points of their choosing.
    explicit NetworkWorker(quint32 udp_methods,
                           std::chrono::milliseconds tick_interval = kTickInterval);
    ~NetworkWorker() override;

    // One tick at |now|, exactly as the timer runs it. Worker's thread.
    void tickAt(const TimePoint& now);
    // How long each UDP attempt may take (UdpAttempt::kTimeout unless a test shortens it).
    // Worker's thread.
    void setUdpAttemptTimeout(std::chrono::milliseconds timeout);
    // Test seam, in place of onStartConnection: the attempt goes on over |channel|, which has
    // already authenticated with the host, as if the relay had handed it over; so what a host
    // sends can be driven without a live one. Worker's thread.
    void startOnChannelForTesting(std::shared_ptr<SessionState> session_state,
                                  std::unique_ptr<TcpChannel> channel);

    // From now on every payload of |channel_id| also counts into |backlog| as it is handed over
    // (each subscriber of a channel has its own). Worker's thread; meant to be posted before the
    // attempt starts.
    void addReceiveBacklog(quint8 channel_id, std::shared_ptr<ReceiveBacklog> backlog);
    // No payload of |channel_id| counts into a backlog any more: for a subscriber that has been
    // disconnected and so releases nothing. Worker's thread.
    void clearReceiveBacklogs(quint8 channel_id);
    // A new backlog with the given marks that counts every payload of |channel_id| from the
    // attempt's start: posted to the worker, so from any thread before the attempt starts. The
    // subscriber releases each payload once it is done with it.
    std::shared_ptr<ReceiveBacklog> countReceived(quint8 channel_id, qint64 high_mark,
                                                  qint64 low_mark);
    // Hands every payload of |channel_id| to |handler| on |receiver|'s thread, through a backlog
    // of its own with the given marks: a payload counts from when the worker hands it over until
    // |handler| has returned, so a host never fills the receiver's queue past the high mark. For
    // subscribers that are done with a payload when their handler returns; the connection ends
    // with either object. When |receiver| goes first, what was queued to it is dropped unhandled
    // and its backlog is abandoned, so that it never holds reading for good. From any thread
    // before the attempt starts; returns the backlog.
    template <typename Handler>
    std::shared_ptr<ReceiveBacklog> subscribe(quint8 channel_id, qint64 high_mark, qint64 low_mark,
                                              const QObject* receiver, Handler handler);
    // Test seam: while set, countReceived (and so subscribe) takes each backlog from |factory|,
    // given the subscriber's channel and marks, so that a test can shrink the marks and watch the
    // count. Set and cleared only while no worker runs; |factory| is called from the
    // subscribers' threads.
    using BacklogFactory = std::function<std::shared_ptr<ReceiveBacklog>(
        quint8 channel_id, qint64 high_mark, qint64 low_mark)>;
    static void setBacklogFactoryForTesting(BacklogFactory factory);
    // A subscriber's backlog went below its low mark or was abandoned: abandoned backlogs are
    // dropped, and reading goes on once every other backlog is below its own low mark. Worker's
    // thread; the backlogs' wakers post it.
    void onBacklogReleased();
    // Whether reading from the host waits for a subscriber. Worker's thread.
    bool isReceiveHeld() const { return receive_held_; }

    // The signal of application channel |channel_id| (0 to 12), for subscribers that take several.
    using ChannelSignal = void (NetworkWorker::*)(const QByteArray& buffer);
    static ChannelSignal channelSignal(quint8 channel_id);

Q_SIGNALS:
    void sig_statusChanged(NetworkWorker::Status status, const QVariant& data = QVariant());
    void sig_channel_0(const QByteArray& buffer);
    void sig_channel_1(const QByteArray& buffer);
    void sig_channel_2(const QByteArray& buffer);
    void sig_channel_3(const QByteArray& buffer);
    void sig_channel_4(const QByteArray& buffer);
    void sig_channel_5(const QByteArray& buffer);
    void sig_channel_6(const QByteArray& buffer);
    void sig_channel_7(const QByteArray& buffer);
    void sig_channel_8(const QByteArray& buffer);
    void sig_channel_9(const QByteArray& buffer);
    void sig_channel_10(const QByteArray& buffer);
    void sig_channel_11(const QByteArray& buffer);
    void sig_channel_12(const QByteArray& buffer);
    void sig_metrics(const NetworkWorker::Metrics& metrics);

public Q_SLOTS:
    // Starts the attempt; only the first call per worker does anything.
    void onStartConnection(std::shared_ptr<SessionState> session_state);
    // The window has set up its side: received payloads start to flow, metrics start.
    void onSessionReady();
    void onSendMessage(uchar channel_id, const QByteArray& buffer);

protected:
    void onStart() override;
    void onStop() override;
    void onTimer(const TimePoint& now) override;

private Q_SLOTS:
    void onTcpConnected();
    void onTcpErrorOccurred(TcpChannel::ErrorCode error_code);
    void onTcpMessageReceived(quint8 channel_id, const QByteArray& buffer);
    void onRelayConnectionReady();
    void onRelayConnectionError(TcpChannel::ErrorCode error_code, bool relay_connected);
    void onUdpMessageReceived(quint8 channel_id, const QByteArray& buffer);
    void onUdpErrorOccurred();
    void onAttemptConnected(uint request_id, uchar channel_id, const QByteArray& buffer);
    void onAttemptError(uint request_id);

private:
    void startConnection();
    bool readProxyConfig(ProxyConfig* proxy_config);
    std::unique_ptr<ClientAuthenticator> makeAuthenticator() const;
    // Takes over an authenticated channel: made ours, connected, and reported ready.
    void adoptTcpChannel(std::unique_ptr<TcpChannel> channel);
    void tcpChannelReady();
    void connectionLost(TcpChannel::ErrorCode error_code);
    void releaseTcpChannel();
    void releaseRelayPeer();

    void releaseUdpChannel();

    void readControlMessage(quint8 channel_id, const proto::peer::HostToClient& message);
    void readBandwidthProbe(const proto::peer::BandwidthProbe& probe, quint8 channel_id,
                            bool over_udp);
    void routeMessage(quint8 channel_id, const QByteArray& buffer);
    // Stops reading from the host (both paths) until every backlog is below its low mark.
    void holdReceiving();
    void resumeReceivingIfDrained();
    void sendControl(quint8 channel_id, const proto::peer::ClientToHost& message);
    void sendControlOverUdp(quint8 channel_id, const proto::peer::ClientToHost& message);
    void reportReceiveRate(const TimePoint& now);
    qint64 totalRx() const;

    // The UDP path.
    // Whether a request for one of |methods| may become an attempt now.
    bool acceptsUdpRequest(quint32 methods) const;
    void addAndStart(UdpAttempt* attempt);
    UdpAttempt* findAttempt(quint32 request_id) const;
    void eraseAttempt(quint32 request_id);
    void clearAttempts();
    void selectAttempt(UdpAttempt* attempt);
    void holdMessage(quint8 channel_id, const QByteArray& buffer);
    void readUdpSwitch();
    // Routes the payloads held for the switch notice, in order, while nothing holds reading.
    void routeHeldMessages();
    void closeTcpIfSwitched();
    void dropHeldMessages();

    ScopedQPointer<TcpChannel> tcp_channel_;
    ScopedQPointer<UdpChannel> udp_channel_;
    ScopedQPointer<RelayPeer> relay_peer_;
    std::list<ScopedQPointer<UdpAttempt>> attempts_;
    std::shared_ptr<SessionState> session_state_;
    bool udp_switched_ = false;
    const quint32 udp_methods_;
    bool wait_udp_switch_ = false;
    bool udp_switch_received_ = false;
    std::deque<std::pair<quint8, QByteArray>> pending_messages_;
    qint64 pending_bytes_ = 0;
    std::chrono::milliseconds udp_attempt_timeout_;

    std::array<std::vector<std::shared_ptr<ReceiveBacklog>>, kLastApplicationChannel + 1> backlogs_;
    bool receive_held_ = false;

    bool metrics_enabled_ = false;
    TimePoint rate_time_;
    qint64 rate_bytes_ = 0;
    qint64 host_bandwidth_ = 0;

    Q_DISABLE_COPY_MOVE(NetworkWorker)
};

Q_DECLARE_METATYPE(NetworkWorker::Metrics)

template <typename Handler>
std::shared_ptr<ReceiveBacklog> NetworkWorker::subscribe(quint8 channel_id, qint64 high_mark,
                                                         qint64 low_mark, const QObject* receiver,
                                                         Handler handler)
{
    std::shared_ptr<ReceiveBacklog> backlog = countReceived(channel_id, high_mark, low_mark);
    connect(
        this, channelSignal(channel_id), receiver,
        [backlog, handler = std::move(handler)](const QByteArray& buffer)
        {
            handler(buffer);
            backlog->release(buffer.size());
        },
        Qt::QueuedConnection);
    // Direct, on the receiver's thread, as it goes.
    connect(receiver, &QObject::destroyed, [backlog]() { backlog->abandon(); });
    return backlog;
}

#endif  // CLIENT_SESSION_NETWORK_WORKER_H
