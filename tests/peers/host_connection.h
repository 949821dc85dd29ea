#ifndef TESTS_PEERS_HOST_CONNECTION_H
#define TESTS_PEERS_HOST_CONNECTION_H

#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "messages/key_exchange.pb.h"

#include <QByteArray>
#include <QString>

#include <asio.hpp>
#include <openssl/bn.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The host's side of one peer-protocol connection, as every test peer that a client signs in to
// plays it (the fake host, the fake router): the frame layer with its AES-256-GCM sealing and
// keep-alive echoes, and the handshake — the X25519 agreement, the SRP-6a login with
// B = k*v + g^b over its own copy of the groups (taken from the crypto library, not from the
// client's constants) and its own hashing, and the session challenge. Written from the wire
// format, not from the client's code. What comes after the handshake is the subclass's:
// onUserData gets every user-data frame, sendUserData sends one.
//
// Lives on its peer's asio thread and is held by shared_ptr by its pending operations.
class HostConnection : public std::enable_shared_from_this<HostConnection>
{
public:
    struct Account
    {
        QString name;
        QString password;
        QString group = QStringLiteral("8192");
        // The session types (or router access levels) the account may open.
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

    // Plain OpenSSL numbers for the host's side of SRP; nothing of the client's arithmetic is used.
    struct BnFree
    {
        void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
    };
    using Bn = std::unique_ptr<BIGNUM, BnFree>;

    // What the connections of one peer learnt, shared between them; safe from any thread.
    struct Journal
    {
        mutable std::mutex mutex;
        int connections = 0;
        // Connections open now, and the most that were open at once.
        int open_connections = 0;
        int peak_open_connections = 0;
        int authenticated = 0;
        std::optional<proto::key_exchange::ClientHello> client_hello;
        std::string user_name;
        std::optional<proto::key_exchange::SessionResponse> response;
        QByteArray server_key;  // The premaster secret S of the last login (minimal big-endian).
        std::string error;      // Why the peer gave up on the last connection.
        uint64_t user_data_bytes = 0;
        uint64_t user_data_bytes_sent = 0;  // Frame headers included.
        // Bytes queued for the socket and not yet written, of every connection.
        uint64_t unwritten_bytes = 0;
    };

    // The 8-byte frame header: type, parameter, two zero bytes, the length little-endian.
    static void writeFrameHeader(uint8_t* out, uint8_t type, uint8_t param, uint32_t length);

    // |options| and |journal| are not owned and outlive the connection.
    HostConnection(const Options* options, Journal* journal, asio::ip::tcp::socket socket);
    virtual ~HostConnection();

    void start();
    void close();
    bool isOpen() const { return socket_.is_open(); }
    // The handshake is done and the session type was one the account may open.
    bool isAuthenticated() const { return authenticated_ && socket_.is_open(); }
    // The handshake is done, whatever the client asked for; or still under way.
    bool isHandshakeDone() const { return expect_ == Expect::DONE && socket_.is_open(); }
    bool isHandshaking() const { return expect_ != Expect::DONE && socket_.is_open(); }
    const Account* account() const { return account_; }
    // The client's address, as the socket sees it.
    std::string remoteAddress() const;
    // The session type the client asked for in its response.
    uint32_t sessionType() const { return session_type_; }

    void sendUserData(uint8_t channel_id, const QByteArray& payload);
    // Writes |bytes| as they are, outside any frame.
    void sendRaw(const QByteArray& bytes);
    size_t writeQueueSize() const { return write_queue_.size(); }

protected:
    // Every user-data frame after the handshake, decrypted.
    virtual void onUserData(uint8_t channel_id, const QByteArray& payload) = 0;
    // Each finished write.
    virtual void onWritten() {}
    // Right after the client's response has been read.
    virtual void onHandshakeDone() {}
    // A salt and verifier the peer stores for |account| in place of its password (after a
    // password change); false to derive them from the password as usual.
    virtual bool storedVerifier(const Account& account, QByteArray* salt,
                                QByteArray* verifier) const;
    // The account a client names at sign-in; by default the options' table (the last entry with
    // the name, case-insensitive).
    virtual std::optional<Account> findAccount(const QString& name) const;

    const Options& options() const { return *options_; }
    void fail(const std::string& why);

private:
    enum class Expect
    {
        HELLO,
        IDENTIFY,
        CLIENT_KEY_EXCHANGE,
        RESPONSE,
        DONE
    };

    void readHeader();
    void onHeader();
    bool onFrame();
    bool onHandshake(const QByteArray& message);
    bool onClientHello(const QByteArray& message);
    bool onIdentify(const QByteArray& message);
    bool onClientKeyExchange(const QByteArray& message);
    bool onResponse(const QByteArray& message);
    void deriveKeys(const QByteArray& host_iv, const QByteArray& client_iv);
    void sendFrame(uint8_t type, uint8_t param, const QByteArray& payload);
    void queueWrite(std::shared_ptr<QByteArray> bytes);
    void doWrite();

    const Options* const options_;
    Journal* const journal_;
    asio::ip::tcp::socket socket_;
    uint8_t header_[8] = {};
    QByteArray payload_;
    // The opened payload of the last frame, reused: a copy of it that a handler kept makes the
    // next frame open into a new one.
    QByteArray plain_;
    Expect expect_ = Expect::HELLO;
    bool counted_open_ = false;
    bool authenticated_ = false;
    uint32_t session_type_ = 0;

    QByteArray transcript_;
    QByteArray client_iv_;
    QByteArray host_iv_;
    std::unique_ptr<StreamEncryptor> encryptor_;
    std::unique_ptr<StreamDecryptor> decryptor_;
    std::vector<std::shared_ptr<QByteArray>> write_queue_;
    // Frames written and no longer held anywhere, for the next ones to be built in.
    std::vector<std::shared_ptr<QByteArray>> spare_frames_;

    QString user_name_;
    std::optional<Account> found_account_;
    const Account* account_ = nullptr;  // Points into found_account_.
    Bn N_;
    Bn g_;
    Bn v_;
    Bn b_;
    Bn B_;
};

#endif  // TESTS_PEERS_HOST_CONNECTION_H
