// Recording a 1080p session, as the video worker does on its encode tick: the decoded picture
// re-encoded as VP9 and muxed into a WebM file, beside `vpxenc --rt --cpu-used=9` with the same
// settings (threads, tiles, rate control, screen tuning) on the same pictures in the same run.
//
// Counters:
//   ms_per_frame          ours: encode + mux, per picture, on the calling (video) thread
//   vpxenc_ms_per_frame   vpxenc's own timing of the same pictures (its encode + IVF writing)
//   ratio                 ms_per_frame / vpxenc_ms_per_frame (target <= 1.2)
//   tick_share            ms_per_frame / 60 ms: how much of the recording's tick one picture takes
//   threads               the encoder threads both use

#include "base/codec/webm_file_writer.h"
#include "base/codec/webm_video_encoder.h"
#include "tests/support/codec_tools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

constexpr QSize kSize(1920, 1080);
// At 1920 x 1080 x 3 / 2 = 3,110,400 bytes a picture, 60 of them take 186,624,000 bytes, held once
// in memory and once in the raw file.
constexpr int kFrames = 60;

using Clock = std::chrono::steady_clock;

// The same pictures in two forms: i420 feeds our encoder from memory, raw_path feeds vpxenc. dir
// owns the files, so it has to live as long as the paths are used.
struct Pictures
{
    QTemporaryDir dir;
    QString raw_path;  // the pictures one after another, I420 without padding
    QByteArray i420;
};

// Encodes a test stream, decodes it back to I420 and writes that out raw. The outcome is kept for
// the whole process, null included, so a failed setup is not tried again.
Pictures* pictures()
{
    static Pictures* made = []
    {
        auto* p = new Pictures();
        const QString ivf = p->dir.filePath(QStringLiteral("1080p.ivf"));
        test::EncodeOptions options;
        options.size = kSize;
        options.frames = kFrames;
        options.threads = QThread::idealThreadCount();
        if (!test::encodeTestStream(options, ivf))
            return static_cast<Pictures*>(nullptr);
        p->i420 = test::vpxdecI420(ivf);
        // view() computes its offsets without a bounds check, so a stream that decoded to fewer
        // pictures has to be turned down here.
        if (p->i420.size() != qsizetype{kSize.width()} * kSize.height() * 3 / 2 * kFrames)
            return static_cast<Pictures*>(nullptr);
        p->raw_path = p->dir.filePath(QStringLiteral("1080p.yuv"));
        // Closed, and so flushed, when the lambda returns, which is before vpxenc opens the file
        // by its path.
        QFile raw(p->raw_path);
        if (!raw.open(QIODevice::WriteOnly) || raw.write(p->i420) != p->i420.size())
            return static_cast<Pictures*>(nullptr);
        return p;
    }();
    return made;
}

// Points into i420 without copying, so the array has to outlive the view and stay unchanged; index
// runs from 0 to kFrames - 1. For picture 0, y starts at 0, u at 2,073,600 and v at 2,592,000;
// picture 1 starts at 3,110,400.
VideoDecoder::YuvView view(const QByteArray& i420, int index)
{
    const qsizetype luma = qsizetype{kSize.width()} * kSize.height();
    const auto* base = reinterpret_cast<const uint8_t*>(i420.constData()) + index * (luma * 3 / 2);
    VideoDecoder::YuvView v;
    v.size = kSize;
    v.y = base;
    v.u = base + luma;
    v.v = base + luma + luma / 4;
    v.y_stride = kSize.width();
    v.u_stride = v.v_stride = kSize.width() / 2;
    return v;
}

