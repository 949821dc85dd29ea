/*
 * Checks two halves of audio playback: how a player queues PCM packets and hands them out, and how
 * an output fills a device buffer from a data source. The player tests add packets with a
 * recognisable byte pattern, pull bytes the way a device callback would, and compare both the
 * bytes and the queued count. The output test replaces the player with a scripted source, so short
 * and empty answers can be placed at an exact call.
 */
#include "base/audio/audio_output.h"
#include "base/audio/audio_player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

using Packet = proto::audio::Packet;

// |size| bytes whose every byte tells its packet (|tag|) and place.
std::unique_ptr<Packet> pcmPacket(size_t size, char tag,
                                  Packet::Channels channels = Packet::CHANNELS_STEREO)
{
    auto packet = std::make_unique<Packet>();
    packet->set_encoding(proto::audio::ENCODING_RAW);
    packet->set_sampling_rate(Packet::SAMPLING_RATE_48000);
    packet->set_channels(channels);
    std::string data(size, tag);
    // The bytes cycle through seven values starting at the tag, so 'A' gives A to G and then A
    // again. A byte that is lost, repeated or taken from the wrong packet shifts the pattern and
    // breaks the comparison.
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>(tag + (i % 7));
    packet->add_data(data);
    return packet;
}

std::string pull(AudioPlayer& player, size_t size)
{
    // The 0xEE filler matches none of the ASCII patterns, so bytes the player reports but never
    // wrote show up in the result. The string is then cut to the reported count, which makes a
    // short answer visible as a short string.
    std::string out(size, '\xEE');
    out.resize(player.onMoreDataRequired(reinterpret_cast<uint8_t*>(out.data()), size));
    return out;
}

