#include "client/router/two_factor_prompt.h"

#include "client/router/router_2fa.h"

#include <QTimer>

#include <chrono>

TwoFactorPrompt::TwoFactorPrompt(const QString& uri, bool retry, qint64 blocked_seconds,
                                 Router2FA* parent)
    : QObject(parent),
      uri_(uri),
      retry_(retry),
      // Precise, like the timer below: the deadline must have passed when that timer fires.
      deadline_(std::chrono::seconds(std::max<qint64>(blocked_seconds, 0)), Qt::PreciseTimer)
{
    if (blocked_seconds > 0 && parent)
    {
        // Tells the user interface that codes are accepted again; a prompt deleted before then
        // takes the timer with it.
        QTimer::singleShot(std::chrono::seconds(blocked_seconds), Qt::PreciseTimer, this,
                           [parent]() { Q_EMIT parent->sig_twoFactorRequired(); });
    }
}

TwoFactorPrompt::~TwoFactorPrompt()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
}

void TwoFactorPrompt::submitCode(const SecureString& code)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    Router2FA* router_2fa = qobject_cast<Router2FA*>(parent());
    if (!router_2fa || router_2fa->prompt() != this)
        return;
    router_2fa->sendCode(code);
}
