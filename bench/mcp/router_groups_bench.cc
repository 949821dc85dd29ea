// The agent tool list_router_groups against a router that is large or hostile: one workspace
// holding a chain N deep (BM_Chain) or a cycle of N groups (BM_Cycle), or N workspaces of one group
// each (BM_Workspaces). The program's router worker and controller are signed in to the fake
// router on loopback; the tool is called as the MCP controller calls it, on the GUI thread, while
// a zero timer marks every event-loop pass.
//
// Printed per case: max_pass_ms, the longest GUI-thread pass from the call until the answer is in
// (target at most 100 ms for a 20,000 chain, 2 s for the hostile shapes); answer_ms, the time
// until the answer is in; answer_mb, the answer's size as UTF-8, beside sent_mb, what the router
// sent of the directory (its messages' size); heap_mb, what the heap held more than before the
// call when the answer was handed over; peak_mb, the resident peak above what was resident before
// the call; and cached_ms, a second call answered from the session's cache. The answer and the
// memory grow linearly with what the router sent, not with the square of the depth.
//
// BM_Silent: eight workspaces of one group each, the first of whose group lists the router never
// sends (argument 0) or sends after the argument's milliseconds. Printed: answer_s, the time
// until the agent has its answer (the session's pending timeout of 60 s bounds it), or no answer
// at all within 90 s.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "bench/mcp/no_windows.h"
#include "bench/pass_probes.h"
#include "bench/process_memory.h"
#include "bench/router_sign_in.h"
#include "bench/run_benchmarks.h"
#include "client/config/record_limits.h"
#include "client/mcp/list_router_groups_tool.h"
#include "client/mcp/mcp_controller.h"
#include "client/router/router_session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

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

// The tools reach no window here.
enum class Shape
{
    CHAIN,
    CYCLE,
    WORKSPACES
};

const char* shapeName(Shape shape)
{
    switch (shape)
    {
        case Shape::CHAIN:
            return "chain";
        case Shape::CYCLE:
            return "cycle";
        case Shape::WORKSPACES:
            return "workspaces";
    }
    return "";
}

proto::router::Group makeGroup(int64_t id, int64_t parent, const std::string& name)
{
    proto::router::Group group;
    group.set_entry_id(id);
    group.set_parent_id(parent);
    group.set_name(name);
    return group;
}

void run(benchmark::State& state, Shape shape)
{
    const int count = int(state.range(0));
    const bool cycle = shape == Shape::CYCLE;
    for (auto _ : state)
    {
        QTemporaryDir data_dir;
        qputenv("XDG_DATA_HOME", data_dir.path().toLocal8Bit());
        DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
        Database::select(makeGuid());

        FakeRouter::Options options;
        options.accounts.push_back({kAccount, kPassword, QStringLiteral("8192"), 2 | 16, {}});
        double sent_bytes = 0;
        if (shape == Shape::WORKSPACES)
        {
            // Each workspace with one group, its list a message of its own.
            for (int k = 1; k <= count; ++k)
            {
                proto::router::Workspace workspace;
                workspace.set_entry_id(k);
                workspace.set_name("w" + std::to_string(1000000 + k));
                sent_bytes += double(workspace.ByteSizeLong());
                options.directory.workspaces.push_back(workspace);
                options.directory.groups[k].push_back(
                    makeGroup(k, 0, "g" + std::to_string(1000000 + k)));
                sent_bytes += double(options.directory.groups[k].back().ByteSizeLong());
            }
        }
        else
        {
            proto::router::Workspace workspace;
            workspace.set_entry_id(1);
            workspace.set_name("Directory");
            options.directory.workspaces.push_back(workspace);
            // Group k lies under group k - 1; the first at the top of a chain, under the last in
            // a cycle.
            for (int k = 1; k <= count; ++k)
            {
                options.directory.groups[1].push_back(makeGroup(
                    k, k > 1 ? k - 1 : (cycle ? count : 0), "g" + std::to_string(100000 + k)));
                sent_bytes += double(options.directory.groups[1].back().ByteSizeLong());
            }
        }
        FakeRouter router(std::move(options));
        bench::RouterSignIn sign_in(router, kAccount, kPassword);
        if (!sign_in.signIn())
        {
            state.SkipWithError("the user was not signed in");
            return;
        }

        NoWindows windows;
        McpController controller(&windows, nullptr, {});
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

        bench::TimerPassProbe probe;
        const double heap_before = heapMb();
        const double resident_before = residentKb();
        resetPeak();
        QElapsedTimer timer;
        probe.start();
        timer.start();
        tool.call({}, reply);
        const bool done = bench::runUntil([&] { return answered; }, 120000);
        const double answer_ms = double(timer.nsecsElapsed()) / 1e6;
        probe.finish();
        const qint64 max_pass_ns = probe.longestNs();
        const double peak_mb = (peakKb() - resident_before) / 1024;
        if (!done || !ok)
        {
            std::printf(
                "%s of %d: no answer after %.1f s, longest GUI pass %.1f ms, peak +%.1f "
                "MB\n",
                shapeName(shape), count, answer_ms / 1000, double(max_pass_ns) / 1e6, peak_mb);
            state.SkipWithError("the tool did not answer");
            return;
        }

        // From the cache, answered inside the call or from later passes.
        answered = false;
        timer.start();
        tool.call({}, reply);
        bench::runUntil([&] { return answered; }, 120000);
        const double cached_ms = double(timer.nsecsElapsed()) / 1e6;
        if (!answered)
        {
            state.SkipWithError("the cached call did not answer");
            return;
        }

        state.counters["max_pass_ms"] = double(max_pass_ns) / 1e6;
        state.counters["answer_ms"] = answer_ms;
        state.counters["answer_mb"] = double(answer_bytes) / (1024 * 1024);
        state.counters["sent_mb"] = sent_bytes / (1024 * 1024);
        state.counters["heap_mb"] = heap_at_answer - heap_before;
        state.counters["peak_mb"] = peak_mb;
        state.counters["cached_ms"] = cached_ms;
        std::printf(
            "%s of %d: longest GUI pass %.1f ms, answered in %.1f ms, answer %.2f MB for "
            "%.2f MB sent, heap +%.1f MB at the answer, peak +%.1f MB, cached call %.1f "
            "ms\n",
            shapeName(shape), count, double(max_pass_ns) / 1e6, answer_ms,
            double(answer_bytes) / (1024 * 1024), sent_bytes / (1024 * 1024),
            heap_at_answer - heap_before, peak_mb, cached_ms);
    }
}

