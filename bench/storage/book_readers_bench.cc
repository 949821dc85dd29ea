// The address-book tools that read on the MCP controller's threads, over a large book: what one
// call costs before any work and what the work itself costs.
//
// An address book of N hosts (100,000 and 1,000,000) in five groups, opened on the GUI thread
// first as in the program. Each tool is called twice in a row as the controller calls it, and
// each call timed from the call until its answer:
//
//   BM_NarrowFind/N    find_local_hosts for a query that matches one host.
//   BM_SmallGroups/N   list_local_groups (five groups).
//
// Printed: first_ms and second_ms, the two calls; open_ms, a new thread's first connection to
// the book (what a call pays when its thread is new). A call on a kept thread pays no opening, so
// second_ms is the work alone; the book's integrity check runs once, when the book is opened.

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "bench/mcp/no_windows.h"
#include "bench/run_benchmarks.h"
#include "bench/scratch_address_book.h"
#include "client/config/local_group_config.h"
#include "client/config/local_host_config.h"
#include "client/config/record_limits.h"
#include "client/mcp/find_local_hosts_tool.h"
#include "client/mcp/list_local_groups_tool.h"
#include "client/mcp/mcp_controller.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

namespace
{

// |count| hosts spread over five groups, written straight into the table; the sealed part of
// one host in every thousand is made anew, the others share it. One host is named "needle".
void fillBook(int count)
{
    Database& database = Database::instance();
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    QList<qint64> groups;
    for (int i = 0; i < 5; ++i)
    {
        LocalGroupConfig group;
        group.name = QStringLiteral("group %1").arg(i);
        LocalGroupStore(database).add(group);
        groups.append(group.id);
    }
    SqlQuery query(database.db(),
                   "INSERT INTO local_hosts (id, group_id, name, comment, data, create_time, "
                   "modify_time, connect_time, guid, sync_dirty) VALUES (NULL, ?, ?, ?, ?, 0, "
                   "0, 0, ?, 1)");
    QByteArray data;
    for (int i = 0; i < count; ++i)
    {
        if (i % 1000 == 0)
        {
            LocalHostConfig host;
            host.name = QStringLiteral("host");
            host.address =
                QStringLiteral("10.%1.%2.%3:8050").arg(i / 65536).arg((i / 256) % 256).arg(i % 256);
            data = host.encryptedData().value_or(QByteArray());
        }
        query.reset();
        query.addInt64(groups.at(i % groups.size()))
            .addText(i == count / 2 ? QStringLiteral("needle") : QStringLiteral("host %1").arg(i))
            .addText(QStringLiteral("rack %1").arg(i % 40));
        query.addBlob(data).addText(makeGuid());
        query.exec();
    }
    transaction.commit();
}

// The book in use, kept for the cases that follow, and its size.
std::unique_ptr<ScratchAddressBook> g_book;
int g_hosts = -1;

void selectBook(int count)
{
    if (g_hosts == count)
        return;
    g_book.reset();
    g_book = std::make_unique<ScratchAddressBook>();
    g_hosts = count;
    fillBook(count);
}

// Milliseconds from calling |tool| as the controller does until it answered; -1 when it did not
// answer or failed.
double callMs(McpTool& tool, const QJsonObject& arguments)
{
    bool answered = false;
    bool ok = false;
    QElapsedTimer timer;
    timer.start();
    tool.call(arguments, McpTool::Reply(
                             [&](bool success, const QString&, const QByteArray&)
                             {
                                 answered = true;
                                 ok = success;
                             }));
    while (!answered && timer.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return answered && ok ? timer.nsecsElapsed() / 1e6 : -1;
}

double threadOpenMs()
{
    double ms = -1;
    std::thread(
        [&ms]()
        {
            QElapsedTimer timer;
            timer.start();
            if (Database::instance().isValid())
                ms = timer.nsecsElapsed() / 1e6;
        })
        .join();
    return ms;
}

void measureTwice(benchmark::State& state, McpTool& tool, const QJsonObject& arguments)
{
    selectBook(static_cast<int>(state.range(0)));
    double first = 0, second = 0;
    for (auto _ : state)
    {
        NoWindows windows;
        McpController controller(&windows, nullptr, {});
        first = callMs(tool, arguments);
        second = callMs(tool, arguments);
        if (first < 0 || second < 0)
            state.SkipWithError("the tool did not answer");
    }
    state.counters["first_ms"] = first;
    state.counters["second_ms"] = second;
    state.counters["open_ms"] = threadOpenMs();
}

void BM_NarrowFind(benchmark::State& state)
{
    FindLocalHostsTool tool;
    measureTwice(state, tool, QJsonObject{{QStringLiteral("query"), QStringLiteral("needle")}});
}

void BM_SmallGroups(benchmark::State& state)
{
    ListLocalGroupsTool tool;
    measureTwice(state, tool, QJsonObject());
}

// By size, so that each book is filled once.
BENCHMARK(BM_NarrowFind)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallGroups)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NarrowFind)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallGroups)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int result = bench::runBenchmarks(argc, argv);
    g_book.reset();
    return result;
}
