#include "base/sql/sql_database.h"

#include "base/logging.h"
#include "base/sql/sql_query.h"

#include <QCollator>
#include <QLocale>

#include <sqlite3.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace
{

QString resultText(int code)
{
    return QString::fromUtf8(sqlite3_errstr(code));
}

// SQLite hands both texts over as UTF-16 in native byte order; compare them in place.
int naturalCompare(void* collator, int length1, const void* text1, int length2, const void* text2)
{
    const QStringView view1(static_cast<const QChar*>(text1), length1 / 2);
    const QStringView view2(static_cast<const QChar*>(text2), length2 / 2);
    return static_cast<QCollator*>(collator)->compare(view1, view2);
}

void destroyCollator(void* collator)
{
    delete static_cast<QCollator*>(collator);
}

// Full Unicode case folding of |length| UTF-16 units; false when ICU refuses (the text then sorts
// as it is).
bool foldCase(const UChar* source, int32_t source_length, std::unique_ptr<UChar[]>* folded,
              int32_t* folded_length)
{
    // Folding may grow the text ('ß' becomes "ss"), so ask for the length first.
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_strFoldCase(nullptr, 0, source, source_length, U_FOLD_CASE_DEFAULT, &status);
    if (length <= 0)
        return false;

    folded->reset(new UChar[static_cast<size_t>(length)]);
    // The measuring call leaves a buffer-overflow status behind, which would make ICU refuse.
    status = U_ZERO_ERROR;
    u_strFoldCase(folded->get(), length, source, source_length, U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return false;
    *folded_length = length;
    return true;
}

// casefold(text): full Unicode case folding, so 'Straße' and 'STRASSE' fold alike.
void caseFold(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc != 1)
    {
        sqlite3_result_null(context);
        return;
    }

    const UChar* source = static_cast<const UChar*>(sqlite3_value_text16(argv[0]));
    if (!source)
    {
        sqlite3_result_null(context);
        return;
    }

    const int source_bytes = sqlite3_value_bytes16(argv[0]);
    if (source_bytes < 2)
    {
        sqlite3_result_text16(context, u"", 0, SQLITE_STATIC);
        return;
    }
    const int32_t source_length = source_bytes / 2;

    std::unique_ptr<UChar[]> folded;
    int32_t length = 0;
    if (!foldCase(source, source_length, &folded, &length))
    {
        sqlite3_result_value(context, argv[0]);
        return;
    }

    sqlite3_result_text16(context, folded.get(), length * 2, SQLITE_TRANSIENT);
}

// addColumn puts the names into the statement itself: only plain identifiers may get there.
bool isPlainIdentifier(const char* name)
{
    if (!name || !*name)
        return false;
    for (const char* p = name; *p; ++p)
    {
        const char c = *p;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && p != name))
            return false;
        if (p - name >= 128)
            return false;
    }
    return true;
}

// The definition is inserted as written; a ';' would let it run a statement of its own.
bool isSingleClause(const char* definition)
{
    for (const char* p = definition; *p; ++p)
    {
        if (*p == ';')
            return false;
    }
    return true;
}

}  // namespace

SqlDatabase::SqlDatabase() = default;

SqlDatabase::~SqlDatabase()
{
    close();
}

// static
QByteArray SqlDatabase::caseFoldKey(QStringView text)
{
    // An empty text folds to empty text; the database compares the folded text as UTF-8.
    if (text.isEmpty())
        return QByteArray();

    std::unique_ptr<UChar[]> folded;
    int32_t length = 0;
    if (!foldCase(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()),
                  &folded, &length))
    {
        return text.toUtf8();
    }
    return QStringView(reinterpret_cast<const char16_t*>(folded.get()), length).toUtf8();
}

