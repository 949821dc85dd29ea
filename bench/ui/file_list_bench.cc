// Showing a 100,000-entry folder listing in a file panel's list: filling the model from the
// listing, sorting it by name and painting the view once, beside filling a QStandardItemModel
// with the same rows (name, size, type and time texts, icon), sorting it by name and painting a
// plain QTreeView, in the same run.
//
// BM_ListingFlood: a host's listing of 250,000 to 1,000,000 entries arriving at a shown list
// through the event loop, then a click on the Size header, then the same folder listed again
// while the user is halfway down it (as after a copy). Counters: max_pass_ms, the longest time
// the GUI thread spent in one event-loop pass until the rows were whole and painted (beside the
// target of 100 ms, target_pass_ms); shown_ms, from the listing's arrival to the whole rows;
// sort_max_pass_ms and sorted_ms, the same for the header click; refresh_max_pass_ms and
// refreshed_ms, the same for the listing again; kept_MiB and bytes_per_row, the heap the shown
// listing holds afterwards (bytes_per_row stays flat when the listing doubles if memory grows
// linearly).

#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/run_benchmarks.h"
#include "client/ui/file_transfer/file_list.h"
#include "client/ui/file_transfer/file_list_model.h"
#include "common/file/file_platform_util.h"
#include "common/text/formatter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>

