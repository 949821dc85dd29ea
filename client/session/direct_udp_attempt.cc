#include "client/session/direct_udp_attempt.h"

#include "base/logging.h"
#include "base/net/net_utils.h"
#include "base/udp/udp_channel.h"
#include "messages/peer.pb.h"

#include <QHostAddress>

namespace
{

constexpr int kDirectMethod = 1;
constexpr int kHostGatewayMethod = 2;

}  // namespace

DirectUdpAttempt::DirectUdpAttempt(const proto::peer::DirectUdpRequest& request, QObject* parent)
    : UdpAttempt(request.request_id(), request.public_key(), request.iv(), request.encryptions(),
                 parent),
      addresses_(collectAddresses(request.address())),
      port_(static_cast<quint16>(request.port())),
      gateway_(request.gateway())
{
}

DirectUdpAttempt::~DirectUdpAttempt() = default;

int DirectUdpAttempt::method() const
{
    return gateway_ ? kHostGatewayMethod : kDirectMethod;
}

// static
QString DirectUdpAttempt::chooseHostAddress(const QStringList& local_addresses,
                                            const QStringList& host_addresses)
{
    if (host_addresses.size() == 1)
        return host_addresses.front();

    for (const QString& local_text : local_addresses)
    {
        const QHostAddress local(local_text);
        if (local.protocol() != QAbstractSocket::IPv4Protocol)
            continue;

        for (const QString& host_text : host_addresses)
        {
            const QHostAddress host(host_text);
            if (host.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            if ((local.toIPv4Address() ^ host.toIPv4Address()) <= 0xFF)
            {
                LOG(LS_INFO) << "Common subnet was found for the host and client";
                return host_text;
            }
        }
    }
    return QString();
}

void DirectUdpAttempt::start()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    const QString address = chooseHostAddress(NetUtils::localIpList(), addresses_);
    if (address.isEmpty() || !NetUtils::isValidPort(port_))
    {
        LOG(LS_WARNING) << logPrefix() << "No suitable endpoint for direct connection (attempt"
                        << requestId() << ")";
        fail();
        return;
    }

    UdpChannel* channel = createChannel();
    if (!channel)
    {
        fail();
        return;
    }

    LOG(LS_INFO) << logPrefix() << "Direct attempt" << requestId() << "connecting to" << address
                 << ":" << port_;
    if (!channel->connectTo(address, port_))
        return;  // The channel has reported its error, and with it our failure.

    sendReply(QString(), 0);
    startTimeout();
}
