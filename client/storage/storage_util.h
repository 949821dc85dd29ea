#ifndef CLIENT_STORAGE_STORAGE_UTIL_H
#define CLIENT_STORAGE_STORAGE_UTIL_H

#include "base/logging.h"
#include "base/sql/sql_database.h"
#include "client/storage/database.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class SqlQuery;
class SqlTransaction;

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

// Runs |query| on |db|; logs a failure.
bool execOrLog(SqlDatabase& db, SqlQuery& query);

// Begins |transaction| as IMMEDIATE, so it holds the write lock from the start; logs a failure.
bool beginWriteTransaction(SqlTransaction& transaction);

// Commits |transaction|; logs a failure.
bool commitTransaction(SqlTransaction& transaction);

// Steps |query| to the one row it looks for: FOUND when it is there (the query then reads it),
// NOT_FOUND when there is none, FAILED (logged) when the step fails.
Database::FindResult stepToRow(SqlDatabase& db, SqlQuery& query);

// Writes |bytes| to |path| as a whole or not at all, readable by the user alone from the first
// byte; logs a failure.
bool writePrivateFile(const QString& path, const QByteArray& bytes);

// The name of one of our own tables. The constructor runs only at compile time, so nothing read
// at run time can end up in the SQL text this name is pasted into.
class SqlTableName
{
public:
    consteval SqlTableName(const char* name) : name_(name) {}

    const char* name() const { return name_; }

private:
    const char* name_;
};

// The row id of the row of |table| with |guid| (any sync state); *id is 0 unless FOUND.
Database::FindResult lookupRowIdByGuid(Database& database, SqlTableName table, const QString& guid,
                                       qint64* id);

// The guid of the row of |table| with row id |id|; *guid is empty unless FOUND.
Database::FindResult lookupGuidByRowId(Database& database, SqlTableName table, qint64 id,
                                       QString* guid);

// The row id and revision of the row of |table| with |guid|, for a record received from the
// server; both stay 0 when there is no such row. False when the read fails.
bool lookupRevisionByGuid(SqlDatabase& db, SqlTableName table, const QString& guid, qint64* id,
                          qint64* revision);

#endif  // CLIENT_STORAGE_STORAGE_UTIL_H
