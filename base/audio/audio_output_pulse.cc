/*
 * Connects to the PulseAudio server and opens one playback stream in the constructor, then feeds
 * the stream from a timer on the owning thread. Set-up is synchronous: a request is sent with the
 * main loop locked, and the caller sleeps until a callback or a deadline event signals it. After
 * start(), each tick measures the room in the server's buffer, pulls blocks from the data source
 * and writes them. Calls on the context and the stream are made under the main-loop lock, and
 * teardown goes in the order stream, context, main loop.
 */
#include "base/audio/audio_output_pulse.h"

#include "base/linux/pulseaudio_symbol_table.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"

#include <QTimer>

#include <pulse/pulseaudio.h>
#include <sys/time.h>

#include <cstring>
#include <mutex>

namespace
{

const char kContextName[] = "Fyrel Client";
const char kStreamName[] = "playStream";
// 40 ms of server-side buffer keeps the latency low.
constexpr uint32_t kTargetLength = 7680;
constexpr pa_usec_t kBlockUsec = 10 * 1000;

constexpr pa_sample_spec kSampleSpec = {PA_SAMPLE_S16LE, AudioOutput::kSampleRate,
                                        AudioOutput::kChannels};

// Holds the threaded main loop's lock for a scope.
class MainloopLock
{
public:
    explicit MainloopLock(pa_threaded_mainloop* mainloop) : mainloop_(mainloop)
    {
        // While this is held, PulseAudio's thread cannot dispatch events, so no callback runs
        // there. A callback must not take it: it already runs on that thread with the lock held.
        LATE_PULSE(pa_threaded_mainloop_lock)(mainloop_);
    }
    ~MainloopLock() { LATE_PULSE(pa_threaded_mainloop_unlock)(mainloop_); }

    MainloopLock(const MainloopLock&) = delete;
    MainloopLock& operator=(const MainloopLock&) = delete;

private:
    pa_threaded_mainloop* mainloop_;
};

// Each session's audio worker makes its output on a thread of its own, and the table's load() is
// not safe to run twice at once: the first load is serialised here. A library that lacked a
// function once is never opened again.
bool loadSymbolTable()
{
    static std::mutex mutex;
    std::scoped_lock lock(mutex);
    return pulseSymbolTable()->load();
}

}  // namespace

AudioOutputPulse::AudioOutputPulse(const DataSource& source, std::chrono::milliseconds wait_timeout)
    : AudioOutput(source), timer_(new QTimer(this)), wait_timeout_(wait_timeout)
{
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &AudioOutputPulse::onTimerExpired);

    // Whether the stream came up is what start() reports.
    if (initDevice())
        initPlayout();
}

AudioOutputPulse::~AudioOutputPulse()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // stop() comes first because releasing the stream needs the main loop's lock, and terminate()
    // frees the main loop. Both return at once if the constructor never got as far as their part.
    stop();
    terminate();
    buffer_.reset();
}

bool AudioOutputPulse::start()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A second start() while playing leaves the timer alone and still returns true. After stop()
    // the result is false, because only the constructor calls initPlayout().
    if (playout_initialized_ && !playing_)
    {
        timer_->setInterval(std::chrono::milliseconds(timer_interval_ms_));
        timer_->start();
        LOG(LS_INFO) << "Audio playout started";
        playing_ = true;
    }
    return playout_initialized_;
}

void AudioOutputPulse::stop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!stream_)
        return;

    timer_->stop();
    playing_ = false;
    playout_initialized_ = false;
    {
        MainloopLock lock(mainloop_);
        disconnectStream();
    }
    buffer_.reset();
    LOG(LS_INFO) << "Audio playout stopped";
}

void AudioOutputPulse::onTimerExpired()
{
    writePlayoutData();
}

bool AudioOutputPulse::initDevice()
{
    if (initialized_)
        return true;

    if (initPulseAudio())
    {
        LOG(LS_INFO) << "Audio device initialized";
        initialized_ = true;
        return true;
    }

    LOG(LS_ERROR) << "Failed to initialize PulseAudio";
    // A failed step leaves whatever was created so far in the members, and this one call releases
    // it.
    terminatePulseAudio();
    return false;
}

