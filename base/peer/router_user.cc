#include "base/peer/router_user.h"

#include "messages/router_admin.pb.h"

namespace
{

constexpr qsizetype kMaxEmailLength = 254;

bool isValidEmailChar(QChar ch)
{
    const char16_t unit = ch.unicode();
    if (unit < u'!' || unit > u'~')
        return false;

    switch (unit)
    {
        case u'<':
        case u'>':
        case u'(':
        case u')':
        case u'[':
        case u']':
        case u',':
        case u';':
        case u':':
        case u'\\':
        case u'"':
            return false;
        default:
            return true;
    }
}

}  // namespace

// static
RouterUser RouterUser::create(const QString& name, const SecureString& password)
{
    User user = User::create(name, password);
    if (!user.isValid())
        return RouterUser();

    RouterUser result;
    static_cast<User&>(result) = std::move(user);
    return result;
}

// static
bool RouterUser::isValidEmail(const QString& email)
{
    const qsizetype length = email.length();
    if (length < 1 || length > kMaxEmailLength)
        return false;

    const qsizetype at = email.indexOf(u'@');
    if (at <= 0 || at == length - 1)
        return false;
    if (email.indexOf(u'@', at + 1) != -1)
        return false;

    for (const QChar ch : email)
    {
        if (!isValidEmailChar(ch))
            return false;
    }

    return true;
}

// static
RouterUser RouterUser::parseFrom(const proto::router::User& message)
{
    RouterUser user;
    user.entry_id = message.entry_id();
    user.name = QString::fromStdString(message.name());
    user.group = QString::fromStdString(message.group());
    user.salt = QByteArray::fromStdString(message.salt());
    user.verifier = QByteArray::fromStdString(message.verifier());
    user.sessions = message.sessions();
    user.flags = message.flags();
    user.email = QString::fromStdString(message.email());
    return user;
}

proto::router::User RouterUser::serialize() const
{
    proto::router::User message;
    message.set_entry_id(entry_id);
    message.set_name(name.toStdString());
    message.set_group(group.toStdString());
    message.set_salt(salt.toStdString());
    message.set_verifier(verifier.toStdString());
    message.set_sessions(sessions);
    message.set_flags(flags);
    message.set_email(email.toStdString());
    return message;
}
