/*
 * Chooses the username and password for a host, with the pair passed in as the fallback for a
 * credential id that is zero, negative or no longer found.
 */
#include "client/storage/host_credentials.h"

#include "client/config/credential_config.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"

std::optional<HostCredentials> resolveHostCredentials(Database& database, qint64 credential_id,
                                                      const QString& username,
                                                      const SecureString& password)
{
    if (credential_id > 0)
    {
        CredentialConfig credential;
        switch (CredentialStore(database).find(credential_id, &credential))
        {
            case Database::FindResult::FOUND:
                return HostCredentials{credential.username, credential.password};
            // A stale id leaves the switch and ends at the last return, while a failed read must
            // not pass for a missing row.
            case Database::FindResult::NOT_FOUND:
                break;
            default:
                return std::nullopt;
        }
    }
    return HostCredentials{username, password};
}
