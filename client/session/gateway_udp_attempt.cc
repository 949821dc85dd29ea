#include "client/session/gateway_udp_attempt.h"

#include "base/logging.h"
#include "base/udp/gateway_port_mapper.h"
#include "base/udp/udp_channel.h"
#include "messages/peer.pb.h"

namespace
{

constexpr int kClientGatewayMethod = 3;

}  // namespace

GatewayUdpAttempt::GatewayUdpAttempt(const proto::peer::GatewayUdpRequest& request,
                                     quint32 gateway_methods, QObject* parent)
    : UdpAttempt(request.request_id(), request.public_key(), request.iv(), request.encryptions(),
                 parent),
      gateway_methods_(gateway_methods)
{
}

GatewayUdpAttempt::~GatewayUdpAttempt() = default;

int GatewayUdpAttempt::method() const
{
    return kClientGatewayMethod;
}

void GatewayUdpAttempt::start()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    UdpChannel* channel = createChannel();
    if (!channel)
    {
        fail();
        return;
    }

    quint16 port = 0;
    if (!channel->bind(&port))
        return;  // The channel has reported its error, and with it our failure.

    // A child of the channel: the mapping must outlive this attempt when the channel wins.
    auto* mapper = new GatewayPortMapper(channel);
    connect(mapper, &GatewayPortMapper::sig_ready, this, &GatewayUdpAttempt::sendReply);
    connect(mapper, &GatewayPortMapper::sig_failed, this, &GatewayUdpAttempt::onMappingFailed);
    mapper->addUdpMapping(port, gateway_methods_);
    startTimeout();
}

void GatewayUdpAttempt::onMappingFailed()
{
    LOG(LS_WARNING) << logPrefix() << "Client gateway mapping failed (attempt" << requestId()
                    << ")";
    fail();
}