TEST(AudioPlayerTest, DropsOldestWaitingPacketsPastHalfASecond)
{
    // The bound is 96000 bytes: 48000 samples a second, two channels, two bytes each, halved.
    // Exactly 96000 stays, while 48000 + 48000 + 1 is over it and loses the oldest packet, leaving
    // 48001. The newest packet stays even when it alone exceeds the bound, as with 200000.
    struct Case
    {
        std::vector<size_t> sizes;
        size_t queued;
        std::vector<int> kept;  // indexes of the packets still queued, oldest first
    } cases[] = {
        {{40000, 40000, 40000, 40000}, 80000, {2, 3}},
        {{200000}, 200000, {0}},
        {{96000}, 96000, {0}},
        {{48000, 48000}, 96000, {0, 1}},
        {{48000, 48000, 1}, 48001, {1, 2}},
        {{1000, 200000}, 200000, {1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.queued);
        AudioPlayer player;
        for (size_t i = 0; i < c.sizes.size(); ++i)
            player.addPacket(pcmPacket(c.sizes[i], static_cast<char>('A' + i)));
        EXPECT_EQ(player.queuedBytes(), c.queued);

        std::string expected;
        for (int i : c.kept) expected += pcmPacket(c.sizes[i], static_cast<char>('A' + i))->data(0);
        // One mebibyte is more than any case queues, so a single pull drains the player across
        // packet borders.
        EXPECT_EQ(pull(player, 1 << 20), expected);
        EXPECT_EQ(player.queuedBytes(), 0u);
        EXPECT_EQ(pull(player, 1920), std::string());
    }
}

TEST(AudioPlayerTest, PullsAcrossPacketsAndStopsShortWhenThePlayQueueEnds)
{
    AudioPlayer player;
    EXPECT_EQ(pull(player, 1920), std::string());

    player.addPacket(pcmPacket(1000, 'A'));
    player.addPacket(pcmPacket(3000, 'a'));
    const std::string a(pcmPacket(1000, 'A')->data(0));
    const std::string b(pcmPacket(3000, 'a')->data(0));

    struct Step
    {
        size_t request;
        std::string expected;
        // A packet counts in full until its last byte is taken. After the first 500 bytes the
        // total is still 1000 + 3000 = 4000; the next pull finishes the first packet, and 3000
        // remains although 1420 bytes of the second are already gone.
        size_t queued_after;
    } steps[] = {
        {500, a.substr(0, 500), 4000},
        // 500 left of the first packet, then 1420 of the next.
        {1920, a.substr(500) + b.substr(0, 1420), 3000},
        // The play queue runs dry: a short count, although a packet waits in the incoming queue.
        {1920, b.substr(1420), 0},
    };
    for (const Step& step : steps)
    {
        EXPECT_EQ(pull(player, step.request), step.expected) << step.request;
        EXPECT_EQ(player.queuedBytes(), step.queued_after) << step.request;
    }

    // A packet that arrived meanwhile is swapped in only once the play queue is empty.
    player.addPacket(pcmPacket(1920, 'x'));
    EXPECT_EQ(pull(player, 1920), pcmPacket(1920, 'x')->data(0));
    EXPECT_EQ(pull(player, 1920), std::string());
}

TEST(AudioPlayerTest, MonoIsUpmixedToStereoBeforeItIsCounted)
{
    AudioPlayer player;
    auto mono = std::make_unique<Packet>();
    mono->set_channels(Packet::CHANNELS_MONO);
    const int16_t samples[] = {1, -2, 300, -32768, 32767};
    mono->add_data(reinterpret_cast<const char*>(samples), sizeof(samples));
    player.addPacket(std::move(mono));
    // Five mono samples are 10 bytes, and each is doubled for left and right, so 20 bytes are
    // queued.
    EXPECT_EQ(player.queuedBytes(), 2 * sizeof(samples));

    const std::string out = pull(player, 1920);
    ASSERT_EQ(out.size(), 2 * sizeof(samples));
    std::vector<int16_t> stereo(out.size() / 2);
    std::memcpy(stereo.data(), out.data(), out.size());
    EXPECT_EQ(stereo, (std::vector<int16_t>{1, 1, -2, -2, 300, 300, -32768, -32768, 32767, 32767}));

    // Half a second of mono is a whole second of output: the bound counts what is played.
    player.addPacket(pcmPacket(48000, 'A', Packet::CHANNELS_MONO));
    // Each packet grows from 48000 to 96000 bytes. Two would make 192000, over the bound, so the
    // first is dropped.
    player.addPacket(pcmPacket(48000, 'B', Packet::CHANNELS_MONO));
    EXPECT_EQ(player.queuedBytes(), 96000u);
}

// Exposes the chunking that every back end uses.
class ChunkingOutput : public AudioOutput
{
public:
    explicit ChunkingOutput(const DataSource& source) : AudioOutput(source) {}
    bool start() override { return true; }
    void stop() override {}
    using AudioOutput::onDataRequest;
};

TEST(AudioOutputTest, RequestIsFilledInTenMillisecondChunks)
{
    // Sizes are in 16-bit samples but answers are in bytes: one chunk is 1920 bytes, or 960
    // samples. A short answer leaves silence up to the chunk's end, and the next chunk still
    // starts on its own border (1920, not 1440). A zero answer ends the asking, and a tail smaller
    // than a chunk is silenced without a call.
    struct Case
    {
        const char* name;
        size_t samples;
        std::vector<size_t> answers;  // what the source returns on each call
        size_t calls;
        std::vector<std::pair<size_t, size_t>> sound;  // [from, to) of sound in samples
    } cases[] = {
        {"source empty at once", 960, {0}, 1, {}},
        {"short chunk", 960, {1000}, 1, {{0, 500}}},
        {"tail shorter than a chunk", 1000, {1920}, 1, {{0, 960}}},
        {"less than a chunk", 500, {}, 0, {}},
        {"three chunks, the second short",
         2880,
         {1920, 960, 1920},
         3,
         {{0, 960}, {960, 1440}, {1920, 2880}}},
        {"source dries up", 2880, {1920, 0}, 2, {{0, 960}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        size_t calls = 0;
        ChunkingOutput output(
            [&](uint8_t* data, size_t size) -> size_t
            {
                EXPECT_EQ(size, AudioOutput::kChunkBytes);
                // Calls past the script get 0 but are still counted, so an unexpected extra
                // request fails the comparison of calls.
                const size_t answer = calls < c.answers.size() ? c.answers[calls] : 0;
                ++calls;
                std::memset(data, 0x11, answer);
                return answer;
            });
        // The buffer starts as neither silence nor sound, so any sample the output leaves
        // unwritten is caught.
        std::vector<int16_t> samples(c.samples, 0x7777);
        output.onDataRequest(samples.data(), samples.size());
        EXPECT_EQ(calls, c.calls);

        std::vector<int16_t> expected(c.samples, 0);
        for (const auto& [from, to] : c.sound)
            std::fill(expected.begin() + from, expected.begin() + to, int16_t{0x1111});
        EXPECT_EQ(samples, expected);
    }
}

}  // namespace
