#ifndef BASE_NET_TCP_CHANNEL_H
#define BASE_NET_TCP_CHANNEL_H

#include "base/location.h"
#include "base/memory/shared_pointer.h"
#include "base/net/peer_facts.h"
#include "base/threading/thread_checker.h"
#include "base/threading/time_point.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVersionNumber>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>

class Authenticator;
class StreamDecryptor;
class StreamEncryptor;

// The framed, encrypted, keep-alive message channel over one TCP connection. This class owns
// the frame format, the write queue, the read loop, the keep-alive, the hand-off to the peer
// authenticator and the speed counters; a transport subclass owns the socket (the direct one or
// the proxy tunnel, both made by TcpChannelProxy::create).
//
// Lives on the thread of the worker that made it; every transport completion runs on that
// thread's I/O context. The owner connects to the signals, drives tick() from its worker tick
// and sends through send(). A channel is never reconnected: after sig_errorOccurred the owner
// discards it and makes a new one.
class TcpChannel : public QObject
{
    Q_OBJECT

public:
    enum class Type
    {
        DIRECT = 0,
        RELAY = 1
    };
    Q_ENUM(Type)

    enum class ErrorCode
    {
        UNKNOWN = 0,
        SUCCESS = 1,
        INVALID_PROTOCOL = 2,
        ACCESS_DENIED = 3,
        CRYPTO_ERROR = 4,
        SESSION_DENIED = 5,
        VERSION_ERROR = 6,
        NETWORK_ERROR = 7,
        CONNECTION_REFUSED = 8,
        REMOTE_HOST_CLOSED = 9,
        SPECIFIED_HOST_NOT_FOUND = 10,
        SOCKET_TIMEOUT = 11,
        ADDRESS_IN_USE = 12,
        ADDRESS_NOT_AVAILABLE = 13,
        PROXY_AUTH_REQUIRED = 14,
        PROXY_ERROR = 15,
        PROXY_DESTINATION_UNREACHABLE = 16
    };
    Q_ENUM(ErrorCode)

    // Frame types of the 8-byte header.
    enum FrameType : uint8_t
    {
        SERVICE_FRAME = 1,
        AUTHENTICATION_FRAME = 2,
        USER_DATA_FRAME = 3
    };

    static constexpr size_t kHeaderSize = 8;
    static constexpr size_t kMaxFrameSizeBeforeAuth = 16384;
    static constexpr size_t kMaxFrameSize = 5 * 1024 * 1024;
    static constexpr uint8_t kEchoRequestFlag = 0x01;

    // What the channel shares with every pending transport operation. Buffers handed to the
    // transport live here, so a completion that arrives after the channel is gone still points at
    // valid memory; it finds |active| false and calls nothing.
    struct IoState
    {
        bool active = true;
        // Whole frames as they arrive; a read fills the free space behind the unparsed bytes.
        QByteArray read_buffer;
        // Sealed frames in send order; the first |writing| of them are with the transport.
        QList<QByteArray> write_queue;
        qsizetype writing = 0;
    };

    // A gathered write takes at most this many queued frames, or this many bytes (a larger single
    // frame goes alone).
    static constexpr qsizetype kMaxWriteBatchFrames = 64;
    static constexpr qsizetype kMaxWriteBatchBytes = 1024 * 1024;
    // What one read asks for at least; the buffer grows to hold a larger frame whole.
    static constexpr qsizetype kReadBufferSize = 256 * 1024;
    // A frame missing fewer bytes than this is read as they come.
    static constexpr qsizetype kMinReadLowWater = 16 * 1024;

    // Adopts |authenticator|, which runs the handshake once the transport is connected.
    TcpChannel(Type type, std::unique_ptr<Authenticator> authenticator, QObject* parent);
    ~TcpChannel() override;

    // The transport contract.
    virtual void connectTo(const QString& address, quint16 port, std::chrono::seconds timeout) = 0;
    virtual bool setReadBufferSize(int size) = 0;
    virtual bool setWriteBufferSize(int size) = 0;

    void send(quint8 channel_id, const QByteArray& buffer);
    void setPaused(bool enable);
    void setPreamble(QByteArray preamble);
    void tick(TimePoint now);

    int speedRx();
    int speedTx();

    Type type() const { return type_; }
    bool isConnected() const { return connected_; }
    bool isAuthenticated() const { return authenticated_; }
    bool isPaused() const { return paused_; }
    const std::string& peerAddress() const { return peer_address_; }
    // What the handshake established; empty until sig_authenticated.
    const PeerFacts& peerFacts() const { return peer_facts_; }
    const QVersionNumber& peerVersion() const { return peer_facts_.version; }
    const std::string& peerOsName() const { return peer_facts_.os_name; }
    const std::string& peerComputerName() const { return peer_facts_.computer_name; }
    const std::string& peerArch() const { return peer_facts_.arch; }
    const std::string& peerDisplayName() const { return peer_facts_.display_name; }
    quint32 peerSessionType() const { return peer_facts_.session_type; }
    quint64 totalRx() const { return total_rx_; }
    quint64 totalTx() const { return total_tx_; }

