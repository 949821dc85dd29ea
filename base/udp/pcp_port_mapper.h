#ifndef BASE_UDP_PCP_PORT_MAPPER_H
#define BASE_UDP_PCP_PORT_MAPPER_H

#include "base/location.h"
#include "base/memory/shared_pointer.h"
#include "base/threading/thread_checker.h"

#include <QObject>
#include <QString>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <variant>

// The PCP MAP request: common request header and MAP opcode data, no options.
struct PcpMapRequest
{
    std::array<uint8_t, 60> bytes{};
};

// NAT-PMP: ask for the gateway's public address.
struct NatPmpPublicAddressRequest
{
    std::array<uint8_t, 2> bytes{};
};

// NAT-PMP: map (or, with lifetime 0 and suggested port 0, delete) a UDP port.
struct NatPmpMappingRequest
{
    std::array<uint8_t, 12> bytes{};
};

// Asks the default gateway to forward a public UDP port to a local one, with PCP and, when the
// gateway does not speak PCP or refuses, with NAT-PMP. Reports exactly one outcome, keeps the
// mapping's lease alive while it exists, and deletes the mapping when destroyed.
//
// Lives on the thread that made it; all socket and timer work completes on that thread's asio
// I/O context (the worker's dispatcher), so nothing here takes a lock. Owned by
// GatewayPortMapper (as a Qt child).
class PcpPortMapper final : public QObject
{
    Q_OBJECT

public:
    enum class Type
    {
        NONE = 0,
        PCP = 1,
        NATPMP = 2
    };
    Q_ENUM(Type)

    enum class Phase
    {
        PCP = 0,
        NATPMP_PUBLIC_ADDRESS = 1,
        NATPMP_MAPPING = 2
    };
    Q_ENUM(Phase)

    enum class Protocols
    {
        PCP_ONLY = 0,
        NATPMP_ONLY = 1,
        PCP_THEN_NATPMP = 2
    };
    Q_ENUM(Protocols)

    static constexpr uint16_t kGatewayPort = 5351;
    static constexpr uint32_t kLifetime = 3600;

    // Uses the I/O context of the calling thread, which must run the asio-based dispatcher.
    explicit PcpPortMapper(QObject* parent = nullptr);
    // For tests that drive an I/O context of their own on this thread.
    PcpPortMapper(asio::io_context& io_context, QObject* parent);
    ~PcpPortMapper() override;

    void addUdpMapping(quint16 internal_port, quint32 permitted_methods);

    Type type() const { return type_; }

    // Wire encodings, public so that they can be checked against an independent encoder.
    static PcpMapRequest makePcpMapRequest(uint32_t lifetime, const std::array<uint8_t, 16>& client,
                                           const std::array<uint8_t, 12>& nonce, uint16_t internal_port);
    static NatPmpPublicAddressRequest makeNatPmpPublicAddressRequest();
    static NatPmpMappingRequest makeNatPmpMappingRequest(uint16_t internal_port,
                                                         uint16_t suggested_port, uint32_t lifetime);

    // Test seams: where the gateway address comes from, and how long the protocol waits. A lease
    // is renewed after |renewal_per_second| for every second granted (half of it), but never
    // sooner than |min_renewal_delay|.
    static void setGatewaySourceForTesting(std::function<QString()> source);
    static void setTimingForTesting(
        std::chrono::milliseconds retransmit_base, std::chrono::milliseconds min_renewal_delay,
        std::chrono::milliseconds renewal_per_second = std::chrono::milliseconds(500));

Q_SIGNALS:
    void sig_ready(const QString& external_address, quint16 external_port);
    void sig_failed();

private:
    using Request = std::variant<PcpMapRequest, NatPmpPublicAddressRequest, NatPmpMappingRequest>;

    struct IoState
    {
        bool alive = true;
        Request request;
        std::array<uint8_t, 60> response{};
    };

    PcpMapRequest makePcpMapRequest(uint32_t lifetime) const;
    void startPhase(Phase phase);
    void sendRequest();
    void startRetransmitTimer();
    void startReceive();
    void onResponse(const std::error_code& error, size_t size);
    void onPcpResponse(size_t size);
    void fallbackToNatPmp();
    void onNatPmpResponse(size_t size);
    void onPublicAddressResponse(size_t size);
    void onMappingResponse(size_t size);
    void finishWithFailure(const Location& location);

    // Lease upkeep: the gateway forgets a mapping whose lifetime runs out, so it is asked again
    // halfway through every granted lifetime for as long as this object holds the mapping.
    void scheduleRenewal(uint32_t granted_seconds);
    void startRenewal();
    void onRenewalResponse(size_t size);
    void onRenewalUnanswered();

    asio::ip::udp::socket socket_;
    asio::ip::udp::endpoint gateway_;
    asio::steady_timer timer_;
    Type type_ = Type::NONE;
    Phase phase_ = Phase::PCP;
    int retransmit_count_ = 0;
    // Counts the requests started; a send or timer completion already queued when a new one
    // starts (a cancel cannot take back a completion that is queued) belongs to the old one.
    uint64_t attempt_ = 0;
    bool finished_ = false;
    Protocols protocols_ = Protocols::PCP_THEN_NATPMP;
    uint16_t internal_port_ = 0;
    uint16_t external_port_ = 0;
    QString external_address_;
    std::array<uint8_t, 16> client_address_{};
    std::array<uint8_t, 12> nonce_{};
    SharedPointer<IoState> io_state_;
    bool renewing_ = false;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(PcpPortMapper)
};

#endif // BASE_UDP_PCP_PORT_MAPPER_H
