/*
 * Cuts a request for samples into 10 ms chunks, asks the data source for each in turn and fills
 * with silence what it leaves empty. The factory hands back the PulseAudio implementation, which
 * calls this filling code for each block it writes.
 */
#include "base/audio/audio_output.h"

#include "base/audio/audio_output_pulse.h"

#include <cstring>

AudioOutput::AudioOutput(const DataSource& source) : source_(source) {}

AudioOutput::~AudioOutput() = default;

// static
std::unique_ptr<AudioOutput> AudioOutput::create(const DataSource& source,
                                                 std::chrono::milliseconds wait_timeout)
{
    return std::make_unique<AudioOutputPulse>(source, wait_timeout);
}

void AudioOutput::onDataRequest(int16_t* samples, size_t count)
{
    const size_t chunks = count / kChunkSamples;
    for (size_t i = 0; i < chunks; ++i)
    {
        int16_t* chunk = samples + i * kChunkSamples;
        const size_t written =
            std::min(source_(reinterpret_cast<uint8_t*>(chunk), kChunkBytes), kChunkBytes);
        if (written == 0)
        {
            // The return skips the tail fill below, so this clears everything left: with a count
            // of 2000 and an empty second chunk, 1040 samples.
            std::memset(chunk, 0, (count - i * kChunkSamples) * sizeof(int16_t));
            return;
        }
        if (written < kChunkBytes)
            std::memset(reinterpret_cast<uint8_t*>(chunk) + written, 0, kChunkBytes - written);
    }
    std::memset(samples + chunks * kChunkSamples, 0, (count % kChunkSamples) * sizeof(int16_t));
}
