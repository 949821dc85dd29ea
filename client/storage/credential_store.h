#ifndef CLIENT_STORAGE_CREDENTIAL_STORE_H
#define CLIENT_STORAGE_CREDENTIAL_STORE_H

#include "client/config/credential_config.h"
#include "client/storage/database.h"
#include "client/storage/sync_state.h"

#include <QList>

#include <functional>

#include <optional>

class SyncTransaction;

// The credentials vault: the operations on the credentials table. A value object on the calling
// thread's Database; keeps no state between calls.
class CredentialStore
{
public:
    using Unsynced = ::Unsynced<CredentialConfig>;

    explicit CredentialStore(Database& database) : database_(database) {}

    Database::ReadResult list(QList<CredentialConfig>* credentials,
                              std::optional<CredentialConfig::Type> type = std::nullopt) const;
    Database::FindResult find(qint64 id, CredentialConfig* credential) const;
    Database::FindResult findByGuid(const QString& guid, CredentialConfig* credential) const;
    bool add(CredentialConfig& credential);
    bool modify(const CredentialConfig& credential);
    bool remove(qint64 id);
    Database::ReadResult unsynced(QList<Unsynced>* credentials) const;
    // The same rows one at a time in row order (only those after |after_row| when given), until
    // |take| returns false.
    Database::ReadResult unsynced(const std::function<bool(Unsynced& row)>& take,
                                  std::optional<qint64> after_row = std::nullopt) const;
    bool storeReceived(SyncTransaction& transaction, const CredentialConfig& credential,
                       qint64 revision);
    bool addEmptyRow(const QString& guid, qint64* id);
    Database::FindResult findRowIdByGuid(const QString& guid, qint64* id) const;
    Database::FindResult findGuidByRowId(qint64 id, QString* guid) const;

private:
    Database& database_;
};

#endif  // CLIENT_STORAGE_CREDENTIAL_STORE_H
