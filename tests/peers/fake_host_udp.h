#ifndef TESTS_PEERS_FAKE_HOST_UDP_H
#define TESTS_PEERS_FAKE_HOST_UDP_H

#include "messages/peer.pb.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The host's side of one UDP attempt, beside a FakeHost that carries the TCP session. It makes
// the request the host sends over TCP (its own X25519 key, IV and endpoint), derives the datagram
// key from the client's reply (SHA-256 over the shared secret, the host's key and the client's
// key), and speaks ENet with datagrams sealed the host's way: an 8-byte little-endian counter, two
// zero bytes, then AES-256-GCM (tag first) under the IV with the counter XORed into its last eight
// bytes, the 10 header bytes as associated data.
//
// Once ENet is connected and the key is known it sends a bandwidth probe on 254, checks the
// client's acknowledgement, then sends the first message it was given; from then on it sends
// what the test asks and records what the client sends. It binds for direct and STUN requests
// (the client connects to it) and connects to the reply's endpoint for gateway requests.
//
// Runs ENet on a thread of its own; every public method is safe from any thread.
class FakeHostUdp
{
public:
    struct Message
    {
        uint8_t channel_id = proto::peer::CHANNEL_ID_CONTROL;
        QByteArray payload;
    };

    // A bandwidth probe on 254; the default first message, which makes the client switch.
    static Message probe(uint32_t train_id, uint8_t channel_id = proto::peer::CHANNEL_ID_CONTROL,
                         int payload_size = 100);
    static Message udpSwitch();

    // |first| is what the host sends once the client has acknowledged its probe.
    explicit FakeHostUdp(Message first = probe(2));
    ~FakeHostUdp();

    // Bound on 127.0.0.1 (port chosen by the system); |addresses| default to that address.
    proto::peer::DirectUdpRequest directRequest(uint32_t request_id,
                                                std::vector<std::string> addresses = {},
                                                bool gateway = false);
    // Bound like the direct kind; the client punches from its STUN socket towards this port.
    proto::peer::StunUdpRequest stunRequest(uint32_t request_id, const std::string& stun_host,
                                            uint16_t stun_port);
    // Not bound: the host connects to the endpoint of the client's reply.
    proto::peer::GatewayUdpRequest gatewayRequest(uint32_t request_id);

    // The port the host is bound to (direct and STUN requests).
    uint16_t port() const { return port_; }
    // The client's reply: the key is derived, and for a gateway request the host connects.
    void acceptReply(const proto::peer::UdpReply& reply);

    // Sent just before the probe, to see the client ignore it. Before the request is sent.
    void sendBeforeProbe(const Message& message);
    void send(uint8_t channel_id, const QByteArray& payload);
    void sendControl(uint8_t channel_id, const proto::peer::HostToClient& message);
    // |count| copies of |payload|, paced by ENet's own queue so the host does not race ahead of
    // a slow reader.
    void sendRepeated(uint8_t channel_id, const QByteArray& payload, int64_t count);

    // Snapshots.
    bool connected() const;         // ENet connected.
    bool acknowledged() const;      // The client acknowledged the first probe correctly.
    std::string lastError() const;  // Why the handshake went wrong, if it did.
    // The client's endpoint as ENet sees it, "address:port".
    std::string peerEndpoint() const;
    std::vector<QByteArray> payloads(uint8_t channel_id) const;
    std::vector<uint8_t> channelOrder() const;
    std::vector<uint32_t> probeAcks(uint8_t channel_id) const;
    std::vector<proto::peer::ReceiveRate> receiveRates() const;
    int undecryptable() const;
    int64_t repeatedLeft() const;
    bool disconnected() const;  // The client closed the ENet connection.

    // Drops the ENet connection at once, as a host that goes away does.
    void close();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
};

#endif  // TESTS_PEERS_FAKE_HOST_UDP_H
