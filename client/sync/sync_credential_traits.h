#ifndef CLIENT_SYNC_SYNC_CREDENTIAL_TRAITS_H
#define CLIENT_SYNC_SYNC_CREDENTIAL_TRAITS_H

#include "base/crypto/secure_byte_array.h"
#include "client/config/credential_config.h"
#include "client/storage/credential_store.h"
#include "client/sync/sync_records.h"

#include <functional>
#include <optional>

class SyncTransaction;

// The credentials vault as synchronised records: the payload, its sealing and what a received
// record does to the vault. Stateless; the sync worker's thread.
struct SyncCredentialTraits
{
    using Config = CredentialConfig;
    using Store = CredentialStore;
    using Unsynced = CredentialStore::Unsynced;

    static constexpr proto::router::SyncDataType kType = proto::router::SYNC_DATA_TYPE_CREDENTIALS;

    static QString recordId(const Config& credential) { return credential.guid; }

    // The dirty rows one at a time in row order (after |after_row| when given), until |take|
    // returns false.
    static Database::ReadResult readUnsynced(Database& database,
                                             const std::function<bool(Unsynced& row)>& take,
                                             std::optional<qint64> after_row = std::nullopt);
    static std::optional<QByteArray> seal(Database& database, const SecureByteArray& key,
                                          const Config& credential);
    static SyncRecords::OpenResult openReceived(Database& database, const SecureByteArray& key,
                                                const proto::router::SyncRecord& record,
                                                Config* out);
    static bool storeReceived(Database& database, SyncTransaction& transaction, Config credential,
                              qint64 revision);
    static bool eraseReceived(Database& database, SyncTransaction& transaction, const QString& id);
};

#endif  // CLIENT_SYNC_SYNC_CREDENTIAL_TRAITS_H
