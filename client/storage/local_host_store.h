#ifndef CLIENT_STORAGE_LOCAL_HOST_STORE_H
#define CLIENT_STORAGE_LOCAL_HOST_STORE_H

#include "client/config/local_host_config.h"
#include "client/storage/database.h"
#include "client/storage/host_credentials.h"
#include "client/storage/sync_state.h"

#include <QList>

#include <functional>
#include <optional>
#include <utility>

class SyncTransaction;

// The operator's own hosts: the rows of local_hosts, each a LocalHostConfig whose address and
// secrets are sealed. A value object on the calling thread's Database; keeps no state.
class LocalHostStore
{
public:
    enum class Scope
    {
        LIVE = 0,
        LIVE_AND_WAITING = 1
    };

    using Unsynced = ::Unsynced<LocalHostConfig>;

    // What a write of many hosts did to each: the ids written and those that failed, each in
    // the order given.
    struct BatchResult
    {
        QList<qint64> done;
        QList<qint64> failed;
    };

    explicit LocalHostStore(Database& database) : database_(database) {}

    Database::FindResult find(qint64 id, LocalHostConfig* host) const;
    std::optional<HostCredentials> credentials(qint64 id) const;
    Database::ReadResult list(qint64 group_id, QList<LocalHostConfig>* hosts) const;
    // Up to |limit| of the hosts list() gives, those with a row id above |after_id|, in row-id
    // order: a large group read a page at a time, each page a seek in the group's index.
    Database::ReadResult listPage(qint64 group_id, qint64 after_id, int limit,
                                  QList<LocalHostConfig>* hosts) const;
    Database::ReadResult search(const QString& text, QList<LocalHostConfig>* hosts) const;
    // search() a page at a time, for a caller that must not hold its thread for a whole book:
    // looks at up to |limit| live hosts with a row id above |*after_id|, in row-id order, appends
    // those that match to |matches| (unsorted) and moves |*after_id| to the last one looked at.
    // |*done| is set once no live host is left after it.
    Database::ReadResult searchPage(const QString& text, qint64* after_id, int limit,
                                    QList<LocalHostConfig>* matches, bool* done) const;
    Database::ReadResult all(Scope scope, QList<LocalHostConfig>* hosts) const;
    // The records all() lists, one at a time and none kept: |visit| gets each with whether it
    // read whole, and stops the pass by returning false (the result is then OK or INCOMPLETE as
    // far as it went).
    Database::ReadResult forEach(
        Scope scope,
        const std::function<bool(const LocalHostConfig& host, bool whole)>& visit) const;
    Database::ReadResult unsynced(QList<Unsynced>* hosts) const;
    // The same rows one at a time in row order (only those after |after_row| when given), until
    // |take| returns false.
    Database::ReadResult unsynced(const std::function<bool(Unsynced& row)>& take,
                                  std::optional<qint64> after_row = std::nullopt) const;
    bool add(LocalHostConfig& host);
    bool modify(LocalHostConfig& host);
    bool move(qint64 id, qint64 group_id);
    bool setConnectTime(qint64 id, qint64 time);
    bool setOsCredentialId(qint64 id, qint64 os_credential_id);
    bool remove(qint64 id);
    // The ids of the live hosts of a group and their names, without opening any sealed data: a
    // look at a whole large group for its names alone.
    bool listNames(qint64 group_id, QList<std::pair<qint64, QString>>* names) const;

    // The hosts a caller of removeMany() and moveMany() hands over at a time: a sync to disk per
    // few hundred hosts, and a transaction short enough that other connections wait little.
    static constexpr int kHostsPerTransaction = 500;

    // remove() and move() of many hosts, each host as those do it, all in one transaction, so a
    // batch costs one sync to disk instead of one per host. A host whose own statement fails
    // counts as failed and the others go on. When the transaction cannot begin or commit, or is
    // rolled back under a failing statement, nothing of the batch stays and every host counts
    // as failed.
    BatchResult removeMany(const QList<qint64>& ids);
    BatchResult moveMany(const QList<qint64>& ids, qint64 group_id);
    bool storeReceived(SyncTransaction& transaction, const LocalHostConfig& host, qint64 revision);

private:
    Database& database_;
};

#endif  // CLIENT_STORAGE_LOCAL_HOST_STORE_H
