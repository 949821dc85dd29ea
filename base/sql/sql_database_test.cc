/*
 * Exercises SqlDatabase against real SQLite files: opening and closing, error reporting, waiting
 * for locks, the casefold function, the natural_nocase collation and adding columns. Most tests
 * use the fixture's open connection and send SQL through it, so the function and the collation are
 * checked as queries see them; some open a second connection to the same file. Where a failure is
 * expected, the call runs inside capturedErrors and the returned log text is searched for the
 * message. Case folding is also compared with Python's, which needs an interpreter on the machine.
 */
#include "base/sql/sql_database.h"

#include "base/sql/sql_query.h"
#include "base/sql/sql_test_util.h"
#include "tests/support/test_util.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{

// Reads argv[0] without looking at the count, which holds because it is registered with exactly
// one argument and SQLite rejects calls with another number.
void twice(sqlite3_context* context, int /* argc */, sqlite3_value** argv)
{
    sqlite3_result_int64(context, 2 * sqlite3_value_int64(argv[0]));
}

using sql_test::capturedErrors;

// Adds helpers that put a question to db_ in SQL and hand back the answer. They return values, so
// they check with EXPECT_, as the ASSERT_ macros only work in functions returning void; after a
// failed check the helper still runs on to its return.
class SqlDatabaseTest : public sql_test::SqlFixture
{
protected:
    // Compares |a| and |b| under the natural collation: -1, 0 or 1.
    int naturalOrder(const QString& a, const QString& b)
    {
        // Numbered parameters let each text be bound once and used twice. The COLLATE after ?2
        // decides the whole comparison, since an explicit collation on either operand applies to
        // both.
        SqlQuery query(db_,
                       "SELECT CASE WHEN ?1 < ?2 COLLATE natural_nocase THEN -1 "
                       "WHEN ?1 = ?2 COLLATE natural_nocase THEN 0 ELSE 1 END");
        query.addText(a).addText(b);
        EXPECT_EQ(query.next(), SqlQuery::ROW);
        return static_cast<int>(query.columnInt64(0));
    }

    // Goes through the SQL function, including SQLite's conversion to UTF-16 and back, and not
    // through caseFoldKey.
    QString caseFold(const QString& text)
    {
        SqlQuery query(db_, "SELECT casefold(?)");
        query.addText(text);
        EXPECT_EQ(query.next(), SqlQuery::ROW);
        return query.columnText(0);
    }

    // Stores the names in a fresh table and lets the database sort them. The order_by text becomes
    // part of the statement, so it may be an expression or a COLLATE clause. Dropping the table
    // first allows more than one call in a test.
    QStringList sortedNames(const QStringList& names, std::string_view order_by)
    {
        EXPECT_TRUE(db_.exec("DROP TABLE IF EXISTS names; CREATE TABLE names(name TEXT)"));
        SqlQuery insert(db_, "INSERT INTO names(name) VALUES (?)");
        for (const QString& name : names)
        {
            // One prepared statement serves all rows; it must be reset before the next name can be
            // bound.
            insert.reset();
            insert.addText(name);
            EXPECT_TRUE(insert.exec());
        }

        std::string sql = "SELECT name FROM names ORDER BY ";
        sql += order_by;
        SqlQuery select(db_, sql);
        QStringList result;
        while (select.next() == SqlQuery::ROW) result.append(select.columnText(0));
        return result;
    }

    QStringList columnsOf(const char* table)
    {
        SqlQuery query(db_, "SELECT name FROM pragma_table_info(?)");
        query.addText(std::string_view(table));
        QStringList result;
        while (query.next() == SqlQuery::ROW) result.append(query.columnText(0));
        return result;
    }
};

