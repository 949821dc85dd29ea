/*
 * Feeds encoded VP9 and Opus packets to WebmFileWriter and reads the resulting files back with a
 * probe, checking streams, timestamps, key flags and decode errors. The fixture encodes its
 * streams once for the whole suite, while each test gets a temporary folder of its own. Tests that
 * probe a file let the writer go out of scope first, because its destructor writes the trailer.
 * Failures are checked through both error() and the logged text.
 */
#include "base/codec/webm_file_writer.h"
#include "tests/support/codec_tools.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

namespace
{

using AudioPacket = proto::audio::Packet;

// Uses lstat, so a link would be judged by its own mode. The failure value 0xffff lies outside the
// 0777 mask and so can never equal an expected mode.
uint modeOf(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777)
                                                                    : 0xffff;
}

// VP9 packets of vpxenc streams (a format on the first, the only key frame) and 20 ms Opus
// frames of an opusenc tone, made once.
class WebmFileWriterTest : public testing::Test
{
public:
    static void SetUpTestSuite()
    {
        // Two sizes, so that a test can switch from one to the other; the width is the key into
        // video_.
        for (QSize size : {QSize(64, 48), QSize(96, 64)})
        {
            test::EncodeOptions options;
            options.size = size;
            options.frames = 8;
            std::optional<test::IvfStream> ivf = test::makeTestStream(options);
            ASSERT_TRUE(ivf);
            std::vector<proto::video::Packet>& packets = video_[size.width()];
            for (const test::IvfFrame& frame : ivf->frames)
            {
                proto::video::Packet packet;
                packet.set_encoding(proto::video::ENCODING_VP9);
                packet.set_data(frame.data.constData(), static_cast<size_t>(frame.data.size()));
                // The list is empty only for the first frame, so the format goes on that packet
                // alone and the writer opens one file per stream.
                if (packets.empty())
                {
                    packet.mutable_format()->mutable_video_rect()->set_width(size.width());
                    packet.mutable_format()->mutable_video_rect()->set_height(size.height());
                }
                packets.push_back(packet);
            }
        }
        std::optional<test::OggOpusStream> opus =
            test::encodeOpus(test::tonePcm(1000, 12000, 2, 1.0), 2);
        ASSERT_TRUE(opus);
        opus_ = opus->packets;
    }

protected:
    // Throws for a width SetUpTestSuite did not encode.
    static const std::vector<proto::video::Packet>& video(int width) { return video_.at(width); }

    // |count| Opus frames from |first| as the host sends them.
    static AudioPacket audio(int first, int count,
                             AudioPacket::Channels channels = AudioPacket::CHANNELS_STEREO,
                             AudioPacket::SamplingRate rate = AudioPacket::SAMPLING_RATE_48000)
    {
        AudioPacket packet;
        packet.set_encoding(proto::audio::ENCODING_OPUS);
        packet.set_channels(channels);
        packet.set_sampling_rate(rate);
        // The range must lie within the encoded tone; the largest use here takes frames 0 to 15.
        for (int i = first; i < first + count; ++i) packet.add_data(opus_.at(i).toStdString());
        return packet;
    }

    // Full paths in name order. A folder that does not exist gives an empty list, which the
    // failure test relies on.
    QStringList recordings(const QString& folder) const
    {
        QStringList files;
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
            files.append(QDir(folder).filePath(name));
        return files;
    }

    QTemporaryDir dir_;

    static std::map<int, std::vector<proto::video::Packet>> video_;
    static QList<QByteArray> opus_;
};

std::map<int, std::vector<proto::video::Packet>> WebmFileWriterTest::video_;
QList<QByteArray> WebmFileWriterTest::opus_;

TEST_F(WebmFileWriterTest, NamesLoseTheCharactersAFileNameCannotHold)
{
    struct Case
    {
        const char* name;
        const char* file_name;
    };
    // The second name has seven forbidden characters and becomes seven underscores. Dots and the
    // empty name pass unchanged: the writer puts the time and the number after them, so they never
    // stand alone as a file name.
    const Case cases[] = {
        {"a/b:c", "a_b_c"},
        {R"(\*?"<>|)", "_______"},
        {"host 1.example", "host 1.example"},
        {"..", ".."},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(WebmFileWriter::sanitizedFileName(QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.file_name))
            << c.name;
    }
}