bool AudioOutputPulse::initPulseAudio()
{
    if (!loadSymbolTable())
    {
        LOG(LS_ERROR) << "Failed to load symbol table";
        return false;
    }
    if (mainloop_)
    {
        LOG(LS_ERROR) << "PA mainloop has already existed";
        return false;
    }

    mainloop_ = LATE_PULSE(pa_threaded_mainloop_new)();
    if (!mainloop_)
    {
        LOG(LS_ERROR) << "Could not create mainloop";
        return false;
    }

    const int start_result = LATE_PULSE(pa_threaded_mainloop_start)(mainloop_);
    if (start_result != 0)
    {
        LOG(LS_ERROR) << "Failed to start main loop:" << start_result;
        return false;
    }

    // The main loop's thread is already running. With the lock held until return, its callbacks
    // get through only while one of the waits below has let go of it.
    MainloopLock lock(mainloop_);

    mainloop_api_ = LATE_PULSE(pa_threaded_mainloop_get_api)(mainloop_);
    if (!mainloop_api_)
    {
        LOG(LS_ERROR) << "Could not create mainloop API";
        return false;
    }
    if (context_)
    {
        LOG(LS_ERROR) << "PA context has already existed";
        return false;
    }

    context_ = LATE_PULSE(pa_context_new)(mainloop_api_, kContextName);
    if (!context_)
    {
        LOG(LS_ERROR) << "Could not create context";
        return false;
    }

    LATE_PULSE(pa_context_set_state_callback)(context_, &paContextStateCallback, this);
    // Cleared before connecting, so that a failure reported while pa_context_connect() is still
    // running is not wiped out.
    context_state_changed_ = false;

    // The null server name selects the default server, which PULSE_SERVER can override;
    // NOAUTOSPAWN keeps the library from launching one when none is running.
    const int connect_result =
        LATE_PULSE(pa_context_connect)(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    if (connect_result != 0)
    {
        LOG(LS_ERROR) << "Failed to connect context:" << connect_result;
        return false;
    }

    armDeadline();
    // The wait releases the lock while it sleeps and takes it back before returning. A wake-up
    // only says that something happened, so the flags are tested again each time.
    while (!context_state_changed_ && !deadline_passed_)
        LATE_PULSE(pa_threaded_mainloop_wait)(mainloop_);
    disarmDeadline();

    if (!context_state_changed_)
    {
        // A server that accepted the connection and then stopped answering.
        LOG(LS_ERROR) << "PulseAudio did not answer in time";
        LOG(LS_ERROR) << "Failed to connect to PulseAudio sound server";
        return false;
    }

    switch (LATE_PULSE(pa_context_get_state)(context_))
    {
        case PA_CONTEXT_READY:
        {
            // The reply is only logged, but waiting for it also shows that the server answers
            // requests. If no operation could be created, the context still counts as ready.
            pa_operation* operation =
                LATE_PULSE(pa_context_get_server_info)(context_, &paServerInfoCallback, this);
            if (operation)
            {
                // Each wait gets the full timeout anew: connecting, this query and the stream
                // set-up can together take three times wait_timeout_, 15 s with the default of 5
                // s.
                armDeadline();
                while (LATE_PULSE(pa_operation_get_state)(operation) == PA_OPERATION_RUNNING &&
                       !deadline_passed_)
                {
                    LATE_PULSE(pa_threaded_mainloop_wait)(mainloop_);
                }
                const bool answered =
                    LATE_PULSE(pa_operation_get_state)(operation) != PA_OPERATION_RUNNING;
                disarmDeadline();
                LATE_PULSE(pa_operation_unref)(operation);
                if (!answered)
                {
                    LOG(LS_ERROR) << "PulseAudio did not answer in time";
                    LOG(LS_ERROR) << "Failed to connect to PulseAudio sound server";
                    return false;
                }
            }
            LOG(LS_INFO) << "PulseAudio initialized";
            return true;
        }

        case PA_CONTEXT_FAILED:
            LOG(LS_ERROR) << "Failed to connect to PulseAudio sound server";
            return false;

        case PA_CONTEXT_TERMINATED:
            LOG(LS_ERROR) << "PulseAudio connection terminated early";
            return false;

        default:
            LOG(LS_ERROR) << "Unknown problem connecting to PulseAudio";
            return false;
    }
}

bool AudioOutputPulse::initPlayout()
{
    if (playing_)
        return false;
    if (playout_initialized_)
        return true;

    MainloopLock lock(mainloop_);

    pa_proplist* properties = LATE_PULSE(pa_proplist_new)();
    LATE_PULSE(pa_proplist_sets)(properties, PA_PROP_MEDIA_ROLE, "game");
    stream_ = LATE_PULSE(pa_stream_new_with_proplist)(context_, kStreamName, &kSampleSpec, nullptr,
                                                      properties);
    // The stream keeps its own copy of the properties, so they are freed whether or not it was
    // created.
    LATE_PULSE(pa_proplist_free)(properties);
    if (!stream_)
    {
        LOG(LS_ERROR) << "Failed to create play stream:" << LATE_PULSE(pa_context_errno)(context_);
        return false;
    }

    LATE_PULSE(pa_stream_set_state_callback)(stream_, &paStreamStateCallback, this);
    LATE_PULSE(pa_stream_set_write_callback)(stream_, &paStreamWriteCallback, this);

    pa_buffer_attr attributes;
    // Minus one leaves a field for the server to choose. The target length is only a request as
    // well; what was granted is read back once the stream is ready.
    attributes.maxlength = static_cast<uint32_t>(-1);
    attributes.tlength = kTargetLength;
    attributes.prebuf = static_cast<uint32_t>(-1);
    attributes.minreq = static_cast<uint32_t>(-1);
    attributes.fragsize = static_cast<uint32_t>(-1);

    if (LATE_PULSE(pa_stream_connect_playback)(stream_, nullptr, &attributes,
                                               static_cast<pa_stream_flags_t>(0), nullptr,
                                               nullptr) != 0)
    {
        LOG(LS_ERROR) << "Failed to connect play stream:" << LATE_PULSE(pa_context_errno)(context_);
        disconnectStream();
        return false;
    }

    armDeadline();
    bool ready = false;
    for (;;)
    {
        // The state is looked at before the first wait, since a stream that has already failed may
        // send no further signal. READY is tested ahead of the deadline, so a stream that came up
        // at the last moment is kept.
        const pa_stream_state_t state = LATE_PULSE(pa_stream_get_state)(stream_);
        if (state == PA_STREAM_READY)
        {
            ready = true;
            break;
        }
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED || deadline_passed_)
            break;
        LATE_PULSE(pa_threaded_mainloop_wait)(mainloop_);
    }
    const bool timed_out = deadline_passed_;
    disarmDeadline();

    if (!ready)
    {
        LOG_IF(LS_ERROR, timed_out) << "PulseAudio did not answer in time";
        LOG(LS_ERROR) << "Play stream connection failed:" << LATE_PULSE(pa_context_errno)(context_);
        disconnectStream();
        return false;
    }

    const pa_buffer_attr* granted = LATE_PULSE(pa_stream_get_buffer_attr)(stream_);
    timer_interval_ms_ = 10;
    // 10 ms is 480 frames of 4 bytes, so a block is 1920 bytes or 960 samples. That equals
    // kChunkSamples, so a full block asks the source once and has no silent tail.
    block_size_ = static_cast<int32_t>(LATE_PULSE(pa_usec_to_bytes)(kBlockUsec, &kSampleSpec));
    target_length_ = granted ? granted->tlength : 0;
    buffer_size_ = granted ? static_cast<int32_t>(granted->maxlength) : block_size_;
    buffer_ = std::make_unique<uint8_t[]>(static_cast<size_t>(buffer_size_));

    playout_initialized_ = true;
    LOG(LS_INFO) << "Audio playout initialized";
    return true;
}

