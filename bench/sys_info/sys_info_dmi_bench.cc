// Hostile replies to the DMI and summary pages, from the payload of channel 0 to the shown page
// as the window takes it, and the reports read from the page after:
//  - a DMI reply of 23 tables of empty records (every list of the message; 90,000 and 9,000
//    records each), one of empty BIOS records (100,000 and 10,000), and one of the 1,000 BIOS
//    records a table keeps with 10 and 100 characteristics each, and 100 and 1,000 memory devices
//    with every row a device shows, shown on the DMI page;
//  - a computer whose name is 5,000,000 (and 500,000) characters, shown on the summary page
//    with the four other replies it rebuilds itself for;
// each with the longest pass of the event loop (a repaint of the page included) until the page is
// quiet, in wall time and in the GUI thread's processor time (the machine may be busy), the memory
// the reply adds at its peak and what stays, and for the DMI page the time of the report that an
// MCP read, Save and Print build, the first and the second time. The cut and the parse, which the
// window does on its parser thread, are timed apart (parse_ms) and are not in any pass.

#include "bench/gui_process.h"
#include "bench/process_memory.h"
#include "base/serialization.h"
#include "bench/run_benchmarks.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_view.h"
#include "common/sys_info/sys_info_widget.h"
#include "messages/system_info_constants.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

double msSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The processor time of the calling thread, in milliseconds: what a pass costs the GUI thread
// whatever else the machine runs meanwhile.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Hands |payloads| to a view showing page |key| as the window does, one pass of the event loop
// each, then runs passes until three in a row do under 5 ms of work (the slices of whatever the
// pages go on with in later passes are done). Every pass ends with a repaint of the page's tree,
// counted in the pass.
void floodView(benchmark::State& state, const std::vector<QByteArray>& payloads, const char* key,
               bool read_reports)
{
    SysInfoView view(nullptr);
    view.resize(990, 703);
    view.show();
    view.showPage(QString::fromLatin1(key));
    SysInfoWidget* page = nullptr;
    for (SysInfoWidget* candidate : view.findChildren<SysInfoWidget*>())
    {
        if (candidate->isVisible())
            page = candidate;
    }
    QCoreApplication::processEvents();

    double longest_ms = 0;
    double longest_cpu_ms = 0;
    double repaint_ms = 0;
    double longest_parse_ms = 0;
    double gui_ms = 0;
    double peak_mb = 0;
    double kept_mb = 0;
    double first_report_ms = 0;
    double second_report_ms = 0;
    int report_rows = 0;
    int passes = 0;
    for (auto _ : state)
    {
        malloc_trim(0);
        const double before = residentKb();
        resetPeak();
        QElapsedTimer whole;
        whole.start();
        // The time of the work, before the repaint.
        auto timed = [&](const std::function<void()>& work)
        {
            QElapsedTimer timer;
            timer.start();
            const double cpu_start = threadCpuMs();
            work();
            const double work_ms = msSince(timer);
            page->treeWidget()->viewport()->repaint();
            const double ms = msSince(timer);
            repaint_ms = ms - work_ms;
            longest_ms = std::max(longest_ms, ms);
            longest_cpu_ms = std::max(longest_cpu_ms, threadCpuMs() - cpu_start);
            ++passes;
            return work_ms;
        };
        for (const QByteArray& payload : payloads)
        {
            // The window cuts and parses a reply on its parser thread, outside every pass.
            QElapsedTimer parse;
            parse.start();
            auto received = std::make_shared<proto::system_info::SystemInfo>();
            parseFromBytes(SysInfoRequester::cutLists(payload), received.get());
            longest_parse_ms = std::max(longest_parse_ms, msSince(parse));
            timed([&] { view.showReply(std::move(received)); });
        }
        for (int quiet = 0; quiet < 3;)
            quiet = timed([] { QCoreApplication::processEvents(); }) < 5 ? quiet + 1 : 0;
        gui_ms = msSince(whole);
        peak_mb = (peakKb() - before) / 1024;
        malloc_trim(0);
        kept_mb = (residentKb() - before) / 1024;

        if (read_reports)
        {
            // As an MCP read builds it; Save and Print build the same report first.
            for (double* ms : {&first_report_ms, &second_report_ms})
            {
                QElapsedTimer timer;
                timer.start();
                SysInfoReport report;
                view.buildReport(&report);
                *ms = msSince(timer);
                report_rows = 0;
                for (const SysInfoReport::Table& table : report.tables())
                    report_rows += static_cast<int>(table.rows.size());
            }
        }
    }
    size_t bytes = 0;
    for (const QByteArray& payload : payloads) bytes += static_cast<size_t>(payload.size());
    state.counters["host_mb"] = static_cast<double>(bytes) / 1e6;
    state.counters["longest_pass_ms"] = longest_ms;
    state.counters["longest_pass_cpu_ms"] = longest_cpu_ms;
    state.counters["last_repaint_ms"] = repaint_ms;
    state.counters["parse_ms"] = longest_parse_ms;
    state.counters["gui_ms"] = gui_ms;
    state.counters["passes"] = passes;
    state.counters["peak_added_mb"] = peak_mb;
    state.counters["kept_added_mb"] = kept_mb;
    state.counters["rows_shown"] = page->treeWidget()->topLevelItemCount();
    if (read_reports)
    {
        state.counters["report_1_ms"] = first_report_ms;
        state.counters["report_2_ms"] = second_report_ms;
        state.counters["report_rows"] = report_rows;
    }
}

proto::system_info::SystemInfo dmiReply()
{
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Dmi);
    return reply;
}