// vpxenc's milliseconds per picture for the raw file with the recorder's settings.
double vpxencMsPerFrame(const Pictures& p, int threads)
{
    QProcess process;
    process.start(QStringLiteral("vpxenc"), {QStringLiteral("--codec=vp9"),
                                             QStringLiteral("--rt"),
                                             QStringLiteral("--cpu-used=9"),
                                             QStringLiteral("--i420"),
                                             QStringLiteral("--width=%1").arg(kSize.width()),
                                             QStringLiteral("--height=%1").arg(kSize.height()),
                                             QStringLiteral("--profile=0"),
                                             QStringLiteral("--timebase=1/1000000"),
                                             QStringLiteral("--fps=25/2"),
                                             QStringLiteral("--threads=%1").arg(threads),
                                             QStringLiteral("--tile-columns=%1").arg(threads / 2),
                                             QStringLiteral("--row-mt=1"),
                                             QStringLiteral("--tune-content=screen"),
                                             QStringLiteral("--noise-sensitivity=0"),
                                             QStringLiteral("--lag-in-frames=0"),
                                             QStringLiteral("--drop-frame=0"),
                                             QStringLiteral("--end-usage=cbr"),
                                             QStringLiteral("--target-bitrate=1000"),
                                             QStringLiteral("--min-q=20"),
                                             QStringLiteral("--max-q=30"),
                                             QStringLiteral("--undershoot-pct=100"),
                                             QStringLiteral("--overshoot-pct=15"),
                                             QStringLiteral("--kf-min-dist=10000"),
                                             QStringLiteral("--kf-max-dist=10000"),
                                             QStringLiteral("--ivf"),
                                             QStringLiteral("-o"),
                                             p.dir.filePath(QStringLiteral("vpxenc.ivf")),
                                             p.raw_path});
    // Waits five minutes at most. A failed start, a timeout, a non-zero exit code and a summary
    // without a rate all come back as 0.
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return 0;
    const QString summary = QString::fromLatin1(process.readAllStandardError());
    // The rate is taken from the text vpxenc writes to standard error: "(50.0 fps)" gives 1000 /
    // 50 = 20 ms per picture.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\(([0-9.]+) fps\\)")).match(summary);
    const double fps = match.hasMatch() ? match.captured(1).toDouble() : 0;
    return fps > 0 ? 1000.0 / fps : 0;
}

// Each pass records all pictures into a new file under its own clock, then has vpxenc encode the
// same pictures. The counters come from these sums, not from the library's timing.
void BM_Record1080pFrames(benchmark::State& state)
{
    Pictures* p = pictures();
    if (!p)
    {
        state.SkipWithError("cannot make the 1080p pictures (vpxenc, vpxdec)");
        return;
    }
    const int threads = WebmVideoEncoder::threadCount(kSize, QThread::idealThreadCount());

    double ours_seconds = 0;
    double vpxenc_ms_sum = 0;
    int passes = 0;
    for (auto _ : state)
    {
        // A new writer and encoder for each pass, so that every pass starts without state from the
        // one before, as each vpxenc process does.
        QTemporaryDir out;
        WebmFileWriter writer(out.path(), QStringLiteral("bench"));
        WebmVideoEncoder encoder;
        proto::video::Packet packet;

        // Constructing the writer and encoder stays outside the clock; whatever they put off until
        // the first picture is counted.
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kFrames; ++i)
        {
            packet.Clear();
            if (!encoder.encode(view(p->i420, i), &packet))
            {
                state.SkipWithError("encode failed");
                return;
            }
            writer.addVideoPacket(packet);
        }
        ours_seconds += std::chrono::duration<double>(Clock::now() - start).count();
        // Asked once after the clock has stopped, so the check adds nothing to the measured time.
        if (writer.error() != WebmFileWriter::Error::NONE)
        {
            state.SkipWithError("the writer failed");
            return;
        }

        // Keeps the vpxenc run out of the benchmark's reported time. Running it within each pass
        // lets both sides meet similar machine load.
        state.PauseTiming();
        vpxenc_ms_sum += vpxencMsPerFrame(*p, threads);
        ++passes;
        state.ResumeTiming();
    }

    // Three passes make 180 pictures: 3.6 s in all gives 20 ms each. Against 16 ms for vpxenc the
    // ratio is 1.25, and tick_share is 20 / 60 = 0.33, where 60 is the tick in milliseconds and
    // not kFrames.
    const double ms_per_frame = ours_seconds * 1000.0 / (passes * kFrames);
    const double vpxenc_ms = vpxenc_ms_sum / passes;
    state.counters["threads"] = threads;
    state.counters["ms_per_frame"] = ms_per_frame;
    state.counters["vpxenc_ms_per_frame"] = vpxenc_ms;
    state.counters["ratio"] = vpxenc_ms > 0 ? ms_per_frame / vpxenc_ms : 0;
    state.counters["tick_share"] = ms_per_frame / 60.0;
}

// Real time, because the work of encoder threads does not show in the calling thread's CPU time.
// The fixed count keeps the library from choosing its own number of these long passes.
BENCHMARK(BM_Record1080pFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
