#include "base/udp/pcp_port_mapper.h"

#include "base/crypto/random.h"
#include "base/logging.h"
#include "base/net/net_utils.h"
#include "base/threading/asio_event_dispatcher.h"

#include <QHostAddress>

#include <algorithm>

namespace {

std::function<QString()>& gatewaySource()
{
    static std::function<QString()> source;
    return source;
}

std::chrono::milliseconds g_retransmit_base(250);
std::chrono::milliseconds g_min_renewal_delay(std::chrono::seconds(1));
std::chrono::milliseconds g_renewal_per_second(500);

void put16(uint8_t* out, uint16_t value)
{
    out[0] = static_cast<uint8_t>(value >> 8);
    out[1] = static_cast<uint8_t>(value);
}

void put32(uint8_t* out, uint32_t value)
{
    out[0] = static_cast<uint8_t>(value >> 24);
    out[1] = static_cast<uint8_t>(value >> 16);
    out[2] = static_cast<uint8_t>(value >> 8);
    out[3] = static_cast<uint8_t>(value);
}

uint16_t get16(const uint8_t* in)
{
    return static_cast<uint16_t>((in[0] << 8) | in[1]);
}

uint32_t get32(const uint8_t* in)
{
    return (uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | in[3];
}

QString ipv4Text(const uint8_t* in)
{
    return QHostAddress(get32(in)).toString();
}

template <typename T>
asio::const_buffer requestBuffer(const T& request)
{
    return asio::buffer(request.bytes);
}

} // namespace

PcpPortMapper::PcpPortMapper(QObject* parent)
    : PcpPortMapper(AsioEventDispatcher::ioContext(), parent)
{
}

PcpPortMapper::PcpPortMapper(asio::io_context& io_context, QObject* parent)
    : QObject(parent), socket_(io_context), timer_(io_context), io_state_(new IoState())
{
}

PcpPortMapper::~PcpPortMapper()
{
    io_state_->alive = false;

    // Only a mapping this object saw confirmed is deleted; a pending request is simply dropped.
    std::error_code ignored;
    if (type_ == Type::PCP)
    {
        PcpMapRequest request = makePcpMapRequest(0);
        socket_.send(asio::buffer(request.bytes), 0, ignored);
    }
    else if (type_ == Type::NATPMP)
    {
        NatPmpMappingRequest request = makeNatPmpMappingRequest(internal_port_, 0, 0);
        socket_.send(asio::buffer(request.bytes), 0, ignored);
    }

    io_state_.reset();
    timer_.cancel();
    socket_.close(ignored);
}

// static
void PcpPortMapper::setGatewaySourceForTesting(std::function<QString()> source)
{
    gatewaySource() = std::move(source);
}

// static
void PcpPortMapper::setTimingForTesting(std::chrono::milliseconds retransmit_base,
                                        std::chrono::milliseconds min_renewal_delay,
                                        std::chrono::milliseconds renewal_per_second)
{
    g_retransmit_base = retransmit_base;
    g_min_renewal_delay = min_renewal_delay;
    g_renewal_per_second = renewal_per_second;
}

// static
PcpMapRequest PcpPortMapper::makePcpMapRequest(uint32_t lifetime,
                                               const std::array<uint8_t, 16>& client,
                                               const std::array<uint8_t, 12>& nonce,
                                               uint16_t internal_port)
{
    PcpMapRequest request;
    uint8_t* out = request.bytes.data();
    out[0] = 2; // version
    out[1] = 1; // request, MAP
    put32(out + 4, lifetime);
    std::copy(client.begin(), client.end(), out + 8);
    std::copy(nonce.begin(), nonce.end(), out + 24);
    out[36] = 17; // UDP
    put16(out + 40, internal_port);
    put16(out + 42, internal_port);
    // Bytes 44..59 stay zero: the IPv6 unspecified address, "no preference".
    return request;
}

// static
NatPmpPublicAddressRequest PcpPortMapper::makeNatPmpPublicAddressRequest()
{
    return NatPmpPublicAddressRequest(); // version 0, opcode 0
}

// static
NatPmpMappingRequest PcpPortMapper::makeNatPmpMappingRequest(uint16_t internal_port,
                                                             uint16_t suggested_port,
                                                             uint32_t lifetime)
{
    NatPmpMappingRequest request;
    uint8_t* out = request.bytes.data();
    out[1] = 1; // map UDP
    put16(out + 4, internal_port);
    put16(out + 6, suggested_port);
    put32(out + 8, lifetime);
    return request;
}

PcpMapRequest PcpPortMapper::makePcpMapRequest(uint32_t lifetime) const
{
    return makePcpMapRequest(lifetime, client_address_, nonce_, internal_port_);
}

void PcpPortMapper::addUdpMapping(quint16 internal_port, quint32 permitted_methods)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    const bool pcp = permitted_methods & 0x04;
    const bool natpmp = permitted_methods & 0x08;
    if (pcp && natpmp)
        protocols_ = Protocols::PCP_THEN_NATPMP;
    else if (pcp)
        protocols_ = Protocols::PCP_ONLY;
    else
        protocols_ = Protocols::NATPMP_ONLY;
    internal_port_ = internal_port;

