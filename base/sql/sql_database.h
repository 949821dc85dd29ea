#ifndef BASE_SQL_SQL_DATABASE_H
#define BASE_SQL_SQL_DATABASE_H

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

// One connection to one SQLite database file. Every connection it opens has the SQL function
// "casefold" (full Unicode case folding) and the collation "natural_nocase" (case-insensitive,
// digit runs by value). Failures are logged once and reported as false.
//
// Opened without SQLite's connection mutex: the object, its queries and its transactions are
// used by one thread at a time. Owned by its user; queries made on it must not outlive it.
class SqlDatabase
{
public:
    enum OpenMode
    {
        READ_WRITE = 0,  // Creates the file when it is missing.
        READ_ONLY = 1    // Never creates anything.
    };

    enum TransactionMode : int
    {
        DEFERRED = 0,
        IMMEDIATE = 1,
        EXCLUSIVE = 2
    };

    using ScalarFunction = void (*)(sqlite3_context* context, int argc, sqlite3_value** argv);

    SqlDatabase();
    ~SqlDatabase();

    bool open(const QString& file_path, OpenMode mode, std::chrono::milliseconds busy_timeout);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs one or more statements and reads no rows.
    bool exec(const char* sql);

    bool beginTransaction(TransactionMode mode);
    bool commitTransaction();
    bool rollbackTransaction();
    bool isTransactionActive() const;

    qint64 lastInsertRowId() const;
    int changes() const;

    // Moves whenever this connection changes a row or another connection, of this process or
    // another, commits a change to the file: two equal marks taken on one connection mean that
    // the file holds what this connection left in it at the first. Read it inside a write
    // transaction to leave no moment between another connection's commit and the reading. Empty
    // when it cannot be read.
    struct ChangeMark
    {
        uint64_t generation = 0;
        qint64 data_version = 0;
        qint64 own_changes = 0;
        bool operator==(const ChangeMark&) const = default;
    };
    std::optional<ChangeMark> changeMark();
    QString lastError() const;
    QString filePath() const;

    // Registers a deterministic scalar function on this connection.
    bool createScalarFunction(const char* name, int arg_count, ScalarFunction function);

    // Makes sure |table| has |column|, adding it with |definition| when it is missing. The
    // arguments are the schema's own constants: names must be plain identifiers and the
    // definition a single clause, anything else is refused.
    bool addColumn(const char* table, const char* column, const char* definition);

    // The connection for SqlQuery; null while closed.
    sqlite3* handle() const { return db_; }
    // Changes with every open and close: a cached statement of an earlier connection is dropped.
    uint64_t generation() const { return generation_; }

    // The bytes "ORDER BY casefold(x)" compares for the text |text|, for sorting rows in memory
    // exactly as the database would.
    static QByteArray caseFoldKey(QStringView text);

    // The prepared-statement cache behind SqlQuery::CACHED: a few statements of the hot
    // operations, kept reset between uses. A statement is taken out while a query uses it, so
    // that a nested query with the same text prepares its own.
    struct CachedStatement
    {
        std::string sql;
        sqlite3_stmt* stmt = nullptr;
    };
    static constexpr size_t kStatementCacheSize = 24;
    CachedStatement takeCachedStatement(std::string_view sql);
    void returnCachedStatement(CachedStatement statement);

    // How often a connection that finds the file locked tries again until its busy time-out.
    static constexpr std::chrono::milliseconds kBusyRetryInterval{1};

private:
    static int onBusy(void* self, int count);
    void clearStatementCache();

    sqlite3* db_ = nullptr;
    std::chrono::milliseconds busy_timeout_{0};
    std::chrono::steady_clock::time_point busy_since_;
    uint64_t generation_ = 0;
    std::vector<CachedStatement> statement_cache_;

    Q_DISABLE_COPY_MOVE(SqlDatabase)
};

#endif  // BASE_SQL_SQL_DATABASE_H
