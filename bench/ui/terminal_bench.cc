// The terminal widget's throughput: 50 MiB of coloured shell output written through
// TerminalWidget::writeOutput in 64 KiB host messages while the shown widget repaints every
// 16 ms, beside the same bytes written to /dev/null and fed to a bare libvterm screen of the same
// grid with no callbacks, in the same run. The target is at least 0.7 of bare libvterm.
//
// A host's flood: one small zstd frame that expands to megabytes (screen fills, bells, one long
// line, ordinary lines) arrives at a terminal window as the network worker delivers it, and the
// event loop runs until all of it is on the screen. The figure is the longest event-loop pass
// meanwhile, as a zero-delay timer that fires once per pass sees it; the target is 100 ms.
//
// A host that writes output as fast as it can through a real session (fake host on loopback,
// network worker, terminal window and widget): the most the client held at once of the host's
// messages on the GUI side (received, compressed bytes, those queued to the GUI thread included)
// and the time until the last line shows, with the window's backlog marks beside marks so high
// that nothing is ever held, as before the worker held its reading.

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/database.h"

#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/run_benchmarks.h"
#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/ui/terminal/terminal_widget.h"
#include "client/ui/terminal/terminal_window.h"
#include "messages/terminal.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_host_terminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>
#include <zstd.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <random>
#include <thread>

using namespace std::chrono_literals;

namespace
{

constexpr qsizetype kTotal = 50 * 1024 * 1024;
constexpr qsizetype kChunk = 64 * 1024;
constexpr qint64 kRepaintNs = 16 * 1000 * 1000;

QByteArray colouredOutput()
{
    QByteArray line;
    QByteArray out;
    out.reserve(kTotal + 256);
    for (int i = 0; out.size() < kTotal; ++i)
    {
        line = "\x1b[3" + QByteArray::number(i % 8) + ";1mdrwxr-xr-x\x1b[0m 2 user user  4096 " +
               "\x1b[38;5;" + QByteArray::number(i % 256) + "mentry-" + QByteArray::number(i) +
               "\x1b[0m \x1b[48;2;10;20;30m" + QByteArray(i % 40, 'x') + "\x1b[0m\r\n";
        out += line;
    }
    out.truncate(kTotal);
    return out;
}

double mbPerSecond(qint64 ns)
{
    return double(kTotal) / (1024.0 * 1024.0) / (double(ns) / 1e9);
}

void BM_TerminalOutput(benchmark::State& state)
{
    const QByteArray output = colouredOutput();
    TerminalWidget widget;
    widget.resize(1000, 700);
    widget.show();
    // The grid follows the widget's size only after a quiet spell: measured before that, the
    // widget would scroll a grid of another size than the bare emulator's.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    qint64 widget_ns = 0;
    qint64 null_ns = 0;
    qint64 vterm_ns = 0;
    const int null_fd = ::open("/dev/null", O_WRONLY);
    for (auto _ : state)
    {
        VTerm* vt = vterm_new(widget.rows(), widget.columns());
        vterm_set_utf8(vt, 1);
        VTermScreen* screen = vterm_obtain_screen(vt);
        vterm_screen_enable_altscreen(screen, 1);
        vterm_screen_reset(screen, 1);

        // The three take turns chunk by chunk, so that the load of the machine weighs on all of
        // them alike. The widget repaints whenever 16 ms of its own time have passed.
        QElapsedTimer timer;
        qint64 since_paint = 0;
        for (qsizetype at = 0; at < output.size(); at += kChunk)
        {
            const qsizetype size = std::min(kChunk, output.size() - at);
            const QByteArray chunk = output.mid(at, size);

            timer.start();
            widget.writeOutput(chunk);
            if (since_paint + timer.nsecsElapsed() >= kRepaintNs)
            {
                QCoreApplication::processEvents();
                since_paint = 0;
            }
            else
            {
                since_paint += timer.nsecsElapsed();
            }
            widget_ns += timer.nsecsElapsed();

            timer.start();
            benchmark::DoNotOptimize(::write(null_fd, chunk.constData(), size_t(size)));
            null_ns += timer.nsecsElapsed();

            timer.start();
            vterm_input_write(vt, chunk.constData(), size_t(size));
            vterm_ns += timer.nsecsElapsed();
        }
        timer.start();
        QCoreApplication::processEvents();
        while (widget.hasPendingOutput()) QCoreApplication::processEvents();
        widget_ns += timer.nsecsElapsed();
        vterm_free(vt);
    }
    ::close(null_fd);

    const double runs = double(state.iterations());
    state.counters["widget_MBps"] = mbPerSecond(qint64(widget_ns / runs));
    state.counters["dev_null_MBps"] = mbPerSecond(qint64(null_ns / runs));
    state.counters["bare_vterm_MBps"] = mbPerSecond(qint64(vterm_ns / runs));
    state.counters["ratio_to_vterm"] = double(vterm_ns) / double(widget_ns);
    state.counters["columns"] = widget.columns();
    state.counters["rows"] = widget.rows();
}
BENCHMARK(BM_TerminalOutput)->Unit(benchmark::kMillisecond)->Iterations(2);

// One repaint of a full screen of that output, beside filling an image of the widget's size.
void BM_TerminalRepaint(benchmark::State& state)
{
    const QByteArray output = colouredOutput().left(256 * 1024);
    TerminalWidget widget;
    widget.resize(1000, 700);
    widget.show();
    QCoreApplication::processEvents();
    widget.startView((1000 - 40) / widget.cellWidth(), (700 - 12) / widget.cellHeight());
    widget.writeOutput(output);

    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    qint64 paint_ns = 0;
    qint64 fill_ns = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        widget.render(&image);
        paint_ns += timer.nsecsElapsed();
        timer.restart();
        image.fill(Qt::black);
        fill_ns += timer.nsecsElapsed();
    }
    const double runs = double(state.iterations());
    state.counters["repaint_us"] = paint_ns / 1e3 / runs;
    state.counters["image_fill_us"] = fill_ns / 1e3 / runs;
}
BENCHMARK(BM_TerminalRepaint)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Exposes the hook the session base calls for every connection attempt.
class BareTerminalWindow : public TerminalWindow
{
public:
    using TerminalWindow::onRegisterWorkers;
};

