#ifndef TESTS_SUPPORT_CODEC_TOOLS_H
#define TESTS_SUPPORT_CODEC_TOOLS_H

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace test
{

// One compressed picture of an IVF file.
struct IvfFrame
{
    QByteArray data;
    bool key_frame = false;
};

// The contents of an IVF file: codec four-character code ("VP80", "VP90"), picture size and
// the frames in order.
struct IvfStream
{
    QByteArray fourcc;
    QSize size;
    QList<IvfFrame> frames;
};

struct EncodeOptions
{
    QString codec = QStringLiteral("vp9");  // "vp8" or "vp9"
    QSize size{64, 48};
    int frames = 10;
    int key_frame_interval = 0;  // 0: only the first frame is a key frame
    int threads = 1;
};

// |frames| pictures of a moving pattern (gradients, a shifting checker board, a little noise)
// as a YUV4MPEG2 file, for vpxenc. Any size, odd ones included.
QByteArray testPatternY4m(const QSize& size, int frames);

// Encodes testPatternY4m with vpxenc, one shown picture per IVF frame, into |ivf_path|; false,
// with the reason on standard error, when a tool fails.
bool encodeTestStream(const EncodeOptions& options, const QString& ivf_path);

// Encodes a stream as encodeTestStream does into a scratch file and reads it back; |i420|, when
// given, receives what vpxdec makes of it. Empty on failure.
std::optional<IvfStream> makeTestStream(const EncodeOptions& options, QByteArray* i420 = nullptr);

// Reads an IVF file; key frames are found with libvpx's bitstream peek. Empty when unreadable.
std::optional<IvfStream> readIvf(const QString& path);

// What "vpxdec --i420" makes of |ivf_path|: every picture's Y, U and V planes without padding,
// one after another. Empty when vpxdec fails.
QByteArray vpxdecI420(const QString& ivf_path);

// |data| compressed into one frame by the zstd command-line tool, with |extra| arguments; empty
// when the tool fails.
QByteArray zstdCompress(const QByteArray& data, const QStringList& extra = {});

// The Opus packets of an Ogg Opus file (as opusenc writes it), header packets left out.
struct OggOpusStream
{
    int channels = 0;
    int pre_skip = 0;  // samples per channel the decoder's output starts with and players skip
    QList<QByteArray> packets;
};

// Little-endian 16-bit PCM at 48000 Hz: |seconds| of a |frequency| tone at |amplitude| (of
// 32767) on every channel, the channels a few degrees apart so they are told apart.
QByteArray tonePcm(int frequency, int amplitude, int channels, double seconds);

// |pcm| (as tonePcm makes it) encoded by opusenc into 20 ms packets. Empty on failure.
std::optional<OggOpusStream> encodeOpus(const QByteArray& pcm, int channels);

// Reads an Ogg Opus file; empty when it is not one.
std::optional<OggOpusStream> readOggOpus(const QByteArray& file);

// What ffprobe reads from a Matroska/WebM file, and what mkvinfo and ffmpeg's decoders say of it.
struct WebmProbe
{
    struct Stream
    {
        QString codec;  // ffprobe's codec_name: "vp9", "opus"
        int width = 0;
        int height = 0;
        int sample_rate = 0;
        int channels = 0;
    };
    struct Packet
    {
        int stream = 0;
        qint64 pts_ms = 0;
        bool key = false;
        int size = 0;
    };
    QString format;  // "matroska,webm"
    QList<Stream> streams;
    QList<Packet> packets;  // in file order
    QString mkvinfo;        // mkvinfo's whole listing
    QString decode_errors;  // what ffmpeg printed decoding every packet of the file once
};

// Probes |path| with ffprobe, mkvinfo and ffmpeg; empty when ffprobe cannot read it.
std::optional<WebmProbe> probeWebm(const QString& path);

// Runs |program| with |arguments|, |input| on its standard input; true when it ran and exited
// with 0 (else the reason goes to standard error). Its output goes to |output| when given.
bool runTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
             const QByteArray& input = QByteArray());

}  // namespace test

#endif  // TESTS_SUPPORT_CODEC_TOOLS_H
