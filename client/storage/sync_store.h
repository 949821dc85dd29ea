#ifndef CLIENT_STORAGE_SYNC_STORE_H
#define CLIENT_STORAGE_SYNC_STORE_H

#include "client/storage/settings_row_store.h"
#include "client/storage/sync_table.h"

// The synchronisation bookkeeping of the whole address book: the last router revision received
// for each kind of record, and the two operations that run when the address book moves to another
// storage. discard, reset and setReceivedRevision run inside the caller's transaction.
class SyncStore : public SettingsRowStore
{
public:
    explicit SyncStore(Database& database) : SettingsRowStore(database) {}

    qint64 receivedRevision(proto::router::SyncDataType type) const;
    bool setReceivedRevision(proto::router::SyncDataType type, qint64 revision);
    bool clearReceivedRevisions();

    // Drops everything that came from the storage: credentials and profiles become empty rows
    // (the default profile keeps its content), hosts and groups are deleted.
    bool discard();
    // Keeps the live records and makes every one of them new for the next storage.
    bool reset();
};

#endif  // CLIENT_STORAGE_SYNC_STORE_H
