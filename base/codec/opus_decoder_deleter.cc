/*
 * Frees a libopus decoder with the library's own destroy call, skipping null.
 */
#include "base/codec/opus_decoder_deleter.h"

#include <opus/opus.h>

void OpusDecoderDeleter::operator()(OpusDecoder* decoder) const
{
    if (decoder)
        opus_decoder_destroy(decoder);
}
