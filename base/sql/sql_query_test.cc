/*
 * Exercises SqlQuery against a real SQLite file, from binding and reading values to failures and
 * statement reuse. The tests mostly write through one query and read back through another, or echo
 * parameters with a bare SELECT, so that both directions are checked together. Error paths run
 * inside capturedErrors(), which lets a test check what was logged as well as what was returned.
 * The last test counts the connection's live statements to see when they are reused, dropped or
 * finalized.
 */
#include "base/sql/sql_query.h"

#include "base/sql/sql_database.h"
#include "base/sql/sql_test_util.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

using sql_test::capturedErrors;

// Adds a table with one column per kind of value. Its id is an alias of the rowid, so on a fresh
// table rows are numbered from 1 in insertion order, and tests can sort by it or pick a row by
// number.
class SqlQueryTest : public sql_test::SqlFixture
{
protected:
    void SetUp() override
    {
        // The base opens the database, so it has to run before the table is created.
        SqlFixture::SetUp();
        ASSERT_TRUE(db_.exec("CREATE TABLE v(id INTEGER PRIMARY KEY, i INTEGER, t TEXT, b BLOB)"));
    }
};

TEST_F(SqlQueryTest, SixtyFourBitValuesRoundTrip)
{
    // Values on both sides of the sign bit: 0x7fffffffffffffff is the last that reads the same
    // signed and unsigned, and 0x8000000000000000 comes back as the smallest int64_t when read as
    // signed.
    const uint64_t unsigned_values[] = {
        0,
        1,
        0x7fffffffffffffffULL,
        0x8000000000000000ULL,
        0xfffffffffffffffeULL,
        std::numeric_limits<uint64_t>::max(),
    };
    const int64_t signed_values[] = {
        0,
        -1,
        1,
        std::numeric_limits<int64_t>::min(),
        std::numeric_limits<int64_t>::max(),
        -4294967296LL,
        4294967296LL,
    };

    SqlQuery insert(db_, "INSERT INTO v(i) VALUES (?)");
    for (uint64_t value : unsigned_values)
    {
        // Puts the positional index back to 1. Without it the second value would aim at parameter
        // 2, which this statement does not have.
        insert.reset();
        insert.addUInt64(value);
        ASSERT_TRUE(insert.exec());
    }
    for (int64_t value : signed_values)
    {
        insert.reset();
        insert.addInt64(value);
        ASSERT_TRUE(insert.exec());
    }

    // typeof() shows that the large values are stored as integers and not turned into floating
    // point. The loops below read rows in the order they were inserted, unsigned values first.
    SqlQuery select(db_, "SELECT i, typeof(i) FROM v ORDER BY id");
    for (uint64_t value : unsigned_values)
    {
        ASSERT_EQ(select.next(), SqlQuery::ROW);
        EXPECT_EQ(select.columnUInt64(0), value);
        EXPECT_EQ(select.columnInt64(0), static_cast<int64_t>(value));
        EXPECT_EQ(select.columnText(1), u"integer"_s);
    }
    for (int64_t value : signed_values)
    {
        ASSERT_EQ(select.next(), SqlQuery::ROW);
        EXPECT_EQ(select.columnInt64(0), value);
    }
    EXPECT_EQ(select.next(), SqlQuery::DONE);

    // The largest unsigned value reads as -1 when taken as signed.
    EXPECT_EQ(scalarInt("SELECT i FROM v WHERE id = 6"), -1);
}