TEST_F(SqlDatabaseTest, SecondOpenFailsAndFirstConnectionKeepsWorking)
{
    EXPECT_TRUE(db_.isOpen());
    EXPECT_EQ(db_.filePath(), path());

    // Starts as true so that the check below fails unless the call really returned false. Other
    // tests here use the same pattern.
    bool opened = true;
    const QString errors = capturedErrors(
        [&] { opened = db_.open(path(u"other.db"_s), SqlDatabase::READ_WRITE, {}); });
    EXPECT_FALSE(opened);
    EXPECT_TRUE(errors.contains(u"Database is already open"_s)) << qPrintable(errors);
    // The refusal comes before SQLite is given the path, so a file that READ_WRITE would create
    // must not appear.
    EXPECT_FALSE(QFile::exists(path(u"other.db"_s)));

    EXPECT_EQ(db_.filePath(), path());
    EXPECT_TRUE(db_.exec("CREATE TABLE t(a INTEGER)"));
}

TEST_F(SqlDatabaseTest, ReadOnlyOnMissingFileCreatesNothing)
{
    SqlDatabase db;
    bool opened = true;
    const QString errors = capturedErrors(
        [&] { opened = db.open(path(u"missing.db"_s), SqlDatabase::READ_ONLY, {}); });
    EXPECT_FALSE(opened);
    EXPECT_TRUE(errors.contains(u"Unable to open database:"_s)) << qPrintable(errors);
    EXPECT_TRUE(errors.contains(path(u"missing.db"_s))) << qPrintable(errors);
    EXPECT_FALSE(QFile::exists(path(u"missing.db"_s)));
    EXPECT_FALSE(db.isOpen());
    // A failed open closes the handle again, so the path is empty and open() does not take the
    // object for an open one.
    EXPECT_EQ(db.filePath(), QString());

    // The object stays usable for another attempt.
    EXPECT_TRUE(db.open(path(u"missing.db"_s), SqlDatabase::READ_WRITE, {}));
    EXPECT_TRUE(QFile::exists(path(u"missing.db"_s)));
}

TEST_F(SqlDatabaseTest, ReadOnlyRefusesWrites)
{
    ASSERT_TRUE(db_.exec("CREATE TABLE t(a INTEGER); INSERT INTO t VALUES (1)"));
    // open() refuses while a connection exists, so the mode can only be changed by closing first.
    db_.close();
    EXPECT_FALSE(db_.isOpen());

    ASSERT_TRUE(db_.open(path(), SqlDatabase::READ_ONLY, {}));
    EXPECT_EQ(scalarInt("SELECT a FROM t"), 1);
    bool written = true;
    const QString errors = capturedErrors([&] { written = db_.exec("INSERT INTO t VALUES (2)"); });
    EXPECT_FALSE(written);
    EXPECT_TRUE(errors.contains(u"Unable to execute statement:"_s)) << qPrintable(errors);
    // This word comes from SQLite's own message; the texts checked around it are added by exec().
    EXPECT_TRUE(errors.contains(u"readonly"_s)) << qPrintable(errors);
    EXPECT_TRUE(errors.contains(u"INSERT INTO t VALUES (2)"_s)) << qPrintable(errors);
}

TEST_F(SqlDatabaseTest, ClosedDatabaseFailsQuietlyWithDefaults)
{
    // Never opened, so the getters must return their defaults without touching a null handle.
    SqlDatabase db;
    EXPECT_FALSE(db.isTransactionActive());
    EXPECT_EQ(db.lastInsertRowId(), 0);
    EXPECT_EQ(db.changes(), 0);
    EXPECT_EQ(db.lastError(), QString());
    EXPECT_EQ(db.filePath(), QString());

    bool result = true;
    QString errors = capturedErrors([&] { result = db.exec("SELECT 1"); });
    EXPECT_FALSE(result);
    EXPECT_TRUE(errors.contains(u"Database is not open"_s)) << qPrintable(errors);

    // The null function is never looked at: the check for an open database comes first.
    errors = capturedErrors([&] { result = db.createScalarFunction("f", 1, nullptr); });
    EXPECT_FALSE(result);
    EXPECT_TRUE(errors.contains(u"Database is not open"_s)) << qPrintable(errors);

    db.close();  // Closing a closed object is harmless.
}

