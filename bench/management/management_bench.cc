// The local group page with a group of 100,000 hosts, beside a reference measured in the same run:
//  - showing the group (the store's read, the model filled and sorted by name, the first paint
//    of the list) beside the same read, a QStandardItemModel filled with the same seven texts
//    and sorted by its own sort(), and a plain QTreeView's first paint;
//  - applying one online result per host to the shown list beside setting the same status text
//    on each row of the QStandardItemModel;
//  - the search page's search over all hosts, from search() to the page painted, beside the
//    store's search alone;
//  - one full page of search results painted with the highlighting delegate beside
//    QStyledItemDelegate;
//  - opening a group of 1,000,000 hosts (after a restore, say) on the page on screen: the
//    longest GUI-thread pass until the rows are shown (target at most 100 ms), the time in all,
//    and the heap the page holds for it per row, beside the store's own read of the group page by
//    page.

#include "base/sql/sql_transaction.h"
#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/process_memory.h"
#include "bench/run_benchmarks.h"
#include "bench/run_until.h"
#include "client/online_checker/online_status.h"
#include "client/router/router_controller.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/ui/management/local_group_widget.h"
#include "client/ui/management/local_host_list_model.h"
#include "client/ui/management/search_highlight_delegate.h"
#include "client/ui/management/search_result_model.h"
#include "client/ui/management/search_widget.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <malloc.h>