TEST_F(SqlQueryTest, TextAndBlobRoundTrip)
{
    // NOT NULL turns a wrongly bound NULL into a failed insert, so a successful exec() already
    // proves part of the point.
    ASSERT_TRUE(db_.exec("CREATE TABLE strict(t TEXT NOT NULL, b BLOB NOT NULL)"));
    SqlQuery insert(db_, "INSERT INTO strict(t, b) VALUES (?, ?)");

    // Null and empty values bind as empty text and empty blobs, never as NULL.
    insert.addText(QString()).addBlob(QByteArray());
    EXPECT_TRUE(insert.exec());
    insert.reset();
    // The cast selects the const char* overload, which turns a null pointer into an empty view
    // before binding.
    insert.addText(static_cast<const char*>(nullptr)).addBlob(QByteArray(""));
    EXPECT_TRUE(insert.exec());
    insert.reset();
    // Explicit indexes may be bound in any order and do not move the positional index.
    EXPECT_TRUE(insert.bindBlob(2, nullptr, 0));
    EXPECT_TRUE(insert.bindText(1, QStringLiteral("")));
    EXPECT_TRUE(insert.exec());

    const QString text = QString::fromUtf8("Grüße, 世界 😀");
    // The length is given because the bytes include NULs: 4 escaped bytes and the 4 letters make
    // 8. Taken as a C string, the value would end at its first byte.
    const QByteArray blob("\x00\x01\xff\x00zero", 8);
    insert.reset();
    insert.addText(text).addBlob(blob);
    EXPECT_TRUE(insert.exec());

    SqlQuery select(db_, "SELECT t, b, typeof(t), typeof(b) FROM strict ORDER BY rowid");
    // The first three rows are the null and empty variants; the fourth holds the real text and
    // blob.
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(select.next(), SqlQuery::ROW);
        EXPECT_EQ(select.columnText(2), u"text"_s);
        EXPECT_EQ(select.columnText(3), u"blob"_s);
        EXPECT_TRUE(select.columnText(0).isEmpty());
        EXPECT_TRUE(select.columnBlob(1).isEmpty());
        EXPECT_TRUE(select.columnBlobView(1).isEmpty());
        // Needed beside the emptiness checks, because a NULL column would also read as empty text.
        EXPECT_FALSE(select.columnIsNull(0));
    }
    ASSERT_EQ(select.next(), SqlQuery::ROW);
    EXPECT_EQ(select.columnText(0), text);
    // The view points into SQLite's memory, so it is compared before the next step.
    const std::string_view view = select.columnTextView(0);
    EXPECT_EQ(QByteArray(view.data(), static_cast<qsizetype>(view.size())), text.toUtf8());
    EXPECT_EQ(select.columnBlob(1), blob);
    EXPECT_EQ(select.columnBlobView(1).size(), blob.size());
    EXPECT_EQ(select.next(), SqlQuery::DONE);
}

TEST_F(SqlQueryTest, NullValues)
{
    SqlQuery insert(db_, "INSERT INTO v(i, t, b) VALUES (?, ?, ?)");
    insert.addNull().addNull().addNull();
    ASSERT_TRUE(insert.exec());

    SqlQuery select(db_, "SELECT i, t, b FROM v");
    ASSERT_EQ(select.next(), SqlQuery::ROW);
    for (int column = 0; column < 3; ++column) EXPECT_TRUE(select.columnIsNull(column));
    EXPECT_EQ(select.columnInt64(0), 0);
    // The null data pointer is what separates NULL from empty text when a view is read.
    EXPECT_EQ(select.columnTextView(1).data(), nullptr);
    EXPECT_TRUE(select.columnText(1).isEmpty());
    EXPECT_TRUE(select.columnBlobView(2).isEmpty());
}

TEST_F(SqlQueryTest, ResetClearsBindingsAndRestartsTheIndex)
{
    // With no table involved, the statement returns its own parameters as one row, which makes the
    // current bindings visible.
    SqlQuery query(db_, "SELECT ?, ?");
    query.addInt64(1).addText("two");
    ASSERT_EQ(query.next(), SqlQuery::ROW);
    EXPECT_EQ(query.columnInt64(0), 1);
    EXPECT_EQ(query.columnText(1), u"two"_s);

    ASSERT_TRUE(query.reset());
    // Only the first parameter is bound again. If reset() kept old values, the second column would
    // still read "two".
    query.addInt64(3);
    ASSERT_EQ(query.next(), SqlQuery::ROW);
    EXPECT_EQ(query.columnInt64(0), 3);
    EXPECT_TRUE(query.columnIsNull(1));

    // A bind past the last parameter fails and is logged.
    ASSERT_TRUE(query.reset());
    // Starts as true so that the check fails unless the bind really returns false. The statement
    // has two parameters, so index 3 is out of range.
    bool bound = true;
    const QString errors = capturedErrors([&] { bound = query.bindInt64(3, 1); });
    EXPECT_FALSE(bound);
    EXPECT_TRUE(errors.contains(u"Unable to bind int64 :"_s)) << qPrintable(errors);
}

TEST_F(SqlQueryTest, PositionalIndexAdvancesPastAFailedBind)
{
    // Texts longer than the connection's limit fail to bind.
    sqlite3_limit(db_.handle(), SQLITE_LIMIT_LENGTH, 8);
    // The SQL itself is longer than 8 bytes but still compiles, because SQLite has a separate
    // limit for statement text.
    SqlQuery query(db_, "SELECT ?, ?");
    const QString errors = capturedErrors(
        [&] {
            // The first text has 26 bytes and is rejected, yet it uses up index 1, so "ok" lands
            // on index 2. Were the index not advanced, "ok" would fill the first column and the
            // second would be NULL.
            query.addText(QStringLiteral("far too long for the limit"))
                .addText(QStringLiteral("ok"));
        });
    EXPECT_TRUE(errors.contains(u"Unable to bind text"_s)) << qPrintable(errors);

    ASSERT_EQ(query.next(), SqlQuery::ROW);
    EXPECT_TRUE(query.columnIsNull(0));
    EXPECT_EQ(query.columnText(1), u"ok"_s);
}

