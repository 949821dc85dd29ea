// The address-book tools through the bridge, each beside the same work in the same run.
//
// An address book of 100,000 hosts in 500 nested groups (50 top-level chains of 10). The service
// and the controller with the product's tools run in this process; "fyrel_client --mcp" is the
// bridge an AI application starts, joined to them as in use.
//
//   BM_ToolsList         "tools/list" through the bridge beside a "ping" through the same bridge.
//                        ratio = tools/list / ping (<= 3 expected).
//   BM_FindSome          find_local_hosts for a query that matches 100 hosts, through the bridge,
//                        beside the same tool's call in this process (the answer text built, no
//                        bridge, no service). ratio = bridge / in-process (<= 1.25 expected).
//   BM_FindAll           the same for every host. ratio <= 1.5 expected.
//
// Then, each over an address book of its own and called as the controller calls it on the GUI
// thread, while a zero timer marks every event-loop pass:
//
//   BM_LocalGroupChain   list_local_groups over a chain of N groups (each under the one before).
//   BM_FindEveryHost     find_local_hosts with no filter over N hosts.
//
// Printed: max_pass_ms, the longest GUI-thread pass from the call until the answer is in (target
// at most 100 ms for a 20,000 chain, 2 s for the hostile sizes); answer_ms; answer_mb, the answer
// text as UTF-8; peak_mb, the resident peak above what was resident before the call; held_mb,
// what stays resident once the answer is dropped.

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "base/threading/worker.h"
#include "bench/mcp/no_windows.h"
#include "bench/pass_probes.h"
#include "bench/process_memory.h"
#include "bench/run_benchmarks.h"
#include "bench/scratch_address_book.h"
#include "client/config/local_group_config.h"
#include "client/config/record_limits.h"
#include "client/mcp/find_local_hosts_tool.h"
#include "client/mcp/list_local_groups_tool.h"
#include "client/mcp/mcp_channel.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_tool.h"
#include "client/mcp/mcp_worker.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>

namespace
{

constexpr int kHosts = 100000;
constexpr int kChains = 50;
constexpr int kDepth = 10;
constexpr int kMatches = 100;

void fillAddressBook()
{
    Database& database = Database::instance();
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    QList<qint64> groups;
    LocalGroupStore group_store(database);
    for (int chain = 0; chain < kChains; ++chain)
    {
        qint64 parent = 0;
        for (int level = 0; level < kDepth; ++level)
        {
            LocalGroupConfig group;
            group.name = QStringLiteral("group %1.%2").arg(chain).arg(level);
            group.parent_id = parent;
            group_store.add(group);
            groups.append(group.id);
            parent = group.id;
        }
    }
    LocalHostStore store(database);
    for (int i = 0; i < kHosts; ++i)
    {
        LocalHostConfig host;
        // Every thousandth host carries the word the searches look for.
        host.name = QStringLiteral("host %1%2")
                        .arg(i)
                        .arg(i % (kHosts / kMatches) == 0 ? QStringLiteral(" needle") : QString());
        host.address =
            QStringLiteral("10.%1.%2.%3:8050").arg(i / 65536).arg((i / 256) % 256).arg(i % 256);
        host.comment = QStringLiteral("rack %1").arg(i % 40);
        host.group_id = groups.at(i % groups.size());
        store.add(host);
    }
    transaction.commit();
}

// The address book, the service with the product's tools, and one bridge joined to it.
class World
{
public:
    World()
    {
        fillAddressBook();
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        auto worker = std::make_unique<McpWorker>(
            McpChannel::Roots{dir_.path(), dir_.filePath(QStringLiteral("none")),
                              dir_.filePath(QStringLiteral("none"))});
        worker_ = worker.get();
        manager_.add(std::move(worker));
        WorkerManager::setApplicationWide(&manager_);
        manager_.start();
        controller_ = std::make_unique<McpController>(&windows_, nullptr);
        controller_->setEnabled(true);
        McpWorker* target = worker_;
        QMetaObject::invokeMethod(
            target, []() {}, Qt::BlockingQueuedConnection);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        bridge_.setProcessEnvironment(environment);
        bridge_.start(QStringLiteral(FYREL_CLIENT_PATH), {QStringLiteral("--mcp")});
        bridge_.waitForStarted(10000);
        roundTrip(
            R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"2025-06-18"}})");
    }
    ~World()
    {
        bridge_.closeWriteChannel();
        bridge_.waitForFinished(10000);
        controller_.reset();
        WorkerManager::setApplicationWide(nullptr);
    }

    // Writes |line| to the bridge and runs this thread's loop (where the tools run) until the
    // answer's line is in; the seconds it took and the answer's size. Only new bytes are looked
    // at for the line feed, so a long answer costs its length once.
    double roundTrip(const char* line, qsizetype* size = nullptr)
    {
        QElapsedTimer timer;
        timer.start();
        bridge_.write(line);
        bridge_.write("\n");
        QByteArray answer;
        QEventLoop loop;
        const auto take = [&]()
        {
            const qsizetype seen = answer.size();
            answer += bridge_.readAllStandardOutput();
            if (answer.indexOf('\n', seen) >= 0)
                loop.quit();
        };
        const QMetaObject::Connection connection =
            QObject::connect(&bridge_, &QProcess::readyReadStandardOutput, &loop, take);
        take();
        if (answer.indexOf('\n') < 0)
            loop.exec();
        QObject::disconnect(connection);
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (size)
            *size = answer.size();
        return seconds;
    }

    // The registry's tool called here, until its answer text is built (on this thread or off
    // it); the seconds it took.
    double inProcess(const QString& name, const QJsonObject& arguments, qsizetype* size)
    {
        for (const std::unique_ptr<McpTool>& tool : tools_)
        {
            if (tool->name() != name)
                continue;
            QElapsedTimer timer;
            timer.start();
            bool answered = false;
            tool->call(arguments,
                       McpTool::Reply(
                           [size, &answered](bool, const QString& text, const QByteArray&)
                           {
                               *size = text.size();
                               answered = true;
                           }));
            while (!answered) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            return timer.nsecsElapsed() / 1e9;
        }
        return 0;
    }

    // The definitions "tools/list" lists, built as the controller builds them.
    QJsonArray definitions() const
    {
        QJsonArray list;
        for (const std::unique_ptr<McpTool>& tool : tools_) list.append(tool->definition());
        return list;
    }

