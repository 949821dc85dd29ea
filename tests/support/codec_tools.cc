/*
 * Makes and reads media for tests by driving command-line codecs and parsing what they write. For
 * video, testPatternY4m feeds encodeTestStream, and makeTestStream reads the IVF result back
 * through readIvf and, on request, vpxdecI420. For audio, PCM such as tonePcm makes goes through
 * encodeOpus to readOggOpus. The programs go through runTool, except ffmpeg in probeWebm, whose
 * messages are wanted whatever its exit code. Scratch files live in a QTemporaryDir, so they must
 * be read before the function that made them returns.
 */
#include "tests/support/codec_tools.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

namespace test
{

bool runTool(const QString& program, const QStringList& arguments, QByteArray* output,
             const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    // start() returns before the program runs, so a missing executable shows up here.
    if (!process.waitForStarted(10000))
    {
        fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return false;
    }
    if (!input.isEmpty())
        process.write(input);
    // Gives the program end of file once the queued input is written, for empty input too; a tool
    // that reads to the end would otherwise hang until the timeout.
    process.closeWriteChannel();
    // Waiting also moves data through the pipes, so a large input and a large output cannot block
    // each other.
    if (!process.waitForFinished(120000))
    {
        process.kill();
        process.waitForFinished();
        fprintf(stderr, "%s did not finish\n", qPrintable(program));
        return false;
    }
    const QByteArray out = process.readAllStandardOutput();
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    {
        fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                process.readAllStandardError().constData());
        return false;
    }
    // |output| is assigned on success only; after a failure the caller's buffer is unchanged.
    if (output)
        *output = out;
    return true;
}

// A moving picture with gradients, a checker board that shifts every frame and a little noise,
// so the encoder has edges, motion and texture to work with. Any size, odd ones included.
QByteArray testPatternY4m(const QSize& size, int frames)
{
    const int width = size.width();
    const int height = size.height();
    // 4:2:0 chroma rounds up so that an odd last column or row is still covered: 5 by 3 luma
    // samples give 3 by 2 in each chroma plane.
    const int chroma_width = (width + 1) / 2;
    const int chroma_height = (height + 1) / 2;

    QByteArray out = QStringLiteral("YUV4MPEG2 W%1 H%2 F30:1 Ip A1:1 C420jpeg\n")
                         .arg(width)
                         .arg(height)
                         .toLatin1();
    // The fixed seed makes the noise, and so the whole file, identical on every run with the same
    // arguments.
    uint32_t noise = 12345;
    for (int t = 0; t < frames; ++t)
    {
        out += "FRAME\n";
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                noise = noise * 1103515245u + 12345u;
                // Cells are 8 by 8 and move 3 pixels to the left per frame: on the top row the
                // first edge is at x = 8 for t = 0 and at x = 5 for t = 1.
                const bool checker = (((x + 3 * t) / 8) + (y / 8)) % 2 != 0;
                const int value = 16 + (x * 3 + y * 2 + t * 5) % 160 + (checker ? 40 : 0) +
                                  static_cast<int>((noise >> 16) % 12);
                // The sum peaks at 16 + 159 + 40 + 11 = 226, so the cap takes effect only if one
                // of the terms is made larger.
                out += static_cast<char>(std::min(value, 235));
            }
        }
        for (int plane = 0; plane < 2; ++plane)
        {
            for (int y = 0; y < chroma_height; ++y)
            {
                for (int x = 0; x < chroma_width; ++x)
                {
                    // Both planes stay within 16 to 240, as the remainder is at most 224: the
                    // first counts up from 16, the second down from 240.
                    const int value = plane == 0 ? 16 + (x * 6 + t * 7) % 225
                                                 : 240 - (y * 5 + x * 2 + t * 3) % 225;
                    out += static_cast<char>(value);
                }
            }
        }
    }
    return out;
}

