#include "client/ui/desktop/statistics_texts.h"

#include "common/text/formatter.h"

#include <QStringList>

#include <limits>

namespace
{

constexpr QLatin1String kSeparator(" / ");

QString joined(const QStringList& parts)
{
    return parts.join(kSeparator);
}

QString sizes(quint64 min, quint64 max, quint64 avg)
{
    return joined(
        {Formatter::sizeToString(min), Formatter::sizeToString(max), Formatter::sizeToString(avg)});
}

QString pixelSize(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace

// static
QString StatisticsTexts::duration(std::chrono::seconds seconds)
{
    return Formatter::durationToString(seconds);
}

// static
StatisticsTexts::Rows StatisticsTexts::network(const NetworkWorker::Metrics& metrics)
{
    const auto size = [](qint64 bytes)
    {
        return Formatter::sizeToString(quint64(qMax<qint64>(bytes, 0)));
    };
    const auto speed = [](qint64 bytes)
    {
        return Formatter::transferSpeedToString(bytes);
    };
    return {
        {ROW_TCP_TOTAL, joined({size(metrics.tcp_total_rx), size(metrics.tcp_total_tx)})},
        {ROW_TCP_SPEED, joined({speed(metrics.tcp_speed_rx), speed(metrics.tcp_speed_tx)})},
        {ROW_UDP_TOTAL, joined({size(metrics.udp_total_rx), size(metrics.udp_total_tx)})},
        {ROW_UDP_SPEED, joined({speed(metrics.udp_speed_rx), speed(metrics.udp_speed_tx)})},
        {ROW_UDP_METHOD, udpMethod(metrics.udp_method)},
        {ROW_BANDWIDTH,
         metrics.bandwidth_estimate != 0 ? speed(metrics.bandwidth_estimate) : QStringLiteral("-")},
    };
}

// static
StatisticsTexts::Rows StatisticsTexts::video(const VideoWorker::Metrics& metrics)
{
    QString sizes_text = QStringLiteral("None");
    if (metrics.preferred_size.width() >= 1 && metrics.preferred_size.height() >= 1)
        sizes_text = pixelSize(metrics.preferred_size);
    if (metrics.video_size.width() >= 1 && metrics.video_size.height() >= 1)
        sizes_text += kSeparator + pixelSize(metrics.video_size);

    return {
        {ROW_VIDEO_PACKETS, QString::number(metrics.packet_count)},
        {ROW_VIDEO_PACKET_SIZES,
         sizes(metrics.min_packet_size, metrics.max_packet_size, metrics.avg_packet_size)},
        {ROW_VIDEO_CAPTURER,
         joined({capturerName(metrics.capturer_type), encodingName(metrics.encoding)})},
        {ROW_FPS, QString::number(metrics.fps)},
        {ROW_CAPTURE_FPS,
         metrics.capture_fps ? QString::number(metrics.capture_fps) : QStringLiteral("-")},
        {ROW_SIZES, sizes_text},
        {ROW_QUALITY, metrics.quality ? QString::number(metrics.quality) : QStringLiteral("Auto")},
        {ROW_CURSOR_SHAPES, joined({QString::number(metrics.cursor_shape_count),
                                    QString::number(metrics.taken_cursors_from_cache)})},
        {ROW_CURSOR_CACHE, QString::number(metrics.cached_cursors)},
        {ROW_CURSOR_POSITIONS, QString::number(metrics.cursor_position_count)},
    };
}

// static
StatisticsTexts::Rows StatisticsTexts::audio(const AudioWorker::Metrics& metrics)
{
    return {
        {ROW_AUDIO_PACKETS, QString::number(metrics.packet_count)},
        {ROW_AUDIO_PACKET_SIZES,
         sizes(metrics.min_packet_size, metrics.max_packet_size, metrics.avg_packet_size)},
    };
}

// static
QString StatisticsTexts::mouse(int sent, int dropped)
{
    const qint64 total = qint64(sent) + qint64(dropped);
    const qint64 percent = total != 0 ? qint64(dropped) * 100 / total : 0;
    return QStringLiteral("%1 / %2 (%3 %)").arg(sent).arg(dropped).arg(percent);
}

// static
QString StatisticsTexts::clipboard(int read, int sent)
{
    return joined({QString::number(read), QString::number(sent)});
}

// static
StatisticsTexts::Rows StatisticsTexts::widest()
{
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr quint32 kUint32Max = std::numeric_limits<quint32>::max();
    constexpr qint64 kTenDigits = 9999999999;
    const QString count32 = QString::number(kIntMax);
    const QString count64 = QString::number(kTenDigits);

    Rows rows;
    rows.append({ROW_DURATION, duration(std::chrono::hours(9999) + std::chrono::seconds(3599))});

    // 1023 of each unit: the widest four digits, as 1024 moves to the next unit.
    for (quint64 unit = 1, step = 0; step < 5; unit *= 1024, ++step)
    {
        const quint64 bytes = 1023 * unit;
        NetworkWorker::Metrics network;
        network.tcp_total_rx = network.tcp_total_tx = qint64(bytes);
        network.udp_total_rx = network.udp_total_tx = qint64(bytes);
        // Speeds are 32-bit: at most 2 GB/s.
        const int speed = bytes <= quint64(kIntMax) ? int(bytes) : kIntMax;
        network.tcp_speed_rx = network.tcp_speed_tx = speed;
        network.udp_speed_rx = network.udp_speed_tx = speed;
        network.bandwidth_estimate = qint64(bytes);
        for (const auto& row : StatisticsTexts::network(network))
        {
            if (row.first != ROW_UDP_METHOD)
                rows.append(row);
        }
        const QString three = sizes(bytes, bytes, bytes);
        rows.append({ROW_VIDEO_PACKET_SIZES, three});
        rows.append({ROW_AUDIO_PACKET_SIZES, three});
    }
    for (int method = 0; method <= 4; ++method) rows.append({ROW_UDP_METHOD, udpMethod(method)});

    rows.append({ROW_VIDEO_PACKETS, count64});
    rows.append({ROW_AUDIO_PACKETS, count64});
    for (int capturer = proto::video::ScreenCapturerType_MIN;
         capturer <= proto::video::ScreenCapturerType_MAX; ++capturer)
    {
        for (int encoding = proto::video::Encoding_MIN; encoding <= proto::video::Encoding_MAX;
             ++encoding)
        {
            rows.append({ROW_VIDEO_CAPTURER,
                         joined({capturerName(proto::video::ScreenCapturerType(capturer)),
                                 encodingName(proto::video::Encoding(encoding))})});
        }
    }
    rows.append({ROW_FPS, count32});
    rows.append({ROW_CAPTURE_FPS, QString::number(kUint32Max)});
    const QString side = QString::number(VideoWorker::kMaxFrameSide);
    const QString frame = side + QLatin1Char('x') + side;
    rows.append({ROW_SIZES, frame + kSeparator + frame});
    rows.append({ROW_SIZES, QStringLiteral("None") + kSeparator + frame});
    rows.append({ROW_QUALITY, QString::number(kUint32Max)});
    rows.append({ROW_MOUSE, mouse(kIntMax, kIntMax)});
    rows.append({ROW_MOUSE, mouse(0, kIntMax)});
    rows.append({ROW_KEYS, count32});
    rows.append({ROW_TEXT, count32});
    rows.append({ROW_CLIPBOARD, clipboard(kIntMax, kIntMax)});
    rows.append({ROW_CURSOR_SHAPES, joined({count32, QString::number(kUint32Max)})});
    rows.append({ROW_CURSOR_CACHE, QString::number(kUint32Max)});
    rows.append({ROW_CURSOR_POSITIONS, count32});
    return rows;
}

// static
QString StatisticsTexts::udpMethod(int method)
{
    switch (method)
    {
        case 1:
            return QStringLiteral("Direct");
        case 2:
            return QStringLiteral("Gateway (host)");
        case 3:
            return QStringLiteral("Gateway (client)");
        case 4:
            return QStringLiteral("Hole punching");
        default:
            return QStringLiteral("Disabled");
    }
}

// static
QString StatisticsTexts::capturerName(proto::video::ScreenCapturerType type)
{
    switch (type)
    {
        case proto::video::SCREEN_CAPTURER_TYPE_FAKE:
            return QStringLiteral("FAKE");
        case proto::video::SCREEN_CAPTURER_TYPE_WIN_GDI:
            return QStringLiteral("WIN_GDI");
        case proto::video::SCREEN_CAPTURER_TYPE_WIN_DXGI:
            return QStringLiteral("WIN_DXGI");
        case proto::video::SCREEN_CAPTURER_TYPE_LINUX_X11:
            return QStringLiteral("LINUX_X11");
        case proto::video::SCREEN_CAPTURER_TYPE_LINUX_WAYLAND:
            return QStringLiteral("LINUX_WAYLAND");
        case proto::video::SCREEN_CAPTURER_TYPE_LINUX_KMS:
            return QStringLiteral("LINUX_KMS");
        case proto::video::SCREEN_CAPTURER_TYPE_LINUX_KWIN:
            return QStringLiteral("LINUX_KWIN");
        case proto::video::SCREEN_CAPTURER_TYPE_LINUX_WLR:
            return QStringLiteral("LINUX_WLR");
        case proto::video::SCREEN_CAPTURER_TYPE_MACOSX:
            return QStringLiteral("MACOSX");
        case proto::video::SCREEN_CAPTURER_TYPE_ANDROID_MEDIA:
            return QStringLiteral("ANDROID_MEDIA");
        default:
            return QStringLiteral("UNKNOWN");
    }
}

// static
QString StatisticsTexts::encodingName(proto::video::Encoding encoding)
{
    switch (encoding)
    {
        case proto::video::ENCODING_VP8:
            return QStringLiteral("VP8");
        case proto::video::ENCODING_VP9:
            return QStringLiteral("VP9");
        default:
            return QStringLiteral("UNKNOWN");
    }
}
