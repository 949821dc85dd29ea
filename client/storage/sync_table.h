#ifndef CLIENT_STORAGE_SYNC_TABLE_H
#define CLIENT_STORAGE_SYNC_TABLE_H

#include "messages/router_sync.h"

#include <QString>

#include <string>

class SqlQuery;

// One synchronised table: its record kind, name, key column and the settings row that keeps the
// last revision received for it.
struct SyncTable
{
    proto::router::SyncDataType type;
    const char* table;
    const char* key;
    const char* received_revision_key;
};

inline constexpr SyncTable kSyncTables[] = {
    {proto::router::SYNC_DATA_TYPE_CREDENTIALS, "credentials", "guid",
     "received_credentials_revision"},
    {proto::router::SYNC_DATA_TYPE_PROFILES, "profiles", "guid", "received_profiles_revision"},
    {proto::router::SYNC_DATA_TYPE_ROUTER_HOSTS, "router_hosts", "host_id",
     "received_router_hosts_revision"},
    {proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS, "local_groups", "guid",
     "received_local_groups_revision"},
    {proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS, "local_hosts", "guid",
     "received_local_hosts_revision"},
};

// The row of |type|; nullptr (logged) for any other value.
const SyncTable* findSyncTable(proto::router::SyncDataType type);

// |sql| with the table name for "%1" and the key column for "%2". Both come from the constant
// table above, never from outside.
std::string tableQuery(const SyncTable& table, const char* sql);

// Whether |id| can name a row of |type|: any text for guid keys; for router hosts a valid,
// non-temporary host ID in decimal.
bool isRecordKey(proto::router::SyncDataType type, const QString& id);

// Binds a record id as the key of |table|: the text for guid keys; for router hosts the host ID,
// which must be a valid, non-temporary one. False (logged) when the id is refused.
bool addRecordId(const SyncTable& table, const QString& id, SqlQuery* query);

#endif  // CLIENT_STORAGE_SYNC_TABLE_H