    QString gateway_text =
        gatewaySource() ? gatewaySource()() : NetUtils::defaultGatewayAddress();
    if (gateway_text.isEmpty())
    {
        LOG(LS_INFO) << "No default gateway found";
        finishWithFailure(FROM_HERE);
        return;
    }

    std::error_code error;
    asio::ip::address gateway = asio::ip::make_address(gateway_text.toStdString(), error);
    if (error || !gateway.is_v4())
    {
        finishWithFailure(FROM_HERE);
        return;
    }
    gateway_ = asio::ip::udp::endpoint(gateway, kGatewayPort);

    if (socket_.is_open())
    {
        LOG(LS_WARNING) << "Unable to open socket:" << "already open";
        finishWithFailure(FROM_HERE);
        return;
    }
    socket_.open(asio::ip::udp::v4(), error);
    if (error)
    {
        LOG(LS_WARNING) << "Unable to open socket:" << QString::fromStdString(error.message());
        finishWithFailure(FROM_HERE);
        return;
    }

    socket_.connect(gateway_, error);
    if (error)
    {
        LOG(LS_WARNING) << "Unable to connect socket:" << QString::fromStdString(error.message());
        finishWithFailure(FROM_HERE);
        return;
    }

    asio::ip::udp::endpoint local = socket_.local_endpoint(error);
    if (error || !local.address().is_v4())
    {
        LOG(LS_WARNING) << "Unable to determine local address";
        finishWithFailure(FROM_HERE);
        return;
    }

    client_address_.fill(0);
    client_address_[10] = 0xFF;
    client_address_[11] = 0xFF;
    asio::ip::address_v4::bytes_type local_bytes = local.address().to_v4().to_bytes();
    std::copy(local_bytes.begin(), local_bytes.end(), client_address_.begin() + 12);

    Random::fillBuffer(nonce_.data(), nonce_.size());

    startPhase(protocols_ == Protocols::NATPMP_ONLY ? Phase::NATPMP_PUBLIC_ADDRESS : Phase::PCP);
}

void PcpPortMapper::startPhase(Phase phase)
{
    phase_ = phase;
    retransmit_count_ = 0;
    ++attempt_;

    switch (phase)
    {
        case Phase::PCP:
            io_state_->request = makePcpMapRequest(kLifetime);
            break;
        case Phase::NATPMP_PUBLIC_ADDRESS:
            io_state_->request = makeNatPmpPublicAddressRequest();
            break;
        case Phase::NATPMP_MAPPING:
            // A renewal asks for the port the gateway already gave us.
            io_state_->request = makeNatPmpMappingRequest(
                internal_port_, renewing_ ? external_port_ : internal_port_, kLifetime);
            break;
    }

    startReceive();
    sendRequest();
}

void PcpPortMapper::sendRequest()
{
    SharedPointer<IoState> state = io_state_;
    asio::const_buffer buffer =
        std::visit([](const auto& request) { return requestBuffer(request); }, state->request);

    socket_.async_send(buffer, [this, state, attempt = attempt_](const std::error_code& error,
                                                                 size_t /* sent */) {
        if (!state->alive || attempt != attempt_ || (finished_ && !renewing_))
            return;
        if (error == asio::error::operation_aborted)
            return;
        if (error)
        {
            if (renewing_)
                onRenewalUnanswered();
            else
                finishWithFailure(FROM_HERE);
            return;
        }
        startRetransmitTimer();
    });
}

