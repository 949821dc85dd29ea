// Applying a 5000-process list with a few changes to the task manager's process tree (rows
// matched by id, changed columns rewritten, new and gone rows added and removed, the tree kept
// sorted by CPU), beside filling an empty QTreeWidget with the same 5000 rows of eleven texts
// and an icon, sorted by the same column, in the same run. Target: the update costs no more
// than the fill.

#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "client/ui/desktop/task_manager_lists.h"
#include "client/ui/desktop/task_manager_texts.h"

#include <QElapsedTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace
{

constexpr int kProcesses = 5000;
constexpr int kChanged = 50;   // Rows whose load changes between two lists.
constexpr int kReplaced = 5;   // Processes that end, and as many that start.

proto::task_manager::ProcessList makeList(int generation)
{
    proto::task_manager::ProcessList list;
    for (int i = 0; i < kProcesses; ++i)
    {
        // The last kReplaced ids differ between the two generations.
        const bool replaced = i >= kProcesses - kReplaced;
        const quint64 id = replaced ? 100000 + generation * 10 + i : 4 + i * 4;
        proto::task_manager::Process* process = list.add_process();
        process->set_process_id(id);
        process->set_session_id(i % 3);
        process->set_process_name("process-" + std::to_string(id * 2654435761u % 100000) +
                                  ".exe");
        process->set_user_name(i % 2 ? "alice" : "SYSTEM");
        process->set_file_path("C:\\Program Files\\Vendor\\process-" + std::to_string(id) +
                               ".exe");
        const bool changed = i < kChanged;
        process->set_cpu_usage(changed ? (generation + i) % 100 : i % 7);
        process->set_mem_working_set(int64_t(i) * 4096 * 37 + (changed ? generation * 8192 : 0));
        process->set_mem_peak_working_set(int64_t(i) * 4096 * 41);
        process->set_mem_working_set_delta(changed ? generation * 4096 : 0);
        process->set_mem_private_working_set(int64_t(i) * 4096 * 29);
        process->set_thread_count(1 + i % 40);
    }
    return list;
}

QTreeWidget* makeTree(int columns)
{
    auto* tree = new QTreeWidget();
    tree->setColumnCount(columns);
    tree->setSortingEnabled(true);
    tree->sortByColumn(TaskManagerLists::PROCESS_COLUMN_CPU, Qt::DescendingOrder);
    return tree;
}

void BM_ApplyProcessList(benchmark::State& state)
{
    const proto::task_manager::ProcessList lists[] = {makeList(0), makeList(1)};
    std::unique_ptr<QTreeWidget> processes(makeTree(TaskManagerLists::PROCESS_COLUMN_COUNT));
    std::unique_ptr<QTreeWidget> services(makeTree(TaskManagerLists::SERVICE_COLUMN_COUNT));
    std::unique_ptr<QTreeWidget> users(makeTree(TaskManagerLists::USER_COLUMN_COUNT));
    TaskManagerLists task_manager(processes.get(), services.get(), users.get());
    task_manager.readProcessList(lists[0]);
    const QIcon icon(QStringLiteral(":/img/browse-page.svg"));

    qint64 update_ns = 0;
    qint64 fill_ns = 0;
    int generation = 0;
    for (auto _ : state)
    {
        generation = 1 - generation;
        QElapsedTimer timer;
        timer.start();
        task_manager.readProcessList(lists[generation]);
        // Sorting is deferred to the event loop when rows arrive: include it.
        processes->topLevelItem(0);
        update_ns += timer.nsecsElapsed();

        std::unique_ptr<QTreeWidget> fresh(makeTree(TaskManagerLists::PROCESS_COLUMN_COUNT));
        timer.restart();
        QList<QTreeWidgetItem*> rows;
        rows.reserve(kProcesses);
        for (const proto::task_manager::Process& process : lists[generation].process())
        {
            auto* item = new QTreeWidgetItem();
            item->setIcon(0, icon);
            item->setText(0, TaskManagerTexts::processName(process));
            item->setText(1, QString::number(process.process_id()));
            item->setText(2, QString::number(process.session_id()));
            item->setText(3, TaskManagerTexts::processUser(process));
            item->setText(4, TaskManagerTexts::cpu(process.cpu_usage()));
            item->setText(5, TaskManagerTexts::memory(process.mem_private_working_set()));
            item->setText(6, TaskManagerTexts::memory(process.mem_working_set()));
            item->setText(7, TaskManagerTexts::memory(process.mem_peak_working_set()));
            item->setText(8, TaskManagerTexts::memory(process.mem_working_set_delta()));
            item->setText(9, QString::number(process.thread_count()));
            item->setText(10, QString::fromStdString(process.file_path()));
            rows.append(item);
        }
        fresh->addTopLevelItems(rows);
        fresh->topLevelItem(0);
        fill_ns += timer.nsecsElapsed();
    }

    const double runs = double(state.iterations());
    state.counters["update_ms"] = update_ns / 1e6 / runs;
    state.counters["fill_ms"] = fill_ns / 1e6 / runs;
    state.counters["ratio"] = double(update_ns) / double(fill_ns);
}
BENCHMARK(BM_ApplyProcessList)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchDataHome);
    return bench::runBenchmarks(argc, argv);
}
