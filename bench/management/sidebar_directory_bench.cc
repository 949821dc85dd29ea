// The sidebar taking in a router's directory after the sign-in, from a fake router on loopback,
// with the address book and its instance settings on disk and the sidebar shown (offscreen):
//
// BM_SideBySideGroups/N   one workspace (expanded) holding N groups side by side
// BM_GroupChain/N         one workspace holding a chain of N groups, each the parent of the next
// BM_Workspaces/N         N workspaces without groups
// BM_GroupsReplaced/N/M   one workspace (expanded) holding N groups side by side, then a
//                         refresh in which the router has M of them left (ids 1 to M)
// BM_GroupsReplacedByChain/N/M   the same N groups, then a chain of M groups over the same ids
//
// The replacement cases measure the refresh alone: longest_pass_ms and peak_MB from the refresh
// on, peak_MB above where the resident set stood once the first directory had settled.
//
//   longest_pass_ms  the longest a call posted to the GUI thread every 5 ms waited to run: the
//                    longest the GUI thread spent in one pass of its event loop (targets: 100 ms
//                    for an honest directory, 2 s for a hostile one)
//   peak_MB          the most the resident set grew above where it stood before the sign-in
//   directory_KB     the bytes of the router's replies (as serialised on the wire)
//   rows             the sidebar rows shown once the directory has settled
//   group_requests   the group lists the client asked for
//   settle_s         from the sign-in until nothing changed for a second
// The run ends when neither the rows nor the requests changed for a second and no group list is
// being merged (or after 300 s: timed_out is then 1).

#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/router_admin/signed_in_router.h"
#include "bench/run_benchmarks.h"
#include "client/router/router_controller.h"
#include "client/settings/instance_settings.h"
#include "client/storage/database.h"
#include "client/ui/management/sidebar.h"
#include "messages/router_client.pb.h"
#include "tests/peers/fake_router.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

namespace
{

constexpr int64_t kWorkspaceId = 5;

int rowCount(QTreeWidget* tree)
{
    int rows = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) ++rows;
    return rows;
}

int groupRequests(const FakeRouter& router)
{
    int count = 0;
    for (const FakeRouter::Received& message : router.received())
    {
        proto::router::ClientToRouter request;
        if (message.channel_id == proto::router::CHANNEL_ID_CLIENT &&
            request.ParseFromArray(message.payload.constData(), int(message.payload.size())) &&
            request.has_group_list_request())
            ++count;
    }
    return count;
}

proto::router::Group makeGroup(int64_t id, int64_t parent_id)
{
    proto::router::Group group;
    group.set_entry_id(id);
    group.set_parent_id(parent_id);
    group.set_name("Group " + std::to_string(id));
    return group;
}

proto::router::Workspace makeWorkspace(int64_t id)
{
    proto::router::Workspace workspace;
    workspace.set_entry_id(id);
    workspace.set_name("Workspace " + std::to_string(id));
    return workspace;
}

// The directory's replies as the router serialises them.
double directoryKb(const FakeRouter::Directory& directory)
{
    proto::router::RouterToClient workspaces;
    for (const proto::router::Workspace& workspace : directory.workspaces)
        *workspaces.mutable_workspace_list()->add_workspace() = workspace;
    size_t bytes = workspaces.ByteSizeLong();
    for (const auto& [id, groups] : directory.groups)
    {
        proto::router::RouterToClient list;
        for (const proto::router::Group& group : groups)
            *list.mutable_group_list()->add_group() = group;
        bytes += list.ByteSizeLong();
    }
    return double(bytes) / 1024;
}

struct Settled
{
    int rows = -1;
    int requests = -1;
    double settle_s = 0;
    bool timed_out = false;
};

