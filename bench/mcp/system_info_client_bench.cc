// system_info_client reading a page of a real system-information window, called as the
// controller calls it on the GUI thread, while a zero timer marks every event-loop pass:
//
//   BM_ReadProcessList   a process list of 100,000 processes, read with the largest limit.
//   BM_ReadBigCells      an event-log page of 1,000 events (and one more, which the page cuts)
//                        whose source and description are 64 KiB texts each.
//
// Printed: max_pass_ms, the longest GUI-thread pass from the call until the answer is in (target
// at most 100 ms); answer_ms; answer_mb, the answer text as UTF-8 (target: within the tools'
// budget, 16 MiB); peak_mb, the resident peak above what was resident before the call. The
// reference is the page's own report (mcpBuildReport, what the user saves) timed alone in the
// same run: report_ms.

#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/process_memory.h"
#include "bench/run_benchmarks.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/system_info_client_tool.h"
#include "client/ui/sys_info/system_info_window.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_view.h"
#include "common/sys_info/sys_info_widget.h"
#include "messages/system_info_constants.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>

namespace
{

constexpr qint64 kClientId = 1;

// A main window whose one client is the given system-information window, connected.
class OneWindow : public McpController::MainWindow
{
public:
    explicit OneWindow(McpController::SystemInfoWindow* window) : window_(window) {}

    QList<McpController::ClientInfo> mcpClients() const override
    {
        McpController::ClientInfo info;
        info.client_id = kClientId;
        info.session_type = proto::peer::SESSION_TYPE_SYSTEM_INFO;
        info.state = McpController::ClientState::CONNECTED;
        return {info};
    }
    McpController::DesktopWindow* mcpDesktopWindow(qint64) const override { return nullptr; }
    McpController::FileTransferWindow* mcpFileTransferWindow(qint64) const override
    {
        return nullptr;
    }
    McpController::TerminalWindow* mcpTerminalWindow(qint64) const override { return nullptr; }
    McpController::SystemInfoWindow* mcpSystemInfoWindow(qint64 id) const override
    {
        return id == kClientId ? window_ : nullptr;
    }
    McpController::ChatWindow* mcpChatWindow(qint64) const override { return nullptr; }
    QString mcpClientDialog(qint64) const override { return QString(); }
    void mcpCloseClient(qint64) override {}
    bool mcpShowClient(qint64) override { return false; }
    bool mcpAsksCredentials() const override { return false; }
    void mcpConnectLocalHost(qint64, proto::peer::SessionType) override {}
    void mcpConnectRouterHost(const HostConfig&, proto::peer::SessionType) override {}

private:
    McpController::SystemInfoWindow* const window_;
};

// Gives |window| the reply and waits until its page of |key| holds it whole.
void showReply(SystemInfoWindow* window, const QString& key,
               std::shared_ptr<const proto::system_info::SystemInfo> reply)
{
    window->view()->showPage(key);
    window->view()->showReply(std::move(reply), {});
    QElapsedTimer waited;
    waited.start();
    for (;;)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        bool refreshing = true;
        for (const SysInfoPage& page : window->mcpPages())
        {
            if (page.key == key)
                refreshing = page.refreshing;
        }
        if (!refreshing || waited.elapsed() > 120000)
            break;
    }
}

