#include "client/session/udp_attempt.h"

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/crypto/generic_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/logging.h"
#include "base/net/net_utils.h"
#include "base/serialization.h"
#include "base/udp/udp_channel.h"
#include "messages/key_exchange.pb.h"
#include "messages/peer.pb.h"

#include <QTimer>

namespace
{

constexpr qsizetype kIvSize = 12;

thread_local int t_attempt_count = 0;

}  // namespace

UdpAttempt::UdpAttempt(quint32 request_id, const std::string& host_public_key,
                       const std::string& host_iv, quint32 encryptions, QObject* parent)
    : QObject(parent),
      log_prefix_(QStringLiteral("[UdpAttempt#%1]").arg(++t_attempt_count).toUtf8()),
      request_id_(request_id),
      host_public_key_(QByteArray::fromStdString(host_public_key)),
      host_iv_(QByteArray::fromStdString(host_iv)),
      encryptions_(encryptions),
      key_pair_(KeyPair::create(KeyPair::Type::X25519)),
      own_iv_(Random::byteArray(kIvSize))
{
}

UdpAttempt::~UdpAttempt()
{
    // A channel that never won goes with its attempt; a taken one is no longer ours.
    if (channel_)
    {
        channel_->disconnect(this);
        channel_->deleteLater();
    }
}

bool UdpAttempt::isValid() const
{
    return key_pair_.isValid() && !own_iv_.isEmpty() && !host_public_key_.isEmpty() &&
           !host_iv_.isEmpty();
}

void UdpAttempt::setTimeout(std::chrono::milliseconds timeout)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    timeout_ = timeout;
}

std::unique_ptr<UdpChannel> UdpAttempt::takeChannel()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!channel_)
        return nullptr;

    UdpChannel* channel = channel_.data();
    channel_.clear();
    channel->disconnect(this);
    channel->setParent(nullptr);
    return std::unique_ptr<UdpChannel>(channel);
}

// static
QStringList UdpAttempt::collectAddresses(
    const google::protobuf::RepeatedPtrField<std::string>& list)
{
    QStringList addresses;
    for (const std::string& entry : list)
    {
        const QString address = QString::fromStdString(entry);
        if (!address.isEmpty() && NetUtils::isValidIpAddress(address))
            addresses.append(address);
    }
    return addresses;
}

UdpChannel* UdpAttempt::createChannel()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    CHECK(!channel_);

    if (!(encryptions_ & proto::key_exchange::ENCRYPTION_AES256_GCM))
    {
        LOG(LS_ERROR) << logPrefix() << "No supported UDP encryption";
        return nullptr;
    }

    const SecureByteArray shared_secret = key_pair_.sessionKey(host_public_key_);
    if (shared_secret.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Failed to derive UDP session key";
        return nullptr;
    }

    // Both directions share one key; each side seals under its own IV.
    GenericHash hash(GenericHash::SHA256);
    hash.addData(shared_secret);
    hash.addData(host_public_key_);
    hash.addData(key_pair_.publicKey());
    const SecureByteArray key(hash.result());

    std::unique_ptr<DatagramEncryptor> encryptor = DatagramEncryptor::create(key, own_iv_);
    std::unique_ptr<DatagramDecryptor> decryptor = DatagramDecryptor::create(key, host_iv_);
    if (!encryptor || !decryptor)
    {
        LOG(LS_ERROR) << logPrefix() << "Failed to create UDP encryptor/decryptor";
        return nullptr;
    }

    channel_ = new UdpChannel(this);
    channel_->setMethod(method());
    channel_->setEncryptor(std::move(encryptor));
    channel_->setDecryptor(std::move(decryptor));

    // A new channel holds what arrives until the ENet connection is up.
    UdpChannel* channel = channel_.data();
    connect(channel, &UdpChannel::sig_ready, this, [channel]() { channel->setPaused(false); });
    connect(channel, &UdpChannel::sig_errorOccurred, this, &UdpAttempt::fail);
    connect(channel, &UdpChannel::sig_messageReceived, this, &UdpAttempt::onChannelMessage);
    return channel;
}

void UdpAttempt::sendReply(const QString& address, quint16 port)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    proto::peer::ClientToHost message;
    proto::peer::UdpReply* reply = message.mutable_udp_reply();
    reply->set_request_id(request_id_);
    reply->set_encryption(proto::key_exchange::ENCRYPTION_AES256_GCM);
    const QByteArray public_key = key_pair_.publicKey();
    reply->set_public_key(public_key.constData(), static_cast<size_t>(public_key.size()));
    reply->set_iv(own_iv_.constData(), static_cast<size_t>(own_iv_.size()));
    if (!address.isEmpty() && port != 0)
    {
        reply->set_address(address.toStdString());
        reply->set_port(port);
    }
    Q_EMIT sig_message(serialize(message));
}

void UdpAttempt::startTimeout()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    QTimer::singleShot(timeout_, Qt::CoarseTimer, this, &UdpAttempt::onTimeout);
}

void UdpAttempt::fail()
{
    Q_EMIT sig_failed(request_id_);
}

void UdpAttempt::onTimeout()
{
    if (handshake_ == Handshake::CONNECTED)
        return;
    LOG(LS_WARNING) << logPrefix() << "UDP attempt" << request_id_ << "timed out";
    fail();
}

void UdpAttempt::onChannelMessage(quint8 channel_id, const QByteArray& buffer)
{
    switch (handshake_)
    {
        case Handshake::CONNECTED:
            return;

        case Handshake::PROBE_ACKNOWLEDGED:
            // The host got our acknowledgement: whatever it sends next proves the path.
            handshake_ = Handshake::CONNECTED;
            Q_EMIT sig_connected(request_id_, channel_id, buffer);
            return;

        case Handshake::WAITING_FOR_PROBE:
            break;
    }

    if (channel_id != proto::peer::CHANNEL_ID_CONTROL)
    {
        LOG(LS_ERROR) << logPrefix() << "Unexpected message from channel"
                      << static_cast<int>(channel_id);
        return;
    }

    proto::peer::HostToClient message;
    if (!parseFromBytes(buffer, &message))
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to parse UDP control message";
        return;
    }
    if (!message.has_bandwidth_probe())
    {
        LOG(LS_ERROR) << logPrefix() << "Unexpected message";
        return;
    }

    proto::peer::ClientToHost ack;
    ack.mutable_bandwidth_probe_ack()->set_train_id(message.bandwidth_probe().train_id());
    handshake_ = Handshake::PROBE_ACKNOWLEDGED;
    channel_->send(proto::peer::CHANNEL_ID_CONTROL, serialize(ack));
}