void PcpPortMapper::startRetransmitTimer()
{
    SharedPointer<IoState> state = io_state_;
    timer_.expires_after(g_retransmit_base * (1 << retransmit_count_));
    timer_.async_wait([this, state, attempt = attempt_](const std::error_code& error) {
        if (!state->alive || attempt != attempt_ || (finished_ && !renewing_) || error)
            return;

        ++retransmit_count_;
        if (retransmit_count_ <= 3)
        {
            sendRequest();
            return;
        }

        if (renewing_)
        {
            onRenewalUnanswered();
        }
        else if (phase_ == Phase::PCP)
        {
            LOG(LS_INFO) << "No PCP response from gateway, falling back to NAT-PMP";
            fallbackToNatPmp();
        }
        else
        {
            finishWithFailure(FROM_HERE);
        }
    });
}

void PcpPortMapper::startReceive()
{
    SharedPointer<IoState> state = io_state_;
    socket_.async_receive(asio::buffer(state->response),
                          [this, state](const std::error_code& error, size_t size) {
                              if (state->alive)
                                  onResponse(error, size);
                          });
}

void PcpPortMapper::onResponse(const std::error_code& error, size_t size)
{
    if (finished_ && !renewing_)
        return;

    if (!error)
    {
        if (renewing_)
            onRenewalResponse(size);
        else if (phase_ == Phase::PCP)
            onPcpResponse(size);
        else
            onNatPmpResponse(size);
        return;
    }

    if (error == asio::error::operation_aborted)
        return;

    // A refused datagram reported on the connected socket, or similar: keep listening, the
    // retransmission timer decides when to give up.
    startReceive();
}

void PcpPortMapper::onPcpResponse(size_t size)
{
    const uint8_t* in = io_state_->response.data();

    if (size < 24)
    {
        startReceive();
        return;
    }

    if (in[0] != 2 || in[1] != 0x81)
    {
        fallbackToNatPmp();
        return;
    }

    if (in[3] != 0)
    {
        LOG(LS_INFO) << "Gateway rejected PCP (result code" << int(in[3])
                     << "), falling back to NAT-PMP";
        fallbackToNatPmp();
        return;
    }

    if (size < 60 || in[36] != 17 || get16(in + 40) != internal_port_ ||
        !std::equal(nonce_.begin(), nonce_.end(), in + 24))
    {
        startReceive();
        return;
    }

    timer_.cancel();
    external_port_ = get16(in + 42);

    static const uint8_t kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    if (std::equal(std::begin(kMappedPrefix), std::end(kMappedPrefix), in + 44))
        external_address_ = ipv4Text(in + 56);
    else
        external_address_.clear();

    if (NetUtils::isPrivateIpAddress(external_address_))
    {
        LOG(LS_INFO) << "PCP external address is private (double NAT/CGNAT), useless";
        finishWithFailure(FROM_HERE);
        return;
    }

    type_ = Type::PCP;
    finished_ = true;
    LOG(LS_INFO) << "PCP mapping added:" << external_address_ << ":" << external_port_;
    scheduleRenewal(get32(in + 4));
    Q_EMIT sig_ready(external_address_, external_port_);
}

void PcpPortMapper::fallbackToNatPmp()
{
    if (protocols_ == Protocols::PCP_ONLY)
    {
        finishWithFailure(FROM_HERE);
        return;
    }

    timer_.cancel();
    socket_.cancel();
    startPhase(Phase::NATPMP_PUBLIC_ADDRESS);
}

void PcpPortMapper::onNatPmpResponse(size_t size)
{
    const uint8_t* in = io_state_->response.data();
    const uint8_t expected_opcode = phase_ == Phase::NATPMP_PUBLIC_ADDRESS ? 128 : 129;

    if (size < 8 || in[0] != 0 || in[1] != expected_opcode)
    {
        startReceive();
        return;
    }

    timer_.cancel();

    uint16_t result = get16(in + 2);
    if (result != 0)
    {
        LOG(LS_WARNING) << "NAT-PMP request rejected, result code:" << result;
        finishWithFailure(FROM_HERE);
        return;
    }

    if (phase_ == Phase::NATPMP_PUBLIC_ADDRESS)
        onPublicAddressResponse(size);
    else
        onMappingResponse(size);
}

