// The desktop session's statistics window at the size it opens with, in every interface language
// the program has, showing the widest figures a session reaches, for the X11 pictures of the
// statistics. Prints "RESULT saved <path>" for each picture and "RESULT clipped <locale> <row>
// <text>" for each cell narrower than its text.

#include "base/gui/gui_application.h"
#include "client/ui/desktop/statistics_dialog.h"
#include "client/ui/desktop/statistics_texts.h"

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <limits>

namespace
{

void result(const char* name, const QString& value)
{
    std::printf("RESULT %s %s\n", name, qPrintable(value));
    std::fflush(stdout);
}

// Cells whose text needs more room than the view shows of their column.
void reportClipped(StatisticsDialog* dialog, const QString& locale)
{
    auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("tree"));
    QHeaderView* header = tree->header();
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
    {
        for (int column = 0; column < 2; ++column)
        {
            const int shown =
                std::min(header->sectionSize(column),
                         tree->viewport()->width() - header->sectionViewportPosition(column));
            const QModelIndex index = tree->model()->index(row, column);
            if (tree->sizeHintForIndex(index).width() <= shown)
                continue;
            result("clipped", QStringLiteral("%1 %2 %3")
                                  .arg(locale)
                                  .arg(row)
                                  .arg(tree->topLevelItem(row)->text(column)));
        }
    }
}

// Every figure at the largest value a session shows in the unit 1024^|step|, through the same
// slots the session's workers fill.
void fill(StatisticsDialog* dialog, int step)
{
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr quint32 kUint32Max = std::numeric_limits<quint32>::max();
    quint64 bytes = 1023;
    for (int i = 0; i < step; ++i) bytes *= 1024;
    const int speed = bytes <= quint64(kIntMax) ? int(bytes) : kIntMax;

    dialog->setDuration(9999 * 3600 + 3599);
    dialog->setMouseMetrics(kIntMax, kIntMax);
    dialog->setKeyMetrics(kIntMax);
    dialog->setTextMetrics(kIntMax);
    dialog->setClipboardMetrics(kIntMax, kIntMax);

    NetworkWorker::Metrics network;
    network.tcp_total_rx = network.tcp_total_tx = qint64(bytes);
    network.udp_total_rx = network.udp_total_tx = qint64(bytes);
    network.tcp_speed_rx = network.tcp_speed_tx = speed;
    network.udp_speed_rx = network.udp_speed_tx = speed;
    network.udp_method = 3;
    network.bandwidth_estimate = qint64(bytes);
    dialog->onNetworkMetrics(network);

    VideoWorker::Metrics video;
    video.packet_count = 9999999999;
    video.min_packet_size = video.max_packet_size = video.avg_packet_size = bytes;
    video.fps = kIntMax;
    video.capture_fps = kUint32Max;
    video.preferred_size = QSize(VideoWorker::kMaxFrameSide, VideoWorker::kMaxFrameSide);
    video.video_size = QSize(VideoWorker::kMaxFrameSide, VideoWorker::kMaxFrameSide);
    video.quality = kUint32Max;
    video.capturer_type = proto::video::SCREEN_CAPTURER_TYPE_ANDROID_MEDIA;
    video.encoding = proto::video::Encoding(3);
    video.cursor_shape_count = kIntMax;
    video.cursor_position_count = kIntMax;
    video.cached_cursors = kUint32Max;
    video.taken_cursors_from_cache = kUint32Max;
    dialog->onVideoMetrics(video);

    AudioWorker::Metrics audio;
    audio.packet_count = 9999999999;
    audio.min_packet_size = audio.max_packet_size = audio.avg_packet_size = bytes;
    dialog->onAudioMetrics(audio);
}

}  // namespace

int runStatisticsPictures(const QString& out_dir)
{
    auto* application = GuiApplication::instance();
    application->setTheme(QStringLiteral("light"));
    int pictures = 0;
    for (const auto& [locale, name] : application->localeList())
    {
        application->setLocale(locale);
        StatisticsDialog dialog(nullptr);
        dialog.move(40, 40);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog, 20000))
            return 2;
        // The figures the window was reported with, then the widest of each unit.
        VideoWorker::Metrics reported;
        reported.min_packet_size = 357;
        reported.max_packet_size = 4859;
        reported.avg_packet_size = 1434;
        dialog.onVideoMetrics(reported);
        QCoreApplication::processEvents();
        reportClipped(&dialog, locale);
        for (int step = 0; step < 5; ++step)
        {
            fill(&dialog, step);
            QCoreApplication::processEvents();
            reportClipped(&dialog, locale);
        }
        QTest::qWait(100);
        const QString path = QStringLiteral("%1/statistics-%2-light.png").arg(out_dir, locale);
        result("saved", dialog.grab().save(path) ? path : QString());
        ++pictures;
    }
    result("pictures", QString::number(pictures));
    return 0;
}
