#ifndef BASE_AUDIO_AUDIO_PLAYER_H
#define BASE_AUDIO_AUDIO_PLAYER_H

#include "base/audio/audio_output.h"
#include "base/threading/thread_checker.h"
#include "messages/desktop_audio.pb.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

// The queue between the audio decoder and the sound output: decoded packets go in on one side,
// the output pulls bytes out on the other. When more than half a second is queued the oldest
// waiting packets are dropped, so that playback never lags far behind the host.
//
// addPacket() may be called from any thread; everything else runs on the thread that made the
// player (the audio worker's), where its output pulls. Owned by the audio worker.
class AudioPlayer
{
public:
    // 500 ms of 48000 Hz 16-bit stereo.
    static constexpr size_t kMaxQueuedBytes = 96000;

    // A player whose output is playing, or null (after an ERROR line). |server_wait| bounds
    // each wait for the sound server.
    static std::unique_ptr<AudioPlayer> create(
        std::chrono::milliseconds server_wait = AudioOutput::kDefaultWaitTimeout);

    // A player without an output, which only queues; create() gives it one.
    AudioPlayer();
    ~AudioPlayer();

    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Takes one decoded packet (one data element of 16-bit PCM at 48000 Hz, mono or stereo).
    void addPacket(std::unique_ptr<proto::audio::Packet> packet);

    // The output's data source: copies up to |size| queued bytes to |data| and returns how many.
    size_t onMoreDataRequired(uint8_t* data, size_t size);

    size_t queuedBytes() const { return queued_bytes_.load(); }

private:
    bool init(std::chrono::milliseconds server_wait);

    using PacketQueue = std::deque<std::unique_ptr<proto::audio::Packet>>;

    std::unique_ptr<AudioOutput> output_;
    PacketQueue incoming_queue_;
    std::mutex incoming_queue_lock_;
    PacketQueue play_queue_;
    size_t source_pos_ = 0;
    std::atomic<size_t> queued_bytes_{0};

    ThreadChecker thread_checker_;
};

#endif  // BASE_AUDIO_AUDIO_PLAYER_H
