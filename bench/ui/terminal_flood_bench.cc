// A host that writes output as fast as it can through a real session (fake host on loopback,
// network worker, terminal window and widget): the most the client held at once of the host's
// messages on the GUI side (received, compressed bytes, those queued to the GUI thread included)
// and the time until the last line shows, with the window's backlog marks beside marks so high
// that nothing is ever held, as before the worker held its reading.

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/database.h"

#include "base/gui/gui_application.h"
#include "bench/scratch_address_book.h"
#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/ui/terminal/terminal_widget.h"
#include "client/ui/terminal/terminal_window.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_host_terminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <random>
#include <thread>

using namespace std::chrono_literals;

namespace
{

constexpr qint64 kFloodText = 64 << 20;
constexpr qsizetype kChunk = 48 * 1024;

// Numbered lines of random text, which compresses little, in chunks of at most kChunk.
std::vector<QByteArray> floodChunks()
{
    std::mt19937 random(7);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<QByteArray> chunks(1);
    for (qint64 i = 0, text = 0; text < kFloodText; ++i)
    {
        QByteArray line = QByteArray::number(i).rightJustified(8, '0') + ' ';
        for (int c = 0; c < 56; ++c) line += alphabet[random() % 64];
        line += "\r\n";
        text += line.size();
        if (chunks.back().size() + line.size() > kChunk)
            chunks.emplace_back();
        chunks.back() += line;
    }
    chunks.back() += "flood end";
    return chunks;
}

void BM_TerminalFloodOverSession(benchmark::State& state)
{
    const bool held = state.range(0) != 0;
    const std::vector<QByteArray> chunks = floodChunks();
    RouterController controller;

    double peak_backlog = 0;
    double peak_unwritten = 0;
    double flood_ms = 0;
    double wire = 0;
    for (auto _ : state)
    {
        FakeTerminalHost shell(FakeTerminalHost::Options{});
        FakeHost::Options options;
        options.accounts.push_back({QStringLiteral("operator"),
                                    QStringLiteral("pw"),
                                    QStringLiteral("4096"),
                                    proto::peer::SESSION_TYPE_TERMINAL,
                                    {}});
        options.echo_user_data = false;
        options.record_payloads = false;
        options.responder = [&shell](uint8_t channel, const QByteArray& payload)
        {
            return shell.answer(channel, payload);
        };
        FakeHost host(options);
        shell.attach(&host);

        {
            TerminalWindow window;
            window.resize(800, 600);
            window.show();
            if (!held)
            {
                const qint64 never = std::numeric_limits<qint64>::max() / 2;
                window.setBacklogMarksForTesting(never, never);
            }
            HostConfig config;
            config.address = QStringLiteral("127.0.0.1:%1").arg(host.port());
            config.username = QStringLiteral("operator");
            config.password = SecureString(QStringLiteral("pw"));
            if (!window.connectToHost(config, ProfileConfig(), QStringLiteral("Operator")) ||
                !test::pumpUntil([&] { return host.authenticatedCount() == 1; }, 30s))
            {
                state.SkipWithError("no session");
                break;
            }
            test::pumpFor(200ms);
            window.terminal()->startView(100, 30);

            const uint64_t sent_before = host.userDataBytesSent();
            std::atomic_bool written{false};
            QElapsedTimer timer;
            timer.start();
            std::thread writer(
                [&]
                {
                    for (const QByteArray& chunk : chunks) shell.sendOutput(chunk);
                    written = true;
                });
            qint64 backlog = 0;
            uint64_t unwritten = 0;
            while (!written || host.unwrittenBytes() != 0 || window.backlogBytes() != 0 ||
                   window.pendingMessages() != 0 || window.terminal()->hasPendingOutput())
            {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                backlog = std::max(backlog, window.backlogBytes());
                unwritten = std::max(unwritten, host.unwrittenBytes());
            }
            flood_ms += double(timer.nsecsElapsed()) / 1e6;
            writer.join();
            if (!window.terminal()->lines(0).contains(QStringLiteral("flood end")))
                state.SkipWithError("the flood's end is not shown");
            peak_backlog = std::max(peak_backlog, double(backlog) / (1024.0 * 1024.0));
            peak_unwritten = std::max(peak_unwritten, double(unwritten) / (1024.0 * 1024.0));
            wire = double(host.userDataBytesSent() - sent_before) / (1024.0 * 1024.0);
        }
        shell.stop();
    }
    state.counters["peak_client_backlog_MiB"] = peak_backlog;
    state.counters["peak_host_unwritten_MiB"] = peak_unwritten;
    state.counters["flood_ms"] = flood_ms / double(state.iterations());
    state.counters["wire_MiB"] = wire;
    state.counters["text_MiB"] = double(kFloodText) / (1024.0 * 1024.0);
}
BENCHMARK(BM_TerminalFloodOverSession)
    ->ArgName("held")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    GuiApplication application(argc, argv);
    // The terminal window's credential panel and the session read the address book.
    ScratchAddressBook address_book;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
