/*
 * Frees in two steps, because vpx_codec_destroy releases the codec's internals but leaves the
 * context struct to its owner.
 */
#include "base/codec/vpx_codec_deleter.h"

#include "base/logging.h"

void VpxCodecDeleter::operator()(vpx_codec_ctx_t* codec) const
{
    if (!codec)
        return;

    const vpx_codec_err_t error = vpx_codec_destroy(codec);
    LOG_IF(LS_ERROR, error != VPX_CODEC_OK) << "vpx_codec_destroy failed:" << error;
    delete codec;
}
