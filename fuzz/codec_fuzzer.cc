// Hostile video packets and cursor shapes through the decoders, as a host could send them. The
// first byte picks the road:
//   0, 1  a run of VP8 (0) or VP9 (1) packets: each a flags byte, with its bit 0 a format whose
//         size comes from the next 4 bytes, then a payload of record_reader.h of bitstream (up to
//         one byte past a TCP frame); each decoded picture is converted with rectangles from the
//         input;
//   2     the rest as a serialised cursor shape, decoded three times over one cache;
//   3     the rest as a zstd stream, split in two calls, under a small output limit.
// With bit 2 of the first byte, the compressed bytes of roads 2 (the shape's data) and 3 are made
// by libzstd from a pattern the input repeats (zstd_pattern.h), so that small frames expand far
// beyond what the reader takes.

#include "base/codec/cursor_decoder.h"
#include "base/codec/video_decoder.h"
#include "base/codec/yuv_converter.h"
#include "base/codec/zstd_stream_decompressor.h"
#include "base/net/tcp_channel.h"
#include "base/serialization.h"
#include "fuzz/record_reader.h"
#include "fuzz/zstd_pattern.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace
{

void fuzzVideo(proto::video::Encoding encoding, RecordReader& reader)
{
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::create(encoding);
    YuvConverter converter;
    if (!decoder)
        return;

    for (int packets = 0; packets < 8 && !reader.empty(); ++packets)
    {
        const uint8_t flags = reader.byte();
        proto::video::Packet packet;
        packet.set_encoding(encoding);
        if (flags & 1)
        {
            // Sizes up to 1023 on a side keep each run quick; the budget is checked apart.
            proto::video::Rect* rect = packet.mutable_format()->mutable_video_rect();
            rect->set_width(static_cast<int>(reader.length16() % 1024));
            rect->set_height(static_cast<int>(reader.length16() % 1024));
        }
        const QByteArray data = reader.payload(TcpChannel::kMaxFrameSize);
        packet.set_data(data.constData(), static_cast<size_t>(data.size()));

        if (decoder->decode(packet) != VideoDecoder::Result::SUCCESS)
            continue;

        QList<QRect> rects;
        for (int i = 0; i < 3; ++i)
        {
            rects.append(QRect(
                static_cast<int16_t>(reader.length16()), static_cast<int16_t>(reader.length16()),
                static_cast<int16_t>(reader.length16()), static_cast<int16_t>(reader.length16())));
        }
        rects.append(QRect(QPoint(0, 0), decoder->yuvView().size));
        converter.convert(decoder->yuvView(), rects);
    }
}

// Far beyond the largest image (512 x 512) and the stream's limit in this target (1 MiB).
constexpr size_t kMaxPatternOutput = 4 * 1024 * 1024;

void fuzzCursor(RecordReader& reader, bool compress)
{
    const QByteArray bytes = reader.bytes(SIZE_MAX);
    proto::cursor::Shape shape;
    if (!parseFromBytes(bytes, &shape))
        return;
    if (compress)
        shape.set_data(zstdPatternFrame(shape.data(), kMaxPatternOutput));

    CursorDecoder decoder;
    decoder.decode(shape);
    shape.set_flags(shape.flags() | proto::cursor::Shape::RESET_CACHE);
    decoder.decode(shape);
    shape.set_flags(proto::cursor::Shape::CACHE | (shape.flags() & 0x3F));
    decoder.decode(shape);
}

void fuzzZstd(RecordReader& reader, bool compress)
{
    const QByteArray rest = reader.bytes(SIZE_MAX);
    std::string_view bytes(rest.constData(), static_cast<size_t>(rest.size()));
    std::string frame;
    if (compress)
    {
        frame = zstdPatternFrame(bytes, kMaxPatternOutput);
        bytes = frame;
    }
    ZstdStreamDecompressor decompressor;
    const size_t half = bytes.size() / 2;
    decompressor.decompress(bytes.substr(0, half), 1 << 20);
    decompressor.decompress(bytes.substr(half), 1 << 20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RecordReader reader(data, size);
    const uint8_t road = reader.byte();
    const bool compress = road & 4;
    switch (road % 4)
    {
        case 0:
            fuzzVideo(proto::video::ENCODING_VP8, reader);
            break;
        case 1:
            fuzzVideo(proto::video::ENCODING_VP9, reader);
            break;
        case 2:
            fuzzCursor(reader, compress);
            break;
        default:
            fuzzZstd(reader, compress);
            break;
    }
    return 0;
}
