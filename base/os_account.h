#ifndef BASE_OS_ACCOUNT_H
#define BASE_OS_ACCOUNT_H

#include <QString>

// Rules for operating-system account names typed into credentials.
class OsAccount
{
public:
    // "domain\user" or "user": the user part must not be empty, and neither part may be longer
    // than 255 characters or hold control characters or any of "/\[]:;|=,+*?<>.
    static bool isValidUserName(const QString& name);

private:
    static bool isValidNamePart(const QString& part);
};

#endif // BASE_OS_ACCOUNT_H
