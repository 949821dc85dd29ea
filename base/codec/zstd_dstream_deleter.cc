#include "base/codec/zstd_dstream_deleter.h"

void ZstdDStreamDeleter::operator()(ZSTD_DStream* stream) const
{
    ZSTD_freeDStream(stream);
}
