#ifndef CLIENT_SESSION_STUN_UDP_ATTEMPT_H
#define CLIENT_SESSION_STUN_UDP_ATTEMPT_H

#include "base/memory/scoped_qpointer.h"
#include "client/session/udp_attempt.h"

class StunPeer;

namespace proto::peer
{
class StunUdpRequest;
}  // namespace proto::peer

// The UDP attempt that punches a hole: learns our external endpoint from the STUN server the
// host named, then connects to the host's external endpoint from the very socket the server saw,
// and tells the host where to send.
//
// Lives on the network worker's thread; owned by the network worker.
class StunUdpAttempt final : public UdpAttempt
{
    Q_OBJECT

public:
    StunUdpAttempt(const proto::peer::StunUdpRequest& request, QObject* parent);
    ~StunUdpAttempt() override;

    int method() const override;
    void start() override;

    // Test seam: how long each of the STUN peer's tries waits for the server.
    void setStunAttemptTimeout(std::chrono::milliseconds timeout);

private:
    void onStunReady(const QString& external_address, quint16 external_port);
    void onStunError();

    const QString host_address_;
    const quint16 host_port_;
    const QString stun_host_;
    const quint16 stun_port_;
    ScopedQPointer<StunPeer> stun_peer_;
    std::chrono::milliseconds stun_attempt_timeout_{0};
};

#endif  // CLIENT_SESSION_STUN_UDP_ATTEMPT_H
