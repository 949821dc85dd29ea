// The desktop tool's screenshot, each part beside a reference doing the same job in the same run.
//
//   BM_Screenshot/W/H      a W x H frame: copied under the frame's lock, scaled to the picture
//                          and encoded as PNG, as the tool does; the reference is python3-pil's
//                          bilinear resize and PNG save of the same pixels.
//                          ratio = our time / PIL's (<= 1.5 expected).
//   BM_CopyUnderLock/W/H   the copy of the frame while its lock is held beside a plain copy of
//                          the same bytes with no lock; ratio = ours / the plain copy's (<= 1.2).
//   BM_ScreenshotThroughBridge
//                          a screenshot made and answered by the MCP service and read through
//                          "fyrel_client --mcp", beside the same screenshot made in-process.
//                          ratio = bridge / in-process (<= 1.3 expected).

#include "base/codec/frame_aligned.h"
#include "base/codec/shared_frame.h"
#include "bench/run_benchmarks.h"
#include "client/mcp/desktop_client_input.h"
#include "client/mcp/desktop_client_tool.h"
#include "client/mcp/mcp_worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{

// A frame with something to compress: gradients, bands and a little noise, like a desktop with
// windows and text more than like a flat colour.
SharedFrame makeFrame(const QSize& size)
{
    SharedFrame frame(FrameAligned::create(size, 32));
    const SharedFrame::Guard<Frame> guard = frame.write();
    uint32_t seed = 12345;
    for (int y = 0; y < size.height(); ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(guard->data() + qsizetype(y) * guard->stride());
        for (int x = 0; x < size.width(); ++x)
        {
            seed = seed * 1103515245u + 12345u;
            const uint32_t noise = (seed >> 24) & 0x0F;
            const uint32_t band = ((y / 40) % 2) ? 0x30 : 0x00;
            row[x] = 0xFF000000u | (((x * 255 / size.width()) & 0xFF) << 16) |
                     (((y * 255 / size.height() + band) & 0xFF) << 8) | ((band + noise) & 0xFF);
        }
    }
    return frame;
}

// What DesktopWidget::frameImage does: a deep copy of the frame, made under its lock.
QImage copyUnderLock(const SharedFrame& frame)
{
    const SharedFrame::Guard<const Frame> guard = frame.read();
    const QImage view(static_cast<const uchar*>(guard->data()), guard->size().width(),
                      guard->size().height(), guard->stride(), QImage::Format_RGB32);
    return view.copy();
}

QByteArray screenshot(const SharedFrame& frame)
{
    const QSize size = frame.size();
    return DesktopClientTool::encodePicture(copyUnderLock(frame), desktopPictureSize(size), size);
}

const char kPilScript[] = R"(
import sys, time, io
from PIL import Image
w, h, pw, ph, n = (int(a) for a in sys.argv[2:7])
raw = open(sys.argv[1], "rb").read()
start = time.perf_counter()
for _ in range(n):
    im = Image.frombytes("RGB", (w, h), raw, "raw", "BGRX")
    if (pw, ph) != (w, h):
        im = im.resize((pw, ph), Image.BILINEAR)
    out = io.BytesIO()
    im.save(out, "PNG")
print((time.perf_counter() - start) / n)
)";

// PIL's seconds for one resize and save of |frame|, |n| times over.
double pilSeconds(const SharedFrame& frame, int n)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frame.raw"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    const SharedFrame::Guard<const Frame> guard = frame.read();
    for (int y = 0; y < guard->size().height(); ++y)
    {
        file.write(reinterpret_cast<const char*>(guard->data() + qsizetype(y) * guard->stride()),
                   qsizetype(guard->size().width()) * 4);
    }
    file.close();
    const QSize picture = desktopPictureSize(guard->size());
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"), QString::fromUtf8(kPilScript), path,
         QString::number(guard->size().width()), QString::number(guard->size().height()),
         QString::number(picture.width()), QString::number(picture.height()), QString::number(n)});
    python.waitForFinished(300000);
    return python.readAllStandardOutput().trimmed().toDouble();
}

