// The SQLite wrapper against the SQLite C API in the same run: 100k inserts in one transaction,
// and ORDER BY over 100k names with the natural collation and with casefold(). Each wrapper
// figure is printed beside its reference and the ratio; the collation and the function are also
// set beside SQLite's built-in NOCASE and lower() to show what the Unicode-aware order costs.

#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

constexpr int kRows = 100000;

// The same names in both encodings, index for index: the wrapper is given QString and the C API
// UTF-8, so the benchmark loops do no conversion of their own.
struct Names
{
    std::vector<QString> qt;
    std::vector<std::string> utf8;
};

// Host-like names: mixed case, digit runs of different lengths, some non-ASCII letters.
const Names& names()
{
    static const Names result = []
    {
        static const char* const kWords[] = {"host",   "Server", "OFFICE", "pc",     "Straße",
                                             "Müller", "réseau", "Büro",   "laptop", "Node"};
        // The fixed seed, with plain remainders instead of a library distribution, gives the same
        // names on every run, so figures can be compared between runs.
        std::mt19937 random(12345);
        Names names;
        names.qt.reserve(kRows);
        names.utf8.reserve(kRows);
        for (int i = 0; i < kRows; ++i)
        {
            std::string name = kWords[random() % std::size(kWords)];
            name += '-';
            // 0 to 99999 without padding, so one to five digits: by bytes "pc-10" sorts before
            // "pc-9", by number after it.
            name += std::to_string(random() % 100000);
            name += ' ';
            name += kWords[random() % std::size(kWords)];
            // Converted before the move below empties |name|.
            names.qt.push_back(QString::fromStdString(name));
            names.utf8.push_back(std::move(name));
        }
        return names;
    }();
    return result;
}

// Created on first use and removed at exit. Each database file in it has a name of its own, so the
// benchmarks do not share locks.
QTemporaryDir& tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString databasePath(const char* name)
{
    return tempDir().path() + QLatin1Char('/') + QLatin1String(name);
}

// Starts with the drop, so that it can run again on the same file for every iteration.
const char kCreate[] =
    "DROP TABLE IF EXISTS hosts; CREATE TABLE hosts(id INTEGER PRIMARY KEY, num INTEGER, name "
    "TEXT)";
// The id is left out: SQLite assigns an INTEGER PRIMARY KEY itself.
const char kInsert[] = "INSERT INTO hosts(num, name) VALUES (?, ?)";

