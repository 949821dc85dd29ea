#ifndef CLIENT_ROUTER_TWO_FACTOR_PROMPT_H
#define CLIENT_ROUTER_TWO_FACTOR_PROMPT_H

#include "base/crypto/secure_string.h"
#include "base/threading/thread_checker.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class Router2FA;

// One question the router's two-factor stage puts to the user: a code from the authenticator, or
// (with an enrolment URI) the first code of an authenticator still to be set up. While its
// lock-out deadline runs the router refuses codes and no dialog is to be offered. A prompt is
// answered at most once and only while it is the current one: a newer question replaces it.
//
// Lives on the GUI thread; a child of the Router2FA that opened it.
class TwoFactorPrompt : public QObject
{
    Q_OBJECT

public:
    // |blocked_seconds| 0 makes an expired deadline; the caller clamps it.
    TwoFactorPrompt(const QString& uri, bool retry, qint64 blocked_seconds, Router2FA* parent);
    ~TwoFactorPrompt() override;

    // The enrolment URI, or empty when a code of an existing authenticator is asked.
    const QString& uri() const { return uri_; }
    // The router rejected the previous code.
    bool isRetry() const { return retry_; }
    const QDeadlineTimer& deadline() const { return deadline_; }
    bool isBlocked() const { return deadline_.remainingTime() > 0; }

    // Sends |code| (trimmed by the dialog) to the router, unless a newer question has replaced
    // this one.
    void submitCode(const SecureString& code);

private:
    const QString uri_;
    const bool retry_;
    const QDeadlineTimer deadline_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(TwoFactorPrompt)
};

#endif  // CLIENT_ROUTER_TWO_FACTOR_PROMPT_H