private:
    ScratchAddressBook book_;
    QTemporaryDir dir_;
    WorkerManager manager_;
    McpWorker* worker_ = nullptr;
    NoWindows windows_;
    std::unique_ptr<McpController> controller_;
    std::vector<std::unique_ptr<McpTool>> tools_ = McpController::defaultTools();
    QProcess bridge_;
};

// The world of the first three cases. The process may hold one MCP controller at a time, and the
// later cases make their own beside an address book of their own, so they drop it first; made
// again should a case that needs it run after them.
std::unique_ptr<World>& worldSlot()
{
    static std::unique_ptr<World> instance;
    return instance;
}

World& world()
{
    std::unique_ptr<World>& slot = worldSlot();
    if (!slot)
        slot = std::make_unique<World>();
    return *slot;
}

void dropWorld()
{
    worldSlot().reset();
}

void BM_ToolsList(benchmark::State& state)
{
    World& w = world();
    double ours = 0;
    double reference = 0;
    for (auto _ : state)
    {
        const double seconds = w.roundTrip(R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})");
        state.SetIterationTime(seconds);
        ours += seconds;
        reference += w.roundTrip(R"({"jsonrpc":"2.0","id":2,"method":"ping"})");
    }
    state.counters["list_us"] = 1e6 * ours / state.iterations();
    state.counters["ping_us"] = 1e6 * reference / state.iterations();
    state.counters["ratio"] = ours / reference;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(w.definitions());
    state.counters["definitions_us"] = timer.nsecsElapsed() / 1e3 / 100;
}

void find(benchmark::State& state, const char* line, const QJsonObject& arguments)
{
    World& w = world();
    double ours = 0;
    double reference = 0;
    qsizetype bytes = 0;
    qsizetype text = 0;
    for (auto _ : state)
    {
        const double seconds = w.roundTrip(line, &bytes);
        state.SetIterationTime(seconds);
        ours += seconds;
        reference += w.inProcess(QStringLiteral("find_local_hosts"), arguments, &text);
    }
    state.counters["bridge_ms"] = 1000 * ours / state.iterations();
    state.counters["in_process_ms"] = 1000 * reference / state.iterations();
    state.counters["ratio"] = ours / reference;
    state.counters["answer_bytes"] = static_cast<double>(bytes);
    state.counters["text_chars"] = static_cast<double>(text);
}

void BM_FindSome(benchmark::State& state)
{
    find(state,
         R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"name":"find_local_hosts",)"
         R"("arguments":{"query":"needle"}}})",
         QJsonObject{{QStringLiteral("query"), QStringLiteral("needle")}});
}

