#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_CHECKS_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_CHECKS_H

#include "base/crypto/secure_string.h"
#include "client/config/credential_config.h"

#include <QString>

// What a vault entry typed by the user must satisfy before it is stored, checked in the order
// the dialog reports them. Stateless; GUI thread (the texts are translated).
class CredentialChecks
{
public:
    enum class Problem
    {
        NONE = 0,
        NAME_EMPTY = 1,
        NAME_TOO_LONG = 2,
        INVALID_USER_NAME = 3,
        PASSWORD_EMPTY = 4
    };

    static constexpr int kMaxNameLength = 64;

    // The values as typed: nothing is trimmed.
    static Problem check(CredentialConfig::Type type, const QString& name, const QString& user_name,
                         const SecureString& password);
    static QString problemText(Problem problem, CredentialConfig::Type type);

private:
    CredentialChecks() = delete;
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_CHECKS_H
