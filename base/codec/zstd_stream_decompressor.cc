#include "base/codec/zstd_stream_decompressor.h"

#include "base/logging.h"

namespace
{

// Largest window a peer may ask for: 8 MiB of history.
constexpr int kWindowLogMax = 23;

}  // namespace

ZstdStreamDecompressor::ZstdStreamDecompressor()
    : stream_(ZSTD_createDStream()), buffer_(static_cast<qsizetype>(ZSTD_DStreamOutSize()), '\0')
{
    CHECK(stream_);
    ZSTD_initDStream(stream_.get());
    const size_t result = ZSTD_DCtx_setParameter(stream_.get(), ZSTD_d_windowLogMax, kWindowLogMax);
    if (ZSTD_isError(result))
        LOG(LS_ERROR) << "ZSTD_DCtx_setParameter failed:" << ZSTD_getErrorName(result);
}

ZstdStreamDecompressor::~ZstdStreamDecompressor() = default;

QByteArray ZstdStreamDecompressor::decompress(std::string_view input, int64_t limit)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    QByteArray result;

    ZSTD_inBuffer in = {input.data(), input.size(), 0};
    bool buffer_filled = false;
    do
    {
        ZSTD_outBuffer out = {buffer_.data(), static_cast<size_t>(buffer_.size()), 0};
        const size_t ret = ZSTD_decompressStream(stream_.get(), &out, &in);
        if (ZSTD_isError(ret))
        {
            LOG(LS_ERROR) << "ZSTD_decompressStream failed:" << ZSTD_getErrorName(ret);
            resetStream();
            return QByteArray();
        }

        result.append(buffer_.constData(), static_cast<qsizetype>(out.pos));
        if (limit != 0 && result.size() > limit)
        {
            LOG(LS_ERROR) << "Decompressed output exceeds the limit of" << limit
                          << "bytes, aborting";
            resetStream();
            return QByteArray();
        }

        buffer_filled = out.pos == out.size;
    } while (in.pos < in.size || buffer_filled);

    return result;
}

void ZstdStreamDecompressor::resetStream()
{
    // Drops the half-read frame but keeps the parameters (the window limit).
    ZSTD_DCtx_reset(stream_.get(), ZSTD_reset_session_only);
}
