#include "base/peer/stun_peer.h"

#include "base/crypto/random.h"
#include "base/logging.h"
#include "base/net/net_utils.h"
#include "base/serialization.h"
#include "base/threading/asio_event_dispatcher.h"
#include "messages/stun.pb.h"

#include <QUrl>

#include <enet/enet.h>

namespace
{

constexpr int kMaxAttempts = 3;
constexpr size_t kMaxDatagramSize = 1024;
constexpr uint32_t kEndpointRequestMagic = 0xA0B1C2D3;

QByteArray makeLogPrefix()
{
    thread_local int count = 0;
    return QStringLiteral("[StunPeer#%1]").arg(++count).toLatin1();
}

}  // namespace

StunPeer::StunPeer(QObject* parent)
    : QObject(parent),
      log_prefix_(makeLogPrefix()),
      attempt_timer_(this),
      read_notifier_(new QSocketNotifier(QSocketNotifier::Read, this))
{
    attempt_timer_.setSingleShot(true);
    read_notifier_->setEnabled(false);
    connect(&attempt_timer_, &QTimer::timeout, this, &StunPeer::onAttempt);
    connect(read_notifier_, &QSocketNotifier::activated, this, &StunPeer::onReadyRead);
    LOG(LS_INFO) << log_prefix_.constData() << "Ctor";
}

StunPeer::~StunPeer()
{
    LOG(LS_INFO) << log_prefix_.constData() << "Dtor";
    doStop();
    if (result_socket_ != -1)
        enet_socket_destroy(static_cast<ENetSocket>(result_socket_));
}

void StunPeer::start(const QString& host, quint16 port)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    host_ = host;
    port_ = port;
    doStart();
}

qint64 StunPeer::takeSocket()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    const qint64 socket = result_socket_;
    result_socket_ = -1;
    return socket;
}

void StunPeer::doStart()
{
    ++attempt_count_;
    LOG(LS_INFO) << log_prefix_.constData() << "Stun peer starting (" << host_ << ":" << port_
                 << ", attempt" << attempt_count_ << ")";

    attempt_timer_.start(attempt_timeout_);

    QHostAddress address;
    if (address.setAddress(host_) && address.protocol() == QAbstractSocket::IPv4Protocol)
    {
        LOG(LS_INFO) << log_prefix_.constData() << "Address is an IP, skipping resolve for"
                     << host_;
        sendStunRequest(address);
        return;
    }

    // Resolved on the thread's I/O context as the TCP channels do: Qt's own lookup, stopped or
    // outlived by its thread, keeps what it allocated for the answer.
    if (!resolver_)
        resolver_ = std::make_unique<asio::ip::udp::resolver>(AsioEventDispatcher::ioContext());
    // A name goes in its ASCII form; one that has none fails the lookup like an unknown one.
    const bool literal = address.setAddress(host_);
    const std::string name = literal ? host_.toStdString() : QUrl::toAce(host_).toStdString();

    auto active = std::make_shared<bool>(true);
    lookup_active_ = active;
    resolver_->async_resolve(name, std::string(),
                             [this, active](const std::error_code& error_code,
                                            const asio::ip::udp::resolver::results_type& results)
                             {
                                 if (!*active)
                                     return;
                                 *active = false;
                                 onHostResolved(error_code, results);
                             });
}

void StunPeer::doStop()
{
    attempt_timer_.stop();

    if (lookup_active_)
    {
        *lookup_active_ = false;
        lookup_active_.reset();
        resolver_->cancel();
    }

    read_notifier_->setEnabled(false);

    if (socket_ != -1)
    {
        enet_socket_destroy(static_cast<ENetSocket>(socket_));
        socket_ = -1;
    }
}

void StunPeer::onAttempt()
{
    if (attempt_count_ < kMaxAttempts)
    {
        doStop();
        doStart();
        return;
    }

    onErrorOccurred(FROM_HERE);
}

void StunPeer::onHostResolved(const std::error_code& error_code,
                              const asio::ip::udp::resolver::results_type& results)
{
    lookup_active_.reset();

    if (error_code)
    {
        LOG(LS_ERROR) << log_prefix_.constData()
                      << "DNS lookup failed:" << QString::fromStdString(error_code.message());
        onErrorOccurred(FROM_HERE);
        return;
    }

    if (results.empty())
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    for (const auto& entry : results)
    {
        const asio::ip::address resolved = entry.endpoint().address();
        if (!resolved.is_v4())
            continue;

        const QHostAddress address(resolved.to_v4().to_uint());
        LOG(LS_INFO) << log_prefix_.constData() << "Resolved" << host_ << "to"
                     << address.toString();
        sendStunRequest(address);
        return;
    }

    LOG(LS_ERROR) << log_prefix_.constData() << "No IPv4 address found for" << host_;
    onErrorOccurred(FROM_HERE);
}