// Every list of the DMI message (its 21 tables of records and its two lists of strings), each of
// |records| empty entries: two or three bytes each on the wire.
void BM_DmiTablesFlood(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    proto::system_info::SystemInfo reply = dmiReply();
    proto::system_info::Dmi* dmi = reply.mutable_dmi();
    for (int i = 0; i < records; ++i)
    {
        dmi->add_bios();
        dmi->add_baseboard();
        dmi->add_chassis();
        dmi->add_processor();
        dmi->add_cache();
        dmi->add_port_connector();
        dmi->add_system_slot();
        dmi->add_on_board_device();
        dmi->add_oem_string();
        dmi->add_configuration_option();
        dmi->add_memory_array();
        dmi->add_memory_device();
        dmi->add_memory_error();
        dmi->add_memory_array_address();
        dmi->add_memory_device_address();
        dmi->add_voltage_probe();
        dmi->add_cooling_device();
        dmi->add_temperature_probe();
        dmi->add_current_probe();
        dmi->add_additional_info();
        dmi->add_tpm_device();
        dmi->add_processor_info_ext();
        dmi->add_firmware_inventory();
    }
    state.counters["tables"] = 23;
    state.counters["records_sent"] = records;
    floodView(state, {serialize(reply)}, "dmi", true);
}
BENCHMARK(BM_DmiTablesFlood)
    ->ArgName("records")
    ->Arg(9000)
    ->Arg(90000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_DmiBiosFlood(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    proto::system_info::SystemInfo reply = dmiReply();
    for (int i = 0; i < records; ++i) reply.mutable_dmi()->add_bios();
    state.counters["records_sent"] = records;
    floodView(state, {serialize(reply)}, "dmi", true);
}
BENCHMARK(BM_DmiBiosFlood)
    ->ArgName("records")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// BIOS records of |characteristics| each, as many records as a table keeps: the rows of the
// table on screen are as many as the reply may nest.
void BM_DmiBiosCharacteristics(benchmark::State& state)
{
    const int characteristics = static_cast<int>(state.range(0));
    const int records = static_cast<int>(SysInfoRequester::kMaxDmiRecords);
    const std::string characteristic = "PCI is supported";
    proto::system_info::SystemInfo reply = dmiReply();
    for (int i = 0; i < records; ++i)
    {
        auto* bios = reply.mutable_dmi()->add_bios();
        for (int j = 0; j < characteristics; ++j) bios->add_characteristic(characteristic);
    }
    state.counters["records_sent"] = records;
    state.counters["characteristics_sent"] = static_cast<double>(records) * characteristics;
    floodView(state, {serialize(reply)}, "dmi", true);
}
BENCHMARK(BM_DmiBiosCharacteristics)
    ->ArgName("each")
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// As many memory devices as a table keeps, each with every row a device shows: the most rows a
// table of records without nested lists makes.
void BM_DmiFullMemoryDevices(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    proto::system_info::SystemInfo reply = dmiReply();
    for (int i = 0; i < records; ++i)
    {
        auto* device = reply.mutable_dmi()->add_memory_device();
        const std::string n = std::to_string(i);
        device->set_present(true);
        device->set_location("DIMM " + n);
        device->set_bank("BANK " + n);
        device->set_manufacturer("Memory Maker");
        device->set_size(uint64_t{32} << 30);
        device->set_type("DDR5");
        device->set_type_detail("Synchronous");
        device->set_form_factor("DIMM");
        device->set_technology("DRAM");
        device->set_speed(4800);
        device->set_configured_speed(4400);
        device->set_total_width(80);
        device->set_data_width(64);
        device->set_rank(2);
        device->set_min_voltage(1100);
        device->set_max_voltage(1100);
        device->set_configured_voltage(1100);
        device->set_part_number("PN-" + n);
        device->set_serial_number("SN-" + n);
        device->set_asset_tag("AT-" + n);
        device->set_firmware_version("1.0");
        device->set_volatile_size(uint64_t{32} << 30);
        device->set_logical_size(uint64_t{32} << 30);
    }
    state.counters["records_sent"] = records;
    floodView(state, {serialize(reply)}, "dmi", true);
}
BENCHMARK(BM_DmiFullMemoryDevices)
    ->ArgName("records")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The summary's five kinds as a refresh brings them, the computer's name |length| characters.
void BM_SummaryLongComputerName(benchmark::State& state)
{
    const auto length = static_cast<size_t>(state.range(0));
    std::vector<QByteArray> payloads;
    auto add =
        [&](const char* category, const std::function<void(proto::system_info::SystemInfo*)>& fill)
    {
        proto::system_info::SystemInfo reply;
        reply.mutable_header()->set_category(category);
        fill(&reply);
        payloads.push_back(serialize(reply));
    };
    add(kSystemInfo_Computer, [&](proto::system_info::SystemInfo* reply)
        { reply->mutable_computer()->set_name(std::string(length, 'W')); });
    add(kSystemInfo_OperatingSystem, [](proto::system_info::SystemInfo* reply)
        { reply->mutable_operating_system()->set_name("Debian GNU/Linux"); });
    add(kSystemInfo_LogicalDrives, [](proto::system_info::SystemInfo* reply)
        { reply->mutable_logical_drives()->add_drive()->set_path("/"); });
    add(kSystemInfo_Processor, [](proto::system_info::SystemInfo* reply)
        { reply->mutable_processor()->set_model("Processor Model 9000"); });
    add(kSystemInfo_Dmi, [](proto::system_info::SystemInfo* reply)
        { reply->mutable_dmi()->add_bios()->set_vendor("Firmware Vendor"); });
    state.counters["name_chars"] = static_cast<double>(length);
    floodView(state, payloads, "summary", false);
}
BENCHMARK(BM_SummaryLongComputerName)
    ->ArgName("chars")
    ->Arg(500000)
    ->Arg(5000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings);
    return bench::runBenchmarks(argc, argv);
}