// Runs the event loop until neither the rows nor the requests changed for a second.
Settled settle(Sidebar* sidebar, const FakeRouter& fake)
{
    Settled result;
    QElapsedTimer timer;
    timer.start();
    QElapsedTimer still;
    still.start();
    while (still.elapsed() < 1000)
    {
        QElapsedTimer pass;
        pass.start();
        while (pass.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const int now_rows = rowCount(sidebar->treeWidget());
        const int now_requests = groupRequests(fake);
        // Rows that move leave the count as it was: the merge's own state says it is still busy.
        if (now_rows != result.rows || now_requests != result.requests ||
            sidebar->isMergingRouterGroups())
            still.restart();
        result.rows = now_rows;
        result.requests = now_requests;
        if (timer.elapsed() > 300000)
        {
            result.timed_out = true;
            break;
        }
    }
    result.settle_s = double(timer.elapsed() - (result.timed_out ? 0 : 1000)) / 1e3;
    return result;
}

// Signs in with |directory|; with |replacement|, lets the first directory settle, gives the
// router |replacement| and measures the refresh of the groups that follows.
void run(benchmark::State& state, FakeRouter::Directory directory,
         std::optional<FakeRouter::Directory> replacement = std::nullopt)
{
    const double directory_kb = directoryKb(replacement ? *replacement : directory);
    FakeRouter::Options options = SignedInRouter::adminOptions();
    options.directory = std::move(directory);

    for (auto _ : state)
    {
        // The workspace is shown open, so its groups are laid out as they arrive.
        InstanceSettings().setWorkspaceExpanded(kWorkspaceId, true);

        SignedInRouter router(options);
        FakeRouter* fake = router.router();
        Sidebar sidebar(nullptr);
        sidebar.resize(300, 700);
        sidebar.show();

        std::optional<bench::PostedCallProbe> probe;
        if (!replacement)
            probe.emplace(std::chrono::milliseconds(5), true);
        if (!router.waitOnline())
        {
            state.SkipWithError("the fake router did not sign the administrator in");
            return;
        }
        Settled settled = settle(&sidebar, *fake);
        if (replacement)
        {
            if (settled.timed_out)
            {
                state.SkipWithError("the first directory did not settle");
                return;
            }
            state.counters["rows_before"] = settled.rows;
            fake->editDirectory([&replacement](FakeRouter::Directory& current)
                                { current.groups = replacement->groups; });
            probe.emplace(std::chrono::milliseconds(5), true);
            sidebar.onRefreshHostGroups();
            settled = settle(&sidebar, *fake);
        }
        probe->finish();

        state.counters["longest_pass_ms"] = probe->longestMs();
        state.counters["peak_MB"] = probe->peakMb();
        state.counters["directory_KB"] = directory_kb;
        state.counters["rows"] = settled.rows;
        state.counters["group_requests"] = settled.requests;
        state.counters["settle_s"] = settled.settle_s;
        state.counters["timed_out"] = settled.timed_out ? 1 : 0;
    }
}

void BM_SideBySideGroups(benchmark::State& state)
{
    FakeRouter::Directory directory;
    directory.workspaces.push_back(makeWorkspace(kWorkspaceId));
    std::vector<proto::router::Group>& groups = directory.groups[kWorkspaceId];
    for (int64_t id = 1; id <= state.range(0); ++id) groups.push_back(makeGroup(id, 0));
    run(state, std::move(directory));
}
BENCHMARK(BM_SideBySideGroups)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_GroupChain(benchmark::State& state)
{
    FakeRouter::Directory directory;
    directory.workspaces.push_back(makeWorkspace(kWorkspaceId));
    std::vector<proto::router::Group>& groups = directory.groups[kWorkspaceId];
    for (int64_t id = 1; id <= state.range(0); ++id) groups.push_back(makeGroup(id, id - 1));
    run(state, std::move(directory));
}
BENCHMARK(BM_GroupChain)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Workspaces(benchmark::State& state)
{
    FakeRouter::Directory directory;
    for (int64_t id = 1; id <= state.range(0); ++id)
        directory.workspaces.push_back(makeWorkspace(id));
    run(state, std::move(directory));
}
BENCHMARK(BM_Workspaces)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

FakeRouter::Directory sideBySide(int64_t count)
{
    FakeRouter::Directory directory;
    directory.workspaces.push_back(makeWorkspace(kWorkspaceId));
    std::vector<proto::router::Group>& groups = directory.groups[kWorkspaceId];
    for (int64_t id = 1; id <= count; ++id) groups.push_back(makeGroup(id, 0));
    return directory;
}

void BM_GroupsReplaced(benchmark::State& state)
{
    run(state, sideBySide(state.range(0)), sideBySide(state.range(1)));
}
BENCHMARK(BM_GroupsReplaced)
    ->Args({2000, 2})
    ->Args({5000, 2})
    ->Args({20000, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_GroupsReplacedByChain(benchmark::State& state)
{
    FakeRouter::Directory chain;
    chain.workspaces.push_back(makeWorkspace(kWorkspaceId));
    std::vector<proto::router::Group>& groups = chain.groups[kWorkspaceId];
    for (int64_t id = 1; id <= state.range(1); ++id) groups.push_back(makeGroup(id, id - 1));
    run(state, sideBySide(state.range(0)), std::move(chain));
}
BENCHMARK(BM_GroupsReplacedByChain)
    ->Args({20022, 100000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    InstanceSettings::select(Database::instance().guid());

    bench::runBenchmarks(argc, argv);
    InstanceSettings::select(QString());
    return 0;
}
