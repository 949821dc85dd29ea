#ifndef BASE_SQL_SQL_QUERY_H
#define BASE_SQL_SQL_QUERY_H

#include "base/threading/thread_checker.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

class SqlDatabase;
struct sqlite3_stmt;

// One prepared statement on a connection, made once and run many times with reset() and new
// bindings. A query whose preparation failed is dead: it logged once when it was made and every
// later operation fails quietly. Parameter indexes start at 1, column indexes at 0. Text crosses
// in UTF-8; a null or empty string binds as empty text, never as NULL.
//
// Used on the thread of its connection, which must outlive it.
class SqlQuery
{
public:
    enum StepResult
    {
        ROW = 0,    // A result row is available.
        DONE = 1,   // The statement has finished.
        FAILED = 2  // A step error, or a dead query.
    };

    enum Preparation
    {
        PREPARE = 0,  // Prepared here and finalized at the end.
        // Taken from the connection's small statement cache and given back reset at the end: for
        // the statements of hot operations, which would otherwise be prepared on every call.
        CACHED = 1
    };

    SqlQuery(SqlDatabase& db, std::string_view sql, Preparation preparation = PREPARE);
    ~SqlQuery();

    bool isValid() const { return stmt_ != nullptr; }

    bool bindNull(int index);
    bool bindInt64(int index, int64_t value);
    // The same 64 bits as a signed integer; columnUInt64 gives them back unchanged.
    bool bindUInt64(int index, uint64_t value);
    bool bindText(int index, std::string_view value);
    bool bindText(int index, const QString& value);
    // A literal would be ambiguous between the two above. A null pointer binds as empty text.
    bool bindText(int index, const char* value)
    {
        return bindText(index, value ? std::string_view(value) : std::string_view());
    }
    bool bindBlob(int index, const void* data, int64_t size);
    bool bindBlob(int index, const QByteArray& value);

    // Bind at the next positional index, which advances whatever the bind's result.
    SqlQuery& addNull();
    SqlQuery& addInt64(int64_t value);
    SqlQuery& addUInt64(uint64_t value);
    SqlQuery& addText(const QString& value);
    SqlQuery& addText(std::string_view value);
    SqlQuery& addText(const char* value)
    {
        return addText(value ? std::string_view(value) : std::string_view());
    }
    SqlQuery& addBlob(const QByteArray& value);

    // Readers loop while ROW and treat FAILED as an error.
    StepResult next();
    // One step of a statement that returns no rows of interest.
    bool exec();
    // Back to the start, every parameter NULL again and the positional index at 1.
    bool reset();

    bool columnIsNull(int column) const;
    int64_t columnInt64(int column) const;
    uint64_t columnUInt64(int column) const;
    // Views stay valid until the next step, reset or the end of the query.
    std::string_view columnTextView(int column) const;
    QByteArrayView columnBlobView(int column) const;
    QString columnText(int column) const;
    QByteArray columnBlob(int column) const;

    void logError(const char* operation) const;

private:
    SqlDatabase& db_;
    sqlite3_stmt* stmt_ = nullptr;
    int next_index_ = 1;
    // The text a cached statement goes back under, and the connection it was prepared on.
    std::string cached_sql_;
    uint64_t generation_ = 0;
    bool cached_ = false;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(SqlQuery)
};

#endif  // BASE_SQL_SQL_QUERY_H
