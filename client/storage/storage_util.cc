/*
 * Turns database steps and file writes into a few plain outcomes for the stores and logs what
 * fails. Single-row lookups clear their outputs, bind the key and step once; stepToRow maps that
 * step to found, not found or failed. readEachRow walks a whole result and leaves the meaning of a
 * row to its callback. The write helpers report success as a bool, so callers can return at the
 * first failure.
 */
#include "client/storage/storage_util.h"

#include "base/save_file.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"

#include <QSaveFile>

#include <string>

bool checkParameters(bool valid)
{
    if (!valid)
        LOG(LS_ERROR) << "Invalid parameters";
    return valid;
}

bool execOrLog(SqlDatabase& db, SqlQuery& query)
{
    if (query.exec())
        return true;
    LOG_QUERY_ERROR(db);
    return false;
}

bool beginWriteTransaction(SqlTransaction& transaction)
{
    // A competing writer shows up here, before the caller has read or changed anything, and not at
    // its first write.
    if (!transaction.begin(SqlDatabase::IMMEDIATE))
    {
        LOG(LS_ERROR) << "Unable to begin transaction";
        return false;
    }
    return true;
}

bool commitTransaction(SqlTransaction& transaction)
{
    if (!transaction.commit())
    {
        LOG(LS_ERROR) << "Unable to commit transaction";
        return false;
    }
    return true;
}

bool writePrivateFile(const QString& path, const QByteArray& bytes)
{
    return writePrivateFile(path, {QByteArrayView(bytes)});
}

bool writePrivateFile(const QString& path, std::initializer_list<QByteArrayView> pieces)
{
    QSaveFile save(path);
    save.setDirectWriteFallback(true);
    if (!save.open(QIODevice::WriteOnly))
    {
        LOG(LS_ERROR) << "Unable to open file" << path << ":" << save.errorString();
        return false;
    }
    // Done before any piece is written; narrowing the permissions later would leave a moment in
    // which others could read the content.
    save.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bool written = true;
    // After the first failure the rest is skipped: if the second of three pieces fails, the third
    // is not tried.
    for (QByteArrayView piece : pieces) written = written && writeWhole(&save, piece);
    // Copied now because cancelWriting() replaces the error text of the failed write with its own.
    QString error_string = save.errorString();
    if (!written)
        save.cancelWriting();
    if (!written || !commitSaveFile(&save, &error_string))
    {
        LOG(LS_ERROR) << "Unable to write file" << path << ":" << error_string;
        return false;
    }
    return true;
}

Database::FindResult stepToRow(SqlDatabase& db, SqlQuery& query)
{
    switch (query.next())
    {
        case SqlQuery::ROW:
            return Database::FindResult::FOUND;
        case SqlQuery::DONE:
            return Database::FindResult::NOT_FOUND;
        default:
            LOG_QUERY_ERROR(db);
            return Database::FindResult::FAILED;
    }
}

// A row that gives false does not end the walk: for true, false, true all three rows are visited
// and the result is INCOMPLETE.
Database::ReadResult readEachRow(SqlDatabase& db, SqlQuery& query,
                                 const std::function<bool(SqlQuery& query)>& row)
{
    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        if (!row(query))
            result = Database::ReadResult::INCOMPLETE;
    }
    // A failed step outranks INCOMPLETE. The callback has already run for the earlier rows, so a
    // caller that collects them may hold a partial list.
    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    return result;
}

Database::FindResult lookupRowIdByGuid(Database& database, SqlTableName table, const QString& guid,
                                       qint64* id)
{
    CHECK(id);
    *id = 0;
    // This can return, so the output is cleared first and the caller does not see an old id.
    CHECK_DATABASE_VALID(database, Database::FindResult::FAILED);

    SqlDatabase& db = database.db();
    // SQL cannot bind a table name, so it is pasted in from compile-time text, while the guid is
    // bound.
    SqlQuery query(db, std::string("SELECT id FROM ") + table.name() + " WHERE guid=?",
                   SqlQuery::CACHED);
    query.addText(guid);
    const Database::FindResult found = stepToRow(db, query);
    if (found == Database::FindResult::FOUND)
        *id = query.columnInt64(0);
    return found;
}

Database::FindResult lookupGuidByRowId(Database& database, SqlTableName table, qint64 id,
                                       QString* guid)
{
    CHECK(guid);
    guid->clear();
    CHECK_DATABASE_VALID(database, Database::FindResult::FAILED);

    SqlDatabase& db = database.db();
    SqlQuery query(db, std::string("SELECT guid FROM ") + table.name() + " WHERE id=?",
                   SqlQuery::CACHED);
    query.addInt64(id);
    const Database::FindResult found = stepToRow(db, query);
    if (found == Database::FindResult::FOUND)
        *guid = query.columnText(0);
    return found;
}

bool lookupRevisionByGuid(SqlDatabase& db, SqlTableName table, const QString& guid, qint64* id,
                          qint64* revision)
{
    CHECK(id);
    CHECK(revision);
    *id = 0;
    *revision = 0;

    SqlQuery query(db,
                   std::string("SELECT id, sync_revision FROM ") + table.name() + " WHERE guid=?",
                   SqlQuery::CACHED);
    query.addText(guid);
    switch (query.next())
    {
        case SqlQuery::ROW:
            *id = query.columnInt64(0);
            *revision = query.columnInt64(1);
            return true;
        case SqlQuery::DONE:
            // A missing row is an ordinary answer here: true with id 0, which storeReceived passes
            // on as a new record.
            return true;
        default:
            LOG_QUERY_ERROR(db);
            return false;
    }
}
