#ifndef TESTS_PEERS_FAKE_HOST_H
#define TESTS_PEERS_FAKE_HOST_H

#include "messages/key_exchange.pb.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A host on loopback that answers the client's connection handshake from the host's side:
// the X25519 agreement, the SRP-6a login with B = k*v + g^b over its own copy of the groups (taken
// from the crypto library, not from the client's constants) and its own hashing, the session
// challenge, and then echoes user data. Driven by a table of users, each with the session types
// it may open, and by hooks with which a test bends any message into one the client must refuse.
//
// Serves any number of connections, each on the peer's own thread and asio I/O context; every
// public method is safe to call from any thread. Hooks run on the peer's thread.
class FakeHost
{
public:
    struct Account
    {
        QString name;
        QString password;
        QString group = QStringLiteral("8192");
        uint32_t session_types = 0;
        // When set, the salt the host stores for the account (for a salt with a leading zero).
        QByteArray salt;
    };

    // The SRP numbers of one login, as the host sees them, for hooks that build bad values.
    struct SrpNumbers
    {
        QByteArray N;
        QByteArray g;
    };

    enum class Step
    {
        SERVER_HELLO,
        SERVER_KEY_EXCHANGE,
        SESSION_CHALLENGE
    };

    struct Options
    {
        std::vector<Account> accounts;

        // What the host says about itself in the challenge.
        uint32_t version_major = 3;
        uint32_t version_minor = 6;
        uint32_t version_patch = 0;
        uint32_t cpu_cores = 4;
        std::string os_name = "Debian GNU/Linux 12 (bookworm)";
        std::string computer_name = "fake-host";
        std::string arch = "x86_64";
        std::string display_name = "Fake Host";

        // An account name the table does not hold: close the connection (as a host does).
        bool close_on_unknown_user = true;
        // Never answer anything.
        bool silent = false;

        std::function<void(proto::key_exchange::ServerHello*)> edit_server_hello;
        std::function<void(proto::key_exchange::SrpServerKeyExchange*, const SrpNumbers&)>
            edit_key_exchange;
        std::function<void(proto::key_exchange::SessionChallenge*)> edit_challenge;
        // Last word on the bytes of a handshake message before they are framed.
        std::function<void(Step, QByteArray*)> rewrite;
    };

    explicit FakeHost(Options options);
    ~FakeHost();

    uint16_t port() const { return port_; }

    // Snapshots, safe from any thread.
    int connectionCount() const;
    int authenticatedCount() const;
    std::optional<proto::key_exchange::ClientHello> lastClientHello() const;
    std::string lastUserName() const;
    std::optional<proto::key_exchange::SessionResponse> lastResponse() const;
    // The premaster secret S of the last login as the host computed it (minimal big-endian).
    QByteArray lastServerKey() const;
    // Why the host gave up on the last connection, if it did.
    std::string lastError() const;
    uint64_t userDataBytes() const;

private:
    class Impl;
    class Session;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
};

#endif  // TESTS_PEERS_FAKE_HOST_H