void readPage(benchmark::State& state, SystemInfoWindow* window, const QString& key,
              const char* what)
{
    // The reference: the page's report alone, as the window builds it for the user's Save.
    QElapsedTimer report_timer;
    report_timer.start();
    {
        SysInfoReport report;
        window->mcpBuildReport(&report);
    }
    const double report_ms = double(report_timer.nsecsElapsed()) / 1e6;
    malloc_trim(0);

    OneWindow windows(window);
    McpController controller(&windows, nullptr, {});
    SystemInfoClientTool tool;
    const QJsonObject arguments{{QStringLiteral("client_id"), kClientId},
                                {QStringLiteral("action"), QStringLiteral("read")},
                                {QStringLiteral("page"), key},
                                {QStringLiteral("limit"), 1000}};
    for (auto _ : state)
    {
        bool answered = false;
        bool ok = false;
        QString answer;
        double peak_kb = 0;
        bench::TimerPassProbe probe;
        const double resident_before = residentKb();
        resetPeak();
        QElapsedTimer timer;
        probe.start();
        timer.start();
        tool.call(arguments, McpTool::Reply(
                                 [&](bool success, const QString& text, const QByteArray&)
                                 {
                                     answered = true;
                                     ok = success;
                                     // Shared, and measured once the passes are timed: the
                                     // service writes it out on its own thread.
                                     answer = text;
                                     peak_kb = peakKb();
                                 }));
        QElapsedTimer waited;
        waited.start();
        while (!answered && waited.elapsed() < 300000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const double answer_ms = double(timer.nsecsElapsed()) / 1e6;
        probe.finish();
        const qsizetype answer_bytes = answer.toUtf8().size();
        if (!answered || !ok)
        {
            state.SkipWithError("the tool did not answer");
            return;
        }
        const double peak_mb = (peak_kb - resident_before) / 1024;
        state.counters["max_pass_ms"] = probe.longestMs();
        state.counters["answer_ms"] = answer_ms;
        state.counters["answer_mb"] = double(answer_bytes) / (1024 * 1024);
        state.counters["peak_mb"] = peak_mb;
        state.counters["report_ms"] = report_ms;
        std::printf(
            "%s: longest GUI pass %.1f ms, answered in %.1f ms, answer %.2f MB, peak +%.1f "
            "MB; the page's report alone %.1f ms\n",
            what, probe.longestMs(), answer_ms, double(answer_bytes) / (1024 * 1024), peak_mb,
            report_ms);
        QCoreApplication::processEvents();
        malloc_trim(0);
    }
}

void BM_ReadProcessList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    auto reply = std::make_shared<proto::system_info::SystemInfo>();
    reply->mutable_header()->set_category(kSystemInfo_Processes);
    for (int i = 0; i < count; ++i)
    {
        auto* process = reply->mutable_processes()->add_process();
        process->set_name("process-" + std::to_string(i) + ".bin");
        process->set_pid(static_cast<uint32_t>(1000 + i));
        process->set_sid(static_cast<uint32_t>(i % 4));
        process->set_user(i % 3 == 0 ? "root" : "user" + std::to_string(i % 50));
        process->set_path("/usr/lib/programs/process-" + std::to_string(i) + "/bin/run");
        process->set_memory(int64_t{4096} * (i % 5000 + 1));
    }
    SystemInfoWindow window(nullptr);
    showReply(&window, QStringLiteral("processes"), std::move(reply));
    const std::string what = "read of " + std::to_string(count) + " processes";
    readPage(state, &window, QStringLiteral("processes"), what.c_str());
}
BENCHMARK(BM_ReadProcessList)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadBigCells(benchmark::State& state)
{
    constexpr int kEvents = 1001;
    const std::string text(64 * 1024, 'x');
    auto reply = std::make_shared<proto::system_info::SystemInfo>();
    reply->mutable_header()->set_category(kSystemInfo_EventLogs);
    auto* logs = reply->mutable_event_logs();
    logs->set_first_cursor("newest");
    logs->set_last_cursor("oldest");
    logs->set_at_newest(true);
    for (int i = 0; i < kEvents; ++i)
    {
        auto* event = logs->add_event();
        event->set_level(proto::system_info::EventLogs_Event_Level_LEVEL_WARNING);
        event->set_time(1700000000 - i * 17);
        event->set_event_id(static_cast<uint32_t>(i));
        event->set_source(text);
        event->set_description(text);
    }
    SystemInfoWindow window(nullptr);
    showReply(&window, QStringLiteral("event_logs"), std::move(reply));
    readPage(state, &window, QStringLiteral("event_logs"),
             "read of 1,000 events of two 64 KiB texts each");
}
BENCHMARK(BM_ReadBigCells)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings);
    return bench::runBenchmarks(argc, argv);
}
