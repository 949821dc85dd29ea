/*
 * Queues decoded packets and hands their bytes to the sound output on demand. Packets enter the
 * incoming queue under a lock, from whichever thread delivers them; the output's thread swaps that
 * queue with its own empty one and then copies without the lock. The atomic byte count covers both
 * queues and decides when old packets are dropped.
 */
#include "base/audio/audio_player.h"

#include "base/logging.h"

#include <cstring>

namespace
{

// The output plays two channels; a mono packet played as it is would go at twice the speed, an
// octave up. Each sample is doubled into both channels, in place of the packet's data.
void upmixToStereo(proto::audio::Packet* packet)
{
    const std::string& mono = packet->data(0);
    // A trailing odd byte is dropped by the division. 960 mono samples, 1920 bytes, become 3840
    // bytes.
    const size_t samples = mono.size() / sizeof(int16_t);
    std::string stereo(samples * 2 * sizeof(int16_t), '\0');
    for (size_t i = 0; i < samples; ++i)
    {
        std::memcpy(&stereo[i * 4], &mono[i * 2], 2);
        std::memcpy(&stereo[i * 4 + 2], &mono[i * 2], 2);
    }
    *packet->mutable_data(0) = std::move(stereo);
    packet->set_channels(proto::audio::Packet::CHANNELS_STEREO);
}

}  // namespace

// static
std::unique_ptr<AudioPlayer> AudioPlayer::create(std::chrono::milliseconds server_wait)
{
    auto player = std::make_unique<AudioPlayer>();
    if (!player->init(server_wait))
    {
        LOG(LS_ERROR) << "Unable to initialize audio player";
        return nullptr;
    }
    return player;
}

AudioPlayer::AudioPlayer()
{
    LOG(LS_INFO) << "Ctor";
}

AudioPlayer::~AudioPlayer()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Dtor";
    // Playback stops before the queues it pulls from go away.
    output_.reset();
}

bool AudioPlayer::init(std::chrono::milliseconds server_wait)
{
    output_ = AudioOutput::create(
        [this](uint8_t* data, size_t size) { return onMoreDataRequired(data, size); }, server_wait);
    if (!output_)
    {
        LOG(LS_ERROR) << "AudioOutput::create failed";
        return false;
    }
    if (!output_->start())
    {
        LOG(LS_ERROR) << "AudioOutput::start failed";
        return false;
    }
    return true;
}

void AudioPlayer::addPacket(std::unique_ptr<proto::audio::Packet> packet)
{
    // The code below and the pulling side read data(0) alone, so a packet with no element or
    // several is ignored.
    if (!packet || packet->data_size() != 1)
        return;
    if (packet->channels() == proto::audio::Packet::CHANNELS_MONO)
        upmixToStereo(packet.get());

    std::scoped_lock lock(incoming_queue_lock_);
    queued_bytes_ += packet->data(0).size();
    incoming_queue_.push_back(std::move(packet));

    // Only waiting packets can be dropped, since the play queue belongs to the output's thread,
    // and the newest one is kept whatever its size. With packets of 19200 bytes all still waiting,
    // the sixth brings the total to 115200 and the oldest goes, leaving 96000.
    while (queued_bytes_ > kMaxQueuedBytes && incoming_queue_.size() >= 2)
    {
        queued_bytes_ -= incoming_queue_.front()->data(0).size();
        incoming_queue_.pop_front();
    }
}

size_t AudioPlayer::onMoreDataRequired(uint8_t* data, size_t size)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    if (play_queue_.empty())
    {
        std::scoped_lock lock(incoming_queue_lock_);
        incoming_queue_.swap(play_queue_);
    }

    size_t written = 0;
    while (!play_queue_.empty())
    {
        const std::string& source = play_queue_.front()->data(0);
        // A packet may span several calls, and source_pos_ remembers how far it was read: 3840
        // bytes asked for in chunks of 1920 take two calls.
        const size_t count = std::min(source.size() - source_pos_, size - written);
        std::memcpy(data + written, source.data() + source_pos_, count);
        written += count;

        if (source_pos_ + count < source.size())
        {
            // The destination is full before the packet ends.
            source_pos_ += count;
            return written;
        }

        // The count falls only when a packet is finished, so queuedBytes() includes a partly
        // played one in full.
        queued_bytes_ -= source.size();
        play_queue_.pop_front();
        source_pos_ = 0;
        if (written == size)
            return written;
    }
    return written;
}
