#ifndef CLIENT_UI_MANAGEMENT_ROUTER_PASSWORD_RULES_H
#define CLIENT_UI_MANAGEMENT_ROUTER_PASSWORD_RULES_H

#include "base/crypto/secure_string.h"

#include <QString>

// What a new router password must be: 8 to 64 characters, and safe (10 or more, with upper- and
// lower-case letters and digits) unless the user insists on a weak one. Gives the verdict and
// the words the user is told; the dialog asks.
//
// Stateless; any thread for the verdict, the GUI thread for the texts.
class RouterPasswordRules
{
public:
    enum class Verdict
    {
        OK = 0,
        TOO_SHORT = 1,
        TOO_LONG = 2,
        WEAK = 3  // Allowed once the user confirms it.
    };

    static Verdict check(const SecureString& password);
    // The refusal of TOO_SHORT or TOO_LONG, the question of WEAK; empty for OK.
    static QString text(Verdict verdict);
};

#endif  // CLIENT_UI_MANAGEMENT_ROUTER_PASSWORD_RULES_H
