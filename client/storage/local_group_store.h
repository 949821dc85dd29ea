#ifndef CLIENT_STORAGE_LOCAL_GROUP_STORE_H
#define CLIENT_STORAGE_LOCAL_GROUP_STORE_H

#include "client/config/local_group_config.h"
#include "client/storage/database.h"
#include "client/storage/sync_state.h"

#include <QList>

#include <functional>
#include <optional>

class SyncTransaction;

// The tree of local groups: every operation on the local_groups table, including the removal of
// whole subtrees with their hosts and the placing of groups received from the router. No change
// of this store makes a group lie below itself. A value object on the calling thread's Database.
class LocalGroupStore
{
public:
    using Unsynced = ::Unsynced<LocalGroupConfig>;

    explicit LocalGroupStore(Database& database) : database_(database) {}

    bool add(LocalGroupConfig& group);
    bool modify(const LocalGroupConfig& group);
    bool move(qint64 id, qint64 parent_id);
    bool remove(qint64 id);
    Database::FindResult find(qint64 id, LocalGroupConfig* group) const;
    bool list(qint64 parent_id, QList<LocalGroupConfig>* groups) const;
    bool all(QList<LocalGroupConfig>* groups) const;
    Database::FindResult findRowIdByGuid(const QString& guid, qint64* id) const;
    Database::FindResult findGuidByRowId(qint64 id, QString* guid) const;
    bool addEmptyRow(const QString& guid, qint64* id);
    Database::ReadResult unsynced(QList<Unsynced>* groups) const;
    // The same rows one at a time in row order (only those after |after_row| when given), until
    // |take| returns false.
    Database::ReadResult unsynced(const std::function<bool(Unsynced& row)>& take,
                                  std::optional<qint64> after_row = std::nullopt) const;
    bool storeReceived(SyncTransaction& transaction, const LocalGroupConfig& group,
                       qint64 revision);
    bool eraseReceived(SyncTransaction& transaction, const QString& guid);

private:
    bool moveOrModify(const LocalGroupConfig* group, qint64 id, qint64 parent_id);

    Database& database_;
};

#endif  // CLIENT_STORAGE_LOCAL_GROUP_STORE_H
