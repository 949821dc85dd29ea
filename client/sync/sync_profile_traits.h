#ifndef CLIENT_SYNC_SYNC_PROFILE_TRAITS_H
#define CLIENT_SYNC_SYNC_PROFILE_TRAITS_H

#include "base/crypto/secure_byte_array.h"
#include "client/config/profile_config.h"
#include "client/storage/profile_store.h"
#include "client/sync/sync_records.h"

#include <functional>
#include <optional>

class SyncTransaction;

// Connection profiles as synchronised records: the payload (never the recording path, which each
// device keeps for itself), its sealing and what a received record does to the profiles. Stateless;
// the sync worker's thread.
struct SyncProfileTraits
{
    using Config = ProfileConfig;
    using Store = ProfileStore;
    using Unsynced = ProfileStore::Unsynced;

    static constexpr proto::router::SyncDataType kType = proto::router::SYNC_DATA_TYPE_PROFILES;

    static QString recordId(const Config& record);

    // The dirty rows one at a time in row order (after |after_row| when given), until |take|
    // returns false.
    static Database::ReadResult readUnsynced(Database& database,
                                             const std::function<bool(Unsynced& row)>& take,
                                             std::optional<qint64> after_row = std::nullopt);
    static std::optional<QByteArray> seal(Database& database, const SecureByteArray& key,
                                          const Config& record);
    static SyncRecords::OpenResult openReceived(Database& database, const SecureByteArray& key,
                                                const proto::router::SyncRecord& record,
                                                Config* out);
    static bool storeReceived(Database& database, SyncTransaction& transaction, Config record,
                              qint64 revision);
    static bool eraseReceived(Database& database, SyncTransaction& transaction, const QString& id);
};

#endif  // CLIENT_SYNC_SYNC_PROFILE_TRAITS_H