SqlDatabase::CachedStatement SqlDatabase::takeCachedStatement(std::string_view sql)
{
    // The newest entries are at the back and the most likely to be asked for again.
    for (auto it = statement_cache_.rbegin(); it != statement_cache_.rend(); ++it)
    {
        if (it->sql == sql)
        {
            CachedStatement statement = std::move(*it);
            statement_cache_.erase(std::next(it).base());
            return statement;
        }
    }
    return CachedStatement{std::string(sql), nullptr};
}

void SqlDatabase::returnCachedStatement(CachedStatement statement)
{
    if (!statement.stmt)
        return;
    if (!db_)
    {
        sqlite3_finalize(statement.stmt);
        return;
    }

    // Reset so that it holds no lock and no bound value (a bound secret included).
    sqlite3_reset(statement.stmt);
    sqlite3_clear_bindings(statement.stmt);

    for (const CachedStatement& cached : statement_cache_)
    {
        if (cached.sql == statement.sql)
        {
            // A nested query of the same text: one copy is enough.
            sqlite3_finalize(statement.stmt);
            return;
        }
    }
    if (statement_cache_.size() >= kStatementCacheSize)
    {
        sqlite3_finalize(statement_cache_.front().stmt);
        statement_cache_.erase(statement_cache_.begin());
    }
    statement_cache_.push_back(std::move(statement));
}

void SqlDatabase::clearStatementCache()
{
    for (CachedStatement& cached : statement_cache_) sqlite3_finalize(cached.stmt);
    statement_cache_.clear();
}

bool SqlDatabase::open(const QString& file_path, OpenMode mode,
                       std::chrono::milliseconds busy_timeout)
{
    if (db_)
    {
        LOG(LS_ERROR) << "Database is already open";
        return false;
    }

    const QByteArray path = file_path.toUtf8();
    const int flags = (mode == READ_ONLY)
                          ? (SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX)
                          : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);

    int result = sqlite3_open_v2(path.constData(), &db_, flags, nullptr);
    if (result != SQLITE_OK)
    {
        LOG(LS_ERROR) << "Unable to open database:" << resultText(result) << "path:" << file_path;
        close();
        return false;
    }

    busy_timeout_ = std::max(busy_timeout, std::chrono::milliseconds(0));
    result =
        sqlite3_busy_handler(db_, busy_timeout_.count() > 0 ? &SqlDatabase::onBusy : nullptr, this);
    if (result != SQLITE_OK)
        LOG(LS_WARNING) << "Unable to set busy timeout:" << resultText(result);

    // Without this a misspelt column name in double quotes silently becomes a string.
    const int ddl_result =
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, static_cast<int*>(nullptr));
    const int dml_result =
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, static_cast<int*>(nullptr));
    if (ddl_result != SQLITE_OK || dml_result != SQLITE_OK)
    {
        LOG(LS_ERROR) << "Unable to disable double-quoted strings:" << resultText(ddl_result)
                      << resultText(dml_result);
        close();
        return false;
    }

    if (!createScalarFunction("casefold", 1, caseFold))
    {
        close();
        return false;
    }

    QCollator* collator =
        new QCollator(QLocale(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory));
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    collator->setNumericMode(true);

    result = sqlite3_create_collation_v2(db_, "natural_nocase", SQLITE_UTF16, collator,
                                         naturalCompare, destroyCollator);
    if (result != SQLITE_OK)
    {
        LOG(LS_ERROR) << "Unable to create collation:" << resultText(result);
        // SQLite takes ownership only when the registration succeeds.
        delete collator;
        close();
        return false;
    }

    return true;
}

// static
int SqlDatabase::onBusy(void* self, int count)
{
    // SQLite's own busy wait sleeps ever longer, up to 100 ms a try, and so misses the short
    // moments another connection that writes in a loop leaves between its transactions; that
    // connection then keeps the file until the time-out runs out. Trying again every millisecond
    // takes the first such moment.
    auto* db = static_cast<SqlDatabase*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0)
        db->busy_since_ = now;
    if (now - db->busy_since_ >= db->busy_timeout_)
        return 0;
    std::this_thread::sleep_for(kBusyRetryInterval);
    return 1;
}

