#ifndef BASE_NET_AUTHENTICATOR_H
#define BASE_NET_AUTHENTICATOR_H

#include "base/crypto/secure_byte_array.h"
#include "base/location.h"
#include "base/net/peer_facts.h"
#include "base/threading/thread_checker.h"
#include "messages/key_exchange.pb.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QVersionNumber>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace proto::peer
{
class Version;
}  // namespace proto::peer

// One side of the connection handshake, run inside a TcpChannel. The channel owns it (Qt
// parent), starts it once the transport is connected, hands it every received authentication
// payload, sends what it emits, rebuilds its stream ciphers on every key change and acts on the
// final result. This base keeps what does not depend on the messages exchanged: the state and
// its time-out, the running transcript the session keys are derived from, the IV of each
// direction and the facts the peer reports about itself. Lives on the channel's thread.
class Authenticator : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        STOPPED = 0,
        PENDING = 1,
        FAILED = 2,
        SUCCESS = 3
    };
    Q_ENUM(State)

    enum ErrorCode : int
    {
        SUCCESS = 0,
        UNKNOWN_ERROR = 1,
        PROTOCOL_ERROR = 2,
        VERSION_ERROR = 3,
        ACCESS_DENIED = 4,
        SESSION_DENIED = 5
    };
    Q_ENUM(ErrorCode)

    enum Direction
    {
        ENCRYPT = 0,  // What this side sends.
        DECRYPT = 1   // What this side receives.
    };
    Q_ENUM(Direction)

    explicit Authenticator(QObject* parent = nullptr);
    ~Authenticator() override;

    // Starts the handshake; the channel calls it once.
    void start();

    const QByteArray& iv(Direction direction) const;
    // The key of |direction| over the transcript as it is now; empty while no key is ready.
    SecureByteArray sessionKey(Direction direction) const;

    State state() const { return state_; }
    const PeerFacts& peerFacts() const { return peer_facts_; }
    quint32 sessionType() const { return peer_facts_.session_type; }
    const QVersionNumber& peerVersion() const { return peer_facts_.version; }
    const std::string& peerOsName() const { return peer_facts_.os_name; }
    const std::string& peerComputerName() const { return peer_facts_.computer_name; }
    const std::string& peerArch() const { return peer_facts_.arch; }
    const std::string& peerDisplayName() const { return peer_facts_.display_name; }

    // How long the handshake may take before it fails with UNKNOWN_ERROR.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

public Q_SLOTS:
    void onIncomingMessage(const QByteArray& data);

Q_SIGNALS:
    void sig_outgoingMessage(const QByteArray& data, bool encrypted);
    void sig_keyChanged();
    void sig_finished(Authenticator::ErrorCode error_code);

protected:
    // Shared with the subclasses: the handshake runs on the channel's thread.
    ThreadChecker thread_checker_;

    // Sends the first message; false when the handshake cannot start.
    virtual bool onStarted() = 0;
    virtual void onReceived(const QByteArray& data) = 0;
    // The label mixed into the key of |direction|.
    virtual QByteArray keyLabel(Direction direction) const = 0;

    void finish(const Location& location, ErrorCode error_code);
    void appendTranscript(const QByteArray& data);
    void appendTranscript(const SecureByteArray& data);
    void setSessionKeyReady();

    // Validate and keep what the peer reports about itself. Each returns false, logs why and
    // keeps the previous value when the peer's value is refused.
    bool setPeerVersion(const proto::peer::Version& version);
    bool setPeerOsName(std::string_view name);
    bool setPeerComputerName(std::string_view name);
    bool setPeerArch(std::string_view arch);
    bool setPeerDisplayName(std::string_view name);

    const char* logPrefix() const { return log_prefix_.constData(); }

    QByteArray own_iv_;
    QByteArray peer_iv_;
    proto::key_exchange::Encryption encryption_ = proto::key_exchange::ENCRYPTION_UNKNOWN;
    proto::key_exchange::Identify identify_ = proto::key_exchange::IDENTIFY_SRP;
    bool probe_ = false;
    // The session type is set by the subclass; the other facts only through the setters above.
    PeerFacts peer_facts_;

private:
    struct HashDeleter
    {
        void operator()(evp_md_ctx_st* ctx) const;
    };

    const QByteArray log_prefix_;
    std::unique_ptr<evp_md_ctx_st, HashDeleter> transcript_;
    bool key_ready_ = false;
    QTimer timer_;
    std::chrono::milliseconds timeout_ = std::chrono::seconds(60);
    State state_ = State::STOPPED;
};

#endif  // BASE_NET_AUTHENTICATOR_H
