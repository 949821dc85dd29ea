#include "client/session/stun_udp_attempt.h"

#include "base/logging.h"
#include "base/net/net_utils.h"
#include "base/peer/stun_peer.h"
#include "base/udp/udp_channel.h"
#include "messages/peer.pb.h"

#include <unistd.h>

namespace
{

constexpr int kHolePunchingMethod = 4;

QString firstAddress(const QStringList& addresses)
{
    return addresses.isEmpty() ? QString() : addresses.front();
}

}  // namespace

StunUdpAttempt::StunUdpAttempt(const proto::peer::StunUdpRequest& request, QObject* parent)
    : UdpAttempt(request.request_id(), request.public_key(), request.iv(), request.encryptions(),
                 parent),
      host_address_(firstAddress(collectAddresses(request.address()))),
      host_port_(static_cast<quint16>(request.port())),
      stun_host_(QString::fromStdString(request.stun_host())),
      stun_port_(static_cast<quint16>(request.stun_port()))
{
}

StunUdpAttempt::~StunUdpAttempt() = default;

int StunUdpAttempt::method() const
{
    return kHolePunchingMethod;
}

void StunUdpAttempt::setStunAttemptTimeout(std::chrono::milliseconds timeout)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    stun_attempt_timeout_ = timeout;
}

void StunUdpAttempt::start()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    if (host_address_.isEmpty() || !NetUtils::isValidPort(host_port_) || stun_host_.isEmpty() ||
        stun_port_ == 0)
    {
        LOG(LS_ERROR) << logPrefix() << "Invalid STUN request data (attempt" << requestId() << ")";
        fail();
        return;
    }

    stun_peer_.reset(new StunPeer(this));
    if (stun_attempt_timeout_.count() > 0)
        stun_peer_->setAttemptTimeout(stun_attempt_timeout_);
    connect(stun_peer_.get(), &StunPeer::sig_channelReady, this, &StunUdpAttempt::onStunReady);
    connect(stun_peer_.get(), &StunPeer::sig_errorOccurred, this, &StunUdpAttempt::onStunError);
    stun_peer_->start(stun_host_, stun_port_);
    startTimeout();
}

void StunUdpAttempt::onStunReady(const QString& external_address, quint16 external_port)
{
    if (!stun_peer_)
        return;

    const qint64 socket = stun_peer_->takeSocket();
    stun_peer_->disconnect(this);
    stun_peer_.reset();

    UdpChannel* channel = createChannel();
    if (!channel)
    {
        if (socket != -1)
            ::close(static_cast<int>(socket));
        fail();
        return;
    }

    LOG(LS_INFO) << logPrefix() << "STUN attempt" << requestId() << "connecting to host"
                 << host_address_ << ":" << host_port_ << "(local external" << external_address
                 << ":" << external_port << ")";

    // The host reaches us at the mapping this very socket opened at our NAT.
    if (!channel->connectTo(socket, host_address_, host_port_))
        return;  // The channel has reported its error, and with it our failure.

    sendReply(external_address, external_port);
}

void StunUdpAttempt::onStunError()
{
    LOG(LS_ERROR) << logPrefix() << "STUN error (attempt" << requestId() << ")";
    fail();
}