TEST_F(WebmFileWriterTest, RecordingIsAPrivateWebmWithVp9ThenStereoOpus)
{
    // Neither level exists yet, so the writer has to make both, and the modes of both are checked
    // below.
    const QString folder = dir_.filePath(QStringLiteral("records/today"));
    const auto& frames = video(64);
    int audio_frames = 0;
    {
        WebmFileWriter writer(folder, QStringLiteral("a/b:c"));
        // Before the first picture there is no file to hold sound.
        writer.addAudioPacket(audio(0, 2));
        // Sound alone must not even create the folder.
        EXPECT_FALSE(QFileInfo::exists(folder));

        // About 30 ms apart, but the fifth picture comes late and the sixth right on it, as on
        // a busy machine: the sixth still gets a timestamp of its own.
        const auto pause = [](size_t i) { return i == 3 ? 45 : (i == 4 ? 0 : 15); };
        // The pause is taken twice a round, so the gaps after the first seven pictures are 30, 30,
        // 30, 90, 0, 30 and 30 ms. They add up to 240 ms, above the 210 ms asked for at the end.
        for (size_t i = 0; i < frames.size(); ++i)
        {
            writer.addVideoPacket(frames[i]);
            QThread::msleep(pause(i));
            // Each round brings 40 ms of sound but most last about 30 ms, so the sound runs ahead
            // of the clock and has to be stamped from the end of the frame before.
            writer.addAudioPacket(audio(static_cast<int>(i) * 2, 2));
            audio_frames += 2;
            // Never written: mono, 44100 Hz, raw sound, an empty video frame.
            writer.addAudioPacket(audio(0, 1, AudioPacket::CHANNELS_MONO));
            writer.addAudioPacket(
                audio(0, 1, AudioPacket::CHANNELS_STEREO, AudioPacket::SAMPLING_RATE_44100));
            AudioPacket raw = audio(0, 1);
            raw.set_encoding(proto::audio::ENCODING_RAW);
            writer.addAudioPacket(raw);
            // Has no format, so it does not open another file; it reaches writeFrame, which
            // refuses it with a warning.
            proto::video::Packet empty;
            empty.set_encoding(proto::video::ENCODING_VP9);
            writer.addVideoPacket(empty);
            QThread::msleep(pause(i));
        }
        // Refused packets are not errors of the recording.
        EXPECT_EQ(writer.error(), WebmFileWriter::Error::NONE);
    }

    const QStringList files = recordings(folder);
    ASSERT_EQ(files.size(), 1);
    // The name given was "a/b:c"; the 0 before the extension is the number of the first file.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/a_b_c-\\d{8}-\\d{6}\\.\\d{3}\\.0\\.webm$"))
                    .match(files[0])
                    .hasMatch())
        << qPrintable(files[0]);
    EXPECT_EQ(modeOf(files[0]), 0600u);
    EXPECT_EQ(modeOf(dir_.filePath(QStringLiteral("records"))), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);

    std::optional<test::WebmProbe> probe = test::probeWebm(files[0]);
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe->format.contains(QStringLiteral("webm"))) << qPrintable(probe->format);
    // Video was added first, so it is stream 0 and sound is stream 1.
    ASSERT_EQ(probe->streams.size(), 2);
    EXPECT_EQ(probe->streams[0].codec, QStringLiteral("vp9"));
    EXPECT_EQ(probe->streams[0].width, 64);
    EXPECT_EQ(probe->streams[0].height, 48);
    EXPECT_EQ(probe->streams[1].codec, QStringLiteral("opus"));
    EXPECT_EQ(probe->streams[1].sample_rate, 48000);
    EXPECT_EQ(probe->streams[1].channels, 2);
    EXPECT_TRUE(probe->decode_errors.isEmpty()) << qPrintable(probe->decode_errors);

    int video_count = 0;
    int audio_count = 0;
    // Start values that let a first packet at 0 ms pass: 0 is greater than -1, and 0 is at least
    // -20 + 20.
    qint64 last_video_pts = -1;
    qint64 last_audio_pts = -20;
    for (const test::WebmProbe::Packet& packet : probe->packets)
    {
        if (packet.stream == 0)
        {
            // One start for both tracks: the first picture is at 0, and it alone is a key frame.
            EXPECT_EQ(packet.key, video_count == 0) << video_count;
            if (video_count == 0)
            {
                EXPECT_EQ(packet.pts_ms, 0);
            }
            EXPECT_GT(packet.pts_ms, last_video_pts);
            last_video_pts = packet.pts_ms;
            ++video_count;
        }
        else
        {
            // Each 20 ms frame after the one before, never on top of it.
            EXPECT_GE(packet.pts_ms, last_audio_pts + 20);
            last_audio_pts = packet.pts_ms;
            ++audio_count;
        }
    }
    // Exact counts, 8 pictures and 16 sound frames, also show that none of the refused packets got
    // in.
    EXPECT_EQ(video_count, static_cast<int>(frames.size()));
    EXPECT_EQ(audio_count, audio_frames);
    // Eight pictures: the seven gaps between them add up to at least 210 ms.
    EXPECT_GE(last_video_pts, 7 * 30);

    EXPECT_TRUE(probe->mkvinfo.contains(QStringLiteral("Codec ID: V_VP9")));
    EXPECT_TRUE(probe->mkvinfo.contains(QStringLiteral("Codec ID: A_OPUS")));
    EXPECT_TRUE(probe->mkvinfo.contains(QStringLiteral("Writing application: Fyrel")))
        << qPrintable(probe->mkvinfo);
    EXPECT_TRUE(probe->mkvinfo.contains(QStringLiteral("Sampling frequency: 48000")));
    EXPECT_TRUE(probe->mkvinfo.contains(QStringLiteral("Channels: 2")));
}

