// The chat widget under a host's flood: N short messages posted from another thread as the
// network worker's queued signal delivers them, into a shown chat with a history file, while a
// zero timer on the GUI thread marks every event-loop pass. Printed: the longest pass (target at
// most 100 ms), the time until the last message is in, and the heap the chat added (and kept
// after it closed), per message; beside the same flood posted to a receiver that only counts it.
// Run at N and 2N, the memory shows whether the chat grows linearly with what it keeps. A second
// benchmark feeds a few very long messages.

#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/run_benchmarks.h"
#include "common/ui/chat_widget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{

const QString kId = QStringLiteral("00112233445566778899aabbccddeeff");
constexpr qint64 kSettleMs = 500;

qint64 rssBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

// What the heap holds in use, small blocks and mapped ones: unlike the resident size, it does
// not depend on what the allocator kept from earlier runs.
qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

void settle(qint64 ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct FloodResult
{
    qint64 max_pass_ns = 0;
    qint64 delivered_ns = 0;  // From the first post until the last message was handed over.
};

// Posts |count| copies of |message| to |deliver| on the GUI thread from a second thread, runs the
// event loop until all are handed over and the receiver is quiet, and times every pass.
FloodResult flood(int count, const proto::chat::Message& message, QObject* context,
                  const std::function<void(const proto::chat::Message&)>& deliver)
{
    std::atomic<int> delivered{0};
    bench::TimerPassProbe probe;
    settle(50);
    probe.start();

    QElapsedTimer total;
    total.start();
    std::thread producer(
        [&]
        {
            for (int i = 0; i < count; ++i)
            {
                QMetaObject::invokeMethod(
                    context,
                    [&, message]
                    {
                        deliver(message);
                        delivered.fetch_add(1, std::memory_order_relaxed);
                    },
                    Qt::QueuedConnection);
            }
        });
    while (delivered.load(std::memory_order_relaxed) < count)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    FloodResult result;
    result.delivered_ns = total.nsecsElapsed();
    producer.join();
    // What the receiver still does after the last message (laying out, writing) counts as well.
    settle(kSettleMs);
    result.max_pass_ns = probe.longestNs();
    return result;
}

proto::chat::Message hostMessage(std::string text)
{
    proto::chat::Message message;
    message.set_timestamp(1700000000);
    message.set_source("Host user");
    message.set_text(std::move(text));
    return message;
}

void runFlood(benchmark::State& state, int count, const proto::chat::Message& message)
{
    qint64 chat_pass_ns = 0;
    qint64 chat_delivered_ns = 0;
    qint64 reference_pass_ns = 0;
    qint64 added_bytes = 0;
    qint64 added_rss = 0;
    qint64 kept_after_close_bytes = 0;
    for (auto _ : state)
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());

        QObject receiver;
        const FloodResult reference =
            flood(count, message, &receiver,
                  [](const proto::chat::Message& m) { benchmark::DoNotOptimize(m.text().size()); });
        reference_pass_ns = std::max(reference_pass_ns, reference.max_pass_ns);

        const qint64 before = heapBytes();
        const qint64 rss_before = rssBytes();
        auto chat = std::make_unique<ChatWidget>();
        chat->resize(450, 500);
        chat->show();
        chat->setHistoryId(kId);
        settle(100);
        ChatWidget* widget = chat.get();
        const FloodResult result =
            flood(count, message, widget,
                  [widget](const proto::chat::Message& m) { widget->readMessage(m); });
        chat_pass_ns = std::max(chat_pass_ns, result.max_pass_ns);
        chat_delivered_ns += result.delivered_ns;
        added_bytes += heapBytes() - before;
        added_rss += rssBytes() - rss_before;
        if (widget->messages().size() != count)
            state.SkipWithError("not every message is in the list");

        chat.reset();
        settle(100);
        kept_after_close_bytes += heapBytes() - before;
    }
    const double runs = double(state.iterations());
    state.counters["messages"] = count;
    state.counters["max_pass_ms"] = double(chat_pass_ns) / 1e6;
    state.counters["reference_max_pass_ms"] = double(reference_pass_ns) / 1e6;
    state.counters["delivered_ms"] = double(chat_delivered_ns) / 1e6 / runs;
    state.counters["added_MB"] = double(added_bytes) / runs / (1024.0 * 1024.0);
    state.counters["added_KB_per_message"] = double(added_bytes) / runs / 1024.0 / count;
    state.counters["added_rss_MB"] = double(added_rss) / runs / (1024.0 * 1024.0);
    state.counters["kept_after_close_MB"] =
        double(kept_after_close_bytes) / runs / (1024.0 * 1024.0);
}

// Row 7 of the flood: short messages, at N and 2N.
void BM_ChatShortMessageFlood(benchmark::State& state)
{
    runFlood(state, int(state.range(0)), hostMessage("hello"));
}
BENCHMARK(BM_ChatShortMessageFlood)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A few messages of megabytes each, far beyond what a client sends, of one character: 1 (a
// control character, which no font draws) or 97 ('a').
void BM_ChatLongMessages(benchmark::State& state)
{
    runFlood(state, int(state.range(0)), hostMessage(std::string(5'200'000, char(state.range(1)))));
}
BENCHMARK(BM_ChatLongMessages)
    ->Args({1, 1})
    ->Args({5, 1})
    ->Args({5, 97})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchNone);
    return bench::runBenchmarks(argc, argv);
}
