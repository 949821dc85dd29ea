#ifndef CLIENT_STORAGE_ROUTER_HOST_STORE_H
#define CLIENT_STORAGE_ROUTER_HOST_STORE_H

#include "client/config/router_host_config.h"
#include "client/storage/database.h"
#include "client/storage/host_credentials.h"
#include "client/storage/sync_state.h"

#include <QList>

#include <functional>

#include <optional>

class SyncTransaction;

// What this device keeps about the router's hosts, one row per host ID. An edit that leaves a
// row with nothing kept removes it through the schema's trigger (deleted when never sent, a
// tombstone otherwise). A value object on the calling thread's Database.
class RouterHostStore
{
public:
    using Unsynced = ::Unsynced<RouterHostConfig>;

    static constexpr qint64 kCheckInterval = 7 * 24 * 60 * 60;
    static constexpr int kOutdatedLimit = 10;

    explicit RouterHostStore(Database& database) : database_(database) {}

    Database::FindResult find(uint64_t host_id, RouterHostConfig* host) const;
    std::optional<HostCredentials> credentials(uint64_t host_id) const;
    Database::ReadResult list(QList<RouterHostConfig>* hosts) const;
    Database::ReadResult unsynced(QList<Unsynced>* hosts) const;
    // The same rows one at a time in row order (only those after |after_row| when given), until
    // |take| returns false.
    Database::ReadResult unsynced(const std::function<bool(Unsynced& row)>& take,
                                  std::optional<qint64> after_row = std::nullopt) const;
    bool add(const RouterHostConfig& host);
    bool modify(const RouterHostConfig& host);
    bool setOsCredentialId(uint64_t host_id, qint64 os_credential_id);
    bool setProfileId(uint64_t host_id, qint64 profile_id);
    bool updateCheckTime(uint64_t host_id);
    bool outdated(QList<unsigned long long>* host_ids) const;
    bool remove(uint64_t host_id);
    bool storeReceived(SyncTransaction& transaction, const RouterHostConfig& host, qint64 revision);

private:
    Database& database_;
};

#endif  // CLIENT_STORAGE_ROUTER_HOST_STORE_H
