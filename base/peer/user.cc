#include "base/peer/user.h"

#include "base/crypto/random.h"
#include "base/logging.h"
#include "base/peer/big_num.h"
#include "base/peer/srp_math.h"

namespace
{

constexpr qsizetype kMaxUserNameLength = 64;
constexpr qsizetype kMinPasswordLength = 8;
constexpr qsizetype kMaxPasswordLength = 64;
constexpr qsizetype kSafePasswordLength = 10;
constexpr qsizetype kSaltSize = 64;
constexpr qsizetype kMaxSaltSize = 128;
constexpr qsizetype kMaxVerifierSize = 1024;

bool isValidUserNameChar(QChar ch)
{
    const char16_t unit = ch.unicode();
    if (unit <= 127)
    {
        return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
               (unit >= u'0' && unit <= u'9') || unit == u'.' || unit == u'-' || unit == u'_' ||
               unit == u'@';
    }
    // Surrogate halves are neither letters nor numbers, so characters outside the basic plane
    // are refused here.
    return ch.isLetterOrNumber();
}

}  // namespace

// static
const char User::kDefaultGroup[] = "8192";

// static
bool User::isValidUserName(const QString& name)
{
    const qsizetype length = name.length();
    if (length < 1 || length > kMaxUserNameLength)
        return false;

    qsizetype start = 0;
    if (name.front() == u'#')
    {
        if (length < 2)
            return false;
        start = 1;
    }

    for (qsizetype i = start; i < length; ++i)
    {
        if (!isValidUserNameChar(name[i]))
            return false;
    }

    return true;
}

// static
bool User::isValidPassword(const SecureString& password)
{
    const qsizetype length = password.length();
    return length >= kMinPasswordLength && length <= kMaxPasswordLength;
}

// static
bool User::isSafePassword(const SecureString& password)
{
    if (password.length() < kSafePasswordLength)
        return false;

    bool has_upper = false;
    bool has_lower = false;
    bool has_digit = false;

    for (const QChar ch : password.view())
    {
        const char16_t unit = ch.unicode();
        if (unit <= 127)
        {
            has_upper = has_upper || (unit >= u'A' && unit <= u'Z');
            has_lower = has_lower || (unit >= u'a' && unit <= u'z');
            has_digit = has_digit || (unit >= u'0' && unit <= u'9');
            continue;
        }

        switch (ch.category())
        {
            case QChar::Letter_Uppercase:
                has_upper = true;
                break;
            case QChar::Letter_Lowercase:
                has_lower = true;
                break;
            case QChar::Number_DecimalDigit:
                has_digit = true;
                break;
            default:
                break;
        }
    }

    return has_upper && has_lower && has_digit;
}

// static
User User::create(const QString& name, const SecureString& password)
{
    if (name.isEmpty() || password.isEmpty())
    {
        LOG(LS_ERROR) << "Empty user name or password";
        return User();
    }

    const QString group = QString::fromLatin1(kDefaultGroup);
    const std::optional<SrpMath::NgPair> pair = SrpMath::pairByGroup(group);
    if (!pair)
    {
        LOG(LS_ERROR) << "Pair not found for group:" << group;
        return User();
    }

    User user;
    user.name = name;
    user.group = group;
    user.salt = Random::byteArray(kSaltSize);

    const BigNum s = BigNum::fromByteArray(user.salt);
    const BigNum N = BigNum::fromStdString(pair->N);
    const BigNum g = BigNum::fromStdString(pair->g);
    const BigNum v = SrpMath::calc_v(name, password, s, N, g);

    user.verifier = v.toByteArray();
    if (user.verifier.isEmpty())
    {
        LOG(LS_ERROR) << "Empty verifier";
        return User();
    }

    return user;
}

bool User::isValid() const
{
    if (!isValidUserName(name))
        return false;
    if (salt.isEmpty() || salt.size() > kMaxSaltSize)
        return false;
    if (verifier.isEmpty() || verifier.size() > kMaxVerifierSize)
        return false;

    const std::optional<SrpMath::NgPair> pair = SrpMath::pairByGroup(group);
    if (!pair)
        return false;

    return SrpMath::verify_v(BigNum::fromByteArray(verifier), BigNum::fromStdString(pair->N));
}