TEST_F(SqlQueryTest, DeadQueryLogsOnceAndFailsQuietly)
{
    // Held by pointer so that construction happens inside the capture while the query stays usable
    // afterwards.
    std::unique_ptr<SqlQuery> query;
    QString errors = capturedErrors(
        [&] { query = std::make_unique<SqlQuery>(db_, "SELEKT nonsense FROM nowhere"); });
    EXPECT_TRUE(errors.contains(u"Unable to prepare statement:"_s)) << qPrintable(errors);
    EXPECT_TRUE(errors.contains(u"SELEKT nonsense FROM nowhere"_s)) << qPrintable(errors);
    EXPECT_FALSE(query->isValid());

    // One capture spans every call, so a single line logged by any of them fails the check at the
    // end. Reads on a dead query give NULL, 0 or empty values.
    errors = capturedErrors(
        [&]
        {
            EXPECT_EQ(query->next(), SqlQuery::FAILED);
            EXPECT_FALSE(query->exec());
            EXPECT_FALSE(query->reset());
            EXPECT_FALSE(query->bindNull(1));
            EXPECT_FALSE(query->bindInt64(1, 1));
            EXPECT_FALSE(query->bindText(1, QStringLiteral("x")));
            EXPECT_FALSE(query->bindBlob(1, QByteArray("x")));
            query->addNull().addInt64(1).addUInt64(2).addText(QStringLiteral("x")).addBlob("y");
            EXPECT_TRUE(query->columnIsNull(0));
            EXPECT_EQ(query->columnInt64(0), 0);
            EXPECT_EQ(query->columnUInt64(0), 0u);
            EXPECT_TRUE(query->columnTextView(0).empty());
            EXPECT_TRUE(query->columnBlobView(0).isEmpty());
            EXPECT_TRUE(query->columnText(0).isEmpty());
            EXPECT_TRUE(query->columnBlob(0).isEmpty());
        });
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors);
}

TEST_F(SqlQueryTest, QueryOnClosedDatabaseIsDead)
{
    // Never opened, so the constructor stops before it reaches the cache or SQLite.
    SqlDatabase closed;
    std::unique_ptr<SqlQuery> query;
    const QString errors =
        capturedErrors([&] { query = std::make_unique<SqlQuery>(closed, "SELECT 1"); });
    EXPECT_TRUE(errors.contains(u"Database is not open"_s)) << qPrintable(errors);
    EXPECT_FALSE(query->isValid());
    EXPECT_EQ(query->next(), SqlQuery::FAILED);
}

TEST_F(SqlQueryTest, StepErrorsAreLogged)
{
    // The existing 'a' makes the first insert of the same name break the UNIQUE constraint.
    ASSERT_TRUE(db_.exec("CREATE TABLE u(name TEXT UNIQUE); INSERT INTO u VALUES ('a')"));
    SqlQuery insert(db_, "INSERT INTO u VALUES (?)");
    insert.addText(QStringLiteral("a"));

    bool executed = true;
    QString errors = capturedErrors([&] { executed = insert.exec(); });
    EXPECT_FALSE(executed);
    EXPECT_TRUE(errors.contains(u"Unable to execute :"_s)) << qPrintable(errors);
    EXPECT_TRUE(errors.contains(u"UNIQUE constraint failed"_s)) << qPrintable(errors);

    // The failed step has to be reset before a new value can be bound. The same violation is then
    // repeated through next(), whose log line says "step" where exec() says "execute".
    insert.reset();
    insert.addText(QStringLiteral("a"));
    // Starts at a value the failing step cannot return, so the check depends on the call.
    SqlQuery::StepResult result = SqlQuery::ROW;
    errors = capturedErrors([&] { result = insert.next(); });
    EXPECT_EQ(result, SqlQuery::FAILED);
    EXPECT_TRUE(errors.contains(u"Unable to step :"_s)) << qPrintable(errors);

    // After a reset with a new value the same statement works again.
    insert.reset();
    insert.addText(QStringLiteral("b"));
    EXPECT_EQ(insert.next(), SqlQuery::DONE);
    // Counts 'a' from the setup and 'b' from the last step; the two failed inserts added nothing.
    EXPECT_EQ(scalarInt("SELECT COUNT(*) FROM u"), 2);
}