bool encodeTestStream(const EncodeOptions& options, const QString& ivf_path)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QString source = dir.filePath(QStringLiteral("source.y4m"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(testPatternY4m(options.size, options.frames)) < 0)
    {
        fprintf(stderr, "cannot write %s\n", qPrintable(source));
        return false;
    }
    // vpxenc opens the file by its path, so QFile's buffer has to be flushed first or the source
    // would look cut short.
    file.close();

    // No look-ahead and no hidden frames: every IVF frame is one picture, as a host sends them.
    QStringList arguments = {QStringLiteral("--codec=") + options.codec,
                             QStringLiteral("--quiet"),
                             QStringLiteral("--rt"),
                             QStringLiteral("--cpu-used=8"),
                             QStringLiteral("--lag-in-frames=0"),
                             QStringLiteral("--auto-alt-ref=0"),
                             QStringLiteral("--threads=") + QString::number(options.threads),
                             QStringLiteral("--limit=") + QString::number(options.frames),
                             QStringLiteral("--ivf"),
                             QStringLiteral("-o"),
                             ivf_path,
                             source};
    // Equal minimum and maximum distances pin the key frames: an interval of 5 asks for them at
    // pictures 0, 5, 10 and so on. Inserting at index 1 puts the options right after the codec.
    if (options.key_frame_interval > 0)
    {
        arguments.insert(
            1, QStringLiteral("--kf-max-dist=") + QString::number(options.key_frame_interval));
        arguments.insert(
            1, QStringLiteral("--kf-min-dist=") + QString::number(options.key_frame_interval));
    }
    else
    {
        // A maximum far above the default of 10 pictures keeps periodic key frames out.
        arguments.insert(1, QStringLiteral("--kf-max-dist=100000"));
    }
    return runTool(QStringLiteral("vpxenc"), arguments);
}

QByteArray zstdCompress(const QByteArray& data, const QStringList& extra)
{
    QByteArray out;
    // With no file named, zstd takes |data| from standard input, and -c sends the result to
    // standard output. Even empty data compresses to a frame with a header, so an empty return
    // value means failure.
    if (!runTool(QStringLiteral("zstd"),
                 QStringList{QStringLiteral("-c"), QStringLiteral("-q")} + extra, &out, data))
    {
        return QByteArray();
    }
    return out;
}

std::optional<IvfStream> makeTestStream(const EncodeOptions& options, QByteArray* i420)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString path = dir.filePath(QStringLiteral("stream.ivf"));
    if (!encodeTestStream(options, path))
        return std::nullopt;
    // Decoding has to happen while the scratch folder exists. No decoded bytes counts as a failure
    // of the whole call.
    if (i420)
    {
        *i420 = vpxdecI420(path);
        if (i420->isEmpty())
            return std::nullopt;
    }
    return readIvf(path);
}

std::optional<IvfStream> readIvf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The fixed fields read below lie within the first 32 bytes, so this check covers all of them.
    if (bytes.size() < 32 || !bytes.startsWith("DKIF"))
        return std::nullopt;

    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    IvfStream stream;
    stream.fourcc = bytes.mid(8, 4);
    stream.size = QSize(qFromLittleEndian<quint16>(raw + 12), qFromLittleEndian<quint16>(raw + 14));
    // The header states its own length, and the first frame is looked for there instead of at a
    // fixed offset.
    const qsizetype header_size = qFromLittleEndian<quint16>(raw + 6);

    // Any code other than VP80 is peeked at as VP9.
    vpx_codec_iface_t* interface =
        stream.fourcc == "VP80" ? vpx_codec_vp8_dx() : vpx_codec_vp9_dx();

    qsizetype pos = header_size;
    // Each frame has a 12-byte header, of which only the leading size is used. With a 32-byte file
    // header, a 100-byte frame fills bytes 44 to 143 and the next header starts at 144. Fewer than
    // 12 bytes left over end the loop without an error.
    while (pos + 12 <= bytes.size())
    {
        const quint32 frame_size = qFromLittleEndian<quint32>(raw + pos);
        pos += 12;
        // The sum is taken in 64 bits so that a huge stated size cannot wrap around. A frame that
        // runs past the end fails the whole read.
        if (static_cast<quint64>(pos) + frame_size > static_cast<quint64>(bytes.size()))
            return std::nullopt;

        IvfFrame frame;
        frame.data = bytes.mid(pos, frame_size);
        vpx_codec_stream_info_t info = {};
        // libvpx rejects the structure unless its size is filled in before the call.
        info.sz = sizeof(info);
        // A frame the peek cannot parse, an empty one included, is recorded as not being a key
        // frame.
        frame.key_frame =
            vpx_codec_peek_stream_info(interface, raw + pos, frame_size, &info) == VPX_CODEC_OK &&
            info.is_kf;
        stream.frames.append(frame);
        pos += frame_size;
    }
    return stream;
}

