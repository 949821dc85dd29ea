#ifndef CLIENT_STORAGE_STORAGE_UTIL_H
#define CLIENT_STORAGE_STORAGE_UTIL_H

#include "base/logging.h"
#include "base/sql/sql_database.h"

#include <QDateTime>

// Small helpers shared by the address-book stores.

// Seconds since the Unix epoch.
inline qint64 storageNow()
{
    return QDateTime::currentSecsSinceEpoch();
}

#define LOG_QUERY_ERROR(db) LOG(LS_ERROR) << "Unable to execute query:" << (db).lastError()

#define CHECK_DATABASE_VALID(database, result)        \
    do                                                \
    {                                                 \
        if (!(database).isValid())                    \
        {                                             \
            LOG(LS_ERROR) << "Database is not valid"; \
            return result;                            \
        }                                             \
    } while (false)

#endif  // CLIENT_STORAGE_STORAGE_UTIL_H
