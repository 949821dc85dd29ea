// Decoding and converting a 1080p VP9 (and VP8) stream, as the video worker does for every
// packet, beside `vpxdec --noblit` with the same number of decoding threads on the same file in
// the same run.
//
// Each iteration decodes the whole stream and converts every picture in full into the shared
// frame (the worst case: a host that repaints everything) through the conversion queue, as the
// video worker does when packets wait for it (a VP9 picture is converted on the queue's thread
// while the next one is decoded, a VP8 picture on the caller before it), decodes it once more
// without
// converting, then lets vpxdec decode it once; the order of the three turns round from one
// iteration to the next.
// Counters:
//   fps              our pictures per second, decode + convert (wall time)
//   decode_fps       our decoder alone, no conversion, same threads
//   vpxdec_fps       vpxdec's own figure (--summary), decode only, same threads
//   ratio            fps / vpxdec_fps, median of the passes (ratio_min, ratio_max the spread)
//   ratio_decode     fps / decode_fps, the same way: what the conversion costs the picture rate
//   hand_on_us       from a picture's decode returning to its conversion's completion, where the
//                    worker hands it on (the conversion itself, plus the hand-over to the queue's
//                    thread), mean over all pictures but each pass's first
//   idle_hand_on_us  the same when no packet waits: the worker converts the picture itself right
//                    after its decode, as it did before the queue (compare lock_hold_us there)
//   helpers          threads the converter splits a large conversion with, besides the caller
//   raw_convert_us   libyuv's I420ToARGB over the same picture into a plain buffer, no lock:
//                    the floor for lock_hold_us
//   video_path_MiB   resident memory the decoder, its planes and the frame add once the stream
//                    has been decoded
//   frame_MiB        the size of one 1080p ARGB frame plus one I420 picture, for scale

#include "base/codec/video_decoder.h"
#include "base/codec/video_decoder_vpx.h"
#include "base/codec/yuv_conversion_queue.h"
#include "base/threading/parallel_runner.h"
#include "bench/pass_ratios.h"
#include "tests/support/codec_tools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <libyuv/convert_argb.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace
{

constexpr QSize kSize(1920, 1080);
constexpr int kFrames = 60;

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Resident set size in KiB.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = status.readAll();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)")).match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toLong() : 0;
}

struct Stream
{
    QTemporaryDir dir;
    QString path;
    test::IvfStream ivf;
    std::vector<proto::video::Packet> packets;
};

Stream* makeStream(proto::video::Encoding encoding)
{
    auto s = std::make_unique<Stream>();
    s->path = s->dir.filePath(QStringLiteral("1080p.ivf"));
    test::EncodeOptions options;
    options.codec =
        encoding == proto::video::ENCODING_VP8 ? QStringLiteral("vp8") : QStringLiteral("vp9");
    options.size = kSize;
    options.frames = kFrames;
    options.threads = QThread::idealThreadCount();
    if (!test::encodeTestStream(options, s->path))
        return nullptr;
    std::optional<test::IvfStream> ivf = test::readIvf(s->path);
    if (!ivf)
        return nullptr;
    s->ivf = *ivf;
    for (const test::IvfFrame& frame : s->ivf.frames)
    {
        proto::video::Packet packet;
        packet.set_encoding(encoding);
        packet.set_data(frame.data.constData(), static_cast<size_t>(frame.data.size()));
        if (frame.key_frame)
        {
            packet.mutable_format()->mutable_video_rect()->set_width(kSize.width());
            packet.mutable_format()->mutable_video_rect()->set_height(kSize.height());
        }
        s->packets.push_back(packet);
    }
    return s.release();
}

// Made once per codec and kept for the whole run.
Stream* stream(proto::video::Encoding encoding)
{
    static Stream* vp8 = nullptr;
    static Stream* vp9 = nullptr;
    Stream*& made = encoding == proto::video::ENCODING_VP8 ? vp8 : vp9;
    if (!made)
        made = makeStream(encoding);
    return made;
}

