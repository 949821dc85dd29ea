/*
 * Finds the table of a record kind, fills its names into an SQL template and binds a record id as
 * the row key. Router hosts have a numeric key and the other kinds a text one, which is why ids go
 * through isRecordKey and addRecordId rather than straight into a query.
 */
#include "client/storage/sync_table.h"

#include "base/logging.h"
#include "base/sql/sql_query.h"
#include "base/peer/host_id.h"

const SyncTable* findSyncTable(proto::router::SyncDataType type)
{
    for (const SyncTable& table : kSyncTables)
    {
        if (table.type == type)
            return &table;
    }
    LOG(LS_ERROR) << "Unknown type of the synchronized records:" << type;
    return nullptr;
}

std::string tableQuery(const SyncTable& table, const char* sql)
{
    std::string result(sql);
    auto replace = [&result](const std::string& from, const std::string& to)
    {
        // The search resumes behind the inserted text, so that text is never scanned itself.
        for (size_t pos = result.find(from); pos != std::string::npos;
             pos = result.find(from, pos + to.size()))
        {
            result.replace(pos, from.size(), to);
        }
    };
    replace("%1", table.table);
    replace("%2", table.key);
    return result;
}

bool isRecordKey(proto::router::SyncDataType type, const QString& id)
{
    if (type != proto::router::SYNC_DATA_TYPE_ROUTER_HOSTS)
        return true;
    // 0 marks an unparsable id, so "abc" and "0" end up refused alike.
    const uint64_t host_id = isHostId(id) ? stringToHostId(id) : 0;
    return host_id != 0 && !isTempHostId(host_id);
}

bool addRecordId(const SyncTable& table, const QString& id, SqlQuery* query)
{
    if (!isRecordKey(table.type, id))
    {
        LOG(LS_ERROR) << "Invalid id of a router host record:" << id;
        return false;
    }
    if (table.type != proto::router::SYNC_DATA_TYPE_ROUTER_HOSTS)
        query->addText(id);
    else
        query->addUInt64(stringToHostId(id));
    return true;
}