void runSilent(benchmark::State& state)
{
    constexpr int kWorkspaces = 8;
    const int late_ms = int(state.range(0));
    for (auto _ : state)
    {
        QTemporaryDir data_dir;
        qputenv("XDG_DATA_HOME", data_dir.path().toLocal8Bit());
        DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
        Database::select(makeGuid());

        FakeRouter::Options options;
        options.accounts.push_back({kAccount, kPassword, QStringLiteral("8192"), 2 | 16, {}});
        for (int k = 1; k <= kWorkspaces; ++k)
        {
            proto::router::Workspace workspace;
            workspace.set_entry_id(k);
            workspace.set_name("w" + std::to_string(k));
            options.directory.workspaces.push_back(workspace);
            options.directory.groups[k].push_back(makeGroup(k, 0, "g" + std::to_string(k)));
        }
        FakeRouter router(std::move(options));
        bench::RouterSignIn sign_in(router, kAccount, kPassword);
        if (!sign_in.signIn())
        {
            state.SkipWithError("the user was not signed in");
            return;
        }
        // The workspace list from the cache, so that the router's next reply is the first
        // workspace's group list.
        bool listed = false;
        QObject receiver;
        RouterController::session()->listWorkspaces(
            RouterSession::CachePolicy::USE_CACHE, 0,
            RouterCallback<RouterWorkspaceList>{&receiver, [&](const RouterWorkspaceList&)
                                                {
                                                    listed = true;
                                                }});
        if (!bench::runUntil([&] { return listed; }, 30000))
        {
            state.SkipWithError("no workspace list");
            return;
        }
        if (late_ms > 0)
        {
            router.setLateDelay(std::chrono::milliseconds(late_ms));
            router.misbehave(FakeRouter::Misbehaviour::LATE);
        }
        else
        {
            router.misbehave(FakeRouter::Misbehaviour::DROP);
        }

        NoWindows windows;
        McpController controller(&windows, nullptr, {});
        ListRouterGroupsTool tool;
        bool answered = false;
        McpTool::Reply reply([&](bool, const QString&, const QByteArray&) { answered = true; });
        QElapsedTimer timer;
        timer.start();
        tool.call({}, reply);
        const bool done = bench::runUntil([&] { return answered; }, 90000);
        const double answer_s = double(timer.elapsed()) / 1000;
        const char* silence = late_ms > 0 ? "late" : "never sent";
        if (!done)
        {
            std::printf("one of %d group lists %s: no answer after %.1f s\n", kWorkspaces, silence,
                        answer_s);
            state.SkipWithError("the tool did not answer");
            return;
        }
        state.counters["answer_s"] = answer_s;
        std::printf("one of %d group lists %s (%d ms): answered after %.1f s\n", kWorkspaces,
                    silence, late_ms, answer_s);
    }
}

void BM_Silent(benchmark::State& state)
{
    runSilent(state);
}
BENCHMARK(BM_Silent)->Arg(0)->Arg(75000)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Chain(benchmark::State& state)
{
    run(state, Shape::CHAIN);
}
BENCHMARK(BM_Chain)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Cycle(benchmark::State& state)
{
    run(state, Shape::CYCLE);
}
BENCHMARK(BM_Cycle)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Workspaces(benchmark::State& state)
{
    run(state, Shape::WORKSPACES);
}
BENCHMARK(BM_Workspaces)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