TEST_F(SqlDatabaseTest, ConnectionFacts)
{
    ASSERT_TRUE(db_.exec("CREATE TABLE t(a INTEGER)"));
    ASSERT_TRUE(db_.exec("INSERT INTO t VALUES (1), (2), (3)"));
    // A new table numbers its rows from 1, so the last of three inserted rows has id 3.
    EXPECT_EQ(db_.lastInsertRowId(), 3);
    EXPECT_EQ(db_.changes(), 3);
    // Of the values 1, 2 and 3 only two are above 1. changes() reports the last statement alone,
    // not a running total, which would be 5.
    ASSERT_TRUE(db_.exec("UPDATE t SET a = a + 1 WHERE a > 1"));
    EXPECT_EQ(db_.changes(), 2);

    // lastError() reads the state of the connection, so it has to be asked before another call on
    // db_ replaces the message.
    capturedErrors([&] { EXPECT_FALSE(db_.exec("SELECT * FROM nowhere")); });
    EXPECT_TRUE(db_.lastError().contains(u"no such table"_s)) << qPrintable(db_.lastError());
}

// Another connection writes in a loop, holding the write lock for 100 ms with a millisecond
// between its transactions: a write here must take one of those moments within its time-out.
TEST_F(SqlDatabaseTest, WriterGetsInBetweenTheTransactionsOfALoopingWriter)
{
    ASSERT_TRUE(db_.exec("CREATE TABLE t(a INTEGER)"));
    std::atomic_bool stop{false};
    std::atomic_int loops{0};
    // The writer gets a connection of its own, as one opened without SQLite's mutex belongs to one
    // thread at a time.
    std::thread looping(
        [&]
        {
            SqlDatabase other;
            ASSERT_TRUE(other.open(path(), SqlDatabase::READ_WRITE, std::chrono::seconds(5)));
            // A limit of its own ends the loop even if stop is never set.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!stop && std::chrono::steady_clock::now() < deadline)
            {
                ASSERT_TRUE(other.beginTransaction(SqlDatabase::IMMEDIATE));
                ASSERT_TRUE(other.exec("INSERT INTO t VALUES (1)"));
                // Counted while the transaction is open, so the main thread, which waits for the
                // first count, goes on at a moment when the lock is taken.
                ++loops;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                ASSERT_TRUE(other.commitTransaction());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    while (loops == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    SqlDatabase db;
    // One round of the writer takes about 101 ms, so a second offers some nine or ten gaps of a
    // millisecond. The busy handler tries again every millisecond and needs to hit just one of
    // them.
    ASSERT_TRUE(db.open(path(), SqlDatabase::READ_WRITE, std::chrono::seconds(1)));
    bool written = false;
    const QString errors = capturedErrors(
        [&] { written = db.beginTransaction(SqlDatabase::IMMEDIATE) && db.commitTransaction(); });
    // The thread must be stopped and joined before the test ends, because destroying a std::thread
    // that is still joinable terminates the program.
    stop = true;
    looping.join();
    EXPECT_TRUE(written) << qPrintable(errors);
}

// A lock held past the time-out ends the wait with an error.
TEST_F(SqlDatabaseTest, BusyWaitEndsAtTheTimeout)
{
    // IMMEDIATE takes the write lock at BEGIN and not at the first write, so the other connection
    // meets it at its own BEGIN.
    ASSERT_TRUE(db_.beginTransaction(SqlDatabase::IMMEDIATE));
    SqlDatabase db;
    // Opening succeeds in spite of the lock, since it reads nothing from the file yet.
    ASSERT_TRUE(db.open(path(), SqlDatabase::READ_WRITE, std::chrono::milliseconds(50)));
    // The first busy call stores the start time; once 50 ms have passed the handler returns 0 and
    // SQLite gives up with this error.
    const QString errors =
        capturedErrors([&] { EXPECT_FALSE(db.beginTransaction(SqlDatabase::IMMEDIATE)); });
    EXPECT_TRUE(errors.contains(u"database is locked"_s)) << qPrintable(errors);
    EXPECT_TRUE(db_.commitTransaction());
    // A BEGIN that timed out has started no transaction, so the same connection can simply try
    // again after the lock is released.
    EXPECT_TRUE(db.beginTransaction(SqlDatabase::IMMEDIATE));
    EXPECT_TRUE(db.commitTransaction());
}

TEST_F(SqlDatabaseTest, DoubleQuotedTokensAreAlwaysIdentifiers)
{
    ASSERT_TRUE(db_.exec("CREATE TABLE t(a TEXT); INSERT INTO t VALUES ('x')"));
    // As identifiers they work...
    EXPECT_EQ(scalarText("SELECT \"a\" FROM \"t\" WHERE \"a\" = 'x'"), u"x"_s);

    // ...and never turn into string literals, in queries or in the schema.
    const QString errors = capturedErrors(
        [&]
        {
            // If double quotes could still mean a string, this would find the row and return x,
            // and the next query would return the word literal. The index below checks the
            // separate setting for schema statements.
            EXPECT_EQ(scalarText("SELECT a FROM t WHERE a = \"x\""), u"<error>"_s);
            EXPECT_EQ(scalarText("SELECT \"literal\""), u"<error>"_s);
            EXPECT_FALSE(db_.exec("CREATE INDEX t_index ON t(\"misspelt\")"));
        });
    EXPECT_TRUE(errors.contains(u"no such column"_s)) << qPrintable(errors);
}

TEST_F(SqlDatabaseTest, CaseFoldTable)
{
    // NULL stays NULL, while empty text stays text: the two must not be confused, as they sort and
    // compare differently.
    EXPECT_EQ(scalarText("SELECT casefold(NULL)"), u"<null>"_s);
    EXPECT_EQ(scalarText("SELECT typeof(casefold(''))"), u"text"_s);
    EXPECT_EQ(scalarText("SELECT casefold('')"), u""_s);
    // SQLite converts the number to text when the function asks for UTF-16, so the result is a
    // string.
    EXPECT_EQ(scalarText("SELECT casefold(42)"), u"42"_s);
    // Bytes that are not UTF-8 reach the function as replacement characters, never as a fault.
    EXPECT_EQ(scalarText("SELECT length(casefold(CAST(x'41ff80c3' AS TEXT))) > 0"), u"1"_s);
    // Only asks that the comparison gives some answer; which side is smaller is left open for such
    // input.
    EXPECT_EQ(scalarText("SELECT (CAST(x'ff41' AS TEXT) < 'b' COLLATE natural_nocase) IS NOT NULL"),
              u"1"_s);

    // The pairs show full folding, where text may grow: Straße has 6 letters and strasse 7, and
    // the single sign ﬁ becomes two letters. The last Σ folds to σ, not to the final form ς that
    // lower-casing a word would give.
    const struct
    {
        const char* input;
        const char* folded;
    } cases[] = {
        {"ABC", "abc"},           {"MiXeD Case 123", "mixed case 123"},
        {"Straße", "strasse"},    {"STRASSE", "strasse"},
        {"ΣΊΣΥΦΟΣ", "σίσυφοσ"},   {"ﬁle", "file"},
        {"İstanbul", "i̇stanbul"},  // Not the Turkic mapping: I with dot keeps its dot.
        {"ÅNGSTRÖM", "ångström"}, {"ПРИВЕТ", "привет"},
        {"😀 EMOJI", "😀 emoji"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(caseFold(QString::fromUtf8(c.input)), QString::fromUtf8(c.folded)) << c.input;
}

// Python's str.casefold() also does full Unicode case folding, so it serves as an independent
// reference for the ICU result.
TEST_F(SqlDatabaseTest, CaseFoldMatchesPython)
{
    // Picked for unusual mappings: digraphs with a title-case form, letters that fold to two or
    // three, Cherokee small letters, which fold to the capitals, and letters beyond U+FFFF that
    // take two UTF-16 units.
    const QStringList inputs = {
        u"Hello WORLD"_s,
        u"Straße"_s,
        u"ǅemal"_s,
        u"ΌΣΟΣ"_s,
        u"Ǆ"_s,
        u"ß"_s,
        u"ẞ"_s,
        u"ŉ"_s,
        u"ﬀﬃ"_s,
        u"ΐ"_s,
        u"ᾼ"_s,
        u"Ǳ"_s,
        u"KELVIN SIGN K"_s,
        u"Ω OHM"_s,
        u"ÆØÅ"_s,
        u"ÇĞİŞÖÜ"_s,
        u"Աբգ"_s,
        u"ᏸᏹ"_s,
        u"Ⓐⓑ"_s,
        u"ＡＢＣ"_s,
        u"𐐀𐐁"_s,
        u"tab\there"_s,
    };

    // The texts travel as one JSON array, so Python starts only once. Its json.dumps escapes
    // everything outside ASCII, which keeps the answer independent of the output encoding.
    QJsonArray json_inputs;
    for (const QString& input : inputs) json_inputs.append(input);

    QProcess python;
    python.start(test::python3(),
                 {u"-c"_s,
                  u"import json,sys; "_s
                  u"sys.stdout.write(json.dumps([s.casefold() for s in json.load(sys.stdin)]))"_s});
    ASSERT_TRUE(python.waitForStarted());
    python.write(QJsonDocument(json_inputs).toJson());
    // json.load reads until the end of input; without closing the channel Python would wait
    // forever and waitForFinished would run into its time-out.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished());
    const QJsonArray expected = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // A script that failed yields an empty array, so this stops the test before the results are
    // compared one by one.
    ASSERT_EQ(expected.size(), inputs.size());

    for (qsizetype i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(caseFold(inputs[i]), expected[i].toString()) << qPrintable(inputs[i]);
}

TEST_F(SqlDatabaseTest, OrderByCaseFold)
{
    // Strasse and straße have the same fold key, so the second sort key decides: by bytes the
    // capital S (0x53) comes before s (0x73).
    const QStringList names = {u"beta"_s,   u"Alpha"_s,   u"ALPHA2"_s,
                               u"straße"_s, u"Strasse"_s, u"alpha1"_s};
    EXPECT_EQ(
        sortedNames(names, "casefold(name), name"),
        QStringList({u"Alpha"_s, u"alpha1"_s, u"ALPHA2"_s, u"beta"_s, u"Strasse"_s, u"straße"_s}));
}

// Sorting in memory by the fold key gives the order of ORDER BY casefold(), also where UTF-16
// and UTF-8 order differ (a letter beyond U+FFFF against one near the top of U+FFFF).
TEST_F(SqlDatabaseTest, CaseFoldKeySortsAsOrderBy)
{
    // 𐐀 folds to U+10428, in UTF-16 D801 DC28, which is below ｂ (FF42). In UTF-8 it starts with F0
    // and ｂ with EF, so there the order is reversed, and that is the one the database uses.
    const QStringList names = {u"beta"_s,  u"Alpha"_s,   u"ALPHA2"_s, u"straße"_s, u"STRASSE"_s,
                               u"𐐀x"_s,    u"ｂ"_s,      u"Ａ"_s,     u""_s,       u"ΣΊΣΥΦΟΣ"_s,
                               u"ǅemal"_s, u"😀 EMOJI"_s, u"zeta"_s};
    QStringList sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b)
                     {
                         const QByteArray key_a = SqlDatabase::caseFoldKey(a);
                         const QByteArray key_b = SqlDatabase::caseFoldKey(b);
                         // Equal keys, as for straße and STRASSE, fall back to the UTF-8 bytes of
                         // the names, which is what the second term "name" does in the query.
                         return key_a != key_b ? key_a < key_b : a.toUtf8() < b.toUtf8();
                     });
    EXPECT_EQ(sorted, sortedNames(names, "casefold(name), name"));
    EXPECT_EQ(SqlDatabase::caseFoldKey(u"Straße"), QByteArray("strasse"));
}

TEST_F(SqlDatabaseTest, NaturalOrderTable)
{
    // Digit runs count by value, so host2 comes before host10 although the character 2 is greater
    // than 1. The 30-digit number would not fit into 64 bits and must still sort as larger than
    // 99. Accented letters stand beside their base letter, so Ä comes before b.
    const struct
    {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"host2", "host10", -1},
        {"file9", "File10", -1},
        {"Alpha", "alpha", 0},
        {"ALPHA", "alpha", 0},
        {"v2", "v10", -1},
        {"v10", "v100", -1},
        {"9", "10", -1},
        {"a1b2", "a1b10", -1},
        {"a2b1", "a10b1", -1},
        {"99", "123456789012345678901234567890", -1},
        {"PC-2 Office", "pc-10 office", -1},
        {"abc", "abd", -1},
        {"b", "Ä", 1},
        {"Arger", "Ärger", -1},
        // 'ß' sorts as "ss" but is not the same letter: next to it, never equal to it.
        {"STRASSE", "straße", -1},
        {"straße", "strasse2", -1},
        {"straße", "strast", -1},
        {"ПРИВЕТ", "привет", 0},
        {"", "a", -1},
        {"same", "same", 0},
    };
    for (const auto& c : cases)
    {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(naturalOrder(a, b), c.order) << c.a << " vs " << c.b;
        // The swapped pair must give the opposite sign, and 0 must stay 0: SQLite requires a
        // collation to be consistent in both directions.
        EXPECT_EQ(naturalOrder(b, a), -c.order) << c.b << " vs " << c.a;
    }
}

TEST_F(SqlDatabaseTest, OrderByNaturalCollation)
{
    const QStringList names = {u"host10"_s,   u"Host2"_s,   u"host1"_s, u"beta"_s,  u"Alpha 3"_s,
                               u"alpha 20"_s, u"host100"_s, u"Zeta"_s,  u"éclair"_s};
    // Plain byte order would put the capitalized names first, host10 and host100 before host2 in
    // lower case, and éclair at the very end.
    EXPECT_EQ(sortedNames(names, "name COLLATE natural_nocase"),
              QStringList({u"Alpha 3"_s, u"alpha 20"_s, u"beta"_s, u"éclair"_s, u"host1"_s,
                           u"Host2"_s, u"host10"_s, u"host100"_s, u"Zeta"_s}));
}

TEST_F(SqlDatabaseTest, CollationAndFunctionOnEveryConnection)
{
    // A schema that names the collation needs it on every connection that reads the table.
    ASSERT_TRUE(
        db_.exec("CREATE TABLE t(name TEXT COLLATE natural_nocase);"
                 "INSERT INTO t VALUES ('n10'), ('N9'), ('n1')"));
    db_.close();

    SqlDatabase other;
    // Functions and collations belong to a connection and are not stored in the file, so this one
    // works only because open() registers both, in read-only mode too.
    ASSERT_TRUE(other.open(path(), SqlDatabase::READ_ONLY, {}));
    // The query names no collation; ORDER BY takes the one declared for the column.
    SqlQuery query(other, "SELECT name, casefold(name) FROM t ORDER BY name");
    QStringList names;
    QStringList folded;
    while (query.next() == SqlQuery::ROW)
    {
        names.append(query.columnText(0));
        folded.append(query.columnText(1));
    }
    EXPECT_EQ(names, QStringList({u"n1"_s, u"N9"_s, u"n10"_s}));
    EXPECT_EQ(folded, QStringList({u"n1"_s, u"n9"_s, u"n10"_s}));
}

TEST_F(SqlDatabaseTest, AddColumn)
{
    ASSERT_TRUE(db_.exec("CREATE TABLE hosts(id INTEGER PRIMARY KEY, name TEXT)"));
    // With a row already present, the new NOT NULL column needs its default: SQLite refuses to add
    // such a column without one that is not NULL.
    ASSERT_TRUE(db_.exec("INSERT INTO hosts(name) VALUES ('a')"));

    // An existing column: nothing runs, nothing is logged.
    QString errors = capturedErrors([&] { EXPECT_TRUE(db_.addColumn("hosts", "name", "TEXT")); });
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors);

    // A new one, then the same again: harmless.
    for (int i = 0; i < 2; ++i)
    {
        // The first pass runs the ALTER. The second finds the column already listed and returns
        // true before it, where SQLite would report a duplicate column.
        errors = capturedErrors(
            [&] { EXPECT_TRUE(db_.addColumn("hosts", "comment", "TEXT NOT NULL DEFAULT ''")); });
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors);
    }
    EXPECT_EQ(columnsOf("hosts"), QStringList({u"id"_s, u"name"_s, u"comment"_s}));
    EXPECT_EQ(scalarText("SELECT typeof(comment) FROM hosts"), u"text"_s);

    // No definition at all is an untyped column.
    EXPECT_TRUE(db_.addColumn("hosts", "extra", nullptr));
    EXPECT_EQ(columnsOf("hosts"), QStringList({u"id"_s, u"name"_s, u"comment"_s, u"extra"_s}));
}

// The missing table shows no columns, just like a table that lacks this one, so addColumn goes on
// to the ALTER. That fails, exec() logs the statement, and addColumn then logs its own line.
TEST_F(SqlDatabaseTest, AddColumnToMissingTableLogsBothLines)
{
    bool added = true;
    const QString errors =
        capturedErrors([&] { added = db_.addColumn("nowhere", "comment", "TEXT"); });
    EXPECT_FALSE(added);
    EXPECT_TRUE(errors.contains(u"Unable to execute statement:"_s)) << qPrintable(errors);
    EXPECT_TRUE(errors.contains(u"Unable to add the column"_s)) << qPrintable(errors);
    EXPECT_TRUE(errors.contains(u"no such table"_s)) << qPrintable(errors);
}

TEST_F(SqlDatabaseTest, AddColumnRefusesAnythingButPlainNames)
{
    ASSERT_TRUE(db_.exec("CREATE TABLE hosts(id INTEGER PRIMARY KEY); CREATE TABLE keep(a)"));

    // The first two rows close the quoted name early and the third adds a second statement after a
    // semicolon. The others are empty or null names, a leading digit, a space, and a letter whose
    // UTF-8 bytes are outside ASCII.
    const struct
    {
        const char* table;
        const char* column;
        const char* definition;
    } cases[] = {
        {"hosts\" ADD COLUMN \"x", "y", "TEXT"},
        {"hosts", "c\" TEXT; DROP TABLE keep; --", "TEXT"},
        {"hosts", "c", "TEXT; DROP TABLE keep"},
        {"hosts", "", "TEXT"},
        {"", "c", "TEXT"},
        {nullptr, "c", "TEXT"},
        {"hosts", nullptr, "TEXT"},
        {"hosts", "1c", "TEXT"},
        {"hosts", "with space", "TEXT"},
        {"hosts", "ünicode", "TEXT"},
    };
    for (const auto& c : cases)
    {
        bool added = true;
        const QString errors =
            capturedErrors([&] { added = db_.addColumn(c.table, c.column, c.definition); });
        EXPECT_FALSE(added) << (c.table ? c.table : "<null>") << " "
                            << (c.column ? c.column : "<null>");
        EXPECT_FALSE(errors.isEmpty());
    }
    EXPECT_EQ(columnsOf("hosts"), QStringList({u"id"_s}));
    // A dropped table would give an empty list here, so this shows that none of the smuggled DROP
    // statements ran.
    EXPECT_EQ(columnsOf("keep"), QStringList({u"a"_s}));

    // Names with digits and underscores are fine.
    EXPECT_TRUE(db_.addColumn("hosts", "last_seen_2", "INTEGER"));
    EXPECT_EQ(columnsOf("hosts"), QStringList({u"id"_s, u"last_seen_2"_s}));
}

TEST_F(SqlDatabaseTest, CustomScalarFunction)
{
    // The registration holds for this connection only; another one would not know the name.
    ASSERT_TRUE(db_.createScalarFunction("twice", 1, twice));
    EXPECT_EQ(scalarInt("SELECT twice(21)"), 42);

    // SQLite limits how many arguments a function may declare; 1000 is expected to be turned down
    // at registration, before any query uses the name.
    bool created = true;
    const QString errors =
        capturedErrors([&] { created = db_.createScalarFunction("bad", 1000, twice); });
    EXPECT_FALSE(created);
    EXPECT_TRUE(errors.contains(u"Unable to create function"_s)) << qPrintable(errors);
}

}  // namespace
