#ifndef BASE_PEER_USER_H
#define BASE_PEER_USER_H

#include "base/crypto/secure_string.h"

#include <QByteArray>
#include <QString>

// An account for SRP authentication (name, group, salt and verifier) and the rules for user
// names and passwords that every dialog applies. A plain value; any thread.
class User
{
public:
    // The group new verifiers are made in.
    static const char kDefaultGroup[];

    // 1 to 64 characters; an optional leading '#' followed by at least one character; otherwise
    // ASCII letters and digits, ". - _ @" and non-ASCII letters and numbers.
    static bool isValidUserName(const QString& name);
    // 8 to 64 characters.
    static bool isValidPassword(const SecureString& password);
    // At least 10 characters with an upper-case letter, a lower-case letter and a digit.
    static bool isSafePassword(const SecureString& password);

    // A user with a fresh 64-byte salt and the verifier of |password| in the 8192-bit group. An
    // empty user (no name, no verifier) when the name or the password is empty or the verifier
    // cannot be made. Neither the name nor the password is judged here.
    static User create(const QString& name, const SecureString& password);

    // The name is valid, the salt and the verifier have sane sizes, the group is known and the
    // verifier lies strictly between 1 and N - 1 of that group.
    bool isValid() const;

    qint64 entry_id = 0;
    QString name;
    QString group;
    QByteArray salt;
    QByteArray verifier;
    quint32 sessions = 0;
    quint32 flags = 0;
};

#endif  // BASE_PEER_USER_H