void BM_InsertWrapper(benchmark::State& state)
{
    SqlDatabase db;
    if (!db.open(databasePath("wrapper.db"), SqlDatabase::READ_WRITE, std::chrono::seconds(5)))
    {
        state.SkipWithError("open failed");
        return;
    }
    const Names& data = names();

    for (auto _ : state)
    {
        // Dropping the previous iteration's 100,000 rows is kept out of the timing.
        state.PauseTiming();
        db.exec(kCreate);
        state.ResumeTiming();

        SqlTransaction transaction(db);
        // IMMEDIATE takes the write lock here instead of at the first insert. One transaction
        // around all rows means one commit per iteration, not 100,000.
        transaction.begin(SqlDatabase::IMMEDIATE);
        SqlQuery insert(db, kInsert);
        for (int i = 0; i < kRows; ++i)
        {
            // A statement must be reset before it can be bound and run again; on the first row
            // this has nothing to undo.
            insert.reset();
            insert.addInt64(i).addText(data.qt[i]);
            if (!insert.exec())
                state.SkipWithError("insert failed");
        }
        if (!transaction.commit())
            state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertRaw(benchmark::State& state)
{
    sqlite3* db = nullptr;
    const std::string path = databasePath("raw.db").toStdString();
    if (sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
    {
        state.SkipWithError("open failed");
        // SQLite usually hands out a handle even when opening fails, and it has to be closed;
        // closing a null one does nothing.
        sqlite3_close_v2(db);
        return;
    }
    const Names& data = names();

    for (auto _ : state)
    {
        state.PauseTiming();
        sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
        state.ResumeTiming();

        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, kInsert, -1, &insert, nullptr);
        for (int i = 0; i < kRows; ++i)
        {
            sqlite3_reset(insert);
            // sqlite3_reset keeps the old bindings, so they are cleared separately.
            sqlite3_clear_bindings(insert);
            sqlite3_bind_int64(insert, 1, i);
            // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, and that copy
            // is part of each row's cost.
            sqlite3_bind_text(insert, 2, data.utf8[i].data(), static_cast<int>(data.utf8[i].size()),
                              SQLITE_TRANSIENT);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError("insert failed");
        }
        sqlite3_finalize(insert);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    sqlite3_close_v2(db);
}

// One connection through the wrapper, which registers the collation and the function; the raw
// reference runs its statements on the same connection's handle.
SqlDatabase& sortDatabase()
{
    // Built once, by the first sort benchmark that needs it and before its timed loop. If the file
    // cannot be opened, the unopened object is returned and sortRaw reports it through the null
    // handle.
    static SqlDatabase* db = []
    {
        auto* db = new SqlDatabase();
        if (!db->open(databasePath("sort.db"), SqlDatabase::READ_WRITE, std::chrono::seconds(5)))
            return db;
        db->exec(kCreate);
        SqlTransaction transaction(*db);
        transaction.begin(SqlDatabase::IMMEDIATE);
        SqlQuery insert(*db, kInsert);
        for (int i = 0; i < kRows; ++i)
        {
            insert.reset();
            insert.addInt64(i).addText(names().qt[i]);
            insert.exec();
        }
        transaction.commit();
        return db;
    }();
    return *db;
}

void sortWrapper(benchmark::State& state, const char* sql)
{
    SqlDatabase& db = sortDatabase();
    for (auto _ : state)
    {
        // Prepared inside the loop, so each iteration times preparing, sorting and reading all the
        // rows.
        SqlQuery query(db, sql);
        int rows = 0;
        size_t bytes = 0;
        while (query.next() == SqlQuery::ROW)
        {
            // Summing the sizes makes the loop fetch every name, and DoNotOptimize below keeps the
            // compiler from dropping the sum.
            bytes += query.columnTextView(0).size();
            ++rows;
        }
        // A statement that failed or stopped early would look fast; the count turns it into an
        // error.
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void sortRaw(benchmark::State& state, const char* sql)
{
    // Collations and functions belong to a connection. On one opened directly through the C API,
    // preparing a statement with natural_nocase or casefold() would fail.
    sqlite3* db = sortDatabase().handle();
    if (!db)
    {
        state.SkipWithError("open failed");
        return;
    }
    for (auto _ : state)
    {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
        int rows = 0;
        size_t bytes = 0;
        while (sqlite3_step(query) == SQLITE_ROW)
        {
            // Must come before sqlite3_column_bytes, which then gives the length of the UTF-8 text
            // just fetched.
            sqlite3_column_text(query, 0);
            bytes += static_cast<size_t>(sqlite3_column_bytes(query, 0));
            ++rows;
        }
        sqlite3_finalize(query);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

const char kOrderNatural[] = "SELECT name FROM hosts ORDER BY name COLLATE natural_nocase";
// NOCASE folds only the 26 ASCII letters, so "Ü" and "ü" stay different; the built-in lower() has
// the same limit.
const char kOrderNocase[] = "SELECT name FROM hosts ORDER BY name COLLATE NOCASE";
// The key is computed once per row, 100,000 calls, while a collation runs once per comparison,
// roughly 100,000 * log2(100,000), or 1.7 million.
const char kOrderCaseFold[] = "SELECT name FROM hosts ORDER BY casefold(name)";
const char kOrderLower[] = "SELECT name FROM hosts ORDER BY lower(name)";

void BM_OrderNaturalWrapper(benchmark::State& state)
{
    sortWrapper(state, kOrderNatural);
}
void BM_OrderNaturalRaw(benchmark::State& state)
{
    sortRaw(state, kOrderNatural);
}
void BM_OrderBuiltinNocaseRaw(benchmark::State& state)
{
    sortRaw(state, kOrderNocase);
}
void BM_OrderCaseFoldWrapper(benchmark::State& state)
{
    sortWrapper(state, kOrderCaseFold);
}
void BM_OrderCaseFoldRaw(benchmark::State& state)
{
    sortRaw(state, kOrderCaseFold);
}
void BM_OrderBuiltinLowerRaw(benchmark::State& state)
{
    sortRaw(state, kOrderLower);
}

// printRatio finds results by these names and prints them as milliseconds. An argument or a
// modifier such as UseRealTime adds a suffix to the name, and another unit changes the number, so
// main's calls and the printed text depend on both.
BENCHMARK(BM_InsertWrapper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderNaturalWrapper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderNaturalRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderBuiltinNocaseRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderCaseFoldWrapper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderCaseFoldRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderBuiltinLowerRaw)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            // Leaves out failed runs and aggregates such as the mean. With repetitions, the last
            // one's time is kept.
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        // The base class still prints the usual table.
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const char* figure, const char* reference)
    {
        const auto f = times_.find(figure);
        const auto r = times_.find(reference);
        // A pair with a side that was filtered out or failed prints nothing, which also avoids
        // dividing by zero.
        if (f == times_.end() || r == times_.end() || r->second <= 0)
            return;
        // 150 ms beside 100 ms prints a ratio of 1.50: the figure takes half as long again as its
        // reference.
        std::printf("%-26s %9.2f ms  vs  %-26s %9.2f ms  ratio %.2f\n", figure, f->second,
                    reference, r->second, f->second / r->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Checked before anything opens a database there; without the directory nothing runs.
    if (!tempDir().isValid())
        return 1;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nFigure beside its reference (real time per 100k rows):\n");
    reporter.printRatio("BM_InsertWrapper", "BM_InsertRaw");
    reporter.printRatio("BM_OrderNaturalWrapper", "BM_OrderNaturalRaw");
    // The same figure against a second reference: here the ratio includes the collation's own
    // cost, not just the wrapper's.
    reporter.printRatio("BM_OrderNaturalWrapper", "BM_OrderBuiltinNocaseRaw");
    reporter.printRatio("BM_OrderCaseFoldWrapper", "BM_OrderCaseFoldRaw");
    reporter.printRatio("BM_OrderCaseFoldWrapper", "BM_OrderBuiltinLowerRaw");
    benchmark::Shutdown();
    return 0;
}