namespace
{

constexpr int kHosts = 100000;

void fillAddressBook()
{
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    Database& database = Database::instance();
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    LocalHostStore store(database);
    for (int i = 0; i < kHosts; ++i)
    {
        LocalHostConfig host;
        host.name = QStringLiteral("host %1").arg((i * 7919) % kHosts);
        host.address =
            QStringLiteral("10.%1.%2.%3:8050").arg(i / 65536).arg((i / 256) % 256).arg(i % 256);
        host.comment = QStringLiteral("rack %1").arg(i % 40);
        host.create_time = 1700000000 + i;
        store.add(host);
    }
    transaction.commit();
}

QString timeText(qint64 time)
{
    return time > 0 ? QLocale::system().toString(QDateTime::fromSecsSinceEpoch(time),
                                                 QLocale::ShortFormat)
                    : QString();
}

// The store's read, then Qt's own model with the same seven texts sorted by its own sort, and
// a plain view's first paint.
qint64 showReference(QStandardItemModel* model)
{
    QElapsedTimer timer;
    timer.start();
    QList<LocalHostConfig> hosts;
    LocalHostStore(Database::instance()).list(0, &hosts);

    model->clear();
    model->setColumnCount(7);
    for (const LocalHostConfig& host : hosts)
    {
        QList<QStandardItem*> row;
        row << new QStandardItem(host.name) << new QStandardItem(host.address)
            << new QStandardItem(host.comment) << new QStandardItem(timeText(host.create_time))
            << new QStandardItem(timeText(host.modify_time))
            << new QStandardItem(timeText(host.connect_time)) << new QStandardItem(QString());
        model->appendRow(row);
    }
    model->sort(0);

    QTreeView view;
    view.resize(900, 600);
    view.setModel(model);
    view.grab();
    return timer.nsecsElapsed();
}

void BM_ShowGroupOf100kHosts(benchmark::State& state)
{
    fillAddressBook();
    RouterController controller;
    double page_ms = 0;
    double plain_ms = 0;
    int passes = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        LocalGroupWidget page(nullptr);
        page.setOnlineCheckEnabled(false);
        page.resize(900, 600);
        page.showGroup(0);
        // A group this large is read and sorted across passes.
        bench::runUntil([&] { return page.model()->rowCount() == kHosts; });
        page.grab();
        const qint64 page_ns = timer.nsecsElapsed();

        QStandardItemModel model;
        const qint64 plain_ns = showReference(&model);

        page_ms += page_ns / 1e6;
        plain_ms += plain_ns / 1e6;
        ++passes;
    }
    state.counters["show_ms"] = page_ms / passes;
    state.counters["qstandarditemmodel_show_ms"] = plain_ms / passes;
    state.counters["ratio"] = page_ms / plain_ms;
}
BENCHMARK(BM_ShowGroupOf100kHosts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Apply100kOnlineResults(benchmark::State& state)
{
    fillAddressBook();
    RouterController controller;
    LocalGroupWidget page(nullptr);
    page.setOnlineCheckEnabled(false);
    page.showGroup(0);
    bench::runUntil([&] { return page.model()->rowCount() == kHosts; });
    QList<qint64> ids;
    for (const auto& host : page.model()->hosts()) ids.append(host.id);

    QStandardItemModel model;
    showReference(&model);

    double page_ms = 0;
    double plain_ms = 0;
    int passes = 0;
    for (auto _ : state)
    {
        page.clearOnlineStatuses();
        QElapsedTimer timer;
        timer.start();
        for (qint64 id : ids) page.onOnlineCheckerResult(id, OnlineStatus::ONLINE);
        page_ms += timer.nsecsElapsed() / 1e6;

        timer.restart();
        for (int row = 0; row < model.rowCount(); ++row)
            model.item(row, 6)->setText(QStringLiteral("Online"));
        plain_ms += timer.nsecsElapsed() / 1e6;
        ++passes;
    }
    state.counters["apply_ms"] = page_ms / passes;
    state.counters["qstandarditemmodel_apply_ms"] = plain_ms / passes;
    state.counters["ratio"] = page_ms / plain_ms;
}
BENCHMARK(BM_Apply100kOnlineResults)->Unit(benchmark::kMillisecond)->Iterations(3);

// The search page's search over all 100k hosts, from search() to the page painted, beside the
// store's search alone, in the same run.
void BM_Search100kLocalHosts(benchmark::State& state)
{
    fillAddressBook();
    RouterController controller;
    // About one host in nine matches: the store opens every row and the page shows 100.
    const QString text = QStringLiteral("host 1");
    double page_ms = 0;
    double store_ms = 0;
    int passes = 0;
    int matches = 0;
    // The page is on screen before the user types, as in the tab.
    SearchWidget page(nullptr);
    page.resize(900, 600);
    page.grab();
    for (auto _ : state)
    {
        page.clear();
        QElapsedTimer timer;
        timer.start();
        page.search(text);
        page.grab();
        page_ms += timer.nsecsElapsed() / 1e6;

        timer.restart();
        QList<LocalHostConfig> hosts;
        LocalHostStore(Database::instance()).search(text, &hosts);
        store_ms += timer.nsecsElapsed() / 1e6;
        matches = static_cast<int>(hosts.size());
        ++passes;
    }
    state.counters["matches"] = matches;
    state.counters["search_page_ms"] = page_ms / passes;
    state.counters["store_search_ms"] = store_ms / passes;
    state.counters["ratio"] = page_ms / store_ms;
}
BENCHMARK(BM_Search100kLocalHosts)->Unit(benchmark::kMillisecond)->Iterations(3);

// One full page (100 rows, 4 columns, every cell holding the text twice) painted with the
// highlighting delegate beside the same view painted by QStyledItemDelegate.
void BM_PaintHighlightedPage(benchmark::State& state)
{
    QList<SearchResultModel::Row> rows;
    for (int i = 0; i < 100; ++i)
    {
        SearchResultModel::Row row;
        row.local_host.id = i + 1;
        row.local_host.name = QStringLiteral("Abacus lab %1").arg(i);
        row.local_host.address = QStringLiteral("ab-%1.lab.example").arg(i);
        row.local_host.comment = QStringLiteral("cabinet ab, slab %1").arg(i);
        row.group_path = QStringLiteral("Local / Lab / Abbey");
        rows.append(row);
    }

    SearchResultModel model(nullptr);
    model.setRows(rows);
    QTreeView view;
    view.setModel(&model);
    view.resize(1000, 100 * view.fontMetrics().height() * 2);
    SearchHighlightDelegate highlight(nullptr);
    highlight.setHighlightText(QStringLiteral("ab"));
    QStyledItemDelegate plain(nullptr);
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);

    auto paint = [&](QAbstractItemDelegate* delegate)
    {
        for (int column = 0; column < SearchResultModel::COLUMN_COUNT; ++column)
            view.setItemDelegateForColumn(column, delegate);
        QElapsedTimer timer;
        timer.start();
        view.viewport()->render(&image);
        return timer.nsecsElapsed() / 1e6;
    };
    paint(&plain);

    double highlight_ms = 0;
    double plain_ms = 0;
    int passes = 0;
    for (auto _ : state)
    {
        highlight_ms += paint(&highlight);
        plain_ms += paint(&plain);
        ++passes;
    }
    state.counters["highlight_ms"] = highlight_ms / passes;
    state.counters["qstyleditemdelegate_ms"] = plain_ms / passes;
    state.counters["ratio"] = highlight_ms / plain_ms;
}
BENCHMARK(BM_PaintHighlightedPage)->Unit(benchmark::kMillisecond)->Iterations(20);

double heapInUseMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

void BM_OpenGroupOf1MHosts(benchmark::State& state)
{
    const int hosts = int(state.range(0));
    static qint64 group_id = -1;
    if (group_id < 0)
    {
        LocalGroupConfig group;
        group.name = QStringLiteral("Restored");
        LocalGroupStore(Database::instance()).add(group);
        group_id = group.id;
        Database& database = Database::instance();
        SqlTransaction transaction(database.db());
        transaction.begin(SqlDatabase::IMMEDIATE);
        LocalHostStore store(database);
        for (int i = 0; i < hosts; ++i)
        {
            LocalHostConfig host;
            host.group_id = group_id;
            host.name = QStringLiteral("host %1").arg((i * 7919) % hosts);
            host.address =
                QStringLiteral("10.%1.%2.%3:8050").arg(i / 65536).arg((i / 256) % 256).arg(i % 256);
            host.comment = QStringLiteral("rack %1").arg(i % 40);
            host.username = QStringLiteral("admin");
            host.password = SecureString(QStringLiteral("a stored password"));
            host.create_time = 1700000000 + i;
            store.add(host);
        }
        transaction.commit();
    }
    RouterController controller;

    double max_pass_ms = 0;
    double total_s = 0;
    double heap_row_bytes = 0;
    double rss_row_bytes = 0;
    for (auto _ : state)
    {
        malloc_trim(0);
        const double heap_before = heapInUseMb();
        const double rss_before = residentKb();
        LocalGroupWidget page(nullptr);
        page.setOnlineCheckEnabled(false);
        page.resize(900, 600);
        page.show();
        bench::runUntil([] { return true; });

        bench::TimerPassProbe probe;
        QElapsedTimer timer;
        timer.start();
        probe.start();
        QTimer::singleShot(0, &page, [&] { page.showGroup(group_id); });
        const bool shown =
            bench::runUntil([&] { return page.model()->rowCount() == hosts; }, 1800000);
        // The first paint of the rows.
        bench::runUntil([] { return false; }, 100);
        probe.finish();
        total_s = double(timer.nsecsElapsed()) / 1e9;
        max_pass_ms = probe.longestMs();
        if (!shown)
        {
            state.SkipWithError("the group was not shown");
            return;
        }
        malloc_trim(0);
        heap_row_bytes = (heapInUseMb() - heap_before) * 1024 * 1024 / hosts;
        rss_row_bytes = (residentKb() - rss_before) * 1024 / hosts;
    }

    // The store's read of the same group a page at a time, none of it kept.
    QElapsedTimer timer;
    timer.start();
    qint64 after = 0;
    for (;;)
    {
        QList<LocalHostConfig> page;
        LocalHostStore(Database::instance()).listPage(group_id, after, 256, &page);
        if (page.isEmpty())
            break;
        after = page.last().id;
    }
    const double read_s = double(timer.nsecsElapsed()) / 1e9;

    state.counters["max_pass_ms"] = max_pass_ms;
    state.counters["total_s"] = total_s;
    state.counters["heap_bytes_per_row"] = heap_row_bytes;
    state.counters["rss_bytes_per_row"] = rss_row_bytes;
    state.counters["store_read_s"] = read_s;
    std::printf(
        "opening a group of %d hosts: longest GUI pass %.1f ms (target at most 100 ms), "
        "%.1f s in all, the page holds %.0f bytes of heap a row (%.0f resident); the "
        "store's own read of the group %.1f s\n",
        hosts, max_pass_ms, total_s, heap_row_bytes, rss_row_bytes, read_s);
}
BENCHMARK(BM_OpenGroupOf1MHosts)->Arg(1000000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    return bench::runBenchmarks(argc, argv);
}
