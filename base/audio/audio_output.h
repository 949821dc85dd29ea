#ifndef BASE_AUDIO_AUDIO_OUTPUT_H
#define BASE_AUDIO_AUDIO_OUTPUT_H

#include <QObject>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// A pull-model sound sink for 16-bit stereo PCM at 48000 Hz: once started it asks its data source
// for sound in 10 ms chunks and plays silence where the source has none.
//
// Lives on the thread that made it (the audio worker's); owned by the audio player.
class AudioOutput : public QObject
{
    Q_OBJECT

public:
    // Fills |data| with up to |size| bytes of PCM and returns how many it wrote.
    using DataSource = std::function<size_t(uint8_t* data, size_t size)>;

    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    // 10 ms of both channels.
    static constexpr size_t kChunkSamples = 960;
    static constexpr size_t kChunkBytes = kChunkSamples * sizeof(int16_t);

    ~AudioOutput() override;

    // How long a step waits for the sound server before it gives up as if the server had
    // refused: a server that stopped answering must not hold the audio thread (and its worker's
    // join).
    static constexpr std::chrono::milliseconds kDefaultWaitTimeout{5000};

    // Always an output, even when the sound server cannot be reached: then start() fails.
    static std::unique_ptr<AudioOutput> create(
        const DataSource& source, std::chrono::milliseconds wait_timeout = kDefaultWaitTimeout);

    virtual bool start() = 0;
    virtual void stop() = 0;

protected:
    explicit AudioOutput(const DataSource& source);

    // Fills |count| samples: whole chunks from the source (a short chunk padded with silence,
    // an empty one ending the request in silence), a tail shorter than a chunk always silent.
    void onDataRequest(int16_t* samples, size_t count);

private:
    DataSource source_;
};

#endif  // BASE_AUDIO_AUDIO_OUTPUT_H
