#include "client/media/audio_worker.h"

#include "client/media/media_test_util.h"

#include "base/serialization.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/support/codec_tools.h"
#include "tests/support/pulse_server.h"
#include "tests/support/tone_check.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;

namespace
{

using Packet = proto::audio::Packet;

constexpr uint8_t kAudio = 7;
constexpr int kToneHz = 1000;
constexpr int kToneAmplitude = 12000;
constexpr int kFramesPerPacket = 5;  // 100 ms of 20 ms Opus frames

class AudioWorkerTest : public MediaSessionTest
{
protected:
    // Connects a session with an audio worker beside its network worker.
    void connectSession(std::chrono::milliseconds server_wait = AudioOutput::kDefaultWaitTimeout)
    {
        newAttempt();
        auto worker = std::make_unique<AudioWorker>(50ms, server_wait);
        QObject::connect(worker.get(), &AudioWorker::sig_metrics, attempt_.get(),
                         [this](const AudioWorker::Metrics& metrics) { metrics_ = metrics; });
        attempt_->addWorker(std::move(worker));
        startSession();
    }

    void sendPacket(const Packet& packet)
    {
        proto::audio::HostToClient message;
        *message.mutable_packet() = packet;
        host_->send(kAudio, serialize(message));
    }

    // Waits until the worker has counted |count| packets.
    void waitForCount(quint64 count)
    {
        ASSERT_TRUE(pumpUntil([&] { return metrics_.packet_count >= count; }, 10s));
        EXPECT_EQ(metrics_.packet_count, count);
    }

    static Packet opusPacket(const test::OggOpusStream& stream, int first, int channels)
    {
        Packet packet;
        packet.set_encoding(proto::audio::ENCODING_OPUS);
        packet.set_sampling_rate(Packet::SAMPLING_RATE_48000);
        packet.set_channels(static_cast<Packet::Channels>(channels));
        for (int i = first; i < std::min<int>(first + kFramesPerPacket, stream.packets.size()); ++i)
        {
            packet.add_data(stream.packets[i].toStdString());
        }
        return packet;
    }

    AudioWorker::Metrics metrics_;
};

TEST_F(AudioWorkerTest, ToneFromTheHostIsPlayedAtItsPitchAndLevel)
{
    test::PulseServer pulse;
    ASSERT_TRUE(pulse.start());
    connectSession();
    quint64 sent = 0;

    // Before the stream names Opus nothing can be decoded.
    sendPacket(Packet());
    waitForCount(++sent);
    EXPECT_TRUE(logText().contains(QStringLiteral("Audio decoder not initialized now")));

    for (int channels : {2, 1})
    {
        SCOPED_TRACE(channels);
        std::optional<test::OggOpusStream> tone =
            test::encodeOpus(test::tonePcm(kToneHz, kToneAmplitude, channels, 2.0), channels);
        ASSERT_TRUE(tone);

        // The output plays silence meanwhile, so the capture starts to grow.
        ASSERT_TRUE(pulse.startCapture());
        ASSERT_TRUE(pulse.waitForCapture(1));
        const qint64 silence = pulse.capturedBytes();

        // As a host sends it, 100 ms of sound every 100 ms by the clock, here with 300 ms sent
        // ahead so that a busy machine does not let the player run dry.
        QElapsedTimer clock;
        clock.start();
        int index = 0;
        for (int first = 0; first < tone->packets.size(); first += kFramesPerPacket, ++index)
        {
            pumpUntil([&] { return clock.elapsed() >= (index - 3) * 100; }, 1s);
            sendPacket(opusPacket(*tone, first, channels));
            ++sent;
            if (index == 5)
            {
                // Raw sound in between is dropped, and the Opus decoder stays.
                Packet raw;
                raw.set_encoding(proto::audio::ENCODING_RAW);
                raw.add_data(std::string(1920, '\x7f'));
                sendPacket(raw);
                ++sent;
            }
        }
        waitForCount(sent);
        // The whole tone (2 s of 16-bit stereo) and a little more have passed the monitor, and a
        // second after the last packet was taken: a slow build plays well behind the clock.
        const qint64 taken = pulse.capturedBytes();
        EXPECT_TRUE(
            pulse.waitForCapture(std::max(silence + 48000 * 4 * 23 / 10, taken + 48000 * 4)));
        const QByteArray captured = pulse.stopCapture();

        test::expectTwoSecondTone(captured, kToneHz, kToneAmplitude,
                                  "tone_" + std::to_string(channels));
    }

    const QString log = logText();
    EXPECT_EQ(log.count(QStringLiteral("Audio encoding changed to: ENCODING_OPUS")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Unsupported audio encoding: ENCODING_RAW")), 2);
    EXPECT_FALSE(log.contains(QStringLiteral("Unable to create audio player")));
}

// Without a sound server the session goes on: packets are counted and dropped.
TEST_F(AudioWorkerTest, WithoutAServerPacketsAreCountedAndDropped)
{
    QTemporaryDir dir;
    qputenv("PULSE_SERVER", "unix:" + dir.filePath(QStringLiteral("nothing")).toUtf8());
    connectSession();

    // Serialised sizes 100, 50 and 200: a data element of 98, 48 and 197 bytes.
    for (int data_size : {98, 48, 197})
    {
        Packet packet;
        packet.add_data(std::string(static_cast<size_t>(data_size), 'x'));
        ASSERT_EQ(packet.ByteSizeLong(), data_size == 197 ? 200u : data_size + 2u);
        sendPacket(packet);
    }
    // Bytes that are no message are not counted.
    host_->send(kAudio, QByteArray("\xff\xff\xff", 3));
    waitForCount(3);
    pumpFor(150ms);

    EXPECT_EQ(metrics_.packet_count, 3u);
    EXPECT_EQ(metrics_.min_packet_size, 50u);
    EXPECT_EQ(metrics_.max_packet_size, 200u);
    EXPECT_EQ(metrics_.avg_packet_size, 105u);  // 100, then 95, then 105.5

    const QString log = logText();
    for (const char* line : {"AudioOutput::start failed", "Unable to initialize audio player",
                             "Unable to create audio player", "Unable to parse audio message"})
    {
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line;
    }
    EXPECT_EQ(log.count(QStringLiteral("Audio packet received but audio player not initialized")),
              3);
}

TEST_F(AudioWorkerTest, AServerThatStoppedAnsweringDoesNotHoldTheSession)
{
    test::PulseServer pulse;
    ASSERT_TRUE(pulse.start());
    ASSERT_EQ(::kill(pulse.pid(), SIGSTOP), 0);

    QElapsedTimer elapsed;
    elapsed.start();
    connectSession(300ms);
    EXPECT_TRUE(pumpUntil(
        [&] { return logText().contains(QStringLiteral("Unable to create audio player")); }));
    EXPECT_TRUE(logText().contains(QStringLiteral("PulseAudio did not answer in time")));

    // The worker manager stops and joins every thread, the audio worker's included.
    attempt_.reset();
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_TRUE(logText().contains(QStringLiteral("Audio worker stopped")));
}

}  // namespace