TEST_F(WebmFileWriterTest, ANewPictureSizeFinishesTheFileAndOpensTheNextNumber)
{
    {
        WebmFileWriter writer(dir_.path(), QStringLiteral("host"));
        for (const auto& packet : video(64)) writer.addVideoPacket(packet);
        // The first packet of this stream carries a format, which closes file 0 and opens file 1;
        // the other seven go into the open file.
        for (const auto& packet : video(96)) writer.addVideoPacket(packet);
    }
    const QStringList files = recordings(dir_.path());
    ASSERT_EQ(files.size(), 2);
    const int sizes[] = {64, 96};
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const QString suffix = QStringLiteral(".%1.webm").arg(i);
        // Found by its number, so the check does not depend on the order of the list.
        const auto it = std::find_if(files.begin(), files.end(),
                                     [&](const QString& f) { return f.endsWith(suffix); });
        ASSERT_NE(it, files.end());
        EXPECT_EQ(modeOf(*it), 0600u);
        std::optional<test::WebmProbe> probe = test::probeWebm(*it);
        ASSERT_TRUE(probe);
        // The sound track is there even though no sound was sent, because both tracks are added
        // before the header.
        ASSERT_EQ(probe->streams.size(), 2);
        EXPECT_EQ(probe->streams[0].width, sizes[i]);
        // All eight are pictures.
        ASSERT_EQ(probe->packets.size(), 8);
        EXPECT_TRUE(probe->packets[0].key);
        EXPECT_EQ(probe->packets[0].pts_ms, 0);
        // Written within a millisecond or two, yet each picture has a time of its own.
        for (int p = 1; p < 8; ++p)
            EXPECT_GT(probe->packets[p].pts_ms, probe->packets[p - 1].pts_ms) << p;
        EXPECT_TRUE(probe->decode_errors.isEmpty()) << qPrintable(probe->decode_errors);
    }
}

TEST_F(WebmFileWriterTest, Vp8AfterVp9FinishesTheFileAndWritesNothingMore)
{
    {
        WebmFileWriter writer(dir_.path(), QStringLiteral("host"));
        for (int i = 0; i < 4; ++i) writer.addVideoPacket(video(64).at(i));

        // Still VP9 data, with only the label changed: the writer goes by the encoding field and
        // does not look into the data.
        proto::video::Packet vp8 = video(64).at(4);
        vp8.set_encoding(proto::video::ENCODING_VP8);
        const std::string log = test::errorOutput([&] { writer.addVideoPacket(vp8); });
        EXPECT_NE(log.find("Not supported video encoding"), std::string::npos) << log;

        // VP9 again, but without a format: nothing until a packet with one comes.
        writer.addVideoPacket(video(64).at(5));
        writer.addAudioPacket(audio(0, 2));
        // An unsupported encoding is logged but does not set the error.
        EXPECT_EQ(writer.error(), WebmFileWriter::Error::NONE);
    }
    const QStringList files = recordings(dir_.path());
    ASSERT_EQ(files.size(), 1);
    std::optional<test::WebmProbe> probe = test::probeWebm(files[0]);
    ASSERT_TRUE(probe);
    // The four pictures from before the VP8 packet, and nothing after it.
    EXPECT_EQ(probe->packets.size(), 4);
    EXPECT_TRUE(probe->decode_errors.isEmpty()) << qPrintable(probe->decode_errors);
}

TEST_F(WebmFileWriterTest, AFolderOrFileThatCannotBeMadeEndsTheRecording)
{
    // A plain file where a folder is needed, so that no folder can be made below it.
    QFile plain(dir_.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    struct Case
    {
        QString folder;
        QString name;
        WebmFileWriter::Error error;
        const char* log;
    };
    // The first case fails while making the folder. In the second the folder is made, but 300
    // characters exceed the usual limit of 255 for a file name, so open fails.
    const Case cases[] = {
        {dir_.filePath(QStringLiteral("plain/records")), QStringLiteral("host"),
         WebmFileWriter::Error::CREATE_DIRECTORY, "Unable to create path"},
        // Longer than a file name may be.
        {dir_.filePath(QStringLiteral("records")), QString(300, QLatin1Char('n')),
         WebmFileWriter::Error::CREATE_FILE, "Could not open file for writing"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.log);
        WebmFileWriter writer(c.folder, c.name);
        EXPECT_EQ(writer.error(), WebmFileWriter::Error::NONE);
        // This packet carries the format, so it is the one that runs init.
        const std::string log = test::errorOutput([&] { writer.addVideoPacket(video(64).at(0)); });
        EXPECT_EQ(writer.error(), c.error);
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        // Logged by addVideoPacket on top of the line from init that names the cause.
        EXPECT_NE(log.find("init failed"), std::string::npos) << log;

        // The error stays, and nothing is written.
        writer.addVideoPacket(video(64).at(1));
        writer.addAudioPacket(audio(0, 1));
        EXPECT_EQ(writer.error(), c.error);
        // Empty for different reasons: the first folder was never made, the second exists but
        // holds no file.
        EXPECT_TRUE(recordings(c.folder).isEmpty());
    }
    EXPECT_FALSE(QFileInfo(dir_.filePath(QStringLiteral("plain/records"))).exists());
}

}  // namespace
