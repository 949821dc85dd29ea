/*
 * Runs one SQLite statement through prepare, bind, step and column reads. The constructor leaves
 * stmt_ either pointing at a statement or null, and the operations check that pointer, directly or
 * through the method they forward to. The add methods share next_index_, which reset() puts back
 * to 1 along with clearing the values. At the end the statement is finalized or handed back to the
 * connection's cache.
 */
#include "base/sql/sql_query.h"

#include "base/logging.h"
#include "base/sql/sql_database.h"

#include <sqlite3.h>

#include <limits>

namespace
{

// SQLite takes 32-bit lengths; a negative one would make it read text up to a NUL that a view
// need not have, so anything that does not fit is refused instead of cut.
bool fitsSqliteLength(int64_t size)
{
    return size >= 0 && size <= std::numeric_limits<int>::max();
}

// Gives empty values a non-null address: SQLite binds NULL when the pointer is null, whatever the
// length.
const char kEmpty[] = "";

}  // namespace

SqlQuery::SqlQuery(SqlDatabase& db, std::string_view sql, Preparation preparation) : db_(db)
{
    if (!db_.isOpen())
    {
        LOG(LS_ERROR) << "Database is not open";
        return;
    }

    if (preparation == CACHED)
    {
        SqlDatabase::CachedStatement statement = db_.takeCachedStatement(sql);
        // Set on a miss as well as a hit, so a statement prepared further down also goes to the
        // cache when the query ends.
        cached_ = true;
        generation_ = db_.generation();
        cached_sql_ = std::move(statement.sql);
        if (statement.stmt)
        {
            stmt_ = statement.stmt;
            return;
        }
    }

    if (!fitsSqliteLength(static_cast<int64_t>(sql.size())))
    {
        LOG(LS_ERROR) << "Unable to prepare statement: the SQL text is too long";
        return;
    }

    // The length is passed explicitly because the view need not end in a NUL. With no tail pointer
    // requested, just the first statement of the text is compiled.
    const int result =
        sqlite3_prepare_v2(db_.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (result != SQLITE_OK)
    {
        LOG(LS_ERROR) << "Unable to prepare statement:" << db_.lastError() << "SQL:"
                      << QString::fromUtf8(sql.data(), static_cast<qsizetype>(sql.size()));
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

SqlQuery::~SqlQuery()
{
    // A statement goes back only while the connection's generation matches the one noted at
    // construction; otherwise it is finalized here. Finalizing a null statement does nothing, so a
    // dead query needs no case of its own.
    if (cached_ && stmt_ && generation_ == db_.generation())
    {
        db_.returnCachedStatement({std::move(cached_sql_), stmt_});
        return;
    }
    sqlite3_finalize(stmt_);
}

bool SqlQuery::bindNull(int index)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!stmt_)
        return false;
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK)
    {
        logError("bind null");
        return false;
    }
    return true;
}

bool SqlQuery::bindInt64(int index, int64_t value)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!stmt_)
        return false;
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK)
    {
        logError("bind int64");
        return false;
    }
    return true;
}

bool SqlQuery::bindUInt64(int index, uint64_t value)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // The cast keeps the bits, so 0xffffffffffffffff is stored as -1. Inside SQL, values from
    // 0x8000000000000000 up therefore compare and sort as negative numbers.
    return bindInt64(index, static_cast<int64_t>(value));
}

bool SqlQuery::bindText(int index, std::string_view value)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!stmt_)
        return false;
    if (!fitsSqliteLength(static_cast<int64_t>(value.size())))
    {
        LOG(LS_ERROR) << "Unable to bind text: the value is too long";
        return false;
    }

    const char* data = value.data() ? value.data() : kEmpty;
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning. The QString overload depends
    // on this, since its UTF-8 buffer is gone once the call ends.
    if (sqlite3_bind_text(stmt_, index, data, static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
    {
        logError("bind text");
        return false;
    }
    return true;
}

bool SqlQuery::bindText(int index, const QString& value)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    const QByteArray utf8 = value.toUtf8();
    return bindText(index, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

bool SqlQuery::bindBlob(int index, const void* data, int64_t size)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!stmt_)
        return false;
    // Checked before the null pointer, so a negative size is refused even without data.
    if (!fitsSqliteLength(size))
    {
        LOG(LS_ERROR) << "Unable to bind blob: invalid size" << size;
        return false;
    }

    // Null data becomes a zero-length blob, whatever size was given, so a NOT NULL column accepts
    // it.
    if (!data)
    {
        data = kEmpty;
        size = 0;
    }
    if (sqlite3_bind_blob(stmt_, index, data, static_cast<int>(size), SQLITE_TRANSIENT) !=
        SQLITE_OK)
    {
        logError("bind blob");
        return false;
    }
    return true;
}

