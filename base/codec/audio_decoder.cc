/*
 * Decodes a packet in stages: check its format, make or keep a matching libopus decoder, measure
 * the frames, then decode them one after another into a single buffer. The decoder's state depends
 * on the frames it has already seen, so packets must come in stream order. A decoding error
 * discards the decoder, and the next acceptable packet creates a new one.
 */
#include "base/codec/audio_decoder.h"

#include "base/logging.h"
#include "messages/desktop_audio.h"

#include <opus/opus.h>

AudioDecoder::AudioDecoder() = default;

AudioDecoder::~AudioDecoder()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    destroyDecoder();
}

std::unique_ptr<proto::audio::Packet> AudioDecoder::decode(const proto::audio::Packet& packet)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    if (packet.encoding() != proto::audio::ENCODING_OPUS)
    {
        LOG(LS_ERROR) << "Received an audio packet with encoding" << packet.encoding()
                      << "when an OPUS packet was expected";
        return nullptr;
    }
    if (packet.data_size() > kMaxFramesPerPacket)
    {
        LOG(LS_ERROR) << "Received an packet with too many frames";
        return nullptr;
    }
    if (!resetForPacket(packet))
        return nullptr;

    // Every frame is counted before any is decoded, so the output is allocated once and a bad
    // frame anywhere leaves the decoder's state untouched.
    int64_t total_samples = 0;
    for (const std::string& frame : packet.data())
    {
        if (frame.empty())
        {
            LOG(LS_ERROR) << "Received an empty OPUS frame";
            return nullptr;
        }
        // The count comes from the frame's header, without decoding, and is per channel: a 20 ms
        // frame gives 960.
        const int samples =
            opus_packet_get_nb_samples(reinterpret_cast<const unsigned char*>(frame.data()),
                                       static_cast<opus_int32>(frame.size()), kSampleRate);
        if (samples <= 0)
        {
            LOG(LS_ERROR) << "Invalid OPUS frame. Error code:" << samples;
            return nullptr;
        }
        total_samples += samples;
    }

    auto decoded = std::make_unique<proto::audio::Packet>();
    decoded->set_encoding(proto::audio::ENCODING_RAW);
    decoded->set_sampling_rate(proto::audio::Packet::SAMPLING_RATE_48000);
    decoded->set_bytes_per_sample(proto::audio::Packet::BYTES_PER_SAMPLE_2);
    decoded->set_channels(packet.channels());

    // The channel count was set by resetForPacket() above. Three 20 ms stereo frames need 2880 * 4
    // = 11520 bytes.
    const size_t frame_bytes = static_cast<size_t>(channels_) * sizeof(opus_int16);
    std::string* pcm = decoded->add_data();
    pcm->resize(static_cast<size_t>(total_samples) * frame_bytes);

    size_t offset = 0;
    for (const std::string& frame : packet.data())
    {
        // libopus takes the remaining room in samples per channel, not in bytes.
        const int max_samples = static_cast<int>((pcm->size() - offset) / frame_bytes);
        const int result =
            opus_decode(decoder_.get(), reinterpret_cast<const unsigned char*>(frame.data()),
                        static_cast<opus_int32>(frame.size()),
                        reinterpret_cast<opus_int16*>(pcm->data() + offset), max_samples, 0);
        if (result < 0)
        {
            LOG(LS_ERROR) << "Failed decoding Opus frame. Error code:" << result;
            // Earlier frames of this packet have already advanced the state, so it no longer
            // matches anything that was played. The rate and channel count stay set; the null
            // decoder alone makes resetForPacket() create a new one.
            destroyDecoder();
            return nullptr;
        }
        offset += static_cast<size_t>(result) * frame_bytes;
    }

    // Reached with nothing written when the packet holds no frames, hence no log line.
    if (offset == 0)
        return nullptr;

    pcm->resize(offset);
    return decoded;
}

bool AudioDecoder::resetForPacket(const proto::audio::Packet& packet)
{
    const int channels = packet.channels();
    if ((channels != proto::audio::Packet::CHANNELS_MONO &&
         channels != proto::audio::Packet::CHANNELS_STEREO) ||
        packet.sampling_rate() != proto::audio::Packet::SAMPLING_RATE_48000)
    {
        LOG(LS_ERROR) << "Unsupported OPUS parameters:" << packet.channels() << "channels with"
                      << packet.sampling_rate() << "samples per second";
        return false;
    }

    // Both fields start at 0, so the first accepted packet takes this branch too. They must be set
    // before initDecoder(), which reads them.
    if (channels != channels_ || sample_rate_ != kSampleRate)
    {
        destroyDecoder();
        sample_rate_ = kSampleRate;
        channels_ = channels;
    }

    if (!decoder_)
        initDecoder();

    return decoder_ != nullptr;
}

void AudioDecoder::initDecoder()
{
    int error = OPUS_OK;
    decoder_.reset(opus_decoder_create(sample_rate_, channels_, &error));
    if (!decoder_)
        LOG(LS_ERROR) << "Failed to create OPUS decoder; Error code:" << error;
}

void AudioDecoder::destroyDecoder()
{
    decoder_.reset();
}
