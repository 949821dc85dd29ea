#ifndef BASE_CODEC_OPUS_DECODER_DELETER_H
#define BASE_CODEC_OPUS_DECODER_DELETER_H

struct OpusDecoder;

// Deleter for a libopus decoder held by a unique pointer.
struct OpusDecoderDeleter
{
    void operator()(OpusDecoder* decoder) const;
};

#endif  // BASE_CODEC_OPUS_DECODER_DELETER_H