void AudioOutputPulse::terminate()
{
    if (!initialized_)
        return;
    terminatePulseAudio();
    LOG(LS_INFO) << "Audio output terminated";
    initialized_ = false;
}

void AudioOutputPulse::terminatePulseAudio()
{
    // Also reached when the library could not be loaded; returning here keeps its functions from
    // being called then.
    if (!mainloop_)
        return;

    {
        MainloopLock lock(mainloop_);
        if (context_)
        {
            // Disconnecting can run the state callback on this very thread, and its handler reads
            // context_, so the pointer is cleared only after the last call.
            LATE_PULSE(pa_context_disconnect)(context_);
            LATE_PULSE(pa_context_unref)(context_);
            context_ = nullptr;
        }
    }

    // Stopping joins the main loop's thread, which may need the lock to finish, so the scope above
    // has to end first.
    LATE_PULSE(pa_threaded_mainloop_stop)(mainloop_);
    LATE_PULSE(pa_threaded_mainloop_free)(mainloop_);
    mainloop_ = nullptr;
    mainloop_api_ = nullptr;
    LOG(LS_INFO) << "PulseAudio terminated";
}

void AudioOutputPulse::disconnectStream()
{
    if (!stream_)
        return;

    // The caller holds the main-loop lock. The callbacks go first, because disconnecting changes
    // the state and the handler would use a stream that is being given up. Nothing here waits for
    // the server to confirm, so one that stopped answering does not hold up stop().
    LATE_PULSE(pa_stream_set_state_callback)(stream_, nullptr, nullptr);
    LATE_PULSE(pa_stream_set_write_callback)(stream_, nullptr, nullptr);

    if (LATE_PULSE(pa_stream_get_state)(stream_) != PA_STREAM_UNCONNECTED)
    {
        if (LATE_PULSE(pa_stream_disconnect)(stream_) == 0)
        {
            LOG(LS_INFO) << "Disconnected playback";
        }
        else
        {
            LOG(LS_ERROR) << "Failed to disconnect play stream:"
                          << LATE_PULSE(pa_context_errno)(context_);
        }
    }

    LATE_PULSE(pa_stream_unref)(stream_);
    stream_ = nullptr;
}