void SqlDatabase::close()
{
    if (!db_)
        return;

    clearStatementCache();
    ++generation_;
    const int result = sqlite3_close_v2(db_);
    if (result != SQLITE_OK)
        LOG(LS_ERROR) << "Unable to close database:" << resultText(result);
    db_ = nullptr;
}

bool SqlDatabase::exec(const char* sql)
{
    if (!db_)
    {
        LOG(LS_ERROR) << "Database is not open";
        return false;
    }

    char* error = nullptr;
    const int result = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (result == SQLITE_OK)
        return true;

    LOG(LS_ERROR) << "Unable to execute statement:" << QString::fromUtf8(error ? error : "")
                  << "SQL:" << QString::fromUtf8(sql);
    sqlite3_free(error);
    return false;
}

bool SqlDatabase::beginTransaction(TransactionMode mode)
{
    switch (mode)
    {
        case IMMEDIATE:
            return exec("BEGIN IMMEDIATE");
        case EXCLUSIVE:
            return exec("BEGIN EXCLUSIVE");
        case DEFERRED:
        default:
            return exec("BEGIN");
    }
}

bool SqlDatabase::commitTransaction()
{
    return exec("COMMIT");
}

bool SqlDatabase::rollbackTransaction()
{
    return exec("ROLLBACK");
}

bool SqlDatabase::isTransactionActive() const
{
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

qint64 SqlDatabase::lastInsertRowId() const
{
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

int SqlDatabase::changes() const
{
    return db_ ? sqlite3_changes(db_) : 0;
}

std::optional<SqlDatabase::ChangeMark> SqlDatabase::changeMark()
{
    if (!db_)
        return std::nullopt;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<ChangeMark> mark;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        mark = ChangeMark{generation_, sqlite3_column_int64(stmt, 0), sqlite3_total_changes64(db_)};
    sqlite3_finalize(stmt);
    return mark;
}

QString SqlDatabase::lastError() const
{
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
}

QString SqlDatabase::filePath() const
{
    if (!db_)
        return QString();
    return QString::fromUtf8(sqlite3_db_filename(db_, "main"));
}

bool SqlDatabase::createScalarFunction(const char* name, int arg_count, ScalarFunction function)
{
    if (!db_)
    {
        LOG(LS_ERROR) << "Database is not open";
        return false;
    }

    const int result =
        sqlite3_create_function_v2(db_, name, arg_count, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   nullptr, function, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
    {
        LOG(LS_ERROR) << "Unable to create function" << name << ":" << resultText(result);
        return false;
    }
    return true;
}

bool SqlDatabase::addColumn(const char* table, const char* column, const char* definition)
{
    if (!definition)
        definition = "";

    if (!isPlainIdentifier(table) || !isPlainIdentifier(column) || !isSingleClause(definition))
    {
        LOG(LS_ERROR) << "Refusing to add a column that is not a plain name:"
                      << (table ? table : "") << (column ? column : "") << definition;
        return false;
    }

    {
        SqlQuery query(*this, "SELECT COUNT(*) FROM pragma_table_info(?) WHERE name=?");
        query.addText(std::string_view(table)).addText(std::string_view(column));

        if (query.next() != SqlQuery::ROW)
        {
            LOG(LS_ERROR) << "Unable to read the columns of" << table << ":" << lastError();
            return false;
        }

        if (query.columnInt64(0) > 0)
            return true;
        // The query ends here: a live statement on the table would make the ALTER fail.
    }

    const QByteArray sql =
        QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" %3")
            .arg(QString::fromUtf8(table), QString::fromUtf8(column), QString::fromUtf8(definition))
            .toUtf8();
    const bool result = exec(sql.constData());
    if (!result)
    {
        LOG(LS_ERROR) << "Unable to add the column" << column << "to" << table << ":"
                      << lastError();
    }
    return result;
}
