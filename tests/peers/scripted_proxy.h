#ifndef TESTS_PEERS_SCRIPTED_PROXY_H
#define TESTS_PEERS_SCRIPTED_PROXY_H

#include <cstdint>
#include <memory>
#include <string>

// A proxy on loopback that answers as scripted: HTTP CONNECT with any status, SOCKS4 and
// SOCKS4A with a grant or a refusal, SOCKS5 with or without user and password and with any
// reply code, or silence. Granted requests are relayed to the requested target, so a channel
// behind it reaches its peer. For the answers no real server gives on demand.
//
// Runs its own thread and asio I/O context; the getters are safe from any thread.
class ScriptedProxy
{
public:
    enum class Protocol
    {
        HTTP,
        SOCKS4,  // Also serves SOCKS4A requests.
        SOCKS5
    };

    struct Script
    {
        Protocol protocol = Protocol::HTTP;
        bool hang = false;              // Accept, read, never answer.
        int http_status = 200;          // The CONNECT answer.
        bool socks4_grant = true;       // 0x5A, or the refusal below.
        uint8_t socks4_refusal = 0x5B;  // 0x5C and 0x5D are the identd refusals.
        bool socks5_auth = false;       // Ask for user name and password.
        bool socks5_accept_auth = true;
        bool socks5_no_method = false;  // Refuse every method (0xFF).
        uint8_t socks5_reply = 0;       // REP of the connect reply.
    };

    explicit ScriptedProxy(Script script);
    ~ScriptedProxy();

    uint16_t port() const;

    // What the last client asked for: "host:port" as it travelled ("1.2.3.4:80" for an
    // address), and the credentials it offered.
    std::string requestedTarget() const;
    std::string offeredUser() const;
    std::string offeredPassword() const;
    int connections() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

#endif  // TESTS_PEERS_SCRIPTED_PROXY_H