enum Flood
{
    SCREEN_FILLS,
    BELLS,
    LONG_LINE,
    ORDINARY_LINES
};

QByteArray floodOutput(Flood flood)
{
    switch (flood)
    {
        case SCREEN_FILLS:
            return QByteArray("\x1b#8").repeated(1024 * 1024 / 3);
        case BELLS:
            return QByteArray(4 * 1024 * 1024, '\a');
        case LONG_LINE:
            return QByteArray(4 * 1024 * 1024, 'x');
        case ORDINARY_LINES:
            // Below the 2 MB in one write that overflowed the emulator's stack.
            return (QByteArray(98, 'y') + "\r\n").repeated(15000);
    }
    return QByteArray();
}

QByteArray outputMessage(const QByteArray& output)
{
    std::string frame(ZSTD_compressBound(size_t(output.size())), '\0');
    frame.resize(
        ZSTD_compress(frame.data(), frame.size(), output.constData(), size_t(output.size()), 19));
    proto::terminal::HostToClient message;
    message.mutable_data()->set_data(frame);
    return QByteArray::fromStdString(message.SerializeAsString());
}

void BM_TerminalFlood(benchmark::State& state)
{
    const auto flood = static_cast<Flood>(state.range(0));
    const QByteArray message = outputMessage(floodOutput(flood));
    // On a line of its own: a screen fill leaves the rest of the row full.
    const QByteArray marker = outputMessage("\r\n\x1b[2Kflood over");
    RouterController controller;

    qint64 longest_ns = 0;
    qint64 total_ns = 0;
    qint64 passes = 0;
    for (auto _ : state)
    {
        BareTerminalWindow window;
        window.resize(700, 500);
        window.show();
        window.onRegisterWorkers();
        QCoreApplication::processEvents();

        bench::TimerPassProbe probe;
        // As the network worker delivers them: queued, one event each.
        QMetaObject::invokeMethod(
            &window, [&] { window.onChannelMessage(message); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            &window, [&] { window.onChannelMessage(marker); }, Qt::QueuedConnection);

        QElapsedTimer total;
        total.start();
        probe.start();
        while (!window.terminal()->lines(0).contains(QStringLiteral("flood over")))
            QCoreApplication::processEvents();
        probe.stop();
        longest_ns = std::max(longest_ns, probe.longestNs());
        passes += probe.firings();
        total_ns += total.nsecsElapsed();
    }
    state.counters["longest_pass_ms"] = double(longest_ns) / 1e6;
    state.counters["flood_ms"] = double(total_ns) / 1e6 / double(state.iterations());
    state.counters["passes"] = double(passes) / double(state.iterations());
    state.counters["flood_MiB"] = double(floodOutput(flood).size()) / (1024.0 * 1024.0);
    state.counters["message_bytes"] = double(message.size());
}
BENCHMARK(BM_TerminalFlood)
    ->ArgName("flood")
    ->Arg(SCREEN_FILLS)
    ->Arg(BELLS)
    ->Arg(LONG_LINE)
    ->Arg(ORDINARY_LINES)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

constexpr qint64 kFloodText = 64 << 20;
constexpr qsizetype kFloodChunk = 48 * 1024;

// Numbered lines of random text, which compresses little, in chunks of at most kFloodChunk.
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
        if (chunks.back().size() + line.size() > kFloodChunk)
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
        options.accounts.push_back(FakeHost::operatorAccount(proto::peer::SESSION_TYPE_TERMINAL));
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
    // The terminal window's credential panel and the session read the address book.
    bench::GuiProcess process(argc, argv, bench::kScratchDataHome | bench::kScratchAddressBook);
    return bench::runBenchmarks(argc, argv);
}