void BM_Screenshot(benchmark::State& state)
{
    const SharedFrame frame = makeFrame(QSize(int(state.range(0)), int(state.range(1))));
    qint64 bytes = 0;
    double ours = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        const QByteArray png = screenshot(frame);
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        ours += seconds;
        bytes = png.size();
    }
    const double reference = pilSeconds(frame, int(state.iterations()));
    state.counters["ms"] = 1000 * ours / state.iterations();
    state.counters["pil_ms"] = 1000 * reference;
    state.counters["png_kib"] = bytes / 1024.0;
    state.counters["ratio"] = (ours / state.iterations()) / reference;
}

void BM_CopyUnderLock(benchmark::State& state)
{
    const SharedFrame frame = makeFrame(QSize(int(state.range(0)), int(state.range(1))));
    // The frame's bytes stay where they are; the plain copy reads them without the lock.
    const uint8_t* bytes = nullptr;
    qsizetype size = 0;
    {
        const SharedFrame::Guard<const Frame> guard = frame.read();
        bytes = guard->data();
        size = qsizetype(guard->stride()) * guard->size().height();
    }
    double ours = 0;
    double reference = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        const QImage copy = copyUnderLock(frame);
        benchmark::DoNotOptimize(copy.constBits());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        ours += seconds;

        timer.restart();
        QByteArray fresh(size, Qt::Uninitialized);
        std::memcpy(fresh.data(), bytes, size_t(size));
        benchmark::DoNotOptimize(fresh.constData());
        reference += timer.nsecsElapsed() / 1e9;
    }
    state.counters["ms"] = 1000 * ours / state.iterations();
    state.counters["memcpy_ms"] = 1000 * reference / state.iterations();
    state.counters["ratio"] = ours / reference;
}

// The service answering every tool call with a fresh screenshot of |frame|, on its own thread.
class ScreenshotService
{
public:
    explicit ScreenshotService(const SharedFrame& frame)
    {
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        auto owned = std::make_unique<McpWorker>(
            McpChannel::Roots{dir_.path(), dir_.filePath(QStringLiteral("none")),
                              dir_.filePath(QStringLiteral("none"))});
        McpWorker* worker = owned.get();
        QObject::connect(
            worker, &McpWorker::sig_toolCallRequested, worker,
            [worker, frame](qint64 id, const QString&, const QJsonObject&)
            { worker->onToolFinished(id, true, QStringLiteral("shot"), screenshot(frame)); },
            Qt::DirectConnection);
        manager_.add(std::move(owned));
        manager_.start();
        QMetaObject::invokeMethod(
            worker, [worker]() { worker->onEnable(); }, Qt::BlockingQueuedConnection);
    }

    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    WorkerManager manager_;
};

void BM_ScreenshotThroughBridge(benchmark::State& state)
{
    const SharedFrame frame = makeFrame(QSize(1920, 1080));
    ScreenshotService service(frame);
    QProcess bridge;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), service.folder());
    bridge.setProcessEnvironment(environment);
    bridge.start(QStringLiteral(FYREL_CLIENT_PATH), {QStringLiteral("--mcp")});
    bridge.waitForStarted(10000);
    bridge.write(R"({"jsonrpc":"2.0","id":0,"method":"initialize"})"
                 "\n");
    while (!bridge.canReadLine() && bridge.waitForReadyRead(10000))
    {
    }
    bridge.readLine();

    double ours = 0;
    double reference = 0;
    int id = 1;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        bridge.write(R"({"jsonrpc":"2.0","id":)" + QByteArray::number(id++) +
                     R"(,"method":"tools/call","params":{"name":"desktop_client"}})"
                     "\n");
        while (!bridge.canReadLine() && bridge.waitForReadyRead(10000))
        {
        }
        const QByteArray answer = bridge.readLine();
        benchmark::DoNotOptimize(answer.constData());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        ours += seconds;

        timer.restart();
        const QByteArray png = screenshot(frame);
        benchmark::DoNotOptimize(png.constData());
        reference += timer.nsecsElapsed() / 1e9;
    }
    bridge.closeWriteChannel();
    bridge.waitForFinished(10000);
    state.counters["bridge_ms"] = 1000 * ours / state.iterations();
    state.counters["in_process_ms"] = 1000 * reference / state.iterations();
    state.counters["ratio"] = ours / reference;
}

BENCHMARK(BM_Screenshot)
    ->Args({3840, 2160})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyUnderLock)
    ->Args({3840, 2160})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenshotThroughBridge)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
