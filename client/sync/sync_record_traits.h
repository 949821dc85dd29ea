#ifndef CLIENT_SYNC_SYNC_RECORD_TRAITS_H
#define CLIENT_SYNC_SYNC_RECORD_TRAITS_H

#include "base/crypto/secure_byte_array.h"
#include "client/storage/database.h"
#include "client/sync/sync_records.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class SyncTransaction;

// One type of synchronised record as the record engine (SyncRecordsOf) handles it: the local
// record and its store, the type on the wire, and the steps between them. Each type names its
// instance in its own header (SyncLocalGroupTraits, ...) and defines the steps that differ -
// seal, openReceived, storeReceived, eraseReceived, and recordId where the record is not known
// by its guid - in its own .cc, as specialisations of the members below; the template itself
// has no definition of them. Its header declares them (FYREL_SYNC_RECORD_STEPS), as every
// translation unit that uses a specialisation must see it. Stateless; the sync worker's thread.
template <class ConfigT, class StoreT, proto::router::SyncDataType kTypeV>
struct SyncRecordTraits
{
    using Config = ConfigT;
    using Store = StoreT;
    using Unsynced = typename StoreT::Unsynced;

    static constexpr proto::router::SyncDataType kType = kTypeV;

    // The record's id on the wire: its guid unless the type says otherwise.
    static QString recordId(const Config& record) { return record.guid; }

    // The dirty rows one at a time in row order (after |after_row| when given), until |take|
    // returns false.
    static Database::ReadResult readUnsynced(Database& database,
                                             const std::function<bool(Unsynced& row)>& take,
                                             std::optional<qint64> after_row = std::nullopt)
    {
        return Store(database).unsynced(take, after_row);
    }

    // The record's payload sealed with |key|; nothing when it cannot be made.
    static std::optional<QByteArray> seal(Database& database, const SecureByteArray& key,
                                          const Config& record);
    // A received record opened with |key| into |out| (links resolved to local ids).
    static SyncRecords::OpenResult openReceived(Database& database, const SecureByteArray& key,
                                                const proto::router::SyncRecord& record,
                                                Config* out);
    // What a received record does to the local rows, inside |transaction|.
    static bool storeReceived(Database& database, SyncTransaction& transaction, Config record,
                              qint64 revision);
    static bool eraseReceived(Database& database, SyncTransaction& transaction, const QString& id);
};

// Declares the steps that |Traits| (an instance of SyncRecordTraits) defines in its own .cc.
#define FYREL_SYNC_RECORD_STEPS(Traits)                                                          \
    template <>                                                                                  \
    std::optional<QByteArray> Traits::seal(Database& database, const SecureByteArray& key,       \
                                           const Config& record);                                \
    template <>                                                                                  \
    SyncRecords::OpenResult Traits::openReceived(Database& database, const SecureByteArray& key, \
                                                 const proto::router::SyncRecord& record,        \
                                                 Config* out);                                   \
    template <>                                                                                  \
    bool Traits::storeReceived(Database& database, SyncTransaction& transaction, Config record,  \
                               qint64 revision);                                                 \
    template <>                                                                                  \
    bool Traits::eraseReceived(Database& database, SyncTransaction& transaction,                 \
                               const QString& id)

#endif  // CLIENT_SYNC_SYNC_RECORD_TRAITS_H
