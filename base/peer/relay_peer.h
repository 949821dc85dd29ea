#ifndef BASE_PEER_RELAY_PEER_H
#define BASE_PEER_RELAY_PEER_H

#include "base/net/tcp_channel.h"
#include "base/threading/thread_checker.h"
#include "messages/router_peer.pb.h"

#include <QByteArray>
#include <QObject>
#include <memory>
#include <string>

class Authenticator;
class ProxySettings;

// Turns the router's connection offer into an authenticated session channel through a relay:
// opens a RELAY channel to the relay (directly or through the proxy), has it send the relay
// preamble with the router's secret sealed to the relay's key, and then runs the handshake of
// the given authenticator end to end with the host behind the relay.
//
// Serves one attempt: made, started once, then emits exactly one of its two signals. Lives on
// its owner's thread (the session's network worker); the owner takes the channel after
// sig_connectionReady and disposes of the peer later. Until then the peer owns the
// authenticator and the channel.
class RelayPeer : public QObject
{
    Q_OBJECT

public:
    explicit RelayPeer(std::unique_ptr<Authenticator> authenticator, QObject* parent = nullptr);
    ~RelayPeer() override;

    void start(const proto::router::ConnectionOffer& offer, const ProxySettings& proxy_settings);

    // Hands the channel over (the caller owns it afterwards); null when there is none.
    std::unique_ptr<TcpChannel> takeChannel();

    // The relay preamble: the serialised PeerToRelay for |key| and |secret|, or an empty array
    // when the key or the secret cannot be used. Public for the tests of its wire form.
    QByteArray authenticationMessage(const proto::router::RelayKey& key,
                                     const std::string& secret) const;

Q_SIGNALS:
    void sig_connectionReady();
    void sig_connectionError(TcpChannel::ErrorCode error_code, bool relay_connected);

private:
    void onConnected();
    void onAuthenticated();
    void onErrorOccurred(TcpChannel::ErrorCode error_code);

    const QByteArray log_prefix_;
    // Until start hands it to the channel.
    std::unique_ptr<Authenticator> authenticator_;
    proto::router::ConnectionOffer offer_;
    std::unique_ptr<TcpChannel> channel_;
    bool finished_ = false;
    bool relay_connected_ = false;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(RelayPeer)
};

#endif  // BASE_PEER_RELAY_PEER_H
