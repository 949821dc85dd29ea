#ifndef BASE_UDP_UDP_CHANNEL_H
#define BASE_UDP_UDP_CHANNEL_H

#include "base/crypto/anti_replay_window.h"
#include "base/location.h"
#include "base/threading/thread_checker.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

class DatagramDecryptor;
class DatagramEncryptor;
class QSocketNotifier;

struct _ENetHost;
struct _ENetPeer;
struct _ENetPacket;

// A reliable, ordered, encrypted message channel over UDP for a session that has found a UDP
// path to its host: one ENet host with one peer, every message sealed by the datagram cipher
// under its own counter and checked against a replay window on arrival.
//
// Lives on the thread that made it (a worker with the asio-based dispatcher); ENet is pumped by
// a read notifier on its socket and a 10 ms timer, and is only ever called from this thread.
// Owned by the session's UDP attempt and then by the session's network worker. A failed channel
// stays closed; the owner makes a new one.
class UdpChannel final : public QObject
{
    Q_OBJECT

public:
    enum class Mode
    {
        UNKNOWN = 0,
        READY_SOCKET = 1,
        BIND = 2,
        CONNECT = 3
    };
    Q_ENUM(Mode)

    static constexpr size_t kMaxDatagramSize = 5242880;
    static constexpr size_t kHeaderSize = 10;
    static constexpr size_t kTagSize = 16;
    static constexpr size_t kMaxSparePackets = 64;
    static constexpr std::chrono::milliseconds kInterruptionTolerance{10000};
    // How long ENet waits for the peer to acknowledge before it gives the connection up.
    static constexpr std::chrono::milliseconds kPeerTimeout{45000};
    // What a paused channel takes in of received packets (plus the one that passes it) before it
    // stops reading its socket. From then on ENet acknowledges nothing more, so the peer's send
    // window fills and what it sends waits on its side; the socket's own buffer is the kernel's.
    // The channel goes on sending meanwhile. A peer whose unacknowledged data waits longer than
    // ENet timeout (kPeerTimeout on our side) gives up, and the channel fails on resuming.
    static constexpr size_t kMaxHeldBytes = 1024 * 1024;

    explicit UdpChannel(QObject* parent = nullptr);
    ~UdpChannel() override;

    // Opens the channel on a local port (0: any) and waits for the peer; the bound port is
    // written back. Only on a fresh channel.
    bool bind(quint16* port);
    // Connects to the peer's numeric IP address. Only on a fresh channel.
    bool connectTo(const QString& address, quint16 port);
    // Connects from a UDP socket the caller already has (the one that learned its external
    // endpoint), after punching a hole towards the peer. The channel owns the socket from now on.
    bool connectTo(qint64 socket, const QString& address, quint16 port);

    void setEncryptor(std::unique_ptr<DatagramEncryptor> encryptor);
    void setDecryptor(std::unique_ptr<DatagramDecryptor> decryptor);

    void send(quint8 channel_id, const QByteArray& message);
    // Holds the delivery of received messages, and then reading (see kMaxHeldBytes); false
    // delivers what was held, in order, and reads on.
    void setPaused(bool paused);
    // Bytes of the received packets held while paused.
    size_t heldBytes() const { return held_bytes_; }

    Mode mode() const { return mode_; }
    // How the owner found this path (the session reports it; the channel only carries it).
    void setMethod(int method) { method_ = method; }
    int method() const { return method_; }
    bool isConnected() const { return connected_; }
    // Smoothed bytes per second since the previous call (the session asks once per tick).
    int speedRx();
    int speedTx();
    quint64 totalRx() const { return total_rx_; }
    quint64 totalTx() const { return total_tx_; }

    // Test seam: how long a network interruption is tolerated.
    void setInterruptionToleranceForTesting(std::chrono::milliseconds tolerance);
    // Test seam: kPeerTimeout for a peer that connects from now on.
    void setPeerTimeoutForTesting(std::chrono::milliseconds timeout);

Q_SIGNALS:
    void sig_ready();
    void sig_errorOccurred();
    void sig_messageReceived(quint8 channel_id, const QByteArray& buffer);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // The data of an outgoing packet. The channel owns it outright and hands ENet only a view
    // (a packet made without copying); ENet gives it back through the packet's free callback.
    struct PacketBuffer
    {
        UdpChannel* owner = nullptr; // Not owned.
        std::unique_ptr<uint8_t[]> data;
        size_t capacity = 0;
    };

    struct HeldPacket
    {
        quint8 channel_id;
        _ENetPacket* packet;
    };

    struct Candidate
    {
        _ENetPeer* peer; // Owned by the ENet host.
        std::chrono::steady_clock::time_point since;
    };

    struct PendingPacket
    {
        _ENetPeer* peer; // Owned by the ENet host.
        quint8 channel_id;
        _ENetPacket* packet;
    };

    // Measured the way the TCP channel measures, so the session shows comparable figures.
    struct SpeedMeter
    {
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        quint64 bytes = 0;
        int speed = 0;

        void add(quint64 count) { bytes += count; }
        int update();
    };

    bool createHost(const void* address, size_t peer_count);
    void start();
    void processEvents();
    // Whether the pump reads the socket: not while paused with enough held.
    bool reading() const { return !paused_ || held_bytes_ < kMaxHeldBytes; }
    void onConnected(_ENetPeer* peer);
    void onPacket(_ENetPeer* peer, quint8 channel_id, _ENetPacket* packet);
    void onMessageReceived(quint8 channel_id, _ENetPacket* packet);
    bool authenticates(_ENetPacket* packet);
    void promoteCandidate(_ENetPeer* peer);
    void dropCandidate(_ENetPeer* peer);
    void expireCandidates();
    void retryPendingPackets();
    void applyConnectSettings(_ENetPeer* peer);
    void onReadyCheck();
    void sendPunchHole(const void* address);
    void close();
    void onErrorOccurred(const Location& location);
    void releasePacketBuffer(PacketBuffer* buffer);
    static void onPacketFreed(_ENetPacket* packet);

    QString prefix() const { return log_prefix_; }

    Mode mode_ = Mode::UNKNOWN;
    int method_ = 0;
    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    int timer_id_ = 0;
    std::unique_ptr<DatagramEncryptor> encryptor_;
    std::unique_ptr<DatagramDecryptor> decryptor_;
    AntiReplayWindow replay_window_;
    quint64 packet_counter_ = 0;
    bool connected_ = false;
    bool paused_ = true;
    bool closed_ = false;
    std::deque<HeldPacket> held_packets_;
    size_t held_bytes_ = 0;
    std::vector<PacketBuffer*> spare_packets_;
    QByteArray receive_buffer_;
    std::chrono::steady_clock::time_point interruption_start_{};
    std::chrono::milliseconds interruption_tolerance_ = kInterruptionTolerance;
    std::chrono::milliseconds peer_timeout_ = kPeerTimeout;
    quint64 total_rx_ = 0;
    quint64 total_tx_ = 0;
    SpeedMeter rx_speed_;
    SpeedMeter tx_speed_;
    QString log_prefix_;

    // Bound mode: peers that completed ENet's handshake but have not yet sent a datagram that
    // authenticates. Only an authenticated one becomes the peer.
    std::vector<Candidate> candidates_;
    std::vector<PendingPacket> pending_packets_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(UdpChannel)
};

#endif // BASE_UDP_UDP_CHANNEL_H