void BM_FindAll(benchmark::State& state)
{
    find(state,
         R"({"jsonrpc":"2.0","id":4,"method":"tools/call","params":{"name":"find_local_hosts",)"
         R"("arguments":{}}})",
         QJsonObject());
}

BENCHMARK(BM_ToolsList)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindSome)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAll)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A chain of |count| local groups, each under the one before, written straight into the table.
void fillGroupChain(int count)
{
    Database& database = Database::instance();
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    SqlQuery query(database.db(),
                   "INSERT INTO local_groups (id, parent_id, name, comment, guid, modify_time, "
                   "sync_dirty) VALUES (?, NULLIF(?, 0), ?, '', ?, 0, 1)");
    for (int k = 1; k <= count; ++k)
    {
        query.reset();
        query.addInt64(k).addInt64(k - 1).addText(QStringLiteral("g%1").arg(100000 + k));
        query.addText(makeGuid());
        query.exec();
    }
    transaction.commit();
}

// |count| hosts in no group, written straight into the table; the sealed part of one host in
// every thousand is made anew, the others share it.
void fillHosts(int count)
{
    Database& database = Database::instance();
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    SqlQuery query(database.db(),
                   "INSERT INTO local_hosts (id, group_id, name, comment, data, create_time, "
                   "modify_time, connect_time, guid, sync_dirty) VALUES (NULL, NULL, ?, ?, ?, 0, "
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
        query.addText(QStringLiteral("host %1").arg(i))
            .addText(QStringLiteral("rack %1").arg(i % 40));
        query.addBlob(data).addText(makeGuid());
        query.exec();
    }
    transaction.commit();
}

// |tool| called as the controller calls it, until it answers, with the GUI thread's passes timed.
void measureCall(benchmark::State& state, McpTool& tool, const QJsonObject& arguments,
                 const char* what)
{
    NoWindows windows;
    McpController controller(&windows, nullptr, {});
    bool answered = false;
    bool ok = false;
    qsizetype answer_bytes = 0;
    double peak_kb = 0;
    bench::TimerPassProbe probe;
    const double resident_before = residentKb();
    resetPeak();
    QElapsedTimer timer;
    probe.start();
    timer.start();
    tool.call(arguments, McpTool::Reply(
                             [&](bool success, const QString& text, const QByteArray&)
                             {
                                 answered = true;
                                 ok = success;
                                 answer_bytes = text.toUtf8().size();
                                 peak_kb = peakKb();
                             }));
    QElapsedTimer waited;
    waited.start();
    while (!answered && waited.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double answer_ms = double(timer.nsecsElapsed()) / 1e6;
    probe.finish();
    const qint64 max_pass_ns = probe.longestNs();
    if (!answered || !ok)
    {
        state.SkipWithError("the tool did not answer");
        return;
    }
    QCoreApplication::processEvents();
    malloc_trim(0);
    const double held_mb = (residentKb() - resident_before) / 1024;
    const double peak_mb = (peak_kb - resident_before) / 1024;
    state.counters["max_pass_ms"] = double(max_pass_ns) / 1e6;
    state.counters["answer_ms"] = answer_ms;
    state.counters["answer_mb"] = double(answer_bytes) / (1024 * 1024);
    state.counters["peak_mb"] = peak_mb;
    state.counters["held_mb"] = held_mb;
    std::printf(
        "%s: longest GUI pass %.1f ms, answered in %.1f ms, answer %.2f MB, peak +%.1f "
        "MB, held +%.1f MB\n",
        what, double(max_pass_ns) / 1e6, answer_ms, double(answer_bytes) / (1024 * 1024), peak_mb,
        held_mb);
}

void BM_LocalGroupChain(benchmark::State& state)
{
    dropWorld();
    for (auto _ : state)
    {
        ScratchAddressBook book;
        fillGroupChain(int(state.range(0)));
        ListLocalGroupsTool tool;
        const std::string what =
            "list_local_groups over a chain of " + std::to_string(state.range(0));
        measureCall(state, tool, {}, what.c_str());
    }
}

void BM_FindEveryHost(benchmark::State& state)
{
    dropWorld();
    for (auto _ : state)
    {
        ScratchAddressBook book;
        fillHosts(int(state.range(0)));
        FindLocalHostsTool tool;
        const std::string what =
            "find_local_hosts over " + std::to_string(state.range(0)) + " hosts";
        measureCall(state, tool, {}, what.c_str());
    }
}

BENCHMARK(BM_LocalGroupChain)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindEveryHost)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int status = bench::runBenchmarks(argc, argv);
    // Its bridge, threads and folder go while the application still runs.
    dropWorld();
    return status;
}