void PcpPortMapper::onPublicAddressResponse(size_t size)
{
    if (size < 12)
    {
        LOG(LS_WARNING) << "NAT-PMP public address response is truncated";
        finishWithFailure(FROM_HERE);
        return;
    }

    external_address_ = ipv4Text(io_state_->response.data() + 8);
    if (NetUtils::isPrivateIpAddress(external_address_))
    {
        LOG(LS_INFO) << "NAT-PMP external address is private (double NAT/CGNAT), useless";
        finishWithFailure(FROM_HERE);
        return;
    }

    startPhase(Phase::NATPMP_MAPPING);
}

void PcpPortMapper::onMappingResponse(size_t size)
{
    if (size < 16)
    {
        LOG(LS_WARNING) << "NAT-PMP mapping response is truncated";
        finishWithFailure(FROM_HERE);
        return;
    }

    const uint8_t* in = io_state_->response.data();
    external_port_ = get16(in + 10);
    finished_ = true;
    type_ = Type::NATPMP;
    LOG(LS_INFO) << "NAT-PMP mapping added:" << external_address_ << ":" << external_port_;
    scheduleRenewal(get32(in + 12));
    Q_EMIT sig_ready(external_address_, external_port_);
}

void PcpPortMapper::finishWithFailure(const Location& location)
{
    if (finished_)
        return;

    finished_ = true;
    timer_.cancel();
    std::error_code ignored;
    socket_.cancel(ignored);

    LOG(LS_INFO) << "Gateway port mapping failed (" << location << ")";
    Q_EMIT sig_failed();
}

void PcpPortMapper::scheduleRenewal(uint32_t granted_seconds)
{
    // A gateway may grant less than asked (or report 0); never ask again more often than the
    // floor, so a confused gateway cannot make us flood it.
    uint32_t lifetime = granted_seconds ? std::min(granted_seconds, kLifetime) : kLifetime;
    std::chrono::milliseconds delay =
        std::max<std::chrono::milliseconds>(g_renewal_per_second * lifetime, g_min_renewal_delay);

    SharedPointer<IoState> state = io_state_;
    renewing_ = false;
    timer_.expires_after(delay);
    timer_.async_wait([this, state](const std::error_code& error) {
        if (!state->alive || error)
            return;
        startRenewal();
    });
}

void PcpPortMapper::startRenewal()
{
    renewing_ = true;
    // The same request as the one that made the mapping (same nonce for PCP), so the gateway
    // extends it instead of making a second one.
    startPhase(type_ == Type::PCP ? Phase::PCP : Phase::NATPMP_MAPPING);
}

void PcpPortMapper::onRenewalResponse(size_t size)
{
    const uint8_t* in = io_state_->response.data();
    uint16_t port = 0;
    uint32_t granted = 0;
    bool rejected = false;

    if (type_ == Type::PCP)
    {
        if (size < 60 || in[0] != 2 || in[1] != 0x81 || in[36] != 17 ||
            get16(in + 40) != internal_port_ ||
            !std::equal(nonce_.begin(), nonce_.end(), in + 24))
        {
            startReceive();
            return;
        }
        rejected = in[3] != 0;
        port = get16(in + 42);
        granted = get32(in + 4);
    }
    else
    {
        if (size < 16 || in[0] != 0 || in[1] != 129)
        {
            startReceive();
            return;
        }
        rejected = get16(in + 2) != 0;
        port = get16(in + 10);
        granted = get32(in + 12);
    }

    timer_.cancel();
    renewing_ = false;

    if (rejected)
    {
        LOG(LS_WARNING) << "Gateway refused to renew the port mapping";
        return;
    }
    if (port != external_port_)
    {
        // The peer already has the old port; nothing useful can be done but say so.
        LOG(LS_WARNING) << "Gateway moved the mapping from port" << external_port_ << "to" << port;
        external_port_ = port;
    }
    LOG(LS_INFO) << "Port mapping renewed:" << external_address_ << ":" << external_port_;
    scheduleRenewal(granted);
}

void PcpPortMapper::onRenewalUnanswered()
{
    LOG(LS_WARNING) << "No response to port mapping renewal";
    std::error_code ignored;
    socket_.cancel(ignored);
    // Try again in a minute: the lease may still have time left, and the gateway may come back.
    scheduleRenewal(120);
}
