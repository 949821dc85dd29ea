#ifndef CLIENT_SESSION_UDP_ATTEMPT_H
#define CLIENT_SESSION_UDP_ATTEMPT_H

#include "base/crypto/key_pair.h"
#include "base/threading/thread_checker.h"
#include "base/udp/udp_channel.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <memory>
#include <string>

#include <google/protobuf/repeated_ptr_field.h>

// One try to open an encrypted UDP path to the host of a running session, made because the host
// asked for it. Holds the attempt's own X25519 key pair and IV, derives the datagram key from
// the host's, makes the UDP channel, tells the host our side of it (a reply the owner sends over
// TCP), and decides success by a small handshake on the new channel: the host's bandwidth probe,
// our acknowledgement over UDP, then the host's next message. The kinds only say how the path is
// opened.
//
// Lives on the network worker's thread; owned (as a child) by the network worker, which takes
// the winner's channel and discards every attempt.
class UdpAttempt : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTimeout{15000};

    UdpAttempt(quint32 request_id, const std::string& host_public_key, const std::string& host_iv,
               quint32 encryptions, QObject* parent);
    ~UdpAttempt() override;

    // The kind number the channel carries and the session reports: 1 direct, 2 gateway on the
    // host's side, 3 gateway on ours, 4 hole punching.
    virtual int method() const = 0;
    virtual void start() = 0;

    // Whether the attempt could be set up from its request at all.
    bool isValid() const;
    quint32 requestId() const { return request_id_; }

    // How long the whole attempt may take, counted from the end of its start step. Before start.
    void setTimeout(std::chrono::milliseconds timeout);

    // Hands over the channel, cut loose from the attempt; null when there is none.
    std::unique_ptr<UdpChannel> takeChannel();

    // The valid IPv4 and IPv6 addresses of a request's address list, in order; names are dropped.
    static QStringList collectAddresses(
        const google::protobuf::RepeatedPtrField<std::string>& list);

Q_SIGNALS:
    // |channel_id| and |buffer| are the host's first message after our acknowledgement; the owner
    // handles it as a message of the session's UDP channel.
    void sig_connected(uint request_id, uchar channel_id, const QByteArray& buffer);
    void sig_failed(uint request_id);
    // A serialised proto::peer::ClientToHost for the host's control channel over TCP.
    void sig_message(const QByteArray& buffer);

protected:
    // The channel with its ciphers, a child of the attempt; null after logging why when the host
    // offered nothing usable. Once per attempt.
    UdpChannel* createChannel();
    UdpChannel* channel() const { return channel_.data(); }
    // Tells the host our key and IV and, for a non-empty |address| with a non-zero |port|, where
    // it is to reach us.
    void sendReply(const QString& address, quint16 port);
    void startTimeout();
    void fail();

    const char* logPrefix() const { return log_prefix_.constData(); }

    ThreadChecker thread_checker_;

private:
    enum class Handshake
    {
        WAITING_FOR_PROBE,
        PROBE_ACKNOWLEDGED,
        CONNECTED
    };

    void onChannelMessage(quint8 channel_id, const QByteArray& buffer);
    void onTimeout();

    const QByteArray log_prefix_;
    const quint32 request_id_;
    const QByteArray host_public_key_;
    const QByteArray host_iv_;
    const quint32 encryptions_;
    KeyPair key_pair_;
    QByteArray own_iv_;
    QPointer<UdpChannel> channel_;
    Handshake handshake_ = Handshake::WAITING_FOR_PROBE;
    std::chrono::milliseconds timeout_ = kTimeout;

    Q_DISABLE_COPY_MOVE(UdpAttempt)
};

#endif  // CLIENT_SESSION_UDP_ATTEMPT_H