TEST_F(SqlQueryTest, OversizedBlobIsRefused)
{
    SqlQuery query(db_, "SELECT ?");
    const char byte = 'x';
    const QString errors = capturedErrors(
        [&]
        {
            EXPECT_FALSE(query.bindBlob(1, &byte, -1));
            // 2^32 would become 0 if simply cut to 32 bits, and an empty blob would be bound
            // without an error. The range check comes before the data is touched, so the one-byte
            // buffer is enough here.
            EXPECT_FALSE(query.bindBlob(1, &byte, int64_t(1) << 32));
        });
    EXPECT_EQ(errors.count(u"Unable to bind blob"_s), 2) << qPrintable(errors);
    // Both binds were refused, so the parameter is still unbound and reads as NULL.
    ASSERT_EQ(query.next(), SqlQuery::ROW);
    EXPECT_TRUE(query.columnIsNull(0));
}

}  // namespace

namespace
{

// The statements the connection holds prepared.
int statementCount(SqlDatabase& db)
{
    int count = 0;
    // Walks SQLite's own list for the connection, which holds statements in use as well as idle
    // cached ones. Queries still in scope are therefore counted.
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(db.handle(), nullptr); stmt;
         stmt = sqlite3_next_stmt(db.handle(), stmt))
    {
        ++count;
    }
    return count;
}

}  // namespace

// A cached statement comes back reset with no value bound, a nested query of the same text gets
// its own statement, and the cache stays small.
TEST_F(SqlQueryTest, CachedStatementsAreReusedCleanAndBounded)
{
    ASSERT_TRUE(db_.exec("INSERT INTO v(i) VALUES (1), (2), (3)"));
    constexpr char kSelect[] = "SELECT i, ? FROM v ORDER BY i";
    {
        SqlQuery query(db_, kSelect, SqlQuery::CACHED);
        query.addText("secret");
        ASSERT_EQ(query.next(), SqlQuery::ROW);
        EXPECT_EQ(query.columnText(1), u"secret"_s);

        // Nested, while the outer one is between rows.
        SqlQuery nested(db_, kSelect, SqlQuery::CACHED);
        // The nested query starts at the first row while the outer one goes on to its second,
        // which shows that they do not share a statement.
        nested.addInt64(7);
        ASSERT_EQ(nested.next(), SqlQuery::ROW);
        EXPECT_EQ(nested.columnInt64(0), 1);
        EXPECT_EQ(query.next(), SqlQuery::ROW);
        EXPECT_EQ(query.columnInt64(0), 2);
    }
    // Both queries have ended and offered back a statement for the same text, but just one
    // remains.
    const int after_first = statementCount(db_);
    EXPECT_EQ(after_first, 1);

    {
        SqlQuery again(db_, kSelect, SqlQuery::CACHED);
        // Counted while the query is alive: an unchanged number means that the idle statement was
        // taken and no second one was prepared.
        EXPECT_EQ(statementCount(db_), after_first);
        ASSERT_EQ(again.next(), SqlQuery::ROW);
        EXPECT_EQ(again.columnInt64(0), 1);
        // Nothing was bound this time, so a value here would be left over from the earlier use.
        EXPECT_TRUE(again.columnIsNull(1));
    }

    // Runs three times as many different texts as the cache holds. The count afterwards equals the
    // capacity, so older statements were finalized on the way.
    for (int i = 0; i < 3 * static_cast<int>(SqlDatabase::kStatementCacheSize); ++i)
    {
        const std::string sql = "SELECT " + std::to_string(i);
        SqlQuery query(db_, sql, SqlQuery::CACHED);
        ASSERT_EQ(query.next(), SqlQuery::ROW);
        EXPECT_EQ(query.columnInt64(0), i);
    }
    EXPECT_EQ(statementCount(db_), static_cast<int>(SqlDatabase::kStatementCacheSize));

    // A cached statement still in use when the connection closes is finalized, not cached.
    {
        SqlQuery open_query(db_, kSelect, SqlQuery::CACHED);
        // Stepping once leaves the statement in the middle of its results when the connection
        // closes.
        ASSERT_EQ(open_query.next(), SqlQuery::ROW);
        // Closed before the query goes out of scope, so the destructor runs against a closed
        // connection and must finalize the statement instead of giving it back.
        db_.close();
        EXPECT_FALSE(db_.isOpen());
    }
    // Opens the same file again, so the table and its rows are still there for the last query,
    // which has to prepare its statement anew because the count is 0.
    ASSERT_TRUE(db_.open(path(), SqlDatabase::READ_WRITE, std::chrono::milliseconds(1000)));
    EXPECT_EQ(statementCount(db_), 0);
    SqlQuery reopened(db_, kSelect, SqlQuery::CACHED);
    EXPECT_EQ(reopened.next(), SqlQuery::ROW);
}
