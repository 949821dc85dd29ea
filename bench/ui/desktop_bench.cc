// The desktop window's hot paths, each figure beside a reference measured in the same run:
//  - a 1080p frame from its arrival (the worker's dirty rectangles) to the end of its paint, at
//    100 % and scaled to fit a smaller window: the drawing widget beside a bare QWidget that
//    paints the same shared frame the plainest way;
//  - 100,000 pointer moves through coalescing and sending: the heap allocations of the window's
//    path (once warmed up) beside those of serialising each event into a fresh buffer.

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/database.h"

#include "base/codec/frame_aligned.h"
#include "base/codec/shared_frame.h"
#include "base/serialization.h"
#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/desktop_widget.h"
#include "client/ui/desktop/desktop_window.h"
#include "messages/desktop_input.pb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <array>

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* pointer, size_t size);

namespace
{

std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};

}  // namespace

// Every heap allocation of the process passes here while counting is on.
extern "C" void* malloc(size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* pointer, size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

namespace
{

constexpr QSize kFrameSize(1920, 1080);

SharedFrame makeFrame()
{
    std::unique_ptr<FrameAligned> frame = FrameAligned::create(kFrameSize, 32);
    for (int y = 0; y < kFrameSize.height(); ++y)
    {
        auto* line = reinterpret_cast<quint32*>(frame->frameDataAtPos(0, y));
        for (int x = 0; x < kFrameSize.width(); ++x)
            line[x] = 0xFF000000u | static_cast<quint32>(x * 7 + y * 13);
    }
    return SharedFrame(std::move(frame));
}

// What a plain Qt program does with the same frame: wrap it and draw it into the widget.
class BareWidget : public QWidget
{
public:
    explicit BareWidget(SharedFrame frame) : frame_(std::move(frame))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        const SharedFrame::Guard<const Frame> guard = frame_.read();
        image_ = QImage(static_cast<const uchar*>(guard->data()), guard->size().width(),
                        guard->size().height(), guard->stride(), QImage::Format_RGB32);
    }

    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const SharedFrame::Guard<const Frame> guard = frame_.read();
        painter.drawImage(rect(), image_, image_.rect());
        ++paints;
    }

private:
    SharedFrame frame_;
    QImage image_;
};

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// One arrival through |arrive|, waiting for its paint; the latency in nanoseconds.
template <typename Arrive, typename Painted>
qint64 oneFrame(Arrive arrive, Painted painted)
{
    QElapsedTimer timer;
    const int before = painted();
    timer.start();
    arrive();
    while (painted() == before) QCoreApplication::processEvents(QEventLoop::AllEvents);
    return timer.nsecsElapsed();
}

void BM_FramePaint(benchmark::State& state)
{
    const bool fit = state.range(0) != 0;
    const QSize widget_size = fit ? QSize(1280, 720) : kFrameSize;
    const SharedFrame frame = makeFrame();
    const QList<QRect> full_frame = {QRect(QPoint(0, 0), kFrameSize)};
    constexpr int kFrames = 120;

    DesktopWidget desktop(nullptr);
    desktop.resize(widget_size);
    desktop.setDesktopFrame(frame);
    PaintCounter counter;
    desktop.installEventFilter(&counter);
    desktop.show();

    BareWidget bare(frame);
    bare.resize(widget_size);
    bare.show();

    double desktop_ms = 0;
    double bare_ms = 0;
    for (auto _ : state)
    {
        // Interleaved, so that both meet the same load of the machine.
        qint64 desktop_ns = 0;
        qint64 bare_ns = 0;
        for (int i = 0; i < kFrames; ++i)
        {
            desktop_ns += oneFrame([&]() { desktop.drawDesktopFrame(full_frame); },
                                   [&]() { return counter.paints; });
            bare_ns += oneFrame([&]() { bare.update(); }, [&]() { return bare.paints; });
        }
        desktop_ms = static_cast<double>(desktop_ns) / kFrames / 1e6;
        bare_ms = static_cast<double>(bare_ns) / kFrames / 1e6;
    }
    state.counters["latency_ms"] = desktop_ms;
    state.counters["bare_latency_ms"] = bare_ms;
    state.counters["fps"] = 1000.0 / desktop_ms;
    state.counters["bare_fps"] = 1000.0 / bare_ms;
    state.counters["fps_ratio"] = bare_ms / desktop_ms;
    state.counters["latency_ratio"] = desktop_ms / bare_ms;
}
BENCHMARK(BM_FramePaint)
    ->ArgName("fit")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_PointerMoves(benchmark::State& state)
{
    constexpr int kMoves = 100000;
    // A tick of the flush timer every ten moves: several moves per 20 ms, as a fast hand gives.
    constexpr int kMovesPerTick = 10;

    DesktopWindow window(defaultDesktopConfig(), nullptr);
    window.resize(1280, 800);
    window.toolBar()->setHideDelays(std::chrono::milliseconds(1), std::chrono::milliseconds(1));
    window.show();
    window.onFrameChanged(kFrameSize, makeFrame());

    // The network worker holds the last buffers until it has written them (a ring of its own,
    // so that the sink allocates nothing either).
    std::array<QByteArray, 7> in_flight;
    size_t next = 0;
    QObject::connect(&window, &ClientWindow::sig_sendMessage,
                     [&](quint8, const QByteArray& buffer)
                     {
                         in_flight[next] = buffer;
                         next = (next + 1) % in_flight.size();
                     });

    auto moves = [&](int count, int offset)
    {
        for (int i = 0; i < count; ++i)
        {
            window.onMouseEvent(QPoint((offset + i) % 1200, (offset + i * 3) % 700), 0);
            if (i % kMovesPerTick == kMovesPerTick - 1)
                window.onMouseFlushTimer();
        }
    };

    long long window_allocations = 0;
    long long reference_allocations = 0;
    for (auto _ : state)
    {
        moves(1000, 0);  // warm up: buffers, timer registration, deque blocks
        // The panel collapses once the pointer has left it, as it does on screen.
        QElapsedTimer settle;
        settle.start();
        while (!window.toolBar()->isPanelHidden() && settle.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        moves(100, 0);

        g_allocations = 0;
        g_counting = true;
        moves(kMoves, 1000);
        g_counting = false;
        window_allocations = g_allocations;

        // Reference: the same events serialised each into a buffer of its own.
        proto::input::ClientToHost message;
        g_allocations = 0;
        g_counting = true;
        for (int i = 0; i < kMoves / kMovesPerTick; ++i)
        {
            proto::input::MouseEvent* event = message.mutable_mouse_event();
            event->set_x(i % 1200);
            event->set_y(i % 700);
            event->set_width(1920);
            event->set_height(1080);
            benchmark::DoNotOptimize(serialize(message));
        }
        g_counting = false;
        reference_allocations = g_allocations;
    }
    state.counters["moves"] = kMoves;
    state.counters["panel_hidden"] = window.toolBar()->isPanelHidden();
    state.counters["sent"] = window.mouseEventsSent();
    state.counters["allocations"] = static_cast<double>(window_allocations);
    state.counters["fresh_buffer_allocations"] = static_cast<double>(reference_allocations);
}
BENCHMARK(BM_PointerMoves)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchDataHome);
    Database::select(QString());
    // The window's credential panel follows the router's credentials.
    RouterController router_controller;

    return bench::runBenchmarks(argc, argv);
}
