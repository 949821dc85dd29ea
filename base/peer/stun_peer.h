#ifndef BASE_PEER_STUN_PEER_H
#define BASE_PEER_STUN_PEER_H

#include "base/location.h"
#include "base/threading/thread_checker.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <asio/ip/udp.hpp>

#include <chrono>
#include <memory>

// Learns the client's public UDP endpoint: sends one endpoint request to a STUN server from an
// ephemeral port and reads back the address and port the server saw it come from. On success
// it reports that endpoint and hands the very socket to its owner, whose NAT mapping it opened.
// Three attempts of three seconds, each with a new socket and transaction id.
//
// Lives on its owner's thread (the session's network worker), which runs the asio-based
// dispatcher; the timer, the read notifier and the host lookup's result all arrive there. The
// owner disposes of it after taking the socket, at the latest when that thread stops.
class StunPeer : public QObject
{
    Q_OBJECT

public:
    explicit StunPeer(QObject* parent = nullptr);
    ~StunPeer() override;

    void start(const QString& host, quint16 port);

    // The socket that produced a valid reply, once; -1 afterwards or when there is none. The
    // caller owns and closes it.
    qint64 takeSocket();

    // How long one attempt waits for a reply; three seconds unless a test shortens it.
    void setAttemptTimeout(std::chrono::milliseconds timeout) { attempt_timeout_ = timeout; }

Q_SIGNALS:
    void sig_channelReady(const QString& external_address, quint16 external_port);
    void sig_errorOccurred();

private Q_SLOTS:
    void onAttempt();

private:
    void doStart();
    void doStop();
    void sendStunRequest(const QHostAddress& address);
    void onHostResolved(const std::error_code& error_code,
                        const asio::ip::udp::resolver::results_type& results);
    void onReadyRead();
    void onErrorOccurred(const Location& location);

    const QByteArray log_prefix_;
    QString host_;
    quint16 port_ = 0;
    int attempt_count_ = 0;
    QTimer attempt_timer_;
    std::chrono::milliseconds attempt_timeout_ = std::chrono::seconds(3);
    qint64 socket_ = -1;
    QSocketNotifier* read_notifier_ = nullptr;  // Owned as a child; re-made for each socket.
    quint32 transaction_id_ = 0;
    // Made on the first name to look up, on the thread's I/O context.
    std::unique_ptr<asio::ip::udp::resolver> resolver_;
    // Cleared when the lookup in flight no longer counts: its completion may come after a stop,
    // or after the peer is gone.
    std::shared_ptr<bool> lookup_active_;
    QHostAddress server_address_;
    qint64 result_socket_ = -1;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(StunPeer)
};

#endif  // BASE_PEER_STUN_PEER_H
