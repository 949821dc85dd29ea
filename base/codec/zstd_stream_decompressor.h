#ifndef BASE_CODEC_ZSTD_STREAM_DECOMPRESSOR_H
#define BASE_CODEC_ZSTD_STREAM_DECOMPRESSOR_H

#include "base/codec/zstd_dstream_deleter.h"
#include "base/threading/thread_checker.h"

#include <QByteArray>

#include <cstdint>
#include <string_view>

// One continuous zstd decompression stream: a compressed stream may be split over any number of
// calls, each giving back what its input completes. A call that fails, or whose output passes
// its limit, starts the stream afresh, so the next frame the peer sends decodes cleanly instead
// of continuing a broken one.
//
// Used on one thread (the terminal window's); owned by its user, one per connection.
class ZstdStreamDecompressor
{
public:
    ZstdStreamDecompressor();
    ~ZstdStreamDecompressor();

    // Everything |input| yields; empty on failure or when more than |limit| bytes come out
    // (0: no limit).
    QByteArray decompress(std::string_view input, int64_t limit);

private:
    void resetStream();

    ScopedZstdDStream stream_;
    QByteArray buffer_;
    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(ZstdStreamDecompressor)
};

#endif  // BASE_CODEC_ZSTD_STREAM_DECOMPRESSOR_H