// vpxdec's decoding rate for the file with |threads| threads, from its --summary line.
double vpxdecFps(const QString& path, int threads)
{
    QProcess process;
    process.start(QStringLiteral("vpxdec"),
                  {QStringLiteral("--noblit"), QStringLiteral("--summary"),
                   QStringLiteral("--threads=") + QString::number(threads), path});
    if (!process.waitForFinished(120000))
        return 0;
    const QString summary = QString::fromLatin1(process.readAllStandardError());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\(([0-9.]+) fps\\)")).match(summary);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

void decodeAndConvert1080p(benchmark::State& state, proto::video::Encoding encoding)
{
    Stream* s = stream(encoding);
    if (!s)
    {
        state.SkipWithError("cannot make the 1080p stream (vpxenc)");
        return;
    }
    const int threads = VideoDecoderVpx::threadCount(encoding, QThread::idealThreadCount());
    const QList<QRect> full = {QRect(QPoint(0, 0), kSize)};

    double ours_seconds = 0;
    double decode_seconds = 0;
    double convert_seconds = 0;
    double vpxdec_fps_sum = 0;
    int64_t pictures = 0;
    int passes = 0;
    long added_kib = 0;
    std::vector<double> ratios;
    std::vector<double> decode_ratios;

    // Seconds of the whole stream through a fresh decoder, converting every picture when
    // |convert|; negative when a packet does not decode.
    auto pass = [&](bool convert)
    {
        const long before = residentKiB();
        std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(encoding);
        YuvConversionQueue queue;
        bool failed = false;

        const Clock::time_point start = Clock::now();
        for (const proto::video::Packet& packet : s->packets)
        {
            if (decoder->decode(packet) != VideoDecoder::Result::SUCCESS)
                return -1.0;
            if (!convert)
                continue;
            const Clock::time_point decoded = Clock::now();
            // The next packet waits already: no runPending(), the completion runs where the
            // picture is converted, and what it writes is read after wait().
            queue.convert(decoder->yuvView(), full,
                          [&, decoded](YuvConverter::Result result, const SharedFrame&)
                          {
                              // The first conversion also makes the frame; count the steady ones.
                              if (result == YuvConverter::Result::CONVERTED)
                              {
                                  convert_seconds += seconds(Clock::now() - decoded);
                                  ++pictures;
                              }
                              failed |= result == YuvConverter::Result::FAILURE;
                          });
        }
        queue.wait();
        const double elapsed = seconds(Clock::now() - start);
        if (failed)
            return -1.0;
        if (convert)
            added_kib = std::max(added_kib, residentKiB() - before);
        return elapsed;
    };

    for (auto _ : state)
    {
        double ours = 0;
        double decode_only = 0;
        double vpxdec = 0;
        for (int turn = 0; turn < 3; ++turn)
        {
            switch ((turn + passes) % 3)
            {
                case 0:
                    ours = pass(true);
                    break;
                case 1:
                    decode_only = pass(false);
                    break;
                default:
                    state.PauseTiming();
                    vpxdec = vpxdecFps(s->path, threads);
                    state.ResumeTiming();
                    break;
            }
        }
        if (ours < 0 || decode_only < 0)
        {
            state.SkipWithError("decode failed");
            return;
        }
        const double pass_fps = double(s->packets.size()) / ours;
        ratios.push_back(vpxdec > 0 ? pass_fps / vpxdec : 0);
        decode_ratios.push_back(decode_only / ours);
        ours_seconds += ours;
        decode_seconds += decode_only;
        vpxdec_fps_sum += vpxdec;
        ++passes;
    }

    // A worker that no packet waits for: it converts each picture itself right after the
    // decode (runPending), and the picture is handed on as soon as that conversion is done.
    double idle_seconds = 0;
    int64_t idle_pictures = 0;
    {
        std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(encoding);
        YuvConversionQueue queue;
        for (const proto::video::Packet& packet : s->packets)
        {
            if (decoder->decode(packet) != VideoDecoder::Result::SUCCESS)
                break;
            const Clock::time_point decoded = Clock::now();
            const uint64_t serial = queue.convert(
                decoder->yuvView(), full,
                [&, decoded](YuvConverter::Result result, const SharedFrame&)
                {
                    if (result == YuvConverter::Result::CONVERTED)
                    {
                        idle_seconds += seconds(Clock::now() - decoded);
                        ++idle_pictures;
                    }
                });
            queue.runPending(serial);
            queue.wait();
        }
    }

    // The floor of a conversion: libyuv alone into a plain buffer.
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(encoding);
    decoder->decode(s->packets.front());
    const VideoDecoder::YuvView& view = decoder->yuvView();
    std::vector<uint8_t> argb(static_cast<size_t>(kSize.width()) * kSize.height() * 4);
    const int raw_rounds = 50;
    const Clock::time_point raw_start = Clock::now();
    for (int i = 0; i < raw_rounds; ++i)
    {
        libyuv::I420ToARGB(view.y, view.y_stride, view.u, view.u_stride, view.v, view.v_stride,
                           argb.data(), kSize.width() * 4, kSize.width(), kSize.height());
        benchmark::DoNotOptimize(argb.data());
    }
    const double raw_seconds = seconds(Clock::now() - raw_start) / raw_rounds;

    const double fps = passes * double(s->packets.size()) / ours_seconds;
    const double vpxdec_fps = vpxdec_fps_sum / passes;
    state.counters["threads"] = threads;
    state.counters["helpers"] = ParallelRunner::defaultHelpers(QThread::idealThreadCount());
    state.counters["fps"] = fps;
    state.counters["decode_fps"] = passes * double(s->packets.size()) / decode_seconds;
    state.counters["vpxdec_fps"] = vpxdec_fps;
    bench::setPassRatioCounters(state, ratios);
    bench::setPassRatioCounters(state, decode_ratios, "ratio_decode");
    state.counters["hand_on_us"] = pictures ? convert_seconds / pictures * 1e6 : 0;
    state.counters["idle_hand_on_us"] = idle_pictures ? idle_seconds / idle_pictures * 1e6 : 0;
    state.counters["raw_convert_us"] = raw_seconds * 1e6;
    state.counters["video_path_MiB"] = added_kib / 1024.0;
    state.counters["frame_MiB"] =
        (kSize.width() * kSize.height() * 4.0 + kSize.width() * kSize.height() * 1.5) /
        (1024.0 * 1024.0);
}

void BM_DecodeAndConvert1080pVp9(benchmark::State& state)
{
    decodeAndConvert1080p(state, proto::video::ENCODING_VP9);
}

void BM_DecodeAndConvert1080pVp8(benchmark::State& state)
{
    decodeAndConvert1080p(state, proto::video::ENCODING_VP8);
}

BENCHMARK(BM_DecodeAndConvert1080pVp9)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DecodeAndConvert1080pVp8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
