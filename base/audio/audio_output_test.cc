/*
 * Runs the player and the PulseAudio output against a sound server started for the test. One test
 * sends a decoded tone through the whole path and checks what the server played; the others cover
 * simultaneous set-up on two threads, a missing server, and a server frozen before or during
 * playback. The frozen cases measure elapsed time, since the point there is that no call blocks
 * for long.
 */
#include "base/audio/audio_output_pulse.h"
#include "base/audio/audio_player.h"
#include "base/codec/audio_decoder.h"
#include "tests/support/codec_tools.h"
#include "tests/support/pulse_server.h"
#include "tests/support/test_util.h"
#include "tests/support/tone_check.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>

namespace
{

using Packet = proto::audio::Packet;
using test::PulseServer;

constexpr int kToneHz = 1000;
constexpr int kToneAmplitude = 12000;

// 20 ms Opus frames of a 1 kHz tone, in packets of 5 frames, decoded as the audio worker does.
std::vector<std::unique_ptr<Packet>> decodedTone(int channels, double seconds)
{
    std::vector<std::unique_ptr<Packet>> out;
    // If encoding fails the result stays empty, which the caller has to check.
    std::optional<test::OggOpusStream> stream =
        test::encodeOpus(test::tonePcm(kToneHz, kToneAmplitude, channels, seconds), channels);
    if (!stream)
        return out;
    AudioDecoder decoder;
    // Five 20 ms frames make a packet of 100 ms, so two seconds of tone come to about 20 packets.
    // The last one may hold fewer frames.
    for (int first = 0; first < stream->packets.size(); first += 5)
    {
        Packet packet;
        packet.set_encoding(proto::audio::ENCODING_OPUS);
        packet.set_sampling_rate(Packet::SAMPLING_RATE_48000);
        packet.set_channels(static_cast<Packet::Channels>(channels));
        for (int i = first; i < std::min<int>(first + 5, stream->packets.size()); ++i)
            packet.add_data(stream->packets[i].toStdString());
        if (std::unique_ptr<Packet> decoded = decoder.decode(packet))
            out.push_back(std::move(decoded));
    }
    return out;
}

TEST(AudioOutputPulseIntegrationTest, ToneReachesTheSinkAtItsPitchAndLevel)
{
    // Stereo packets are queued as they are, while mono ones also go through the player's doubling
    // of samples.
    for (int channels : {2, 1})
    {
        SCOPED_TRACE(channels);
        PulseServer pulse;
        ASSERT_TRUE(pulse.start());

        std::vector<std::unique_ptr<Packet>> tone = decodedTone(channels, 2.0);
        ASSERT_FALSE(tone.empty());

        ASSERT_TRUE(pulse.startCapture());

        std::unique_ptr<AudioPlayer> player = AudioPlayer::create();
        ASSERT_TRUE(player);
        // The output plays silence meanwhile; parec may take a while to deliver its first bytes.
        ASSERT_TRUE(pulse.waitForCapture(1));
        // Taken before the first packet is queued, so the wait further down counts 384000 bytes on
        // top of the silence already captured.
        const qint64 silence = pulse.capturedBytes();

        // Fed as a host would: a packet whenever less than 200 ms is queued.
        size_t next = 0;
        EXPECT_TRUE(test::waitFor(
            [&]
            {
                // 19200 bytes are 100 ms of stereo, and a packet adds about as much again. The
                // queue thus stays far below the 96000 bytes at which the player starts dropping
                // packets, which would shorten the tone.
                if (next < tone.size() && player->queuedBytes() < 19200)
                    player->addPacket(std::move(tone[next++]));
                return next == tone.size() && player->queuedBytes() == 0;
            },
            std::chrono::seconds(8)));
        // The condition is never true, so this is a plain pause. An empty queue only means that
        // the bytes were handed on; the server still has its own buffer to play.
        test::waitFor([] { return false; }, std::chrono::milliseconds(200));
        player.reset();
        // The whole tone (2 s of 16-bit stereo) has passed the monitor.
        EXPECT_TRUE(pulse.waitForCapture(silence + 48000 * 4 * 2));
        const QByteArray captured = pulse.stopCapture();

        test::expectTwoSecondTone(captured, kToneHz, kToneAmplitude,
                                  "tone_" + std::to_string(channels));
    }
}

// Each session's audio worker makes its output on a thread of its own; the first two may meet
// while the library is being bound.
TEST(AudioOutputPulseIntegrationTest, OutputsMadeOnTwoThreadsAtOnceBothPlay)
{
    PulseServer pulse;
    ASSERT_TRUE(pulse.start());

    std::atomic<bool> started[2] = {false, false};
    std::unique_ptr<QThread> threads[2];
    for (int i = 0; i < 2; ++i)
    {
        threads[i].reset(QThread::create(
            [&started, i]
            {
                // These threads run no event loop, so the timer never ticks and the source is not
                // pulled. A true start() shows that the stream came up.
                AudioOutputPulse output([](uint8_t*, size_t) -> size_t { return 0; });
                started[i] = output.start();
            }));
        threads[i]->start();
    }
    for (auto& thread : threads) EXPECT_TRUE(thread->wait(10000));
    EXPECT_TRUE(started[0]);
    EXPECT_TRUE(started[1]);
}

TEST(AudioOutputPulseIntegrationTest, NoServerMeansStartFails)
{
    QTemporaryDir dir;
    // The path lies in a fresh, empty directory, so there is no socket to connect to. Creating the
    // output still succeeds, and the failure surfaces in start(), then in the player, which
    // accounts for the three messages below.
    qputenv("PULSE_SERVER", "unix:" + dir.filePath(QStringLiteral("nothing")).toUtf8());
    std::unique_ptr<AudioPlayer> player;
    const std::string log = test::errorOutput([&] { player = AudioPlayer::create(); });
    EXPECT_FALSE(player);
    EXPECT_NE(log.find("Failed to initialize PulseAudio"), std::string::npos) << log;
    EXPECT_NE(log.find("AudioOutput::start failed"), std::string::npos) << log;
    EXPECT_NE(log.find("Unable to initialize audio player"), std::string::npos) << log;
}

TEST(AudioOutputPulseIntegrationTest, StoppedServerFailsWithinTheBound)
{
    PulseServer pulse;
    ASSERT_TRUE(pulse.start());
    // A frozen process keeps its listening socket, so the connection can be accepted without ever
    // being answered, and only the deadline ends the wait.
    ASSERT_EQ(::kill(pulse.pid(), SIGSTOP), 0);

    QElapsedTimer elapsed;
    elapsed.start();
    bool started = true;
    const std::string log = test::errorOutput(
        [&]
        {
            AudioOutputPulse output([](uint8_t*, size_t) -> size_t { return 0; },
                                    std::chrono::milliseconds(300));
            started = output.start();
        });
    EXPECT_FALSE(started);
    // Well above the 300 ms asked for, yet below the default of 5 s, so an ignored timeout
    // argument would show up here.
    EXPECT_LT(elapsed.elapsed(), 3000);
    EXPECT_NE(log.find("PulseAudio did not answer in time"), std::string::npos) << log;
    EXPECT_NE(log.find("Failed to initialize PulseAudio"), std::string::npos) << log;
}

TEST(AudioOutputPulseIntegrationTest, ServerStoppedWhilePlayingDoesNotHoldTheDestructor)
{
    PulseServer pulse;
    ASSERT_TRUE(pulse.start());
    size_t pulls = 0;
    auto output = std::make_unique<AudioOutputPulse>(
        [&pulls](uint8_t*, size_t) -> size_t
        {
            ++pulls;
            return 0;
        });
    ASSERT_TRUE(output->start());
    // The source is pulled only from timer ticks, so a count above zero proves that playback is
    // running before the server is frozen.
    ASSERT_TRUE(test::waitFor([&] { return pulls > 0; }));

    ASSERT_EQ(::kill(pulse.pid(), SIGSTOP), 0);
    test::waitFor([] { return false; }, std::chrono::milliseconds(100));
    QElapsedTimer elapsed;
    elapsed.start();
    output.reset();
    // The limit is shorter than one default wait of 5 s, so a destructor that waited for the
    // server's answer would fail.
    EXPECT_LT(elapsed.elapsed(), 3000);
}

}  // namespace
