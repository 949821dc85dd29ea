#ifndef CLIENT_SESSION_DIRECT_UDP_ATTEMPT_H
#define CLIENT_SESSION_DIRECT_UDP_ATTEMPT_H

#include "client/session/udp_attempt.h"

#include <QStringList>

namespace proto::peer
{
class DirectUdpRequest;
}  // namespace proto::peer

// The UDP attempt that connects straight to one of the host's own addresses (or to a port the
// host mapped on its gateway), picking the address that shares a /24 with one of ours when the
// host offers several.
//
// Lives on the network worker's thread; owned by the network worker.
class DirectUdpAttempt final : public UdpAttempt
{
    Q_OBJECT

public:
    DirectUdpAttempt(const proto::peer::DirectUdpRequest& request, QObject* parent);
    ~DirectUdpAttempt() override;

    int method() const override;
    void start() override;

    // The host address to try: the only one when there is one; with several, the first IPv4
    // host address (in the host's order) in the /24 of one of our IPv4 addresses (in ours);
    // empty when none qualifies.
    static QString chooseHostAddress(const QStringList& local_addresses,
                                     const QStringList& host_addresses);

private:
    const QStringList addresses_;
    const quint16 port_;
    const bool gateway_;
};

#endif  // CLIENT_SESSION_DIRECT_UDP_ATTEMPT_H