namespace
{

constexpr int kEntries = 100000;

proto::file_transfer::List makeListing(int entries = kEntries)
{
    static const char* const kSuffixes[] = {".txt", ".pdf", ".png", ".zip", ".mp3", ""};
    proto::file_transfer::List list;
    for (int i = 0; i < entries; ++i)
    {
        proto::file_transfer::List::Item* item = list.add_item();
        // Scattered names, so that the sort has work to do.
        const uint32_t key = static_cast<uint32_t>(i) * 2654435761u;
        const bool is_directory = (i % 10) == 0;
        item->set_name("Entry " + std::to_string(key) + (is_directory ? "" : kSuffixes[i % 6]));
        item->set_is_directory(is_directory);
        item->set_size(is_directory ? 0 : key % 100000000);
        item->set_modification_time(1600000000 + (key % 100000000));
    }
    return list;
}

// A listing as the window gets it: the file worker reads a reply on a thread of its own, so its
// blocks belong to that thread's heap, and hands it over shared.
SharedFileList workerListing(int entries)
{
    SharedFileList listing;
    std::thread([&listing, entries]
                { listing = std::make_shared<const proto::file_transfer::List>(makeListing(entries)); })
        .join();
    return listing;
}

void paint(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
}

// Runs the event loop until |done| holds; the listing may be filled across several passes.
template <typename Predicate>
void processEventsUntil(Predicate done)
{
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

bool isWhole(const FileList& list, int rows)
{
    return list.fileListModel()->rowCount() == rows;
}

// Heap bytes in use, mapped blocks included.
double heapBytes()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// Lets the view lay out and paint what it has.
void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void BM_ListingFlood(benchmark::State& state)
{
    const int entries = int(state.range(0));
    double max_pass_ms = 0, shown_ms = 0, sort_max_pass_ms = 0, sorted_ms = 0, kept = 0;
    double refresh_max_pass_ms = 0, refreshed_ms = 0;

    for (auto _ : state)
    {
        FileList list;
        list.resize(800, 600);
        list.setSortingEnabled(true);
        list.show();
        settle();
        // The listing is freed once its rows are made: what stays is the rows.
        const double before = heapBytes();
        SharedFileList listing = workerListing(entries);

        bench::TimerPassProbe probe;
        probe.start();
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(
            &list, [&list, listing = std::move(listing)] { list.showFileList(listing); },
            Qt::QueuedConnection);
        processEventsUntil([&] { return isWhole(list, entries); });
        shown_ms = std::max(shown_ms, double(timer.nsecsElapsed()) / 1e6);
        settle();
        probe.finish();
        max_pass_ms = std::max(max_pass_ms, probe.longestMs());

        kept = std::max(kept, heapBytes() - before);

        bool sorted = false;
        QMetaObject::Connection connection = QObject::connect(
            list.fileListModel(), &QAbstractItemModel::layoutChanged, [&sorted] { sorted = true; });
        probe.start();
        timer.restart();
        QMetaObject::invokeMethod(
            &list, [&list] { list.sortByColumn(1, Qt::DescendingOrder); }, Qt::QueuedConnection);
        processEventsUntil([&sorted] { return sorted; });
        sorted_ms = std::max(sorted_ms, double(timer.nsecsElapsed()) / 1e6);
        settle();
        probe.finish();
        sort_max_pass_ms = std::max(sort_max_pass_ms, probe.longestMs());
        QObject::disconnect(connection);

        // The same folder listed again, as after a copy, while the user is halfway down it.
        FileListModel* model = list.fileListModel();
        list.selectionModel()->setCurrentIndex(model->index(entries / 2, 0),
                                               QItemSelectionModel::NoUpdate);
        const int place = list.verticalScrollBar()->maximum() / 2;
        list.verticalScrollBar()->setValue(place);
        settle();
        SharedFileList again = workerListing(entries);
        probe.start();
        timer.restart();
        bool shown = false;
        QMetaObject::invokeMethod(
            &list,
            [&list, &shown, again = std::move(again)]
            {
                list.showFileList(again, true);
                shown = true;
            },
            Qt::QueuedConnection);
        processEventsUntil([&] { return shown && isWhole(list, entries) && !model->isBusy(); });
        refreshed_ms = std::max(refreshed_ms, double(timer.nsecsElapsed()) / 1e6);
        settle();
        probe.finish();
        refresh_max_pass_ms = std::max(refresh_max_pass_ms, probe.longestMs());
        if (list.verticalScrollBar()->value() != place)
            state.SkipWithError("the refreshed list lost its place");
    }

    state.counters["rows"] = entries;
    state.counters["max_pass_ms"] = max_pass_ms;
    state.counters["target_pass_ms"] = 100;
    state.counters["shown_ms"] = shown_ms;
    state.counters["sort_max_pass_ms"] = sort_max_pass_ms;
    state.counters["sorted_ms"] = sorted_ms;
    state.counters["refresh_max_pass_ms"] = refresh_max_pass_ms;
    state.counters["refreshed_ms"] = refreshed_ms;
    state.counters["kept_MiB"] = kept / (1024.0 * 1024.0);
    state.counters["bytes_per_row"] = kept / entries;
}
BENCHMARK(BM_ListingFlood)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000);

proto::file_transfer::List numberedListing(int entries)
{
    proto::file_transfer::List list;
    for (int i = 0; i < entries; ++i)
    {
        proto::file_transfer::List::Item* item = list.add_item();
        char name[32];
        std::snprintf(name, sizeof(name), "file-%06d.txt", i);
        item->set_name(name);
        item->set_size(static_cast<uint64_t>(i));
        item->set_modification_time(1600000000 + i);
    }
    return list;
}

// Clicks row 13 and types |name| a key at a time, each key an event of its own with the passes
// that paint after it; returns the longest pass.
double typeAhead(FileList* list, const QString& name)
{
    list->selectionModel()->setCurrentIndex(
        list->model()->index(13, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Typed after a pause: a new search, not the continuation of the last one.
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < QApplication::keyboardInputInterval() + 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    bench::TimerPassProbe probe;
    probe.start();
    for (const QChar ch : name)
    {
        bool handled = false;
        QMetaObject::invokeMethod(
            list,
            [list, ch, &handled]
            {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(list, &press);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(list, &release);
                handled = true;
            },
            Qt::QueuedConnection);
        processEventsUntil([&handled] { return handled; });
        // The repaint that follows the key.
        QElapsedTimer paint_time;
        paint_time.start();
        while (paint_time.elapsed() < 30)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    probe.finish();
    return probe.longestMs();
}

void BM_TypeAhead(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const SharedFileList listing =
        std::make_shared<const proto::file_transfer::List>(numberedListing(entries));
    const QString target = QString::asprintf("file-%06d", entries * 8 / 10);
    double first_ms = 0, again_ms = 0, after_sort_ms = 0, kept = 0;
    bool found = true;

    for (auto _ : state)
    {
        FileList list;
        list.resize(800, 600);
        list.setSortingEnabled(true);
        list.show();
        settle();
        const double before = heapBytes();

        list.showFileList(listing);
        processEventsUntil([&]
                           { return isWhole(list, entries) && !list.fileListModel()->isBusy(); });
        settle();

        first_ms = std::max(first_ms, typeAhead(&list, target));
        found = found && list.currentIndex().data().toString().startsWith(target);
        again_ms = std::max(again_ms, typeAhead(&list, target));

        for (const auto& [column, order] :
             {std::pair{1, Qt::DescendingOrder}, std::pair{0, Qt::AscendingOrder}})
        {
            list.sortByColumn(column, order);
            processEventsUntil([&list] { return !list.fileListModel()->isBusy(); });
        }
        settle();
        after_sort_ms = std::max(after_sort_ms, typeAhead(&list, target));
        found = found && list.currentIndex().data().toString().startsWith(target);

        kept = std::max(kept, heapBytes() - before);
    }

    if (!found)
        state.SkipWithError("the typed name was not found");
    state.counters["rows"] = entries;
    state.counters["max_pass_ms"] = std::max({first_ms, again_ms, after_sort_ms});
    state.counters["target_pass_ms"] = 100;
    state.counters["first_ms"] = first_ms;
    state.counters["again_ms"] = again_ms;
    state.counters["after_sort_ms"] = after_sort_ms;
    state.counters["kept_MiB"] = kept / (1024.0 * 1024.0);
    state.counters["bytes_per_row"] = kept / entries;
}
BENCHMARK(BM_TypeAhead)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(10000)->Arg(100000);

void BM_ShowListing(benchmark::State& state)
{
    const SharedFileList listing = std::make_shared<const proto::file_transfer::List>(makeListing());

    FileList list;
    list.resize(800, 600);
    list.setSortingEnabled(true);

    QTreeView plain_view;
    plain_view.resize(800, 600);
    plain_view.setSortingEnabled(true);

    qint64 list_ns = 0;
    qint64 plain_ns = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        list.showFileList(listing);
        processEventsUntil([&list] { return isWhole(list, kEntries); });
        paint(&list);
        list_ns += timer.nsecsElapsed();

        timer.restart();
        QStandardItemModel model(0, 4);
        model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"),
                                         QStringLiteral("Type"), QStringLiteral("Modified")});
        const QIcon folder_icon = FilePlatformUtil::directoryIcon();
        for (const proto::file_transfer::List::Item& item : listing->item())
        {
            const QString name = QString::fromStdString(item.name());
            QList<QStandardItem*> row;
            if (item.is_directory())
            {
                row = {new QStandardItem(folder_icon, name), new QStandardItem(),
                       new QStandardItem(QStringLiteral("Folder")),
                       new QStandardItem(Formatter::timeToString(item.modification_time()))};
            }
            else
            {
                const QPair<QIcon, QString> type = FilePlatformUtil::fileTypeInfo(name);
                row = {new QStandardItem(type.first, name),
                       new QStandardItem(Formatter::sizeToString(item.size())),
                       new QStandardItem(type.second),
                       new QStandardItem(Formatter::timeToString(item.modification_time()))};
            }
            model.appendRow(row);
        }
        model.sort(0, Qt::AscendingOrder);
        plain_view.setModel(&model);
        paint(&plain_view);
        plain_ns += timer.nsecsElapsed();
        plain_view.setModel(nullptr);
    }

    const double runs = double(state.iterations());
    state.counters["file_list_ms"] = list_ns / 1e6 / runs;
    state.counters["qstandarditemmodel_ms"] = plain_ns / 1e6 / runs;
    state.counters["ratio"] = double(list_ns) / double(plain_ns);
}
BENCHMARK(BM_ShowListing)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchDataHome);
    return bench::runBenchmarks(argc, argv);
}
