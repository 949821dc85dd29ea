#ifndef CLIENT_SESSION_GATEWAY_UDP_ATTEMPT_H
#define CLIENT_SESSION_GATEWAY_UDP_ATTEMPT_H

#include "client/session/udp_attempt.h"

namespace proto::peer
{
class GatewayUdpRequest;
}  // namespace proto::peer

// The UDP attempt that maps a port on our own gateway and waits there for the host: binds the
// channel to a free local port, asks the gateway to forward an external port to it, and tells
// the host the external endpoint. The mapping belongs to the channel, so it lasts as long as the
// session's UDP path, also after the worker has taken the channel.
//
// Lives on the network worker's thread, which runs the asio-based dispatcher (the port mapper
// needs it); owned by the network worker.
class GatewayUdpAttempt final : public UdpAttempt
{
    Q_OBJECT

public:
    // |gateway_methods| are the mapping protocols allowed: 0x04 PCP, 0x08 NAT-PMP, 0x10 UPnP.
    GatewayUdpAttempt(const proto::peer::GatewayUdpRequest& request, quint32 gateway_methods,
                      QObject* parent);
    ~GatewayUdpAttempt() override;

    int method() const override;
    void start() override;

private:
    void onMappingFailed();

    const quint32 gateway_methods_;
};

#endif  // CLIENT_SESSION_GATEWAY_UDP_ATTEMPT_H