bool SqlQuery::bindBlob(int index, const QByteArray& value)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return bindBlob(index, value.constData(), value.size());
}

// The bind's result is dropped so that calls can be chained. On a fresh or reset statement a
// failed bind leaves its parameter unbound, which SQLite reads as NULL, and the statement can
// still run.
SqlQuery& SqlQuery::addNull()
{
    bindNull(next_index_++);
    return *this;
}

SqlQuery& SqlQuery::addInt64(int64_t value)
{
    bindInt64(next_index_++, value);
    return *this;
}

SqlQuery& SqlQuery::addUInt64(uint64_t value)
{
    bindUInt64(next_index_++, value);
    return *this;
}

SqlQuery& SqlQuery::addText(const QString& value)
{
    bindText(next_index_++, value);
    return *this;
}

SqlQuery& SqlQuery::addText(std::string_view value)
{
    bindText(next_index_++, value);
    return *this;
}

SqlQuery& SqlQuery::addBlob(const QByteArray& value)
{
    bindBlob(next_index_++, value);
    return *this;
}

// Stepping again after DONE without reset() starts the statement over with the same bindings,
// because SQLite resets it by itself.
SqlQuery::StepResult SqlQuery::next()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!stmt_)
        return FAILED;

    const int result = sqlite3_step(stmt_);
    if (result == SQLITE_ROW)
        return ROW;
    if (result == SQLITE_DONE)
        return DONE;

    logError("step");
    return FAILED;
}

bool SqlQuery::exec()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!stmt_)
        return false;

    // A row counts as success too, but it is left unread and the statement stays active until
    // reset() or the end of the query.
    const int result = sqlite3_step(stmt_);
    if (result == SQLITE_ROW || result == SQLITE_DONE)
        return true;

    logError("execute");
    return false;
}

// Needed between runs: SQLite rejects a bind on a statement that has been stepped and not reset.
// Resetting alone keeps the old values, hence the separate clearing of the bindings.
bool SqlQuery::reset()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!stmt_)
        return false;

    next_index_ = 1;
    // The result repeats the last step's error, which was reported when it happened.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return true;
}

bool SqlQuery::columnIsNull(int column) const
{
    if (!stmt_)
        return true;
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int64_t SqlQuery::columnInt64(int column) const
{
    if (!stmt_)
        return 0;
    return sqlite3_column_int64(stmt_, column);
}

uint64_t SqlQuery::columnUInt64(int column) const
{
    return static_cast<uint64_t>(columnInt64(column));
}

std::string_view SqlQuery::columnTextView(int column) const
{
    if (!stmt_)
        return std::string_view();

    // The pointer first: asking for the text may convert the value, which changes its length.
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    // SQL NULL gives a view whose data() is null, while empty text gives a non-null pointer with
    // length 0.
    if (!text)
        return std::string_view();
    const int length = sqlite3_column_bytes(stmt_, column);
    return std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
}

QByteArrayView SqlQuery::columnBlobView(int column) const
{
    if (!stmt_)
        return QByteArrayView();

    const void* blob = sqlite3_column_blob(stmt_, column);
    // SQLite also returns null for a zero-length blob, so NULL and an empty blob look alike here;
    // columnIsNull() tells them apart.
    if (!blob)
        return QByteArrayView();
    const int length = sqlite3_column_bytes(stmt_, column);
    return QByteArrayView(static_cast<const char*>(blob), static_cast<qsizetype>(length));
}

QString SqlQuery::columnText(int column) const
{
    const std::string_view text = columnTextView(column);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray SqlQuery::columnBlob(int column) const
{
    return columnBlobView(column).toByteArray();
}

// The message is the connection's latest error, so this must run right after the failing call,
// before another call on the same connection replaces it.
void SqlQuery::logError(const char* operation) const
{
    LOG(LS_ERROR) << "Unable to" << operation << ":" << db_.lastError();
}