void AudioOutputPulse::writePlayoutData()
{
    if (!stream_ || !buffer_ || block_size_ <= 0)
        return;

    size_t blocks = 0;
    // Each round measures the room afresh and writes one block. With 7680 bytes free and nothing
    // played meanwhile, the rounds see 4, 3, 2 and 1 blocks, and the one that saw 1 is the last. A
    // remainder smaller than a block waits for a later tick.
    do
    {
        {
            MainloopLock lock(mainloop_);
            const size_t writable = LATE_PULSE(pa_stream_writable_size)(stream_);
            // (size_t)-1 is the library's error value: no room.
            blocks = writable == static_cast<size_t>(-1) ? 0 : writable / block_size_;
        }
        if (blocks < 1)
            return;

        size_t bytes = static_cast<size_t>(std::min(block_size_, buffer_size_));
        // The source is called without the lock, so the time it takes does not stall PulseAudio's
        // thread. The room is therefore measured again before the write.
        onDataRequest(reinterpret_cast<int16_t*>(buffer_.get()), bytes / sizeof(int16_t));

        MainloopLock lock(mainloop_);
        const size_t writable = LATE_PULSE(pa_stream_writable_size)(stream_);
        if (writable != static_cast<size_t>(-1))
            bytes = std::min(bytes, writable);
        // Without a free callback the library copies the data, so the buffer can be refilled in
        // the next round.
        if (LATE_PULSE(pa_stream_write)(stream_, buffer_.get(), bytes, nullptr, 0,
                                        PA_SEEK_RELATIVE) < 0)
        {
            LOG(LS_ERROR) << "pa_stream_write failed:" << LATE_PULSE(pa_context_errno)(context_);
        }
    } while (blocks > 1);
}

