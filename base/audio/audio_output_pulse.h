#ifndef BASE_AUDIO_AUDIO_OUTPUT_PULSE_H
#define BASE_AUDIO_AUDIO_OUTPUT_PULSE_H

#include "base/audio/audio_output.h"

#include <QByteArray>

#include <chrono>
#include <memory>

class QTimer;
struct pa_context;
struct pa_mainloop_api;
struct pa_server_info;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct timeval;

// Plays through the PulseAudio sound server: one playback stream of 16-bit stereo at 48000 Hz,
// topped up every 10 ms with as many 10 ms blocks as the server has room for. The library is
// bound at run time, so a machine without it simply has no sound.
//
// Public methods and the timer run on the thread that made it (the audio worker's); the
// PulseAudio callbacks run on PulseAudio's own main-loop thread and only wake the waiter. Owned
// by the audio player.
class AudioOutputPulse : public AudioOutput
{
    Q_OBJECT

public:
    explicit AudioOutputPulse(const DataSource& source,
                              std::chrono::milliseconds wait_timeout = kDefaultWaitTimeout);
    ~AudioOutputPulse() override;

    bool start() override;
    void stop() override;

private Q_SLOTS:
    void onTimerExpired();

private:
    bool initDevice();
    bool initPulseAudio();
    bool initPlayout();
    void terminate();
    void terminatePulseAudio();
    void disconnectStream();
    void writePlayoutData();

    // Arms (main loop locked) the deadline of one wait; disarmDeadline() drops it again.
    void armDeadline();
    void disarmDeadline();

    static void paContextStateCallback(pa_context* context, void* self);
    static void paServerInfoCallback(pa_context* context, const pa_server_info* info, void* self);
    static void paStreamStateCallback(pa_stream* stream, void* self);
    static void paStreamWriteCallback(pa_stream* stream, size_t size, void* self);
    static void paDeadlineCallback(pa_mainloop_api* api, pa_time_event* event,
                                   const struct timeval* tv, void* self);
    void paContextStateCallbackHandler();
    void paServerInfoCallbackHandler(const pa_server_info* info);
    void paStreamStateCallbackHandler();
    void paStreamWriteCallbackHandler();

    bool initialized_ = false;
    bool playing_ = false;
    bool playout_initialized_ = false;
    bool context_state_changed_ = false;
    // Set by the deadline's time event; read by the waiter under the main-loop lock.
    bool deadline_passed_ = false;
    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_mainloop_api* mainloop_api_ = nullptr;  // not owned: belongs to the main loop
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_time_event* deadline_ = nullptr;
    QTimer* timer_;  // child of this object
    int64_t timer_interval_ms_ = 0;
    int32_t block_size_ = 0;
    uint32_t target_length_ = 0;
    int32_t buffer_size_ = 0;
    std::unique_ptr<uint8_t[]> buffer_;
    const std::chrono::milliseconds wait_timeout_;
};

#endif  // BASE_AUDIO_AUDIO_OUTPUT_PULSE_H
