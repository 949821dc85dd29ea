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

bool addRecordId(const SyncTable& table, const QString& id, SqlQuery* query)
{
    if (table.type != proto::router::SYNC_DATA_TYPE_ROUTER_HOSTS)
    {
        query->addText(id);
        return true;
    }

    const uint64_t host_id = isHostId(id) ? stringToHostId(id) : 0;
    if (host_id == 0 || isTempHostId(host_id))
    {
        LOG(LS_ERROR) << "Invalid id of a router host record:" << id;
        return false;
    }
    query->addUInt64(host_id);
    return true;
}
