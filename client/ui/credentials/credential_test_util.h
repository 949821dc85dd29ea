#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_TEST_UTIL_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_TEST_UTIL_H

#include "client/storage/credential_store.h"
#include "client/storage/database.h"

#include <gtest/gtest.h>

namespace test
{

// Stores a vault entry named |name| whose user name is |name| + " user" and whose password is
// |name| + " password"; gives its id.
inline qint64 addCredential(const QString& name,
                            CredentialConfig::Type type = CredentialConfig::Type::ACCESS)
{
    CredentialConfig credential;
    credential.type = type;
    credential.name = name;
    credential.username = name + QStringLiteral(" user");
    credential.password = SecureString(name + QStringLiteral(" password"));
    EXPECT_TRUE(CredentialStore(Database::instance()).add(credential));
    return credential.id;
}

}  // namespace test

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_TEST_UTIL_H
