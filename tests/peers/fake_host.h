#ifndef TESTS_PEERS_FAKE_HOST_H
#define TESTS_PEERS_FAKE_HOST_H

#include "messages/key_exchange.pb.h"
#include "messages/peer.pb.h"
#include "tests/peers/host_connection.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A host on loopback that answers the client's connection handshake from the host's side
// (HostConnection) and then echoes user data. Driven by a table of users, each with the session
// types it may open, and by hooks with which a test bends any message into one the client must
// refuse.
//
// After the handshake it plays a session host: it records every payload per channel id, reads the
// client's peer messages on 252 and 254 (probe acknowledgements, receive-rate reports, switch
// notices, UDP replies), and sends on demand scripted payloads on any id, probe trains, metrics
// and UDP requests. It closes its connections on demand, and stops and starts again on the same
// port.
//
// Serves any number of connections, each on the peer's own thread and asio I/O context; every
// public method is safe to call from any thread. Hooks run on the peer's thread.
class FakeHost
{
public:
    using Account = HostConnection::Account;
    // The account the session-window tests and benches sign in with: "operator", "pw", in the
    // 4096-bit group, allowed |session_types|.
    static Account operatorAccount(uint32_t session_types)
    {
        return {QStringLiteral("operator"),
                QStringLiteral("pw"),
                QStringLiteral("4096"),
                session_types,
                {}};
    }
    using SrpNumbers = HostConnection::SrpNumbers;
    using Step = HostConnection::Step;

    struct Options : HostConnection::Options
    {
        // Send every application payload back on its own id (never the peer messages of 252 to
        // 254, which a host answers rather than echoes).
        bool echo_user_data = true;
        // Keep a copy of every payload received after the handshake.
        bool record_payloads = true;
        // Answers an application payload on the peer's thread; what it returns goes back on the
        // payload's own id (before any echo). Used to play a service such as the file side.
        std::function<std::optional<QByteArray>(uint8_t channel_id, const QByteArray& payload)>
            responder;
    };

    explicit FakeHost(Options options);
    ~FakeHost();

    uint16_t port() const { return port_; }

    // Stops listening and closes every connection; start() listens again on the same port.
    void stop();
    void start();
    // Closes every connection, as a host that goes away does; keeps listening.
    void closeConnections();

    // Sends to every authenticated connection (and to one still in its handshake once it is done),
    // in the order of the calls.
    void send(uint8_t channel_id, const QByteArray& payload);
    void sendControl(uint8_t channel_id, const proto::peer::HostToClient& message);
    // |count| probes of train |train_id| with |payload_size| bytes of filler each.
    void sendProbeTrain(uint8_t channel_id, uint32_t train_id, uint32_t count,
                        int payload_size = 1000);
    void sendMetrics(uint64_t bandwidth, uint8_t channel_id = proto::peer::CHANNEL_ID_CONTROL);
    // |count| copies of |payload|, written with a few frames in flight at a time so the host
    // keeps pace with the reader instead of queueing everything at once.
    void sendRepeated(uint8_t channel_id, const QByteArray& payload, int64_t count);

    struct ProbeAck
    {
        uint8_t channel_id = 0;
        uint32_t train_id = 0;
        bool operator==(const ProbeAck&) const = default;
    };

    // Snapshots, safe from any thread.
    int connectionCount() const;
    // Connections open now, and the most that were open at the same time.
    int openConnectionCount() const;
    int peakOpenConnectionCount() const;
    int authenticatedCount() const;
    std::optional<proto::key_exchange::ClientHello> lastClientHello() const;
    std::string lastUserName() const;
    std::optional<proto::key_exchange::SessionResponse> lastResponse() const;
    // The premaster secret S of the last login as the host computed it (minimal big-endian).
    QByteArray lastServerKey() const;
    // Why the host gave up on the last connection, if it did.
    std::string lastError() const;
    uint64_t userDataBytes() const;
    // Every payload received on |channel_id| after the handshake, oldest first.
    std::vector<QByteArray> payloads(uint8_t channel_id) const;
    // The ids payloads arrived on, in arrival order.
    std::vector<uint8_t> channelOrder() const;
    std::vector<ProbeAck> probeAcks() const;
    std::vector<proto::peer::ReceiveRate> receiveRates() const;
    int udpSwitchCount() const;
    // The client's replies to UDP requests, oldest first.
    std::vector<proto::peer::UdpReply> udpReplies() const;
    // Peer messages on 252 or 254 that did not parse as ClientToHost.
    int badControlCount() const;
    // Bytes the host wrote after the handshake, frame headers included.
    uint64_t userDataBytesSent() const;
    // Bytes the host has queued for its sockets and not written yet: what waits on the host while
    // the client reads no more.
    uint64_t unwrittenBytes() const;

private:
    class Impl;
    class Session;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
};

#endif  // TESTS_PEERS_FAKE_HOST_H
