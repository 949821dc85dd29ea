// The space dialog opening a space of 2,000 members on a fake router on loopback, none of them on
// the first page of users, so that every member's name is looked up:
//  - the look-ups sent until every name is shown (one per member is the aim);
//  - the rebuilds of the access lists until then, and the time they took, beside one rebuild of
//    the same 2,000 rows (a revocation and a grant, each rebuilding once) measured in the same run;
//  - the time from opening to the last name shown, beside the same 2,000 look-ups sent through
//    the same session into callbacks that keep nothing.

#include "bench/gui_process.h"
#include "bench/router_admin/signed_in_router.h"
#include "base/threading/worker.h"
#include "bench/run_benchmarks.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/ui/router_admin/router_workspace_dialog.h"
#include "tests/peers/fake_router.h"
#include "tests/peers/fake_router_spaces.h"
#include "tests/peers/fake_router_users.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace
{

constexpr int64_t kSpaceId = 1;
constexpr int kMembers = 2000;
constexpr int64_t kFirstMember = 101;  // Users 1 to 100 are not members; the first page is 1-50.

// What the router holds: 2,100 users and one space whose members are users 101 to 2,100.
struct RouterContent
{
    FakeRouter::Options options()
    {
        FakeRouter::Options options = SignedInRouter::adminOptions();
        users.install(&options);
        std::vector<proto::router::User> list;
        for (int64_t id = 1; id < kFirstMember + kMembers; ++id)
            list.push_back(FakeRouterUsers::makeUser(id, "user " + std::to_string(id), 2, 1));
        list[0] = FakeRouterUsers::makeUser(1, "admin", 1, 1);
        users.setUsers(list);
        spaces.install(&options);
        std::vector<int64_t> members;
        for (int64_t id = kFirstMember; id < kFirstMember + kMembers; ++id) members.push_back(id);
        options.directory.workspaces.push_back(
            FakeRouterSpaces::makeSpace(kSpaceId, 1, "Large", members));
        return options;
    }

    // The look-ups by id the router answered since the last call.
    int takeLookups()
    {
        int count = 0;
        for (const proto::router::UserListRequest& request : users.takeListRequests())
            count += request.entry_id() != 0 ? 1 : 0;
        return count;
    }

    FakeRouterUsers users;
    FakeRouterSpaces spaces;
};

template <class Done>
void spinUntil(const Done& done)
{
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Every member shown by name ("user 123"), none by its bare id.
bool allNamed(const QListWidget* list)
{
    if (list->count() != kMembers)
        return false;
    for (int row = 0; row < list->count(); ++row)
    {
        if (!list->item(row)->text().startsWith(QLatin1String("user ")))
            return false;
    }
    return true;
}

// Times each refill of |list|: from the reset that starts it to the next return to the event
// loop, which is where the dialog's rebuild ends.
class RebuildMeter : public QObject
{
public:
    explicit RebuildMeter(QListWidget* list)
    {
        connect(list->model(), &QAbstractItemModel::modelAboutToBeReset, this,
                [this]()
                {
                    ++count;
                    if (!timer_.isValid())
                        timer_.start();
                });
        // Zero-timer checks after each event-loop pass close the interval of a rebuild.
        poll_.setInterval(0);
        connect(&poll_, &QTimer::timeout, this,
                [this]()
                {
                    if (timer_.isValid())
                        seconds += timer_.nsecsElapsed() / 1e9;
                    timer_.invalidate();
                });
        poll_.start();
    }

    int count = 0;
    double seconds = 0;

private:
    QElapsedTimer timer_;
    QTimer poll_;
};

void BM_LargeSpaceLookups(benchmark::State& state)
{
    RouterContent content;
    SignedInRouter router(content.options());
    if (!router.waitOnline())
    {
        state.SkipWithError("the fake router did not sign the administrator in");
        return;
    }

    double open_seconds = 0;
    double bare_seconds = 0;
    double rebuild_seconds = 0;
    double one_rebuild_seconds = 0;
    int rebuilds = 0;
    int lookups = 0;
    for (auto _ : state)
    {
        content.takeLookups();
        QElapsedTimer timer;
        timer.start();
        RouterWorkspaceDialog dialog(kSpaceId);
        auto* with_access = dialog.findChild<QListWidget*>(QStringLiteral("list_with_access"));
        RebuildMeter meter(with_access);
        spinUntil([&]() { return allNamed(with_access); });
        open_seconds += timer.nsecsElapsed() / 1e9;
        // A little longer, to count a rebuild that a late answer would still cause.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        rebuilds += meter.count;
        rebuild_seconds += meter.seconds;
        lookups += content.takeLookups();

        // One rebuild of the same rows: a revocation, then the grant back (no look-up: the name
        // is known), each rebuilding once.
        with_access->setCurrentRow(kMembers / 2);
        auto* remove = dialog.findChild<QAbstractButton*>(QStringLiteral("button_remove"));
        auto* available = dialog.findChild<QListWidget*>(QStringLiteral("list_available"));
        auto* add = dialog.findChild<QAbstractButton*>(QStringLiteral("button_add"));
        timer.restart();
        remove->click();
        const double revoke = timer.nsecsElapsed() / 1e9;
        available->setCurrentRow(available->count() - 1);
        timer.restart();
        add->click();
        one_rebuild_seconds += (revoke + timer.nsecsElapsed() / 1e9) / 2;

        // The same look-ups, bare.
        QObject owner;
        int answered = 0;
        timer.restart();
        for (int64_t id = kFirstMember; id < kFirstMember + kMembers; ++id)
            RouterController::session()->findUser(
                id, {&owner, [&answered](const proto::router::UserList&)
                     {
                         ++answered;
                     }});
        spinUntil([&]() { return answered == kMembers; });
        bare_seconds += timer.nsecsElapsed() / 1e9;
        content.takeLookups();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["lookups_per_member"] = lookups / runs / kMembers;
    state.counters["rebuilds"] = rebuilds / runs;
    state.counters["rebuild_total_ms"] = rebuild_seconds / runs * 1e3;
    state.counters["one_rebuild_ms"] = one_rebuild_seconds / runs * 1e3;
    state.counters["rebuild_ratio"] = rebuild_seconds / one_rebuild_seconds;
    state.counters["open_to_named_ms"] = open_seconds / runs * 1e3;
    state.counters["bare_lookups_ms"] = bare_seconds / runs * 1e3;
}
BENCHMARK(BM_LargeSpaceLookups)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    return bench::runBenchmarks(argc, argv);
}
