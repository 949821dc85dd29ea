// The local address book at its large honest sizes, as the window lives through them. A zero
// timer on the GUI thread marks every event-loop pass.
//
//  - BM_SearchKeystrokes: the search page on screen over N hosts ("Bulk 00000" ...) while the
//    user types "Bulk 0199" a key every 120 ms, until the matches of the whole text are shown.
//    Printed: max_pass_ms, the longest GUI-thread pass (target at most 100 ms); settle_ms, from
//    the last key to its matches shown; and the store's own search of the whole text beside it
//    (store_search_ms), for the ratio of the two on a busy machine.
//  - BM_MergeRemovingHalf: the local group page's list of 40,000 hosts, sorted by name and on
//    screen with a selection, merged with a fresh list that lacks half of them: every other
//    host (the rows that go lie all over the sorted list), or 8 runs of 2,500 neighbours. Printed:
//    merge_ms, the merge and the repaint after it in one pass (target at most 100 ms);
//    remove_signals and resets, the model's announcements of it; the same model filled with the
//    kept hosts alone (set_ms) beside it.
//  - BM_DeleteSelectedHosts / BM_DropHostsOnGroup: the management tab showing a group of N hosts
//    of the address book on disk, all selected, deleted with "Yes" (or dragged onto another
//    group), until the last row has left the page. Printed: max_pass_ms, the longest GUI-thread
//    pass (target at most 100 ms), and total_s, the whole (target at most 10 s for 40,000
//    deleted and 20,000 moved); beside them the store's own removal of the same number of hosts in
//    one transaction (store_ms), the floor of what the disk asks.

#include "base/sql/sql_transaction.h"
#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/run_benchmarks.h"
#include "bench/run_until.h"
#include "client/router/router_controller.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/ui/management/local_group_widget.h"
#include "client/ui/management/local_host_list_model.h"
#include "client/ui/management/local_host_mime_data.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/search_widget.h"
#include "client/ui/management/sidebar.h"
#include "common/ui/msg_box.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{

int g_hosts_stored = 0;

// Adds hosts to the address book until it holds |count|.
void fillAddressBook(int count)
{
    if (g_hosts_stored >= count)
        return;
    Database& database = Database::instance();
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    LocalHostStore store(database);
    for (int i = g_hosts_stored; i < count; ++i)
    {
        LocalHostConfig host;
        host.name = QStringLiteral("Bulk %1").arg(i, 5, 10, QLatin1Char('0'));
        host.address =
            QStringLiteral("10.%1.%2.%3:8050").arg(i / 65536).arg((i / 256) % 256).arg(i % 256);
        host.comment = QStringLiteral("rack %1").arg(i % 40);
        host.create_time = 1700000000 + i;
        store.add(host);
    }
    transaction.commit();
    g_hosts_stored = count;
}

