// The agent tool list_router_groups against a router whose groups nest hostilely: one workspace
// holding a chain N deep (BM_Chain) or a cycle of N groups (BM_Cycle). The program's router worker
// and controller are signed in to the fake router on loopback; the tool is called as the MCP
// controller calls it, on the GUI thread, while a zero timer marks every event-loop pass.
//
// Printed per case: max_pass_ms, the longest GUI-thread pass from the call until the answer is in
// (the pass that builds the answer; target at most 2 s for these hostile shapes); answer_ms, the
// time until the answer is in; answer_mb, the answer's size as UTF-8; heap_mb, what the main heap
// held more than before the call when the answer was handed over; and cached_ms, a second call
// answered wholly from the session's cache. Run at N and 2N: the answer and the heap grow
// linearly with the groups, not with the square of the depth.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "bench/router_sign_in.h"
#include "client/config/record_limits.h"
#include "client/mcp/list_router_groups_tool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>

namespace
{

const QString kAccount = QStringLiteral("bench");
const QString kPassword = QStringLiteral("bench pass");

double heapMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

void run(benchmark::State& state, bool cycle)
{
    const int count = int(state.range(0));
    for (auto _ : state)
    {
        QTemporaryDir data_dir;
        qputenv("XDG_DATA_HOME", data_dir.path().toLocal8Bit());
        DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
        Database::select(makeGuid());

        FakeRouter::Options options;
        options.accounts.push_back({kAccount, kPassword, QStringLiteral("8192"), 2 | 16, {}});
        proto::router::Workspace workspace;
        workspace.set_entry_id(1);
        workspace.set_name("Directory");
        options.directory.workspaces.push_back(workspace);
        // Group k lies under group k - 1; the first at the top of a chain, under the last in a
        // cycle.
        for (int k = 1; k <= count; ++k)
        {
            proto::router::Group group;
            group.set_entry_id(k);
            group.set_parent_id(k > 1 ? k - 1 : (cycle ? count : 0));
            group.set_name("g" + std::to_string(100000 + k));
            options.directory.groups[1].push_back(group);
        }
        FakeRouter router(std::move(options));
        bench::RouterSignIn sign_in(router, kAccount, kPassword);
        if (!sign_in.signIn())
        {
            state.SkipWithError("the user was not signed in");
            return;
        }

        ListRouterGroupsTool tool;
        bool answered = false;
        bool ok = false;
        qsizetype answer_bytes = 0;
        double heap_at_answer = 0;
        McpTool::Reply reply(
            [&](bool success, const QString& text, const QByteArray&)
            {
                heap_at_answer = heapMb();
                answered = true;
                ok = success;
                answer_bytes = text.toUtf8().size();
            });

        QElapsedTimer pass;
        qint64 max_pass_ns = 0;
        QTimer heartbeat;
        heartbeat.setInterval(0);
        QObject::connect(&heartbeat, &QTimer::timeout,
                         [&]
                         {
                             max_pass_ns = std::max(max_pass_ns, pass.nsecsElapsed());
                             pass.start();
                         });
        const double heap_before = heapMb();
        QElapsedTimer timer;
        heartbeat.start();
        pass.start();
        timer.start();
        tool.call({}, reply);
        const bool done = bench::runUntil([&] { return answered; });
        const double answer_ms = double(timer.nsecsElapsed()) / 1e6;
        max_pass_ns = std::max(max_pass_ns, pass.nsecsElapsed());
        heartbeat.stop();
        if (!done || !ok)
        {
            state.SkipWithError("the tool did not answer");
            return;
        }

        answered = false;
        timer.start();
        tool.call({}, reply);
        const double cached_ms = double(timer.nsecsElapsed()) / 1e6;
        if (!answered)
        {
            state.SkipWithError("the cached call did not answer at once");
            return;
        }

        state.counters["max_pass_ms"] = double(max_pass_ns) / 1e6;
        state.counters["answer_ms"] = answer_ms;
        state.counters["answer_mb"] = double(answer_bytes) / (1024 * 1024);
        state.counters["heap_mb"] = heap_at_answer - heap_before;
        state.counters["cached_ms"] = cached_ms;
        std::printf("%s of %d groups: longest GUI pass %.1f ms, answered in %.1f ms, answer "
                    "%.2f MB, heap +%.1f MB at the answer, cached call %.1f ms\n",
                    cycle ? "cycle" : "chain", count, double(max_pass_ns) / 1e6, answer_ms,
                    double(answer_bytes) / (1024 * 1024), heap_at_answer - heap_before, cached_ms);
    }
}

void BM_Chain(benchmark::State& state)
{
    run(state, false);
}
BENCHMARK(BM_Chain)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Cycle(benchmark::State& state)
{
    run(state, true);
}
BENCHMARK(BM_Cycle)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
