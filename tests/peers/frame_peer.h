#ifndef TESTS_PEERS_FRAME_PEER_H
#define TESTS_PEERS_FRAME_PEER_H

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small server on loopback that speaks the TCP channel's frame format: the 8-byte header,
// AES-256-GCM under keys derived from the handshake transcript, keep-alive echoes, and the test
// handshake of TestAuthenticator. Written from the wire format, not from the channel's code, so
// that a channel test checks the channel against an independent implementation.
//
// Runs its own thread and asio I/O context; every public method is safe to call from any
// thread. One connection at a time (the last accepted one is served). Later peers (the fake
// host and router) build on its frame layer.
class FramePeer
{
public:
    enum FrameType : uint8_t
    {
        SERVICE = 1,
        AUTHENTICATION = 2,
        USER_DATA = 3
    };

    struct Options
    {
        std::string bind_address = "127.0.0.1";
        // Listen on ::1 too, on the same port, for a client that reaches the peer by a name.
        bool also_ipv6_loopback = false;
        size_t preamble_size = 0;     // Unframed bytes the client sends before its first frame.
        uint8_t auth_result = 0;      // Code sent in the final handshake message.
        bool rekey = false;           // Send a key change before the result.
        bool corrupt_result = false;  // Send the result under a wrong key.
        bool answer_handshake = true;
        bool echo_user_data = true;  // Send every user-data frame back on its channel id.
        bool answer_keep_alive = true;
        bool wrong_echo = false;    // Answer keep-alive requests with a different payload.
        bool record_frames = true;  // Keep user data for frames(); benchmarks only count it.
    };

    struct Frame
    {
        uint8_t type = 0;
        uint8_t param = 0;
        QByteArray payload;  // Decrypted when it was encrypted.
        bool encrypted = false;
        int key_generation = 0;  // 0 in clear, 1 the first keys, 2 after a key change...
    };

    FramePeer();
    explicit FramePeer(Options options);
    ~FramePeer();

    uint16_t port() const { return port_; }

    // Snapshots, safe from any thread.
    std::vector<Frame> frames() const;
    size_t frameCount() const;
    QByteArray preamble() const;
    bool hasConnection() const;
    bool isAuthenticated() const;
    bool isClosed() const;      // The client closed or reset the current connection.
    std::string error() const;  // Why the peer gave up on the connection, if it did.
    uint64_t userDataBytes() const;

    // Actions, run on the peer's thread in call order.
    void sendFrame(uint8_t type, uint8_t param, const QByteArray& payload, bool encrypt);
    void sendHeader(uint8_t type, uint8_t param, uint32_t length);
    void sendRaw(const QByteArray& bytes);
    void closeConnection();
    // Blocks until the actions queued so far have been written to the socket.
    void flush();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
};

#endif  // TESTS_PEERS_FRAME_PEER_H