    static QString errorToString(ErrorCode error_code);
    // The smoothed speed in bytes per second after |bytes| moved in |elapsed|.
    static int calculateSpeed(int previous, quint64 bytes, std::chrono::milliseconds elapsed);
    // Maps a system error of a socket operation to a channel error.
    static ErrorCode errorCodeFromSystemError(const std::error_code& error_code);

    // Keep-alive durations; production uses 30 s for both.
    void setKeepAliveTimeouts(std::chrono::milliseconds interval,
                              std::chrono::milliseconds echo_timeout);

Q_SIGNALS:
    void sig_connected();
    void sig_authenticated();
    void sig_errorOccurred(TcpChannel::ErrorCode error_code);
    void sig_messageReceived(quint8 channel_id, const QByteArray& buffer);

protected:
    // Reads whatever the connection has, at least one byte and at most |size|, into |data|, then
    // calls onReadCompleted with the count.
    virtual void readTransport(void* data, size_t size) = 0;
    // Writes |count| frames back to back, all of them, then calls onWriteCompleted with the total.
    // The frames stay in IoState::write_queue until then.
    virtual void writeTransport(const QByteArray* frames, qsizetype count) = 0;
    virtual void closeTransport() = 0;
    // Asks the transport to report the connection readable only once |bytes| have arrived (1:
    // any byte). The channel asks for the rest of a large frame that is partly here, so that the
    // rest wakes the thread once rather than once per piece; it never asks for more than that
    // frame still needs. A transport may ignore it.
    virtual void setReadLowWater(size_t bytes) { (void)bytes; }

    void setConnected(const std::string& peer_address);
    void doAuthentication();
    void onReadCompleted(const std::error_code& error_code, size_t bytes_transferred);
    void onWriteCompleted(const std::error_code& error_code, size_t bytes_transferred);
    void onErrorOccurred(const Location& location, ErrorCode error_code);
    void onErrorOccurred(const Location& location, const std::error_code& error_code);

    const SharedPointer<IoState>& ioState() const { return io_state_; }
    const char* logPrefix() const { return log_prefix_.constData(); }

    // Shared with the transports: one object, one thread.
    ThreadChecker thread_checker_;

private:
    enum class KeepAliveState
    {
        OFF,
        INTERVAL,
        WAIT_ECHO
    };

    void onAuthenticatorOutgoing(const QByteArray& data, bool encrypted);
    void onAuthenticatorKeyChanged();
    void onAuthenticatorFinished(int error_code);

    void addWriteTask(uint8_t type, uint8_t param, const QByteArray& payload, bool encrypt);
    void doWrite();
    // Hands every whole frame in the read buffer to onFrameReceived while not paused, then reads
    // on.
    void doProcessReceived();
    void doRead();
    void onFrameReceived(const uint8_t* header, const uint8_t* payload, size_t size);
    // Opens a received frame into decrypt_buffer_, with the header as associated data.
    bool decryptPayload(const uint8_t* payload, size_t size, const uint8_t* header);
    void onServiceFrame(uint8_t flags, const QByteArray& payload);
    void disconnectFromHost();
    void startKeepAliveInterval(TimePoint now);
    void stopKeepAlive();
    size_t frameLimit() const;

    struct SpeedCounter
    {
        TimePoint start = std::chrono::steady_clock::now();
        quint64 bytes = 0;
        int speed = 0;
    };
    static int updateSpeed(SpeedCounter* counter);

    const Type type_;
    const QByteArray log_prefix_;
    // Deleted through deleteLater: the channel lets go of it from inside its own signals.
    struct AuthenticatorDeleter
    {
        void operator()(Authenticator* authenticator) const;
    };

    std::unique_ptr<Authenticator, AuthenticatorDeleter> authenticator_;
    std::unique_ptr<StreamEncryptor> encryptor_;
    std::unique_ptr<StreamDecryptor> decryptor_;

    bool activity_ = false;
    bool connected_ = false;
    bool authenticated_ = false;
    bool paused_ = true;

    std::string peer_address_;
    PeerFacts peer_facts_;

    quint64 total_rx_ = 0;
    quint64 total_tx_ = 0;
    SpeedCounter rx_speed_;
    SpeedCounter tx_speed_;

    KeepAliveState keep_alive_state_ = KeepAliveState::OFF;
    TimePoint keep_alive_deadline_;
    QByteArray keep_alive_counter_;
    std::chrono::milliseconds keep_alive_interval_ = std::chrono::seconds(30);
    std::chrono::milliseconds keep_alive_echo_timeout_ = std::chrono::seconds(30);

    // The unparsed bytes of IoState::read_buffer.
    qsizetype read_begin_ = 0;
    qsizetype read_end_ = 0;
    bool read_in_flight_ = false;
    bool processing_ = false;
    QByteArray preamble_;
    QList<QByteArray> spare_buffers_;
    QByteArray decrypt_buffer_;

    SharedPointer<IoState> io_state_;

    Q_DISABLE_COPY(TcpChannel)
};

#endif  // BASE_NET_TCP_CHANNEL_H
