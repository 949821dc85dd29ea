#ifndef CLIENT_STORAGE_STORAGE_UTIL_H
#define CLIENT_STORAGE_STORAGE_UTIL_H

#include "base/logging.h"
#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"
#include "client/storage/database.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <type_traits>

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

// |valid|, logging "Invalid parameters" when it is not: the check before a record is written.
bool checkParameters(bool valid);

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
// The same for a file made of |pieces| one after another.
bool writePrivateFile(const QString& path, std::initializer_list<QByteArrayView> pieces);

// A piece of our own SQL text: a table name, a column list. The constructor runs only at compile
// time, so nothing read at run time can end up in the SQL text this piece is pasted into.
class SqlText
{
public:
    consteval SqlText(const char* text) : text_(text) {}

    const char* name() const { return text_; }
    const char* text() const { return text_; }

private:
    const char* text_;
};

using SqlTableName = SqlText;

// Steps |query| to the live row a change starts from: true when it is there; false when it is
// not (logged as "<what> <id> not found") or the step fails (logged).
template <class Id>
bool stepToStoredRow(SqlDatabase& db, SqlQuery& query, const char* what, Id id)
{
    switch (stepToRow(db, query))
    {
        case Database::FindResult::FOUND:
            return true;
        case Database::FindResult::NOT_FOUND:
            LOG(LS_ERROR) << what << id << "not found";
            return false;
        default:
            return false;
    }
}

// Runs |query|, which changes the live row |id|: false when it fails (logged) or there is no such
// row (logged as "<what> <id> not found").
template <class Id>
bool execOnStoredRow(SqlDatabase& db, SqlQuery& query, const char* what, Id id)
{
    if (!execOrLog(db, query))
        return false;
    if (db.changes() != 0)
        return true;
    LOG(LS_ERROR) << what << id << "not found";
    return false;
}

// The stored record a change starts from, so that the change keeps what the record holds that
// this program does not know. Steps |query|, which selects the data of the live row |id| as its
// first column, and opens the data into |stored| with |open|. False when the row is not there
// (logged as "<what> <id> not found") or the step fails; data that does not open is logged (as
// the data of "<data_of> <id>") and replaced.
template <class Config, class Id, class Data>
bool readStoredRecord(SqlDatabase& db, SqlQuery& query, const char* what, const char* data_of,
                      Id id, Config* stored, bool (Config::*open)(Data))
{
    if (!stepToStoredRow(db, query, what, id))
        return false;
    if (!(stored->*open)(query.columnBlob(0)))
        LOG(LS_WARNING) << "Stored data of" << data_of << id << "could not be read and is replaced";
    return true;
}

// Steps through every row of |query| and calls |row| on each. INCOMPLETE when |row| gave false
// for any of them, FAILED (logged) when stepping failed.
Database::ReadResult readEachRow(SqlDatabase& db, SqlQuery& query,
                                 const std::function<bool(SqlQuery& query)>& row);

// Every row of |query| into |list|, each read by |read|; a row that does not read whole is listed
// all the same and makes the result INCOMPLETE.
template <class Config>
Database::ReadResult readRows(SqlDatabase& db, SqlQuery& query, QList<Config>* list,
                              std::type_identity_t<bool (*)(SqlQuery&, Config*)> read)
{
    return readEachRow(db, query,
                       [list, read](SqlQuery& row)
                       {
                           Config config;
                           const bool whole = read(row, &config);
                           list->append(std::move(config));
                           return whole;
                       });
}

// The one row |query| looks for, read by |read|: UNREADABLE when it is there but does not read
// whole (the plain columns are filled all the same).
template <class Config>
Database::FindResult readOneRow(SqlDatabase& db, SqlQuery& query, Config* config,
                                std::type_identity_t<bool (*)(SqlQuery&, Config*)> read)
{
    const Database::FindResult found = stepToRow(db, query);
    if (found != Database::FindResult::FOUND)
        return found;
    return read(query, config) ? Database::FindResult::FOUND : Database::FindResult::UNREADABLE;
}

inline void bindValue(SqlQuery& query, qint64 value)
{
    query.addInt64(value);
}

inline void bindValue(SqlQuery& query, uint64_t value)
{
    query.addUInt64(value);
}

inline void bindValue(SqlQuery& query, const QString& value)
{
    query.addText(value);
}

// The record |sql| selects with |key|, read by |read| into |config|, which is reset first. An
// empty guid names no record. A record that does not read whole is UNREADABLE, logged as
// "Unable to read <what> <key>".
template <class Config, class Key>
Database::FindResult findRecord(Database& database, const char* sql, const Key& key,
                                const char* what, Config* config,
                                std::type_identity_t<bool (*)(SqlQuery&, Config*)> read)
{
    CHECK(config);
    *config = Config();
    CHECK_DATABASE_VALID(database, Database::FindResult::FAILED);

    if constexpr (std::is_same_v<Key, QString>)
    {
        if (key.isEmpty())
            return Database::FindResult::NOT_FOUND;
    }

    SqlDatabase& db = database.db();
    SqlQuery query(db, sql);
    bindValue(query, key);
    const Database::FindResult result = readOneRow(db, query, config, read);
    if (result == Database::FindResult::UNREADABLE)
        LOG(LS_ERROR) << "Unable to read" << what << key;
    return result;
}

// Runs |sql| with |values| bound in order; false (logged) when the database is not valid or the
// statement fails.
template <class... Values>
bool execStatement(Database& database, const char* sql, const Values&... values)
{
    CHECK_DATABASE_VALID(database, false);
    SqlDatabase& db = database.db();
    SqlQuery query(db, sql);
    (bindValue(query, values), ...);
    return execOrLog(db, query);
}

// Every record |sql| selects with |values| bound in order, read by |read| into |list|, which is
// cleared first.
template <class Config, class... Values>
Database::ReadResult listRecords(Database& database, const char* sql, QList<Config>* list,
                                 std::type_identity_t<bool (*)(SqlQuery&, Config*)> read,
                                 const Values&... values)
{
    CHECK(list);
    list->clear();
    CHECK_DATABASE_VALID(database, Database::ReadResult::FAILED);

    SqlDatabase& db = database.db();
    SqlQuery query(db, sql);
    (bindValue(query, values), ...);
    return readRows(db, query, list, read);
}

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