void StunPeer::sendStunRequest(const QHostAddress& address)
{
    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket == ENET_SOCKET_NULL)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }
    socket_ = socket;

    if (enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1) != 0)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    ENetAddress local;
    local.host = ENET_HOST_ANY;
    local.port = 0;
    if (enet_socket_bind(socket, &local) != 0)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    server_address_ = address;
    LOG(LS_INFO) << log_prefix_.constData()
                 << "Bound UDP socket, STUN server:" << address.toString() << ":" << port_;

    transaction_id_ = Random::number32();

    proto::stun::PeerToStun request;
    proto::stun::EndpointRequest* endpoint_request = request.mutable_endpoint_request();
    endpoint_request->set_magic(kEndpointRequestMagic);
    endpoint_request->set_transaction_id(transaction_id_);

    const QByteArray datagram = serialize(request);
    if (datagram.isEmpty())
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    ENetAddress server;
    if (enet_address_set_host_ip(&server, address.toString().toLatin1().constData()) != 0)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }
    server.port = port_;

    ENetBuffer buffer;
    buffer.data = const_cast<char*>(datagram.constData());
    buffer.dataLength = static_cast<size_t>(datagram.size());
    if (enet_socket_send(socket, &server, &buffer, 1) != datagram.size())
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    read_notifier_->setSocket(static_cast<qintptr>(socket));
    read_notifier_->setEnabled(true);
}

void StunPeer::onReadyRead()
{
    if (socket_ == -1)
        return;

    char data[kMaxDatagramSize];
    ENetBuffer buffer;
    buffer.data = data;
    buffer.dataLength = sizeof(data);

    ENetAddress sender;
    const int received = enet_socket_receive(static_cast<ENetSocket>(socket_), &sender, &buffer, 1);
    if (received <= 0)
    {
        LOG(LS_ERROR) << log_prefix_.constData() << "Failed to receive STUN response";
        return;
    }

    char sender_ip[64] = {};
    enet_address_get_host_ip(&sender, sender_ip, sizeof(sender_ip));
    const QHostAddress sender_address(QString::fromLatin1(sender_ip));
    if (sender.port != port_ || sender_address != server_address_)
    {
        LOG(LS_ERROR) << log_prefix_.constData()
                      << "Datagram from an unexpected source:" << sender_ip << ":" << sender.port;
        return;
    }

    proto::stun::StunToPeer reply;
    if (!parseFromBytes(data, static_cast<size_t>(received), &reply))
    {
        LOG(LS_ERROR) << log_prefix_.constData() << "Unable to parse the STUN response";
        return;
    }

    if (!reply.has_endpoint())
    {
        LOG(LS_ERROR) << log_prefix_.constData() << "No endpoint in the STUN response";
        return;
    }

    const proto::stun::Endpoint& endpoint = reply.endpoint();
    if (endpoint.transaction_id() != transaction_id_)
    {
        LOG(LS_ERROR) << log_prefix_.constData()
                      << "Unexpected transaction id in the STUN response";
        return;
    }

    const QString ip_address = QString::fromStdString(endpoint.ip_address());
    LOG(LS_INFO) << log_prefix_.constData() << "External endpoint:" << ip_address << ":"
                 << endpoint.port();

    if (!NetUtils::isValidIpAddress(ip_address))
    {
        LOG(LS_ERROR) << log_prefix_.constData()
                      << "Invalid IP address in the STUN response:" << ip_address;
        return;
    }

    if (!NetUtils::isValidPort(endpoint.port()))
    {
        LOG(LS_ERROR) << log_prefix_.constData()
                      << "Invalid port in the STUN response:" << endpoint.port();
        return;
    }

    result_socket_ = socket_;
    socket_ = -1;
    read_notifier_->setEnabled(false);
    attempt_timer_.stop();

    Q_EMIT sig_channelReady(ip_address, static_cast<quint16>(endpoint.port()));
}

void StunPeer::onErrorOccurred(const Location& location)
{
    LOG(LS_ERROR) << log_prefix_.constData() << "STUN error occurred" << location;
    attempt_timer_.stop();
    // A reply that arrives after the failure must not turn it into a success, and an unread
    // datagram must not keep waking the loop.
    read_notifier_->setEnabled(false);
    Q_EMIT sig_errorOccurred();
}
