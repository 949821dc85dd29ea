#ifndef CLIENT_SYNC_SYNC_ROUTER_HOST_TRAITS_H
#define CLIENT_SYNC_SYNC_ROUTER_HOST_TRAITS_H

#include "base/crypto/secure_byte_array.h"
#include "client/config/router_host_config.h"
#include "client/storage/router_host_store.h"
#include "client/sync/sync_records.h"

#include <functional>
#include <optional>

class SyncTransaction;

// What this device adds to the hosts of the router's directory, as synchronised records: the
// payload (links as guids), its sealing and what a received record does to the rows. The record id
// is the host id in decimal. Stateless; the sync worker's thread.
struct SyncRouterHostTraits
{
    using Config = RouterHostConfig;
    using Store = RouterHostStore;
    using Unsynced = RouterHostStore::Unsynced;

    static constexpr proto::router::SyncDataType kType = proto::router::SYNC_DATA_TYPE_ROUTER_HOSTS;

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

#endif  // CLIENT_SYNC_SYNC_ROUTER_HOST_TRAITS_H
