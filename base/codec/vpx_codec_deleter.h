#ifndef BASE_CODEC_VPX_CODEC_DELETER_H
#define BASE_CODEC_VPX_CODEC_DELETER_H

#include <vpx/vpx_codec.h>

// Deleter for a libvpx codec context held by a unique pointer: destroys the codec, then frees
// the context object.
struct VpxCodecDeleter
{
    void operator()(vpx_codec_ctx_t* codec) const;
};

#endif  // BASE_CODEC_VPX_CODEC_DELETER_H
