// The system-information window, beside a reference measured in the same run:
//  - constructing the window (its view, the category tree and the 24 pages) beside constructing
//    24 bare QTreeWidgets with the same header labels;
//  - the memory of one window with every page given its reply, over 10 windows, beside the
//    memory of 24 bare QTreeWidgets holding the same rows as the pages show;
//  - a reply of 10,000 installed applications and one of 100,000 event-log entries, from the
//    page's setSystemInfo to its tree's first paint with every row in, beside a plain QTreeWidget
//    filled with the same texts under the same sort setting and painted the same way;
//  - an event-log page of 1.3 and 2.6 million empty events (2.6 and 5.2 MB) where 1,000 were
//    asked for, and a process list of 2.6 million empty processes, from the payload to the shown
//    page: the memory it adds at its peak and what stays, the time on the GUI thread, its longest
//    pass of the event loop, and the rows shown;
//  - a process list of 100,000 sent again every second while the last is still filling: the
//    longest pass and the memory over ten rounds;
//  - the pages of a computer's own devices given more than any computer has: 100,000 physical
//    drives, 1,000,000 video adapters, 250,000 monitors and 300,000 batteries, and a tenth of
//    each: the memory added, the time on the GUI thread and its longest pass, and the rows shown.

#include "bench/gui_process.h"
#include "bench/process_memory.h"
#include "base/serialization.h"
#include "bench/run_benchmarks.h"
#include "client/ui/sys_info/system_info_window.h"
#include "common/sys_info/sys_info_reply_parser.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_view.h"
#include "common/sys_info/sys_info_widget.h"
#include "common/sys_info/sys_info_widget_applications.h"
#include "common/sys_info/sys_info_widget_drives.h"
#include "common/sys_info/sys_info_widget_event_logs.h"
#include "common/sys_info/sys_info_widget_monitors.h"
#include "common/sys_info/sys_info_widget_power_options.h"
#include "common/sys_info/sys_info_widget_processes.h"
#include "common/sys_info/sys_info_widget_video_adapters.h"
#include "messages/system_info_constants.h"

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QThread>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The header labels of every page's main tree, read from one window.
std::vector<QStringList> pageHeaders()
{
    SystemInfoWindow window(nullptr);
    std::vector<QStringList> headers;
    for (const SysInfoWidget* page : window.view()->findChildren<SysInfoWidget*>())
    {
        const QTreeWidget* tree = page->treeWidget();
        QStringList labels;
        for (int i = 0; i < tree->columnCount(); ++i) labels.append(tree->headerItem()->text(i));
        headers.push_back(labels);
    }
    return headers;
}

std::vector<std::unique_ptr<QTreeWidget>> bareTrees(const std::vector<QStringList>& headers)
{
    std::vector<std::unique_ptr<QTreeWidget>> trees;
    for (const QStringList& labels : headers)
    {
        auto tree = std::make_unique<QTreeWidget>();
        tree->setHeaderLabels(labels);
        trees.push_back(std::move(tree));
    }
    return trees;
}

// Every category's reply: the summary's kinds with values, the rest present and empty.
std::vector<proto::system_info::SystemInfo> replies()
{
    // One reply per category a refresh asks for, in its order.
    std::vector<proto::system_info::SystemInfo> list;
    SysInfoView view(nullptr);
    QObject::connect(&view, &SysInfoView::sig_systemInfoRequest,
                     [&list](const proto::system_info::SystemInfoRequest& request)
                     { list.emplace_back().mutable_header()->set_category(request.category()); });
    view.onRefresh();
    list[0].mutable_computer()->set_name("WORKSTATION-7");
    list[0].mutable_computer()->set_domain("corp.example");
    list[0].mutable_computer()->set_uptime(123456);
    auto* os = list[1].mutable_operating_system();
    os->set_name("Debian GNU/Linux");
    os->set_version("12 (bookworm)");
    os->set_arch("x86_64");
    os->set_install_date(1700000000);
    for (int i = 0; i < 8; ++i)
    {
        auto* drive = list[2].mutable_logical_drives()->add_drive();
        drive->set_path("/mnt/disk" + std::to_string(i));
        drive->set_file_system("ext4");
        drive->set_total_size(uint64_t{1} << 40);
        drive->set_free_size(uint64_t{1} << 38);
    }
    list[3].mutable_processor()->set_model("Processor Model 9000");
    list[3].mutable_processor()->set_cores(16);
    auto* dmi = list[11].mutable_dmi();
    dmi->add_baseboard()->set_product("Board");
    dmi->add_bios()->set_vendor("Firmware Vendor");
    for (int i = 0; i < 4; ++i)
    {
        auto* module = dmi->add_memory_device();
        module->set_present(true);
        module->set_location("DIMM" + std::to_string(i));
        module->set_size(uint64_t{16} << 30);
        module->set_speed(3200);
    }
    // The other pages' own fields, present so that each enables its tree.
    list[4].mutable_windows_devices();
    list[5].mutable_physical_drives();
    list[6].mutable_video_adapters();
    list[7].mutable_monitors();
    list[8].mutable_network_adapters();
    list[9].mutable_network_shares();
    list[10].mutable_power_options();
    list[12].mutable_printers();
    list[13].mutable_drivers();
    list[14].mutable_services();
    list[15].mutable_env_vars();
    list[16].mutable_event_logs();
    list[17].mutable_routes();
    list[18].mutable_connections();
    list[19].mutable_licenses();
    list[20].mutable_applications();
    list[21].mutable_open_files();
    list[22].mutable_local_users();
    list[23].mutable_local_user_groups();
    list[24].mutable_processes();
    return list;
}

