/*
 * Finds the first thing wrong with a credential's fields and turns it into a message for the user.
 * The check returns a code and the text is made separately, so a caller needs to pass the same
 * credential type to both: it decides the user name rule and the wording for it.
 */
#include "client/ui/credentials/credential_checks.h"

#include "base/os_account.h"
#include "base/peer/user.h"

#include <QCoreApplication>

// static
CredentialChecks::Problem CredentialChecks::check(CredentialConfig::Type type, const QString& name,
                                                  const QString& user_name,
                                                  const SecureString& password)
{
    if (name.isEmpty())
        return Problem::NAME_EMPTY;
    // The limit itself is allowed: 64 UTF-16 units pass, 65 don't.
    if (name.size() > kMaxNameLength)
        return Problem::NAME_TOO_LONG;

    // An empty user name has no check of its own and is left to these rules.
    const bool user_name_valid = type == CredentialConfig::Type::OS
                                     ? OsAccount::isValidUserName(user_name)
                                     : User::isValidUserName(user_name);
    if (!user_name_valid)
        return Problem::INVALID_USER_NAME;
    if (password.isEmpty())
        return Problem::PASSWORD_EMPTY;
    return Problem::NONE;
}

// static
QString CredentialChecks::problemText(Problem problem, CredentialConfig::Type type)
{
    switch (problem)
    {
        case Problem::NONE:
            return QString();
        case Problem::NAME_EMPTY:
            return QCoreApplication::translate("CredentialDialog", "Name cannot be empty.");
        case Problem::NAME_TOO_LONG:
            // The last argument replaces %n, so the text follows the constant and the translation
            // can pick its plural form.
            return QCoreApplication::translate(
                "CredentialDialog",
                "Too long name. The maximum length of the name is %n characters.", nullptr,
                kMaxNameLength);
        case Problem::INVALID_USER_NAME:
            if (type == CredentialConfig::Type::OS)
                return QCoreApplication::translate("CredentialDialog", "Invalid user name.");
            return QCoreApplication::translate(
                "CredentialDialog",
                "The user name can not be empty and can contain only alphabet characters, "
                "numbers and \"_\", \"-\", \".\" characters.");
        case Problem::PASSWORD_EMPTY:
            return QCoreApplication::translate("CredentialDialog", "Password cannot be empty.");
    }
    // Reached only by a value outside the enumeration; with no default label, compilers can warn
    // about a new problem left without a text.
    return QString();
}
