#include "client/media/audio_worker.h"

#include "base/audio/audio_player.h"
#include "base/codec/audio_decoder.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "client/media/packet_sizes.h"
#include "client/session/network_worker.h"
#include "messages/desktop_audio.h"

#include <atomic>

namespace
{

const int kMetricsTypeId = qRegisterMetaType<AudioWorker::Metrics>("AudioWorker::Metrics");

std::atomic<bool> g_queue_only_player{false};

}  // namespace

AudioWorker::AudioWorker(std::chrono::milliseconds tick_interval,
                         std::chrono::milliseconds server_wait)
    : Worker(Thread::ASIO, tick_interval), server_wait_(server_wait)
{
    LOG(LS_INFO) << "Ctor";
    Q_UNUSED(kMetricsTypeId);
}

AudioWorker::~AudioWorker()
{
    LOG(LS_INFO) << "Dtor";
    player_.reset();
    decoder_.reset();
}

// static
void AudioWorker::setQueueOnlyPlayerForTesting(bool queue_only)
{
    g_queue_only_player = queue_only;
}

void AudioWorker::onPrepare()
{
    DCHECK_ON_OBJECT_THREAD(this);

    NetworkWorker* network_worker = findWorker<NetworkWorker>();
    if (network_worker)
    {
        // Audio packets are small, and the player drops what it cannot play in time: a
        // packet is done with once it is handled.
        network_worker->subscribe(7, 2 << 20, 1 << 20, this,
                                  [this](const QByteArray& buffer) { onAudioMessage(buffer); });
    }
    else
    {
        LOG(LS_ERROR) << "Network worker not found";
    }

    // Made here so that the output's timer runs on this thread.
    player_ =
        g_queue_only_player ? std::make_unique<AudioPlayer>() : AudioPlayer::create(server_wait_);
    if (!player_)
        LOG(LS_ERROR) << "Unable to create audio player";
}

void AudioWorker::onStart()
{
    DCHECK_ON_OBJECT_THREAD(this);
}

void AudioWorker::onStop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Audio worker stopped";
    // The output stops playing before the thread it lives on ends.
    player_.reset();
    decoder_.reset();
}

void AudioWorker::onTimer(const TimePoint& /* now */)
{
    DCHECK_ON_OBJECT_THREAD(this);
    Q_EMIT sig_metrics(metrics_);
}

void AudioWorker::onAudioMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!parseMessage(buffer, &incoming_message_, "Unable to parse audio message"))
        return;
    decodePacket(incoming_message_.packet());
}

void AudioWorker::decodePacket(const proto::audio::Packet& packet)
{
    addPacketSize(packet.ByteSizeLong(), metrics_.packet_count == 0, &metrics_.min_packet_size,
                  &metrics_.max_packet_size, &metrics_.avg_packet_size);
    ++metrics_.packet_count;

    if (!player_)
    {
        LOG(LS_ERROR) << "Audio packet received but audio player not initialized";
        return;
    }

    if (packet.encoding() != encoding_)
    {
        if (packet.encoding() != proto::audio::ENCODING_OPUS)
        {
            LOG(LS_WARNING) << "Unsupported audio encoding:" << packet.encoding();
            return;
        }
        decoder_ = std::make_unique<AudioDecoder>();
        encoding_ = packet.encoding();
        LOG(LS_INFO) << "Audio encoding changed to:" << encoding_;
    }

    if (!decoder_)
    {
        LOG(LS_INFO) << "Audio decoder not initialized now";
        return;
    }

    if (std::unique_ptr<proto::audio::Packet> decoded = decoder_->decode(packet))
        player_->addPacket(std::move(decoded));
}
