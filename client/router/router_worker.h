#ifndef CLIENT_ROUTER_ROUTER_WORKER_H
#define CLIENT_ROUTER_ROUTER_WORKER_H

#include "base/net/tcp_channel.h"
#include "base/threading/worker.h"

#include <QByteArray>
#include <QVersionNumber>

#include <chrono>

// Holds the client's one TCP link to its router: reads the router record and the proxy setting
// from the address book, connects and signs in with SRP, keeps the link alive, connects again
// after errors and passes the router's messages on without reading them (channel 5 to the sync
// worker, every other channel to the router controller). It never decides on its own whether a
// router is to be used: the controller switches it on and off.
//
// Failed tries are retried on a tick countdown: the first after kFirstRetryTicks ticks, each
// further one after twice the previous wait, at most kMaxRetryTicks, so a router that keeps
// refusing (a changed password) is not hammered once a second for ever. Authentication,
// onConnect and onReconnect start the count again.
//
// An application-wide worker: made on the GUI thread, owned by the application's WorkerManager,
// lives on its own thread from then on. Everything else reaches it by queued calls.
class RouterWorker : public Worker
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTickInterval{1000};
    static constexpr std::chrono::seconds kConnectTimeout{30};
    static constexpr int kFirstRetryTicks = 3;
    static constexpr int kMaxRetryTicks = 60;

    // |tick_interval| 0 runs no tick timer: tests then drive onTimer themselves.
    explicit RouterWorker(std::chrono::milliseconds tick_interval = kTickInterval);
    ~RouterWorker() override;

    // The tick: the channel's keep-alive, or the countdown to the next try.
    void onTimer(const TimePoint& now) override;

Q_SIGNALS:
    void sig_authenticated(const QVersionNumber& peer_version);
    void sig_errorOccurred(TcpChannel::ErrorCode error_code);
    void sig_sessionMessageReceived(quint8 channel_id, const QByteArray& buffer);
    void sig_syncMessageReceived(const QByteArray& buffer);
    void sig_reconnecting();

public Q_SLOTS:
    void onConnect();
    void onDisconnect();
    void onReconnect();
    void onSendMessage(quint8 channel_id, const QByteArray& buffer);

private Q_SLOTS:
    void onChannelAuthenticated();
    void onChannelErrorOccurred(TcpChannel::ErrorCode error_code);
    void onChannelMessageReceived(quint8 channel_id, const QByteArray& buffer);

protected:
    void onStart() override;
    void onStop() override;

private:
    void startConnection();
    void dropChannel();
    // Arms the countdown for the next try and lengthens the wait after it.
    void scheduleRetry();
    void resetRetry() { retry_ticks_ = kFirstRetryTicks; }

    TcpChannel* channel_ = nullptr;  // A child of the worker.
    int reconnect_countdown_ = 0;
    bool active_ = false;
    int retry_ticks_ = kFirstRetryTicks;

    Q_DISABLE_COPY(RouterWorker)
};

#endif  // CLIENT_ROUTER_ROUTER_WORKER_H
