// The statistics texts as one table, and the dialog that shows them.

#include "client/ui/desktop/statistics_dialog.h"
#include "client/ui/desktop/statistics_texts.h"

#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <limits>

namespace
{

using namespace Qt::StringLiterals;

QString row(const StatisticsTexts::Rows& rows, StatisticsTexts::Row which)
{
    for (const auto& [index, text] : rows)
    {
        if (index == which)
            return text;
    }
    ADD_FAILURE() << "no row " << which;
    return QString();
}

TEST(StatisticsTextsTest, EachFigureInItsRow)
{
    using T = StatisticsTexts;
    constexpr int kIntMax = std::numeric_limits<int>::max();

    NetworkWorker::Metrics network;
    network.tcp_total_rx = 2048;
    network.tcp_total_tx = 10;
    network.tcp_speed_rx = 1536;
    network.udp_method = 0;
    const T::Rows network_rows = T::network(network);

    VideoWorker::Metrics video;
    video.packet_count = 12;
    video.min_packet_size = 100;
    video.max_packet_size = 4096;
    video.avg_packet_size = 1024;
    video.encoding = proto::video::Encoding(3);
    video.capturer_type = proto::video::SCREEN_CAPTURER_TYPE_LINUX_X11;
    video.fps = 30;
    video.cursor_shape_count = 5;
    video.taken_cursors_from_cache = 2;
    video.cached_cursors = 3;
    video.cursor_position_count = 77;
    const T::Rows video_rows = T::video(video);

    VideoWorker::Metrics frame_only;
    frame_only.video_size = QSize(1920, 1080);
    frame_only.quality = 80;
    frame_only.capture_fps = 25;
    frame_only.encoding = proto::video::ENCODING_VP9;
    frame_only.capturer_type = proto::video::ScreenCapturerType(99);

    VideoWorker::Metrics both_sizes = frame_only;
    both_sizes.preferred_size = QSize(1280, 720);
    both_sizes.encoding = proto::video::ENCODING_VP8;

    AudioWorker::Metrics audio;
    audio.packet_count = 9;
    audio.min_packet_size = 1;
    audio.max_packet_size = 3;
    audio.avg_packet_size = 2;

    struct Case
    {
        const char* name;
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        {"duration", T::duration(std::chrono::seconds(90)), u"00:01:30"_s},
        {"duration over a day", T::duration(std::chrono::seconds(90061)), u"25:01:01"_s},
        {"tcp total", row(network_rows, T::ROW_TCP_TOTAL), u"2 kB / 10 B"_s},
        {"tcp speed", row(network_rows, T::ROW_TCP_SPEED), u"1.5 kB/s / 0 B/s"_s},
        {"udp off", row(network_rows, T::ROW_UDP_METHOD), u"Disabled"_s},
        {"no estimate", row(network_rows, T::ROW_BANDWIDTH), u"-"_s},
        {"direct", T::udpMethod(1), u"Direct"_s},
        {"gateway host", T::udpMethod(2), u"Gateway (host)"_s},
        {"gateway client", T::udpMethod(3), u"Gateway (client)"_s},
        {"hole punching", T::udpMethod(4), u"Hole punching"_s},
        {"unknown method", T::udpMethod(5), u"Disabled"_s},
        {"video packets", row(video_rows, T::ROW_VIDEO_PACKETS), u"12"_s},
        {"video sizes", row(video_rows, T::ROW_VIDEO_PACKET_SIZES), u"100 B / 4 kB / 1 kB"_s},
        {"codec 3", row(video_rows, T::ROW_VIDEO_CAPTURER), u"LINUX_X11 / UNKNOWN"_s},
        {"unknown capturer", row(T::video(frame_only), T::ROW_VIDEO_CAPTURER), u"UNKNOWN / VP9"_s},
        {"vp8", row(T::video(both_sizes), T::ROW_VIDEO_CAPTURER), u"UNKNOWN / VP8"_s},
        {"fps", row(video_rows, T::ROW_FPS), u"30"_s},
        {"capture 0", row(video_rows, T::ROW_CAPTURE_FPS), u"-"_s},
        {"capture 25", row(T::video(frame_only), T::ROW_CAPTURE_FPS), u"25"_s},
        {"no sizes", row(video_rows, T::ROW_SIZES), u"None"_s},
        {"frame only", row(T::video(frame_only), T::ROW_SIZES), u"None / 1920x1080"_s},
        {"both sizes", row(T::video(both_sizes), T::ROW_SIZES), u"1280x720 / 1920x1080"_s},
        {"quality auto", row(video_rows, T::ROW_QUALITY), u"Auto"_s},
        {"quality 80", row(T::video(frame_only), T::ROW_QUALITY), u"80"_s},
        {"cursor shapes", row(video_rows, T::ROW_CURSOR_SHAPES), u"5 / 2"_s},
        {"cursor cache", row(video_rows, T::ROW_CURSOR_CACHE), u"3"_s},
        {"cursor positions", row(video_rows, T::ROW_CURSOR_POSITIONS), u"77"_s},
        {"audio packets", row(T::audio(audio), T::ROW_AUDIO_PACKETS), u"9"_s},
        {"audio sizes", row(T::audio(audio), T::ROW_AUDIO_PACKET_SIZES), u"1 B / 3 B / 2 B"_s},
        {"mouse none", T::mouse(0, 0), u"0 / 0 (0 %)"_s},
        {"mouse 1 of 3", T::mouse(1, 2), u"1 / 2 (66 %)"_s},
        {"mouse 10 of 100", T::mouse(90, 10), u"90 / 10 (10 %)"_s},
        // dropped * 100 and sent + dropped both exceed 32 bits here.
        {"mouse many drops", T::mouse(kIntMax, kIntMax), u"%1 / %1 (50 %)"_s.arg(kIntMax)},
        {"mouse only drops", T::mouse(0, 30000000), u"0 / 30000000 (100 %)"_s},
        {"clipboard", T::clipboard(4, 7), u"4 / 7"_s},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(StatisticsDialogTest, RowsStartEmptyAndTakeTheirFigures)
{
    StatisticsDialog dialog(nullptr);
    auto* tree = dialog.findChild<QTreeWidget*>(u"tree"_s);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), StatisticsTexts::ROW_COUNT);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), u"Duration"_s);
    EXPECT_EQ(tree->topLevelItem(22)->text(0), u"Cursor Pos Count"_s);
    EXPECT_EQ(tree->headerItem()->text(0), u"Parameter"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Statistics"_s);
    for (int i = 0; i < StatisticsTexts::ROW_COUNT; ++i)
        EXPECT_TRUE(dialog.value(i).isEmpty()) << i;

    dialog.setDuration(90);
    dialog.setMouseMetrics(1, 2);
    dialog.setKeyMetrics(11);
    dialog.setTextMetrics(12);
    dialog.setClipboardMetrics(3, 4);
    NetworkWorker::Metrics network;
    network.udp_method = 4;
    dialog.onNetworkMetrics(network);
    EXPECT_EQ(dialog.value(0), u"00:01:30"_s);
    EXPECT_EQ(dialog.value(16), u"1 / 2 (66 %)"_s);
    EXPECT_EQ(dialog.value(17), u"11"_s);
    EXPECT_EQ(dialog.value(18), u"12"_s);
    EXPECT_EQ(dialog.value(19), u"3 / 4"_s);
    EXPECT_EQ(dialog.value(5), u"Hole punching"_s);
    // Rows whose source never reported stay empty.
    EXPECT_TRUE(dialog.value(9).isEmpty());
    EXPECT_TRUE(dialog.value(7).isEmpty());
    dialog.setValue(99, u"nowhere"_s);  // No such row: nothing.
}

TEST(StatisticsDialogTest, AsksForFiguresOnceASecondNotAtOnce)
{
    StatisticsDialog dialog(nullptr);
    QSignalSpy required(&dialog, &StatisticsDialog::sig_metricsRequired);
    EXPECT_EQ(required.count(), 0);
    ASSERT_TRUE(required.wait(3000));
    EXPECT_EQ(required.count(), 1);
}

}  // namespace