void BM_SearchKeystrokes(benchmark::State& state)
{
    const int hosts = int(state.range(0));
    fillAddressBook(hosts);
    RouterController controller;
    const QString text = QStringLiteral("Bulk 0199");
    const QString expected = QStringLiteral("10 result(s)");

    SearchWidget page(nullptr);
    page.resize(900, 600);
    page.show();
    bench::runUntil([] { return true; });

    double max_pass_ms = 0;
    double settle_ms = 0;
    double store_ms = 0;
    int passes = 0;
    for (auto _ : state)
    {
        page.clear();
        QCoreApplication::processEvents();

        int typed = 0;
        QElapsedTimer since_last_key;
        QTimer keys;
        keys.setInterval(120);
        QObject::connect(&keys, &QTimer::timeout,
                         [&]
                         {
                             ++typed;
                             since_last_key.start();
                             page.search(text.left(typed));
                             if (typed == text.size())
                                 keys.stop();
                         });
        bench::TimerPassProbe watch;
        watch.start();
        keys.start();
        const bool shown = bench::runUntil(
            [&] { return typed == text.size() && page.countLabel()->text() == expected; });
        const double settled = double(since_last_key.nsecsElapsed()) / 1e6;
        // The repaint of the matches.
        QCoreApplication::processEvents();
        if (!shown)
        {
            state.SkipWithError("the matches of the whole text were not shown");
            return;
        }
        max_pass_ms = std::max(max_pass_ms, watch.longestMs());
        settle_ms += settled;

        QElapsedTimer timer;
        timer.start();
        QList<LocalHostConfig> matches;
        LocalHostStore(Database::instance()).search(text, &matches);
        store_ms += double(timer.nsecsElapsed()) / 1e6;
        ++passes;
    }
    state.counters["max_pass_ms"] = max_pass_ms;
    state.counters["settle_ms"] = settle_ms / passes;
    state.counters["store_search_ms"] = store_ms / passes;
    state.counters["ratio"] = settle_ms / store_ms;
    std::printf(
        "%d hosts, \"%s\" typed a key every 120 ms: longest GUI pass %.1f ms (target at "
        "most 100 ms), matches shown %.1f ms after the last key, store's search %.1f ms\n",
        hosts, qPrintable(text), max_pass_ms, settle_ms / passes, store_ms / passes);
}
BENCHMARK(BM_SearchKeystrokes)
    ->Arg(40000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// |count| hosts, or those of them that |keep| keeps. Scattered names put the rows that go all over
// the sorted list; ordered ones, in the order of |keep|'s runs.
QList<LocalHostConfig> listOf(int count, bool scattered, const std::function<bool(int)>& keep)
{
    QList<LocalHostConfig> hosts;
    for (int i = 0; i < count; ++i)
    {
        if (!keep(i))
            continue;
        LocalHostConfig host;
        host.id = i + 1;
        host.name = QStringLiteral("host %1").arg(scattered ? (i * 7919) % count : i, 6, 10,
                                                  QLatin1Char('0'));
        host.address = QStringLiteral("10.0.%1.%2:8050").arg(i / 256).arg(i % 256);
        host.comment = QStringLiteral("rack %1").arg(i % 40);
        host.create_time = 1700000000 + i;
        hosts.append(host);
    }
    return hosts;
}

void BM_MergeRemovingHalf(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const bool scattered = state.range(1) != 0;
    const QList<LocalHostConfig> all = listOf(rows, scattered, [](int) { return true; });
    // Every other host, or every other run of a sixteenth of them.
    const QList<LocalHostConfig> half =
        scattered ? listOf(rows, true, [](int i) { return i % 2 == 0; })
                  : listOf(rows, false, [rows](int i) { return (i / (rows / 16)) % 2 == 0; });

    double merge_ms = 0;
    double set_ms = 0;
    int remove_signals = 0;
    int resets = 0;
    int kept_rows = 0;
    int passes = 0;
    for (auto _ : state)
    {
        LocalHostListModel model(nullptr);
        QTreeView view;
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setModel(&model);
        view.header()->setSortIndicator(LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder);
        view.setSortingEnabled(true);
        view.resize(900, 600);
        view.show();
        model.setHosts(all);
        for (int row = 100; row < 140; ++row)
        {
            view.selectionModel()->select(model.index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        view.setCurrentIndex(model.index(120, 0));
        view.scrollTo(model.index(120, 0));
        bench::runUntil([] { return true; });

        int removals = 0;
        int model_resets = 0;
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&] { ++removals; });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++model_resets; });

        QElapsedTimer timer;
        timer.start();
        model.updateHosts(half);
        view.repaint();
        merge_ms += double(timer.nsecsElapsed()) / 1e6;
        remove_signals = removals;
        resets = model_resets;
        kept_rows = model.rowCount();

        LocalHostListModel reference(nullptr);
        QTreeView reference_view;
        reference_view.setModel(&reference);
        reference_view.header()->setSortIndicator(LocalHostListModel::COLUMN_NAME,
                                                  Qt::AscendingOrder);
        reference_view.setSortingEnabled(true);
        reference_view.resize(900, 600);
        reference_view.show();
        timer.restart();
        reference.setHosts(half);
        reference_view.repaint();
        set_ms += double(timer.nsecsElapsed()) / 1e6;
        ++passes;
    }
    state.counters["merge_ms"] = merge_ms / passes;
    state.counters["set_ms"] = set_ms / passes;
    state.counters["remove_signals"] = remove_signals;
    state.counters["resets"] = resets;
    state.counters["rows"] = kept_rows;
    std::printf(
        "%d rows merged with %d of them (%s): %.1f ms (target at most 100 ms), %d removal "
        "signals, %d resets, %d rows left; the kept rows set alone %.1f ms\n",
        rows, int(half.size()), scattered ? "scattered" : "in 8 runs", merge_ms / passes,
        remove_signals, resets, kept_rows, set_ms / passes);
}
BENCHMARK(BM_MergeRemovingHalf)
    ->Args({40000, 1})
    ->Args({40000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// A group of |count| hosts of its own, in one transaction.
qint64 addGroupOfHosts(const QString& name, int count)
{
    Database& database = Database::instance();
    LocalGroupConfig group;
    group.name = name;
    if (!LocalGroupStore(database).add(group))
        return -1;
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    LocalHostStore store(database);
    for (int i = 0; i < count; ++i)
    {
        LocalHostConfig host;
        host.group_id = group.id;
        host.name = QStringLiteral("%1 %2").arg(name).arg(i, 6, 10, QLatin1Char('0'));
        host.address =
            QStringLiteral("10.%1.%2.%3:8050").arg(i / 65536).arg((i / 256) % 256).arg(i % 256);
        host.comment = QStringLiteral("rack %1").arg(i % 40);
        if (!store.add(host))
            return -1;
    }
    transaction.commit();
    return group.id;
}

// The store's removal of |count| hosts in one transaction: the floor for the disk and the
// statements.
double storeRemovalMs(int count)
{
    const qint64 group = addGroupOfHosts(QStringLiteral("Floor"), count);
    QList<LocalHostConfig> hosts;
    LocalHostStore(Database::instance()).list(group, &hosts);
    QElapsedTimer timer;
    timer.start();
    Database& database = Database::instance();
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    for (const LocalHostConfig& host : hosts)
        database.db().exec(QStringLiteral("DELETE FROM local_hosts WHERE id=%1")
                               .arg(host.id)
                               .toUtf8()
                               .constData());
    transaction.commit();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The tab on screen with the group |name| current and all its rows selected.
struct TabOnGroup
{
    TabOnGroup(const QString& name, int hosts) : tab(nullptr)
    {
        tab.resize(1100, 700);
        tab.show();
        tab.activate();
        QTreeWidget* sidebar = tab.sidebar()->treeWidget();
        const QList<QTreeWidgetItem*> items =
            sidebar->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        if (items.isEmpty())
            return;
        sidebar->setCurrentItem(items.first());
        // A large group is read and sorted across passes.
        bench::runUntil([&] { return rows() == hosts; }, 600000);
        tab.localGroupWidget()->treeView()->selectAll();
        shown = true;
    }
    int rows() const { return tab.localGroupWidget()->model()->rowCount(); }

    ManagementTab tab;
    bool shown = false;
};

void printWrite(const char* what, int hosts, double max_pass_ms, double total_s, double store_ms)
{
    std::printf(
        "%s %d hosts: longest GUI pass %.1f ms (target at most 100 ms), %.2f s in all "
        "(target at most 10 s); the store's removal of as many in one transaction "
        "%.1f ms\n",
        what, hosts, max_pass_ms, total_s, store_ms);
}

void BM_DeleteSelectedHosts(benchmark::State& state)
{
    const int hosts = int(state.range(0));
    InstanceSettings::select(Database::selectedId());
    UserSettings().setOnlineCheckEnabled(false);
    // The tab makes the process's router controller itself.
    MsgBox::setAnswerForTesting([](MsgBox*) { return MsgBox::Yes; });

    double max_pass_ms = 0;
    double total_s = 0;
    int runs = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const QString name = QStringLiteral("Delete %1-%2").arg(hosts).arg(runs);
        if (addGroupOfHosts(name, hosts) < 0)
        {
            state.SkipWithError("the address book could not be filled");
            return;
        }
        {
            TabOnGroup on(name, hosts);
            if (!on.shown || on.rows() != hosts)
            {
                state.SkipWithError("the group was not shown");
                return;
            }
            state.ResumeTiming();
            bench::TimerPassProbe probe;
            QElapsedTimer timer;
            timer.start();
            probe.start();
            QTimer::singleShot(0, &on.tab, [&] { on.tab.onRemoveHost(); });
            const bool done = bench::runUntil([&] { return on.rows() == 0; }, 1200000);
            probe.finish();
            total_s += double(timer.nsecsElapsed()) / 1e9;
            max_pass_ms = std::max(max_pass_ms, probe.longestMs());
            if (!done)
            {
                state.SkipWithError("the rows did not leave the page");
                return;
            }
            // The end of the work and its deferred deletes, before the tab goes.
            bench::runUntil([] { return false; }, 200);
        }
        ++runs;
    }
    const double store_ms = storeRemovalMs(hosts);
    MsgBox::setAnswerForTesting({});
    state.counters["max_pass_ms"] = max_pass_ms;
    state.counters["total_s"] = total_s / runs;
    state.counters["store_ms"] = store_ms;
    printWrite("deleting", hosts, max_pass_ms, total_s / runs, store_ms);
}
BENCHMARK(BM_DeleteSelectedHosts)
    ->Arg(2000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_DropHostsOnGroup(benchmark::State& state)
{
    const int hosts = int(state.range(0));
    InstanceSettings::select(Database::selectedId());
    UserSettings().setOnlineCheckEnabled(false);
    // The tab makes the process's router controller itself.
    MsgBox::setAnswerForTesting([](MsgBox*) { return MsgBox::Ok; });

    double max_pass_ms = 0;
    double total_s = 0;
    int runs = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const QString from = QStringLiteral("From %1-%2").arg(hosts).arg(runs);
        const QString to = QStringLiteral("To %1-%2").arg(hosts).arg(runs);
        if (addGroupOfHosts(from, hosts) < 0 || addGroupOfHosts(to, 0) < 0)
        {
            state.SkipWithError("the address book could not be filled");
            return;
        }
        {
            TabOnGroup on(from, hosts);
            QTreeWidget* tree = on.tab.sidebar()->treeWidget();
            const QList<QTreeWidgetItem*> targets =
                tree->findItems(to, Qt::MatchExactly | Qt::MatchRecursive);
            if (!on.shown || on.rows() != hosts || targets.isEmpty())
            {
                state.SkipWithError("the groups were not shown");
                return;
            }
            LocalHostMimeData data;
            data.setHosts(on.tab.localGroupWidget()->selectedHosts(),
                          on.tab.localGroupWidget()->mimeType());
            tree->scrollToItem(targets.first());
            const QPoint pos = tree->visualItemRect(targets.first()).center();
            QSignalSpy dropped(on.tab.sidebar(), &Sidebar::sig_itemDropped);
            state.ResumeTiming();

            bench::TimerPassProbe probe;
            QElapsedTimer timer;
            timer.start();
            probe.start();
            QTimer::singleShot(
                0, &on.tab,
                [&]
                {
                    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton,
                                          Qt::NoModifier);
                    QCoreApplication::sendEvent(tree->viewport(), &enter);
                    QDragMoveEvent move(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(tree->viewport(), &move);
                    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(tree->viewport(), &drop);
                });
            const bool done =
                bench::runUntil([&] { return !dropped.isEmpty() && on.rows() == 0; }, 1200000);
            probe.finish();
            total_s += double(timer.nsecsElapsed()) / 1e9;
            max_pass_ms = std::max(max_pass_ms, probe.longestMs());
            if (!done)
            {
                state.SkipWithError("the hosts did not move");
                return;
            }
            bench::runUntil([] { return false; }, 200);
        }
        ++runs;
    }
    const double store_ms = storeRemovalMs(hosts);
    MsgBox::setAnswerForTesting({});
    state.counters["max_pass_ms"] = max_pass_ms;
    state.counters["total_s"] = total_s / runs;
    state.counters["store_ms"] = store_ms;
    printWrite("moving", hosts, max_pass_ms, total_s / runs, store_ms);
}
BENCHMARK(BM_DropHostsOnGroup)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    return bench::runBenchmarks(argc, argv);
}
