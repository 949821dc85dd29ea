#ifndef CLIENT_ROUTER_ROUTER_2FA_H
#define CLIENT_ROUTER_ROUTER_2FA_H

#include "base/crypto/secure_string.h"
#include "base/memory/shared_pointer.h"
#include "base/net/tcp_channel.h"
#include "base/threading/thread_checker.h"
#include "client/config/router_config.h"
#include "messages/router_client.pb.h"

#include <QObject>
#include <QPointer>
#include <QVersionNumber>

class RouterWorker;
class TwoFactorPrompt;

// The second stage of signing in to the router. Once the router worker's channel has passed the
// peer handshake, the router asks on channel 2 for a second factor: the device token it issued to
// this installation earlier, a code from an authenticator, or the enrolment of one. This object
// answers with the stored token when it can, otherwise puts a TwoFactorPrompt to the user, and
// accepts the router's LoginResult only after it has answered a challenge on the current
// connection; then it stores the user's guid and the new device token (wrapped for this machine)
// in the router record and reports sig_twoFactorFinished.
//
// The plain token and the typed code exist only while a response is built; they are never
// logged, and the bytes handed to the worker are wiped once it has taken them.
//
// Lives on the GUI thread; a child of the router controller, which feeds it the worker's events
// and every router message while it exists. Survives losses of the channel.
class Router2FA : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTokenSize = 32;
    static constexpr qsizetype kMinUriSize = 10;
    static constexpr qsizetype kMaxUriSize = 1024;
    static constexpr qint64 kMaxBlockedSeconds = 86400;

    Router2FA(SharedPointer<RouterConfig> config, QObject* parent = nullptr);
    ~Router2FA() override;

    TwoFactorPrompt* prompt() const { return prompt_.data(); }

    // Sends a code typed by the user, closing the open prompt first.
    void sendCode(const SecureString& code);

Q_SIGNALS:
    void sig_twoFactorRequired();
    void sig_twoFactorFinished(qint64 user_id, const QVersionNumber& router_version);

public Q_SLOTS:
    void onStart(const QVersionNumber& router_version);
    void onConnectionLost(TcpChannel::ErrorCode error_code);
    void onMessageReceived(quint8 channel_id, const QByteArray& buffer);

private:
    void readTwoFactorChallenge(const proto::router::TwoFactorChallenge& challenge);
    void readLoginResult(const proto::router::LoginResult& result);
    void openPrompt(const proto::router::TwoFactorChallenge& challenge, const QString& uri);
    void sendTwoFactorResponse(proto::router::TwoFactorResponse&& response);
    // Empties the stored device token and saves the record.
    void clearDeviceToken();

    SharedPointer<RouterConfig> config_;
    QVersionNumber router_version_;
    QPointer<RouterWorker> router_worker_;
    QPointer<TwoFactorPrompt> prompt_;
    bool response_sent_ = false;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(Router2FA)
};

#endif  // CLIENT_ROUTER_ROUTER_2FA_H
