#ifndef TESTS_PEERS_FAKE_RELAY_H
#define TESTS_PEERS_FAKE_RELAY_H

#include "messages/router_peer.pb.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <string>

// A relay on loopback: reads the client's preamble (a 4-byte big-endian length and a
// PeerToRelay), derives the key from its own X25519 key and the client's one-time key, opens
// the sealed secret with AES-256-GCM under its IV, checks key id and secret, and then joins the
// connection to the host at |host_port| and forwards bytes both ways. Anything wrong closes the
// client's connection, as a relay does. Written with the crypto library directly, not with the
// client's classes.
//
// Runs its own thread and asio I/O context; every public method is safe from any thread.
class FakeRelay
{
public:
    struct Options
    {
        uint16_t host_port = 0;
        uint32_t key_id = 7;
        QByteArray secret = QByteArrayLiteral("router-made secret for this peer");
        // Close every connection right after reading the preamble (the relay refuses the offer).
        bool refuse = false;
    };

    explicit FakeRelay(Options options);
    ~FakeRelay();

    uint16_t port() const { return port_; }
    QByteArray publicKey() const;  // The relay's X25519 public key, 32 bytes.
    QByteArray iv() const;         // The IV of its key, 12 bytes.
    // The router's offer of this relay, with the code "ok" and the relay's key and secret.
    proto::router::ConnectionOffer offer() const;

    // Snapshots, safe from any thread.
    int preambleCount() const;
    QByteArray lastPreamble() const;      // Length prefix and message as received.
    QByteArray lastOpenedSecret() const;  // The secret as the relay opened it.
    int splicedCount() const;             // Connections joined to the host.
    std::string lastError() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
};

#endif  // TESTS_PEERS_FAKE_RELAY_H
