#ifndef BASE_PEER_ROUTER_USER_H
#define BASE_PEER_ROUTER_USER_H

#include "base/peer/user.h"

namespace proto::router
{
class User;
}  // namespace proto::router

// A user of the router as the administration pages list, create and modify it, with its
// conversion to and from the router's message and the e-mail rule. A plain value; any thread.
class RouterUser : public User
{
public:
    // User::create, then User::isValid; an empty record (every field empty or 0) when either
    // fails. The e-mail address is left empty.
    static RouterUser create(const QString& name, const SecureString& password);

    // 1 to 254 printable ASCII characters with exactly one '@', neither first nor last, and
    // none of < > ( ) [ ] , ; : \ and the double quote.
    static bool isValidEmail(const QString& email);

    static RouterUser parseFrom(const proto::router::User& message);
    proto::router::User serialize() const;

    // Carried along by the administration pages; nothing here reads or sends them.
    QByteArray extra_data;
    qint64 extra_value = 0;
    QString email;
    QString extra_text;
};

#endif  // BASE_PEER_ROUTER_USER_H
