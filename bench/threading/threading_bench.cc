// Cross-thread queued calls per second and timer jitter on a thread running the asio-based
// dispatcher, against the same on a thread running Qt's own dispatcher (the reference), measured
// in the same run. The summary at the end prints both figures and their ratio.

#include "base/threading/thread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimerEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <map>
#include <memory>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

// Zero stands for "not measured": main prints a summary line only when both dispatchers have a
// figure above zero, so filtering out a benchmark drops its line.
struct Figures
{
    double calls_per_second = 0;
    double jitter_mean_us = 0;
    double jitter_p99_us = 0;
};
// BM_TimerJitter writes the jitter fields directly, while Reporter fills in calls_per_second.
std::map<Thread::EventDispatcher, Figures> g_figures;

// The label is also read back: Reporter::ReportRuns compares it with "asio" to pick the map key,
// so both places must change together.
const char* kindName(Thread::EventDispatcher kind)
{
    return kind == Thread::ASIO ? "asio" : "qt";
}

// A started thread of the given kind with an object living on it.
struct Target
{
    explicit Target(Thread::EventDispatcher kind) : thread(kind)
    {
        // Moved before the start, while the object still belongs to the constructing thread; Qt
        // lets only an object's current thread push it elsewhere.
        object.moveToThread(&thread);
        thread.start();
    }
    ~Target()
    {
        // The detach has to run on the object's own thread, and blocking ensures it is done before
        // that thread stops. Destroying a Target from its own thread would deadlock here.
        QMetaObject::invokeMethod(
            &object, [this]() { object.moveToThread(nullptr); }, Qt::BlockingQueuedConnection);
        thread.stop();
    }

    Thread thread;
    QObject object;
};

// Posts a batch of queued calls from this thread and waits until the last has run.
void BM_QueuedCalls(benchmark::State& state)
{
    const auto kind = static_cast<Thread::EventDispatcher>(state.range(0));
    constexpr int kBatch = 10000;
    Target target(kind);
    std::atomic_int counter = 0;

    for (auto _ : state)
    {
        // No call from the previous batch is still pending, because each iteration ends only once
        // the counter reaches kBatch.
        counter.store(0, std::memory_order_relaxed);
        for (int i = 0; i < kBatch; ++i)
        {
            QMetaObject::invokeMethod(
                &target.object, [&counter]() { counter.fetch_add(1, std::memory_order_relaxed); },
                Qt::QueuedConnection);
        }
        while (counter.load(std::memory_order_relaxed) != kBatch) std::this_thread::yield();
    }

    // Posting and draining both count: a 4 ms iteration gives 10000 / 0.004 s = 2.5 million calls
    // per second.
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetLabel(kindName(kind));
}

// The target thread fills times until it sets done; the benchmark reads them only after waiting on
// that promise.
class TimerProbe : public QObject
{
public:
    std::vector<Clock::time_point> times;
    size_t wanted = 0;
    std::promise<void> done;

protected:
    void timerEvent(QTimerEvent* event) override
    {
        times.push_back(Clock::now());
        if (times.size() == wanted)
        {
            // Stopping the timer keeps a further event from growing times while it is being read.
            killTimer(event->timerId());
            done.set_value();
        }
    }
};

// A 5 ms precise timer for one second: how far each event lands from its period.
void BM_TimerJitter(benchmark::State& state)
{
    const auto kind = static_cast<Thread::EventDispatcher>(state.range(0));
    constexpr auto kInterval = std::chrono::milliseconds(5);
    constexpr size_t kEvents = 200;
    Target target(kind);

    std::vector<double> deviations_us;
    for (auto _ : state)
    {
        TimerProbe probe;
        // 201 timestamps bound 200 intervals.
        probe.wanted = kEvents + 1;
        probe.moveToThread(&target.thread);
        auto finished = probe.done.get_future();
        // startTimer must be called on the thread the probe lives in, hence the queued call.
        QMetaObject::invokeMethod(
            &probe, [&probe]() { probe.startTimer(kInterval, Qt::PreciseTimer); },
            Qt::QueuedConnection);
        finished.wait();
        // The promise is set inside timerEvent, so this also waits for that handler to return
        // before the probe is destroyed.
        QMetaObject::invokeMethod(
            &probe, [&probe]() { probe.moveToThread(nullptr); }, Qt::BlockingQueuedConnection);

        for (size_t i = 1; i < probe.times.size(); ++i)
        {
            // Measured from the previous event, not an ideal schedule, so one late event counts
            // twice: events at 0, 5.3 and 10 ms give deviations of 300 and 300 us.
            const double interval_us =
                std::chrono::duration<double, std::micro>(probe.times[i] - probe.times[i - 1])
                    .count();
            deviations_us.push_back(std::abs(interval_us - 5000.0));
        }
    }

    std::sort(deviations_us.begin(), deviations_us.end());
    double sum = 0;
    for (double d : deviations_us) sum += d;
    Figures& figures = g_figures[kind];
    figures.jitter_mean_us = sum / static_cast<double>(deviations_us.size());
    // With 200 sorted deviations the index is 198, the second largest.
    figures.jitter_p99_us = deviations_us[deviations_us.size() * 99 / 100];

    state.counters["mean_us"] = figures.jitter_mean_us;
    state.counters["p99_us"] = figures.jitter_p99_us;
    state.SetLabel(kindName(kind));
}

class Reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            // Aggregate rows, such as the mean over repetitions, are skipped; with several
            // repetitions the last one reported stays.
            if (run.benchmark_name().find("BM_QueuedCalls") == std::string::npos ||
                run.run_type != Run::RT_Iteration)
            {
                continue;
            }
            const auto kind = run.report_label == "asio" ? Thread::ASIO : Thread::QT;
            auto it = run.counters.find("items_per_second");
            if (it != run.counters.end())
                g_figures[kind].calls_per_second = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// Wall time is used because the calls run on another thread.
BENCHMARK(BM_QueuedCalls)->Arg(Thread::ASIO)->Arg(Thread::QT)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_TimerJitter)
    ->Arg(Thread::ASIO)
    ->Arg(Thread::QT)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // A missing entry is created with zeros, and the second lookup leaves this reference valid, as
    // std::map insertion does not move elements.
    const Figures& asio = g_figures[Thread::ASIO];
    const Figures& qt = g_figures[Thread::QT];
    if (asio.calls_per_second > 0 && qt.calls_per_second > 0)
    {
        std::printf("queued calls: asio %.0f/s, qt (reference) %.0f/s, ratio asio/qt %.2f\n",
                    asio.calls_per_second, qt.calls_per_second,
                    asio.calls_per_second / qt.calls_per_second);
    }
    if (asio.jitter_mean_us > 0 && qt.jitter_mean_us > 0)
    {
        // This ratio is inverted relative to the calls line, so above 1 favours asio in both:
        // means of 20 us for asio and 30 us for qt print 1.50.
        std::printf(
            "timer jitter (5 ms precise): asio mean %.1f us p99 %.1f us, "
            "qt (reference) mean %.1f us p99 %.1f us, ratio of means qt/asio %.2f\n",
            asio.jitter_mean_us, asio.jitter_p99_us, qt.jitter_mean_us, qt.jitter_p99_us,
            qt.jitter_mean_us / asio.jitter_mean_us);
    }
    return 0;
}
