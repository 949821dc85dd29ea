#ifndef BASE_CODEC_AUDIO_DECODER_H
#define BASE_CODEC_AUDIO_DECODER_H

#include "base/codec/opus_decoder_deleter.h"
#include "base/threading/thread_checker.h"
#include "messages/desktop_audio.pb.h"

#include <cstdint>
#include <memory>

// Turns one packet of the host's Opus frames (48000 Hz, mono or stereo) into one packet of raw
// interleaved 16-bit PCM. The libopus decoder lives across packets, so its state carries from
// one packet to the next; it is made again when the channel count changes or after a decoding
// error.
//
// Used on one thread (the audio worker's); owned by the audio worker.
class AudioDecoder
{
public:
    // More frames than this in one packet are refused before anything is allocated.
    static constexpr int kMaxFramesPerPacket = 100;
    static constexpr int kSampleRate = 48000;

    AudioDecoder();
    ~AudioDecoder();

    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // The PCM of |packet|, or null (after an ERROR line, except for a packet without frames)
    // when nothing of it can be played.
    std::unique_ptr<proto::audio::Packet> decode(const proto::audio::Packet& packet);

    int sampleRate() const { return sample_rate_; }
    int channels() const { return channels_; }
    bool hasDecoder() const { return decoder_ != nullptr; }

private:
    bool resetForPacket(const proto::audio::Packet& packet);
    void initDecoder();
    void destroyDecoder();

    int32_t sample_rate_ = 0;
    int32_t channels_ = 0;
    std::unique_ptr<OpusDecoder, OpusDecoderDeleter> decoder_;

    ThreadChecker thread_checker_;
};

#endif  // BASE_CODEC_AUDIO_DECODER_H
