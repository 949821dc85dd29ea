#ifndef CLIENT_MEDIA_AUDIO_WORKER_H
#define CLIENT_MEDIA_AUDIO_WORKER_H

#include "base/audio/audio_output.h"
#include "base/threading/worker.h"
#include "messages/desktop_audio.pb.h"

#include <QByteArray>
#include <QMetaType>

#include <chrono>
#include <memory>

class AudioDecoder;
class AudioPlayer;

// The worker of a desktop session that plays the host's sound: it takes the audio channel (7)
// of the session's network worker, decodes its Opus packets and queues the PCM for the sound
// output, and reports packet figures once a tick. Sound the output cannot play (no server, an
// encoding other than Opus) is counted and dropped; the session goes on without it.
//
// Made on the window's thread and owned by the attempt's WorkerManager; everything after that
// runs on the worker's own thread, where the player and its output live too.
class AudioWorker final : public Worker
{
    Q_OBJECT

public:
    // The figures of the packets received so far (sizes as serialised, still encoded); never
    // reset while the worker lives.
    struct Metrics
    {
        quint64 packet_count = 0;
        quint64 min_packet_size = 0;
        quint64 max_packet_size = 0;
        quint64 avg_packet_size = 0;
    };

    static constexpr std::chrono::milliseconds kTickInterval{1000};

    // |server_wait| bounds each wait for the sound server while the output starts.
    explicit AudioWorker(std::chrono::milliseconds tick_interval = kTickInterval,
                         std::chrono::milliseconds server_wait = AudioOutput::kDefaultWaitTimeout);
    ~AudioWorker() override;

    // Test seam: workers prepared while this is on play into a player without an output, which
    // only queues, in place of the sound server's (for harnesses that run without a server).
    static void setQueueOnlyPlayerForTesting(bool queue_only);

Q_SIGNALS:
    void sig_metrics(const AudioWorker::Metrics& metrics);

public Q_SLOTS:
    void onAudioMessage(const QByteArray& buffer);

protected:
    void onPrepare() override;
    void onStart() override;
    void onStop() override;
    void onTimer(const TimePoint& now) override;

private:
    void decodePacket(const proto::audio::Packet& packet);

    // Parsed into again for every message, so its storage is reused.
    proto::audio::HostToClient incoming_message_;
    std::unique_ptr<AudioDecoder> decoder_;
    std::unique_ptr<AudioPlayer> player_;
    proto::audio::Encoding encoding_ = proto::audio::ENCODING_UNKNOWN;
    Metrics metrics_;
    const std::chrono::milliseconds server_wait_;

    Q_DISABLE_COPY_MOVE(AudioWorker)
};

Q_DECLARE_METATYPE(AudioWorker::Metrics)

#endif  // CLIENT_MEDIA_AUDIO_WORKER_H