void BM_ConstructWindow(benchmark::State& state)
{
    const std::vector<QStringList> headers = pageHeaders();
    double window_us = 0;
    double trees_us = 0;
    int passes = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        {
            SystemInfoWindow window(nullptr);
            benchmark::DoNotOptimize(window.view());
            window_us += timer.nsecsElapsed() / 1e3;
        }
        timer.restart();
        {
            auto trees = bareTrees(headers);
            benchmark::DoNotOptimize(trees.data());
            trees_us += timer.nsecsElapsed() / 1e3;
        }
        ++passes;
    }
    state.counters["window_us"] = window_us / passes;
    state.counters["bare_24_trees_us"] = trees_us / passes;
    state.counters["ratio"] = window_us / trees_us;
}
BENCHMARK(BM_ConstructWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MemoryPerFilledWindow(benchmark::State& state)
{
    constexpr int kWindows = 10;
    const std::vector<QStringList> headers = pageHeaders();
    const std::vector<proto::system_info::SystemInfo> all = replies();
    for (auto _ : state)
    {
        const double before = residentKb();
        std::vector<std::unique_ptr<SystemInfoWindow>> windows;
        int summary_rows = 0;
        for (int i = 0; i < kWindows; ++i)
        {
            auto window = std::make_unique<SystemInfoWindow>(nullptr);
            for (const proto::system_info::SystemInfo& reply : all)
                window->view()->onSystemInfo(reply);
            summary_rows = 0;
            for (const SysInfoWidget* page : window->view()->findChildren<SysInfoWidget*>())
            {
                const QTreeWidget* tree = page->treeWidget();
                for (int row = 0; row < tree->topLevelItemCount(); ++row)
                    summary_rows += 1 + tree->topLevelItem(row)->childCount();
            }
            windows.push_back(std::move(window));
        }
        const double windows_kb = residentKb() - before;

        const double middle = residentKb();
        std::vector<std::vector<std::unique_ptr<QTreeWidget>>> references;
        for (int i = 0; i < kWindows; ++i)
        {
            auto trees = bareTrees(headers);
            for (int row = 0; row < summary_rows; ++row)
            {
                trees[0]->addTopLevelItem(
                    new QTreeWidgetItem({QStringLiteral("Parameter %1").arg(row),
                                         QStringLiteral("Value %1").arg(row)}));
            }
            references.push_back(std::move(trees));
        }
        const double trees_kb = residentKb() - middle;

        state.counters["kb_per_window"] = windows_kb / kWindows;
        state.counters["kb_per_24_bare_trees"] = trees_kb / kWindows;
        state.counters["rows_per_window"] = summary_rows;
    }
}
BENCHMARK(BM_MemoryPerFilledWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The texts of every top-level row of |tree|, column by column.
std::vector<QStringList> rowTexts(const QTreeWidget* tree)
{
    std::vector<QStringList> rows;
    rows.reserve(tree->topLevelItemCount());
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
    {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        QStringList texts;
        for (int column = 0; column < item->columnCount(); ++column)
            texts.append(item->text(column));
        rows.push_back(texts);
    }
    return rows;
}

// A shown page given |reply| until its tree has painted once, beside a plain QTreeWidget that is
// filled with the same texts under the same sort setting and painted the same way.
void timeToFirstPaint(benchmark::State& state, SysInfoWidget* page,
                      const proto::system_info::SystemInfo& reply)
{
    page->resize(990, 703);
    page->show();
    QTreeWidget* page_tree = page->treeWidget();

    QTreeWidget reference;
    reference.resize(page_tree->size());
    reference.setColumnCount(page_tree->columnCount());
    reference.show();
    QCoreApplication::processEvents();

    double page_ms = 0;
    double reference_ms = 0;
    int passes = 0;
    std::vector<QStringList> texts;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        page->setSystemInfo(reply);
        // A long list goes in over several passes of the event loop: the time is to the whole.
        while (page->isFilling()) QCoreApplication::processEvents();
        page_tree->viewport()->repaint();
        page_ms += timer.nsecsElapsed() / 1e6;

        state.PauseTiming();
        texts = rowTexts(page_tree);
        reference.clear();
        reference.setSortingEnabled(false);
        state.ResumeTiming();

        timer.restart();
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(texts.size()));
        for (const QStringList& row : texts) items.append(new QTreeWidgetItem(row));
        reference.addTopLevelItems(items);
        if (page_tree->isSortingEnabled())
        {
            reference.setSortingEnabled(true);
            reference.sortByColumn(page_tree->header()->sortIndicatorSection(),
                                   page_tree->header()->sortIndicatorOrder());
        }
        reference.viewport()->repaint();
        reference_ms += timer.nsecsElapsed() / 1e6;
        ++passes;
    }
    state.counters["page_ms"] = page_ms / passes;
    state.counters["plain_tree_ms"] = reference_ms / passes;
    state.counters["ratio"] = page_ms / reference_ms;
    state.counters["rows"] = static_cast<double>(texts.size());
}

