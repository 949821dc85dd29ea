#ifndef TESTS_PEERS_STUN_SERVER_H
#define TESTS_PEERS_STUN_SERVER_H

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

// A STUN server on loopback UDP: answers each endpoint request with the address and port it
// came from, or with one of the replies a client must drop. The n-th request gets the n-th entry
// of the script (several replies in order); requests beyond the script get nothing.
//
// Runs its own thread and asio I/O context; every public method is safe from any thread.
class StunServer
{
public:
    enum class Reply
    {
        CORRECT,
        FROM_WRONG_PORT,    // A correct reply sent from another port of the same address.
        WRONG_TRANSACTION,  // The transaction id plus one.
        PORT_ZERO,
        BAD_ADDRESS,  // "not an address" as the ip_address.
        GARBAGE       // Bytes that do not parse.
    };

    using Script = std::vector<std::vector<Reply>>;

    explicit StunServer(Script script);
    ~StunServer();

    uint16_t port() const { return port_; }

    // Snapshots, safe from any thread.
    std::vector<QByteArray> requests() const;          // Datagrams as received.
    std::vector<uint16_t> requestSourcePorts() const;  // The client port of each request.

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
};

#endif  // TESTS_PEERS_STUN_SERVER_H