void AudioOutputPulse::armDeadline()
{
    // A timeout left over from an earlier wait would otherwise end the new one at once.
    deadline_passed_ = false;
    // The threaded main loop's time events run on the wall clock.
    timeval when;
    gettimeofday(&when, nullptr);
    const int64_t usec =
        static_cast<int64_t>(when.tv_usec) +
        std::chrono::duration_cast<std::chrono::microseconds>(wait_timeout_).count();
    // Whole seconds are carried over to keep tv_usec below 1000000: 900000 plus a timeout of 5 s
    // gives 5900000, so 5 s are added and 900000 remains.
    when.tv_sec += static_cast<time_t>(usec / 1000000);
    when.tv_usec = static_cast<suseconds_t>(usec % 1000000);
    deadline_ = mainloop_api_->time_new(mainloop_api_, &when, &paDeadlineCallback, this);
}

void AudioOutputPulse::disarmDeadline()
{
    // The event is not freed by firing and carries a pointer to this object, so it is dropped
    // after each wait, whether or not the deadline passed.
    if (deadline_)
        mainloop_api_->time_free(deadline_);
    deadline_ = nullptr;
}

// static
void AudioOutputPulse::paContextStateCallback(pa_context* /* context */, void* self)
{
    static_cast<AudioOutputPulse*>(self)->paContextStateCallbackHandler();
}

// static
void AudioOutputPulse::paServerInfoCallback(pa_context* /* context */, const pa_server_info* info,
                                            void* self)
{
    static_cast<AudioOutputPulse*>(self)->paServerInfoCallbackHandler(info);
}

// static
void AudioOutputPulse::paStreamStateCallback(pa_stream* /* stream */, void* self)
{
    static_cast<AudioOutputPulse*>(self)->paStreamStateCallbackHandler();
}

// static
void AudioOutputPulse::paStreamWriteCallback(pa_stream* /* stream */, size_t /* size */, void* self)
{
    static_cast<AudioOutputPulse*>(self)->paStreamWriteCallbackHandler();
}

// static
void AudioOutputPulse::paDeadlineCallback(pa_mainloop_api* /* api */, pa_time_event* /* event */,
                                          const struct timeval* /* tv */, void* self)
{
    auto* output = static_cast<AudioOutputPulse*>(self);
    output->deadline_passed_ = true;
    LATE_PULSE(pa_threaded_mainloop_signal)(output->mainloop_, 0);
}

void AudioOutputPulse::paContextStateCallbackHandler()
{
    switch (LATE_PULSE(pa_context_get_state)(context_))
    {
        case PA_CONTEXT_READY:
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // Only a final outcome ends the wait; states on the way, such as CONNECTING or
            // AUTHORIZING, leave it sleeping.
            context_state_changed_ = true;
            LATE_PULSE(pa_threaded_mainloop_signal)(mainloop_, 0);
            break;
        default:
            break;
    }
}

void AudioOutputPulse::paServerInfoCallbackHandler(const pa_server_info* info)
{
    // A null info reports a failed query. The waiter is woken all the same and judges by the
    // operation's state.
    if (info)
    {
        LOG(LS_INFO) << "PulseAudio version:" << info->server_version;
        LOG(LS_INFO) << "Native sample rate:" << info->sample_spec.rate;
        LOG(LS_INFO) << "Native channels:" << info->sample_spec.channels;
        LOG(LS_INFO) << "Native format:" << info->sample_spec.format;
    }
    LATE_PULSE(pa_threaded_mainloop_signal)(mainloop_, 0);
}

void AudioOutputPulse::paStreamStateCallbackHandler()
{
    const pa_stream_state_t state = LATE_PULSE(pa_stream_get_state)(stream_);
    if (state == PA_STREAM_UNCONNECTED || state == PA_STREAM_FAILED)
        LOG(LS_ERROR) << "Stream error:" << LATE_PULSE(pa_context_errno)(context_);
    // Every change wakes the waiter: READY and TERMINATED end initPlayout's wait as well.
    LATE_PULSE(pa_threaded_mainloop_signal)(mainloop_, 0);
}

void AudioOutputPulse::paStreamWriteCallbackHandler()
{
    // No sound is written here, as that is the timer's job. The signal merely makes a wait in
    // progress test its condition again.
    LATE_PULSE(pa_threaded_mainloop_signal)(mainloop_, 0);
}