void BM_TenThousandApplicationsToFirstPaint(benchmark::State& state)
{
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Applications);
    auto* applications = reply.mutable_applications();
    for (int i = 0; i < 10000; ++i)
    {
        auto* application = applications->add_application();
        // Not in name order, so that sorting has work to do.
        application->set_name("Application " + std::to_string((i * 7919) % 10000));
        application->set_version(std::to_string(i % 13) + "." + std::to_string(i % 101));
        application->set_publisher("Publisher " + std::to_string(i % 250));
    }
    SysInfoWidgetApplications page(nullptr);
    timeToFirstPaint(state, &page, reply);
}
BENCHMARK(BM_TenThousandApplicationsToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// The newest page of an event log, without its events yet.
proto::system_info::SystemInfo eventLogPage()
{
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_EventLogs);
    auto* logs = reply.mutable_event_logs();
    logs->set_first_cursor("newest");
    logs->set_last_cursor("oldest");
    logs->set_at_newest(true);
    return reply;
}

void BM_HundredThousandEventsToFirstPaint(benchmark::State& state)
{
    proto::system_info::SystemInfo reply = eventLogPage();
    auto* logs = reply.mutable_event_logs();
    for (int i = 0; i < 100000; ++i)
    {
        auto* event = logs->add_event();
        event->set_level(i % 3 == 0 ? proto::system_info::EventLogs_Event_Level_LEVEL_WARNING
                                    : proto::system_info::EventLogs_Event_Level_LEVEL_INFORMATION);
        event->set_time(1700000000 - i * 17);
        event->set_event_id(static_cast<uint32_t>(i % 9000));
        event->set_source("Source " + std::to_string(i % 40));
        event->set_description("Event number " + std::to_string(i) +
                               " happened and was written to the log with a few more words.");
    }
    SysInfoWidgetEventLogs page(nullptr);
    timeToFirstPaint(state, &page, reply);
}
BENCHMARK(BM_HundredThousandEventsToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

// Takes |reply| (of |category|, |sent| entries) from the bytes of channel 0 to the page |Page|
// as the window does, and reports the memory it adds and the time the GUI thread spends. The
// view shows the page of |key| (by default the summary).
template <typename Page>
void floodPage(benchmark::State& state, proto::system_info::SystemInfo reply, const char* category,
               int sent, const char* key = nullptr)
{
    const QByteArray payload = serialize(reply);
    reply.Clear();
    SysInfoView view(nullptr);
    view.resize(990, 703);
    view.show();
    if (key)
        view.showPage(QString::fromLatin1(key));
    auto* page = view.findChild<Page*>();
    QCoreApplication::processEvents();

    int shown = 0;
    SysInfoReplyParser parser(
        [&view, &shown](std::shared_ptr<const proto::system_info::SystemInfo> reply,
           const SysInfoRequester::Cuts& cuts)
        {
            view.showReply(std::move(reply), cuts);
            ++shown;
        });

    double peak_mb = 0;
    double kept_mb = 0;
    double gui_ms = 0;
    double longest_ms = 0;
    int passes = 0;
    for (auto _ : state)
    {
        passes = 0;
        gui_ms = 0;
        longest_ms = 0;
        // An empty reply first, so that each pass starts from the same state.
        proto::system_info::SystemInfo empty;
        empty.mutable_header()->set_category(category);
        view.onSystemInfo(empty);
        QCoreApplication::processEvents();
        malloc_trim(0);

        const double before = residentKb();
        resetPeak();
        auto timed = [&](const std::function<void()>& work)
        {
            QElapsedTimer pass;
            pass.start();
            work();
            page->treeWidget()->viewport()->repaint();
            const double ms = pass.nsecsElapsed() / 1e6;
            longest_ms = std::max(longest_ms, ms);
            gui_ms += ms;
            ++passes;
        };
        // As the window takes a payload of channel 0 (SystemInfoWindow::onChannelMessage): the
        // passes until the parser hands the reply over are timed, the waits between them not.
        const int shown_before = shown;
        timed([&] { parser.parse(payload); });
        while (shown == shown_before)
        {
            QThread::msleep(1);
            timed([] { QCoreApplication::processEvents(); });
        }
        // The passes that follow, until the page is whole: a fill that goes on in slices, and
        // the tree's own deferred work (a pending sort, its layout) in the passes after it.
        int quiet_passes = 0;
        while (quiet_passes < 3)
        {
            quiet_passes = page->isFilling() ? 0 : quiet_passes + 1;
            timed([] { QCoreApplication::processEvents(); });
        }
        peak_mb = (peakKb() - before) / 1024;
        malloc_trim(0);
        kept_mb = (residentKb() - before) / 1024;
    }
    state.counters["host_mb"] = payload.size() / 1e6;
    state.counters["entries_sent"] = sent;
    state.counters["rows_shown"] = page->treeWidget()->topLevelItemCount();
    state.counters["peak_added_mb"] = peak_mb;
    state.counters["kept_added_mb"] = kept_mb;
    state.counters["gui_ms"] = gui_ms;
    state.counters["longest_pass_ms"] = longest_ms;
    state.counters["passes"] = passes;
}

void BM_EventLogFlood(benchmark::State& state)
{
    // A page of events that carry nothing: two bytes each on the wire.
    const int events = static_cast<int>(state.range(0));
    proto::system_info::SystemInfo reply = eventLogPage();
    auto* logs = reply.mutable_event_logs();
    for (int i = 0; i < events; ++i) logs->add_event();
    floodPage<SysInfoWidgetEventLogs>(state, std::move(reply), kSystemInfo_EventLogs, events);
}
BENCHMARK(BM_EventLogFlood)
    ->ArgName("events")
    ->Arg(1300000)
    ->Arg(2600000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_ProcessListFlood(benchmark::State& state)
{
    // A process list of processes that carry nothing: two bytes each on the wire.
    const int processes = static_cast<int>(state.range(0));
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Processes);
    for (int i = 0; i < processes; ++i) reply.mutable_processes()->add_process();
    floodPage<SysInfoWidgetProcesses>(state, std::move(reply), kSystemInfo_Processes, processes);
}
BENCHMARK(BM_ProcessListFlood)
    ->ArgName("processes")
    ->Arg(2600000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Entries that carry what a page needs to show them and no more: a drive, an adapter and a
// monitor of two or three bytes on the wire, a battery of its name.
void BM_PhysicalDriveFlood(benchmark::State& state)
{
    const int drives = static_cast<int>(state.range(0));
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Drives);
    for (int i = 0; i < drives; ++i) reply.mutable_physical_drives()->add_drive();
    floodPage<SysInfoWidgetDrives>(state, std::move(reply), kSystemInfo_Drives, drives, "drives");
}
BENCHMARK(BM_PhysicalDriveFlood)
    ->ArgName("drives")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_VideoAdapterFlood(benchmark::State& state)
{
    const int adapters = static_cast<int>(state.range(0));
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_VideoAdapters);
    for (int i = 0; i < adapters; ++i) reply.mutable_video_adapters()->add_adapter();
    floodPage<SysInfoWidgetVideoAdapters>(state, std::move(reply), kSystemInfo_VideoAdapters,
                                          adapters, "video_adapters");
}
BENCHMARK(BM_VideoAdapterFlood)
    ->ArgName("adapters")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_MonitorFlood(benchmark::State& state)
{
    const int monitors = static_cast<int>(state.range(0));
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Monitors);
    for (int i = 0; i < monitors; ++i)
        reply.mutable_monitors()->add_monitor()->set_system_name("M");
    floodPage<SysInfoWidgetMonitors>(state, std::move(reply), kSystemInfo_Monitors, monitors,
                                     "monitors");
}
BENCHMARK(BM_MonitorFlood)
    ->ArgName("monitors")
    ->Arg(25000)
    ->Arg(250000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_BatteryFlood(benchmark::State& state)
{
    const int batteries = static_cast<int>(state.range(0));
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_PowerOptions);
    auto* power = reply.mutable_power_options();
    power->set_battery_status(proto::system_info::PowerOptions::BATTERY_STATUS_HIGH);
    for (int i = 0; i < batteries; ++i) power->add_battery()->set_device_name("Battery");
    floodPage<SysInfoWidgetPowerOptions>(state, std::move(reply), kSystemInfo_PowerOptions,
                                         batteries, "power_options");
}
BENCHMARK(BM_BatteryFlood)
    ->ArgName("batteries")
    ->Arg(30000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A task manager's list of 100,000 processes that carry what a real one does, sent again every
// second: while the last one is still going into the page (each reply replaces the fill under
// way), or once it is whole. The payloads are parsed off the GUI thread as the window does. The
// passes stay short and the memory stays flat over the rounds.
void BM_ProcessListRefresh(benchmark::State& state)
{
    constexpr int kProcesses = 100000;
    constexpr int kRounds = 10;
    // The passes of the event loop a reply gets before the next one comes.
    constexpr int kPassesPerRound = 5;
    const bool whole = state.range(0) != 0;
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Processes);
    for (int i = 0; i < kProcesses; ++i)
    {
        auto* process = reply.mutable_processes()->add_process();
        process->set_name("process-" + std::to_string((i * 7919) % kProcesses));
        process->set_pid(static_cast<uint32_t>(i + 1));
        process->set_memory(int64_t{4096} * (i % 5000));
        process->set_sid(static_cast<uint32_t>(i % 4));
        process->set_user("user" + std::to_string(i % 50));
        process->set_path("/usr/lib/application-" + std::to_string(i % 300) + "/bin/process-" +
                          std::to_string(i));
    }
    const QByteArray payload = serialize(reply);
    reply.Clear();
    SysInfoView view(nullptr);
    view.resize(990, 703);
    view.show();
    view.showPage(QStringLiteral("processes"));
    auto* page = view.findChild<SysInfoWidgetProcesses*>();
    int shown = 0;
    SysInfoReplyParser parser(
        [&view, &shown](std::shared_ptr<const proto::system_info::SystemInfo> reply,
           const SysInfoRequester::Cuts& cuts)
        {
            view.showReply(std::move(reply), cuts);
            ++shown;
        });
    QCoreApplication::processEvents();

    double longest_ms = 0;
    double second_round_mb = 0;
    double last_round_mb = 0;
    for (auto _ : state)
    {
        malloc_trim(0);
        const double before = residentKb();
        auto timed = [&](const std::function<void()>& pass)
        {
            QElapsedTimer timer;
            timer.start();
            pass();
            page->treeWidget()->viewport()->repaint();
            longest_ms = std::max(longest_ms, timer.nsecsElapsed() / 1e6);
        };
        for (int round = 0; round < kRounds; ++round)
        {
            // As the window takes a payload of channel 0 (SystemInfoWindow::onChannelMessage);
            // the passes until the parser hands the reply over are timed, the waits between not.
            const int before_round = shown;
            timed([&] { parser.parse(payload); });
            while (shown == before_round)
            {
                QThread::msleep(1);
                timed([] { QCoreApplication::processEvents(); });
            }
            // Mid-fill, or once the page is whole (a fill takes less than the second between two
            // replies on this machine).
            for (int i = 0; i < kPassesPerRound || (whole && page->isFilling()); ++i)
                timed([] { QCoreApplication::processEvents(); });
            malloc_trim(0);
            const double mb = (residentKb() - before) / 1024;
            if (round == 1)
                second_round_mb = mb;
            last_round_mb = mb;
        }
        // The last reply is left to fill.
        int quiet_passes = 0;
        while (quiet_passes < 3)
        {
            quiet_passes = page->isFilling() ? 0 : quiet_passes + 1;
            timed([] { QCoreApplication::processEvents(); });
        }
    }
    state.counters["rounds"] = kRounds;
    state.counters["longest_pass_ms"] = longest_ms;
    state.counters["added_mb_after_round_2"] = second_round_mb;
    state.counters["added_mb_after_round_10"] = last_round_mb;
    state.counters["rows_shown"] = page->treeWidget()->topLevelItemCount();
}
BENCHMARK(BM_ProcessListRefresh)
    ->ArgName("whole_before_next")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    return bench::runBenchmarks(argc, argv);
}
