/*
 * Feeds the decoder real Opus frames made from a tone and checks the PCM, the refusals and the
 * life of the decoder between packets. Since Opus output depends on earlier frames, most tests run
 * a second decoder as a reference: equal bytes show that state was kept or started afresh as
 * expected. One test compares the output with FFmpeg's decoder instead, and log text tells one
 * refusal from another.
 */
#include "base/codec/audio_decoder.h"
#include "tests/support/codec_tools.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <map>

namespace
{

using Packet = proto::audio::Packet;

// 20 ms per frame, so 48000 Hz gives 960 samples per channel.
constexpr int kFrameSamples = 960;

// Encodes once per channel count and reuses the result, so all tests draw on the same frames. The
// returned reference stays valid because std::map does not move its elements on insertion.
const test::OggOpusStream& stream(int channels)
{
    static std::map<int, test::OggOpusStream> streams;
    auto it = streams.find(channels);
    if (it == streams.end())
    {
        std::optional<test::OggOpusStream> made =
            test::encodeOpus(test::tonePcm(1000, 12000, channels, 2.2), channels);
        EXPECT_TRUE(made);
        it = streams.emplace(channels, made.value_or(test::OggOpusStream())).first;
    }
    return it->second;
}

// Takes |count| consecutive frames from |first|, wrapping round at the end of the stream. The rate
// is only a label on the packet: the frames are the same whatever it says. A count of 0 gives a
// packet with valid parameters and no data.
Packet opusPacket(int channels, int first, int count,
                  Packet::SamplingRate rate = Packet::SAMPLING_RATE_48000)
{
    Packet packet;
    packet.set_encoding(proto::audio::ENCODING_OPUS);
    packet.set_sampling_rate(rate);
    packet.set_channels(static_cast<Packet::Channels>(channels));
    const QList<QByteArray>& frames = stream(channels).packets;
    for (int i = first; i < first + count; ++i)
        packet.add_data(frames.at(i % frames.size()).toStdString());
    return packet;
}

// A refused packet becomes an empty string, so callers can compare results without a null check.
std::string pcmOf(AudioDecoder& decoder, const Packet& packet)
{
    std::unique_ptr<Packet> decoded = decoder.decode(packet);
    return decoded ? decoded->data(0) : std::string();
}

TEST(AudioDecoderTest, DecodedPacketCarriesRawStereoOrMonoPcm)
{
    for (int channels : {1, 2})
    {
        AudioDecoder decoder;
        std::unique_ptr<Packet> decoded = decoder.decode(opusPacket(channels, 0, 3));
        ASSERT_TRUE(decoded) << channels;
        EXPECT_EQ(decoded->encoding(), proto::audio::ENCODING_RAW);
        EXPECT_EQ(decoded->sampling_rate(), Packet::SAMPLING_RATE_48000);
        EXPECT_EQ(decoded->bytes_per_sample(), Packet::BYTES_PER_SAMPLE_2);
        EXPECT_EQ(decoded->channels(), channels);
        EXPECT_EQ(decoded->timestamp(), 0);
        ASSERT_EQ(decoded->data_size(), 1);
        // The three frames are joined into one block: 3 * 960 * 2 bytes is 5760 for mono and twice
        // that, 11520, for stereo.
        EXPECT_EQ(decoded->data(0).size(), size_t{3} * kFrameSamples * channels * 2);
    }
}

// libopus against FFmpeg's own Opus decoder (a separate implementation, in floating point): the
// two are not bit-exact, but for a plain tone they agree to within 4 steps of 16 bits (1 seen
// here) and 60 dB.
TEST(AudioDecoderTest, PcmMatchesAnIndependentDecoder)
{
    for (int channels : {1, 2})
    {
        SCOPED_TRACE(channels);
        QTemporaryDir dir;
        const QByteArray pcm = test::tonePcm(1000, 12000, channels, 2.2);
        const QString opus_path = dir.filePath(QStringLiteral("tone.opus"));
        QByteArray file;
        // Raw input has no header, so the channel count has to be given on the command line.
        ASSERT_TRUE(test::runTool(
            QStringLiteral("opusenc"),
            {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("--raw-chan"),
             QString::number(channels), QStringLiteral("--framesize"), QStringLiteral("20"),
             QStringLiteral("-"), opus_path},
            nullptr, pcm));
        QFile opus_file(opus_path);
        ASSERT_TRUE(opus_file.open(QIODevice::ReadOnly));
        std::optional<test::OggOpusStream> ogg = test::readOggOpus(opus_file.readAll());
        ASSERT_TRUE(ogg);
        ASSERT_EQ(ogg->channels, channels);

        QByteArray reference;
        // Standing before -i, the -c:a option picks the decoder for the input. "opus" is FFmpeg's
        // own; libopus here would compare the library with itself.
        ASSERT_TRUE(
            test::runTool(QStringLiteral("ffmpeg"),
                          {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-c:a"),
                           QStringLiteral("opus"), QStringLiteral("-i"), opus_path,
                           QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-ar"),
                           QStringLiteral("48000"), QStringLiteral("-")},
                          &reference));

        // The host sends several frames per packet; the decoder's state runs across packets.
        AudioDecoder decoder;
        std::string ours;
        for (int first = 0; first < ogg->packets.size(); first += 7)
        {
            Packet packet;
            packet.set_encoding(proto::audio::ENCODING_OPUS);
            packet.set_sampling_rate(Packet::SAMPLING_RATE_48000);
            packet.set_channels(static_cast<Packet::Channels>(channels));
            // The last group may hold fewer than seven frames.
            for (int i = first; i < std::min<int>(first + 7, ogg->packets.size()); ++i)
                packet.add_data(ogg->packets[i].toStdString());
            std::unique_ptr<Packet> decoded = decoder.decode(packet);
            ASSERT_TRUE(decoded);
            ours += decoded->data(0);
        }

        // FFmpeg drops the encoder's pre-skip and trims the end to the input's length.
        const size_t skip = static_cast<size_t>(ogg->pre_skip) * channels * 2;
        ASSERT_GT(ours.size(), skip);
        const auto* a = reinterpret_cast<const int16_t*>(ours.data() + skip);
        const auto* b = reinterpret_cast<const int16_t*>(reference.constData());
        // Our output still has the padding at the end that FFmpeg trims, so only the common length
        // is compared, in 16-bit samples over all channels.
        const size_t samples = std::min(ours.size() - skip, size_t(reference.size())) / 2;
        // Guards against passing on a short overlap: at most one 20 ms frame of the input may be
        // missing.
        ASSERT_GE(samples, size_t(pcm.size() / 2) - 960 * channels);

        int max_diff = 0;
        double error_energy = 0;
        double signal_energy = 0;
        for (size_t i = 0; i < samples; ++i)
        {
            max_diff = std::max(max_diff, std::abs(a[i] - b[i]));
            error_energy += double(a[i] - b[i]) * (a[i] - b[i]);
            signal_energy += double(b[i]) * b[i];
        }
        // The floor of 1.0 avoids a division by zero when both outputs are identical. The 60 dB
        // asked for below means a signal energy one million times that of the error.
        const double snr_db = 10 * std::log10(signal_energy / std::max(error_energy, 1.0));
        EXPECT_LE(max_diff, 4);
        EXPECT_GE(snr_db, 60.0);
        RecordProperty("max_diff_" + std::to_string(channels), max_diff);
    }
}

// The limit is inclusive: 100 stereo frames decode to 100 * 960 * 4 = 384000 bytes, and one frame
// more refuses the whole packet.
TEST(AudioDecoderTest, FrameCountLimit)
{
    struct Case
    {
        int frames;
        bool decoded;
    };
    for (const Case& c : {Case{100, true}, Case{101, false}})
    {
        AudioDecoder decoder;
        std::unique_ptr<Packet> decoded;
        const std::string log =
            test::errorOutput([&] { decoded = decoder.decode(opusPacket(2, 0, c.frames)); });
        EXPECT_EQ(decoded != nullptr, c.decoded) << c.frames;
        if (c.decoded)
            EXPECT_EQ(decoded->data(0).size(), size_t(c.frames) * kFrameSamples * 2 * 2);
        else
            EXPECT_NE(log.find("Received an packet with too many frames"), std::string::npos);
    }
}

TEST(AudioDecoderTest, RefusedPacketsLeaveTheDecoderUntouched)
{
    Packet with_empty = opusPacket(2, 1, 3);
    // The empty frame is in the middle, so a good frame has already been counted when it is found.
    with_empty.set_data(1, std::string());

    Packet wrong_rate = opusPacket(2, 1, 3, Packet::SAMPLING_RATE_44100);
    // Differs from the stereo decoder in channels as well as in rate. The rate has to be refused
    // before the channel change is acted on, or the stereo decoder would be lost.
    Packet mono_44100 = opusPacket(1, 1, 3, Packet::SAMPLING_RATE_44100);
    mono_44100.set_channels(Packet::CHANNELS_MONO);

    Packet surround = opusPacket(2, 1, 3);
    surround.set_channels(Packet::CHANNELS_5_1);

    Packet raw = opusPacket(2, 1, 3);
    raw.set_encoding(proto::audio::ENCODING_RAW);

    // Code 3 with a count of zero frames: libopus cannot count its samples.
    Packet uncountable = opusPacket(2, 1, 3);
    // The length is given explicitly because the zero byte would otherwise end the string.
    uncountable.set_data(2, std::string("\x03\x00", 2));

    struct Case
    {
        const char* name;
        Packet packet;
        const char* log;
    } cases[] = {
        {"empty frame", with_empty, "Received an empty OPUS frame"},
        {"44100 Hz", wrong_rate,
         "Unsupported OPUS parameters: CHANNELS_STEREO channels with "
         "SAMPLING_RATE_44100 samples per second"},
        {"mono 44100 Hz", mono_44100, "Unsupported OPUS parameters:"},
        {"5.1", surround, "Unsupported OPUS parameters:"},
        {"raw", raw, "Received an audio packet with encoding"},
        {"uncountable", uncountable, "Invalid OPUS frame. Error code:"},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The refused packet sits between two good ones; when the decoder survived it, the
        // second good one decodes exactly as it does in a stream that never saw the refusal.
        AudioDecoder reference;
        // Frame 0 comes first to build up state, so frames 1 to 3 are decoded as a continuation. A
        // decoder remade after the refusal would start them without that history.
        pcmOf(reference, opusPacket(2, 0, 1));
        const std::string expected = pcmOf(reference, opusPacket(2, 1, 3));

        AudioDecoder decoder;
        ASSERT_FALSE(pcmOf(decoder, opusPacket(2, 0, 1)).empty());
        std::unique_ptr<Packet> refused;
        const std::string log = test::errorOutput([&] { refused = decoder.decode(c.packet); });
        EXPECT_FALSE(refused);
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        // These checks show that the refusal neither dropped the decoder nor changed its channel
        // count; the comparison after them covers its inner state.
        EXPECT_TRUE(decoder.hasDecoder());
        EXPECT_EQ(decoder.channels(), 2);
        EXPECT_EQ(pcmOf(decoder, opusPacket(2, 1, 3)), expected);
    }
}

TEST(AudioDecoderTest, CorruptFrameDropsPacketAndNextPacketGetsAFreshDecoder)
{
    // Code 3, constant bit rate, three frames in one byte of payload: countable but not
    // divisible into three frames, so only the decoding finds it bad.
    Packet corrupt = opusPacket(2, 0, 2);
    corrupt.add_data(std::string("\xFB\x03\x01", 3));

    AudioDecoder decoder;
    ASSERT_FALSE(pcmOf(decoder, opusPacket(2, 0, 4)).empty());
    std::unique_ptr<Packet> refused;
    const std::string log = test::errorOutput([&] { refused = decoder.decode(corrupt); });
    EXPECT_FALSE(refused);
    // -4 is libopus's OPUS_INVALID_PACKET.
    EXPECT_NE(log.find("Failed decoding Opus frame. Error code: -4"), std::string::npos) << log;
    // The decoder is gone at once, but its replacement is made only when the next packet arrives.
    EXPECT_FALSE(decoder.hasDecoder());

    AudioDecoder fresh;
    // A decoder that has seen nothing gives the expected bytes, so a match proves that no state
    // from before the error is left.
    const std::string expected = pcmOf(fresh, opusPacket(2, 5, 3));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(pcmOf(decoder, opusPacket(2, 5, 3)), expected);
    EXPECT_TRUE(decoder.hasDecoder());
}

TEST(AudioDecoderTest, ChannelChangeRemakesTheDecoderOnce)
{
    AudioDecoder decoder;
    // Both values are 0 until a packet has been accepted.
    EXPECT_EQ(decoder.channels(), 0);
    EXPECT_EQ(decoder.sampleRate(), 0);
    ASSERT_FALSE(pcmOf(decoder, opusPacket(1, 0, 2)).empty());
    EXPECT_EQ(decoder.channels(), 1);

    // A new decoder for stereo: the first stereo packet decodes as in a fresh stream, and the
    // next one carries on from it.
    AudioDecoder reference;
    const std::string first = pcmOf(reference, opusPacket(2, 0, 2));
    const std::string second = pcmOf(reference, opusPacket(2, 2, 2));
    EXPECT_EQ(pcmOf(decoder, opusPacket(2, 0, 2)), first);
    // This matches only if the stereo decoder was kept after its first packet; remaking it for
    // each packet would lose the state that the reference carries over.
    EXPECT_EQ(pcmOf(decoder, opusPacket(2, 2, 2)), second);
    EXPECT_EQ(decoder.channels(), 2);
    EXPECT_EQ(decoder.sampleRate(), 48000);
}

// A packet without frames passes the parameter checks and yields no samples, so the result is null
// while the error log stays empty.
TEST(AudioDecoderTest, PacketWithoutFramesGivesNothingSilently)
{
    AudioDecoder decoder;
    Packet empty = opusPacket(2, 0, 0);
    std::unique_ptr<Packet> decoded;
    const std::string log = test::errorOutput([&] { decoded = decoder.decode(empty); });
    EXPECT_FALSE(decoded);
    EXPECT_EQ(log, std::string());
}

}  // namespace
