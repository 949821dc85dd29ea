#ifndef BASE_PEER_CLIENT_AUTHENTICATOR_H
#define BASE_PEER_CLIENT_AUTHENTICATOR_H

#include "base/crypto/key_pair.h"
#include "base/crypto/secure_string.h"
#include "base/net/authenticator.h"
#include "base/peer/big_num.h"

#include <QString>

// The client's side of the connection handshake: an X25519 agreement in clear, an SRP-6a login
// under the first key, then the session challenge and response under a second key that also
// protects all later traffic of the channel. Made and configured by its owner, then handed to a
// TcpChannel, which adopts it and drives it on the channel's thread.
class ClientAuthenticator final : public Authenticator
{
    Q_OBJECT

public:
    // The labels mixed into the key of each direction; both ends of the protocol share them.
    static const QByteArray kClientToPeerLabel;
    static const QByteArray kPeerToClientLabel;

    explicit ClientAuthenticator(QObject* parent = nullptr);
    ~ClientAuthenticator() override;

    void setIdentify(proto::key_exchange::Identify identify);
    void setUserName(const QString& user_name);
    void setPassword(const SecureString& password);
    void setSessionType(quint32 session_type);
    void setDisplayName(const QString& display_name);
    void setProbe(bool probe);

protected:
    bool onStarted() override;
    void onReceived(const QByteArray& data) override;
    QByteArray keyLabel(Direction direction) const override;

private:
    enum class Step
    {
        SERVER_HELLO,
        SERVER_KEY_EXCHANGE,
        SESSION_CHALLENGE
    };

    void onServerHello(const QByteArray& data);
    void onServerKeyExchange(const QByteArray& data);
    void onSessionChallenge(const QByteArray& data);

    bool doSendClientHello();
    bool doSendIdentify();
    bool doSendClientKeyExchange();
    void doSendSessionResponse();

    Step step_ = Step::SERVER_HELLO;

    QString user_name_;
    SecureString password_;
    QString display_name_;

    KeyPair key_pair_;

    BigNum N_;
    BigNum g_;
    BigNum s_;
    BigNum B_;
    BigNum a_;
    BigNum A_;
};

#endif  // BASE_PEER_CLIENT_AUTHENTICATOR_H
