#ifndef CLIENT_STORAGE_HOST_CREDENTIALS_H
#define CLIENT_STORAGE_HOST_CREDENTIALS_H

#include "base/crypto/secure_string.h"
#include "client/storage/database.h"

#include <QString>

#include <optional>

// The credentials to offer when connecting to a host. A plain value.
struct HostCredentials
{
    QString username;
    SecureString password;
};

// The credentials a host entry offers: the shared credential |credential_id| points to when it is
// set and still there, else the entry's own |username| and |password|. nullopt when reading the
// shared credential fails.
std::optional<HostCredentials> resolveHostCredentials(Database& database, qint64 credential_id,
                                                      const QString& username,
                                                      const SecureString& password);

// The credentials of |host|, a host entry looked up with the result |found| (the lookup runs
// before |host| is read here); nullopt unless it was FOUND.
template <class HostRecord>
std::optional<HostCredentials> resolveHostCredentials(Database& database,
                                                      Database::FindResult found,
                                                      const HostRecord& host)
{
    if (found != Database::FindResult::FOUND)
        return std::nullopt;
    return resolveHostCredentials(database, host.credential_id, host.username, host.password);
}

// The credentials of the live entry |id| of |store|, looked up through its find(); nullopt unless
// it was found.
template <class HostRecord, class Store, class Id>
std::optional<HostCredentials> storedHostCredentials(Database& database, const Store& store, Id id)
{
    HostRecord host;
    return resolveHostCredentials(database, store.find(id, &host), host);
}

#endif  // CLIENT_STORAGE_HOST_CREDENTIALS_H
