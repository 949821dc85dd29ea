#ifndef CLIENT_STORAGE_SYNC_TRANSACTION_H
#define CLIENT_STORAGE_SYNC_TRANSACTION_H

#include "base/sql/sql_transaction.h"
#include "base/threading/thread_checker.h"
#include "client/storage/database.h"
#include "client/storage/sync_table.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The synchronisation worker's write transaction for one exchange step. It opens only while the
// router record, read inside the same transaction, still names the storage the step belongs to,
// so a step never writes into an address book that has meanwhile left that storage. Used on one
// thread; destroying it while open rolls back.
class SyncTransaction
{
public:
    explicit SyncTransaction(Database& database);
    ~SyncTransaction();

    Database::SyncResult begin(const QByteArray& storage_id);
    bool isActive() const;
    bool commit();

    Database& database() { return database_; }

    bool setReceivedRevision(proto::router::SyncDataType type, qint64 revision);

    bool storeSentRecord(proto::router::SyncDataType type, const QString& id,
                         const QByteArray& data_hash, qint64 sync_dirty);
    Database::FindResult findSentRecord(proto::router::SyncDataType type, const QString& id,
                                        const QByteArray& data_hash, qint64* sync_dirty) const;
    bool eraseSentRecord(proto::router::SyncDataType type, const QString& id,
                         const QByteArray& data_hash);
    bool eraseAllSentRecords(proto::router::SyncDataType type, const QString& id);

    // The sync_revision of the row of record |id| when the row has changes not yet sent: FOUND
    // with *sync_revision set, NOT_FOUND when there is no such row or nothing of it is to be
    // sent. A router-host id names a row only in the decimal form the device sends it in.
    Database::FindResult findUnsyncedRecord(proto::router::SyncDataType type, const QString& id,
                                            qint64* sync_revision) const;

    bool confirmSentRecord(proto::router::SyncDataType type, const QString& id, qint64 revision,
                           qint64 sync_dirty);
    bool setRecordSyncRevision(proto::router::SyncDataType type, const QString& id,
                               qint64 revision);
    bool eraseRecord(proto::router::SyncDataType type, const QString& id);

private:
    bool checkActive() const;
    // Runs |sql| ("%1" the table of |type|, "%2" its key column) on the record |id|, binding
    // |value| (when given) before the record's key.
    bool execForRecord(proto::router::SyncDataType type, const QString& id, const char* sql,
                       const qint64* value);

    Database& database_;
    std::unique_ptr<SqlTransaction> transaction_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(SyncTransaction)
};

#endif  // CLIENT_STORAGE_SYNC_TRANSACTION_H
