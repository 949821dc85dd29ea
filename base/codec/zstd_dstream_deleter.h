#ifndef BASE_CODEC_ZSTD_DSTREAM_DELETER_H
#define BASE_CODEC_ZSTD_DSTREAM_DELETER_H

#include <zstd.h>
#include <zstd_errors.h>

#include <memory>

// Deleter for a zstd decompression stream held by a unique pointer.
struct ZstdDStreamDeleter
{
    void operator()(ZSTD_DStream* stream) const;
};

using ScopedZstdDStream = std::unique_ptr<ZSTD_DStream, ZstdDStreamDeleter>;

#endif  // BASE_CODEC_ZSTD_DSTREAM_DELETER_H