QByteArray vpxdecI420(const QString& ivf_path)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.yuv"));
    if (!runTool(QStringLiteral("vpxdec"),
                 {QStringLiteral("--i420"), QStringLiteral("-o"), output, ivf_path}))
    {
        return QByteArray();
    }
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

}  // namespace test

namespace test
{

QByteArray tonePcm(int frequency, int amplitude, int channels, double seconds)
{
    constexpr double kPi = 3.14159265358979323846;
    // The cast drops a partial sample: 0.0001 seconds is 4.8 samples and gives 4.
    const int frames = static_cast<int>(48000 * seconds);
    QByteArray out;
    out.reserve(frames * channels * 2);
    for (int i = 0; i < frames; ++i)
    {
        for (int c = 0; c < channels; ++c)
        {
            // The phase comes from the index, not a running sum, so rounding errors do not build
            // up. At 1000 Hz a period is 48 samples, and channel 0 peaks at i = 12. Each further
            // channel leads by 0.3 radians, about 17 degrees.
            const double phase = 2 * kPi * frequency * i / 48000.0 + c * 0.3;
            const auto sample = static_cast<int16_t>(std::lround(amplitude * std::sin(phase)));
            // Samples are interleaved by channel and written low byte first by hand, whatever the
            // host's byte order.
            out.append(static_cast<char>(sample & 0xFF));
            out.append(static_cast<char>((sample >> 8) & 0xFF));
        }
    }
    return out;
}

std::optional<OggOpusStream> encodeOpus(const QByteArray& pcm, int channels)
{
    QByteArray file;
    // Raw PCM has no header, so rate and channel count are passed along, and |channels| must match
    // how |pcm| was interleaved. The two dashes stand for standard input and standard output.
    if (!runTool(QStringLiteral("opusenc"),
                 {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("--raw-rate"),
                  QStringLiteral("48000"), QStringLiteral("--raw-chan"), QString::number(channels),
                  QStringLiteral("--framesize"), QStringLiteral("20"), QStringLiteral("-"),
                  QStringLiteral("-")},
                 &file, pcm))
    {
        return std::nullopt;
    }
    return readOggOpus(file);
}

std::optional<OggOpusStream> readOggOpus(const QByteArray& file)
{
    // Packets are split into 255-byte lacing segments across pages; a segment shorter than 255
    // ends its packet.
    QList<QByteArray> packets;
    QByteArray current;
    qsizetype pos = 0;
    // A page is a 27-byte header whose last byte counts the segments, a table with one length byte
    // per segment, then the segments themselves. The pages are taken as one stream in file order.
    while (pos + 27 <= file.size())
    {
        if (file.mid(pos, 4) != "OggS")
            return std::nullopt;
        const int segments = static_cast<uint8_t>(file[pos + 26]);
        qsizetype body = pos + 27 + segments;
        if (body > file.size())
            return std::nullopt;
        for (int i = 0; i < segments; ++i)
        {
            const int length = static_cast<uint8_t>(file[pos + 27 + i]);
            if (body + length > file.size())
                return std::nullopt;
            // |current| is kept from page to page, so a packet may continue on the next one.
            // Lengths 255, 255, 10 make one packet of 520 bytes; a packet of exactly 510 bytes
            // needs a closing length of 0.
            current.append(file.constData() + body, length);
            body += length;
            if (length < 255)
            {
                packets.append(current);
                current.clear();
            }
        }
        pos = body;
    }

    // The fixed part of the OpusHead packet is 19 bytes, which covers the bytes read below. The
    // second packet holds the comments and is dropped with the first.
    if (packets.size() < 2 || !packets[0].startsWith("OpusHead") || packets[0].size() < 19)
        return std::nullopt;
    OggOpusStream stream;
    stream.channels = static_cast<uint8_t>(packets[0][9]);
    // Little-endian: bytes 0x38 0x01 give 56 + 256 = 312 samples.
    stream.pre_skip =
        static_cast<uint8_t>(packets[0][10]) | (static_cast<uint8_t>(packets[0][11]) << 8);
    stream.packets = packets.mid(2);
    return stream;
}

std::optional<WebmProbe> probeWebm(const QString& path)
{
    QByteArray json;
    if (!runTool(QStringLiteral("ffprobe"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                  QStringLiteral("-show_packets"), QStringLiteral("-show_format"),
                  QStringLiteral("-of"), QStringLiteral("json"), path},
                 &json))
    {
        return std::nullopt;
    }
    const QJsonObject root = QJsonDocument::fromJson(json).object();

    WebmProbe probe;
    probe.format = root.value(QStringLiteral("format"))
                       .toObject()
                       .value(QStringLiteral("format_name"))
                       .toString();
    for (const QJsonValue& value : root.value(QStringLiteral("streams")).toArray())
    {
        const QJsonObject stream = value.toObject();
        WebmProbe::Stream s;
        s.codec = stream.value(QStringLiteral("codec_name")).toString();
        s.width = stream.value(QStringLiteral("width")).toInt();
        s.height = stream.value(QStringLiteral("height")).toInt();
        // ffprobe prints this and the packet size as JSON strings, and toInt() on a string value
        // would give 0, hence the step through toString(). Fields a stream lacks, such as a video
        // stream's sample rate, come out as 0.
        s.sample_rate = stream.value(QStringLiteral("sample_rate")).toString().toInt();
        s.channels = stream.value(QStringLiteral("channels")).toInt();
        probe.streams.append(s);
    }
    for (const QJsonValue& value : root.value(QStringLiteral("packets")).toArray())
    {
        const QJsonObject packet = value.toObject();
        WebmProbe::Packet p;
        p.stream = packet.value(QStringLiteral("stream_index")).toInt();
        // Counted in the stream's time base, which is a millisecond at Matroska's default
        // timestamp scale. The variant keeps all 64 bits.
        p.pts_ms = packet.value(QStringLiteral("pts")).toVariant().toLongLong();
        p.key = packet.value(QStringLiteral("flags")).toString().startsWith(QLatin1Char('K'));
        p.size = packet.value(QStringLiteral("size")).toString().toInt();
        probe.packets.append(p);
    }

    QByteArray listing;
    // The result is not checked: if mkvinfo fails, the listing stays empty and the probe still
    // succeeds.
    runTool(QStringLiteral("mkvinfo"), {QStringLiteral("--all"), path}, &listing);
    probe.mkvinfo = QString::fromUtf8(listing);

    // Every packet decoded once, on the file's own time base: by default ffmpeg retimes the
    // pictures to the frame rate it guesses, and two pictures a millisecond apart (as a
    // recording's are after a late one) then land on one tick and read as an error of the file.
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                  QStringLiteral("-i"), path, QStringLiteral("-fps_mode"),
                  QStringLiteral("passthrough"), QStringLiteral("-enc_time_base"),
                  QStringLiteral("-1"), QStringLiteral("-f"), QStringLiteral("null"),
                  QStringLiteral("-")});
    // This is also false when ffmpeg could not be started, so that case gets the same message.
    // Otherwise whatever it printed is kept, and an empty string means it had no complaint.
    if (!ffmpeg.waitForFinished(120000))
        probe.decode_errors = QStringLiteral("ffmpeg did not finish");
    else
        probe.decode_errors =
            QString::fromUtf8(ffmpeg.readAllStandardError() + ffmpeg.readAllStandardOutput());
    return probe;
}

}  // namespace test
