/*
 * Sorts a password into a verdict and turns a verdict into translated text. The User class decides
 * whether a password is valid and safe; the lengths here only tell the two refusals apart and fill
 * in the messages, so they have to agree with the limits User applies.
 */
#include "client/ui/management/router_password_rules.h"

#include "base/peer/user.h"

#include <QCoreApplication>

namespace
{

constexpr int kMinLength = 8;
constexpr int kMaxLength = 64;
constexpr int kSafeLength = 10;

}  // namespace

// static
RouterPasswordRules::Verdict RouterPasswordRules::check(const SecureString& password)
{
    // A refused password of 7 characters is TOO_SHORT; a refusal at 8 or more is reported as
    // TOO_LONG. Validity comes first, so WEAK is only given to a password that could be accepted.
    if (!User::isValidPassword(password))
        return password.size() < kMinLength ? Verdict::TOO_SHORT : Verdict::TOO_LONG;
    if (!User::isSafePassword(password))
        return Verdict::WEAK;
    return Verdict::OK;
}

// static
QString RouterPasswordRules::text(Verdict verdict)
{
    switch (verdict)
    {
        case Verdict::TOO_SHORT:
            // translate() puts its last argument in place of %n.
            return QCoreApplication::translate(
                "Sidebar", "The password can not be shorter than %n characters.", nullptr,
                kMinLength);
        case Verdict::TOO_LONG:
            return QCoreApplication::translate("Sidebar",
                                               "The password can not be longer than %n characters.",
                                               nullptr, kMaxLength);
        case Verdict::WEAK:
            // Rich text: the tags need a label or message box that renders HTML.
            return QStringLiteral("<b>%1</b><br/>%2<br/>%3")
                .arg(
                    QCoreApplication::translate(
                        "Sidebar", "Password you entered does not meet the security requirements!"),
                    QCoreApplication::translate(
                        "Sidebar",
                        "The password must contain lowercase and uppercase characters, numbers "
                        "and should not be shorter than %n characters.",
                        nullptr, kSafeLength),
                    QCoreApplication::translate("Sidebar",
                                                "Do you want to enter a different password?"));
        case Verdict::OK:
            break;
    }
    return QString();
}
