#ifndef CLIENT_UI_DESKTOP_STATISTICS_TEXTS_H
#define CLIENT_UI_DESKTOP_STATISTICS_TEXTS_H

#include "client/media/audio_worker.h"
#include "client/media/video_worker.h"
#include "client/session/network_worker.h"

#include <QList>
#include <QString>

#include <chrono>
#include <utility>

// The texts of the desktop session's statistics: each figure formatted for its row of the
// statistics table. No state; GUI thread (the unit words are translated).
class StatisticsTexts
{
public:
    enum Row : int
    {
        ROW_DURATION = 0,
        ROW_TCP_TOTAL = 1,
        ROW_TCP_SPEED = 2,
        ROW_UDP_TOTAL = 3,
        ROW_UDP_SPEED = 4,
        ROW_UDP_METHOD = 5,
        ROW_BANDWIDTH = 6,
        ROW_VIDEO_PACKETS = 7,
        ROW_VIDEO_PACKET_SIZES = 8,
        ROW_AUDIO_PACKETS = 9,
        ROW_AUDIO_PACKET_SIZES = 10,
        ROW_VIDEO_CAPTURER = 11,
        ROW_FPS = 12,
        ROW_CAPTURE_FPS = 13,
        ROW_SIZES = 14,
        ROW_QUALITY = 15,
        ROW_MOUSE = 16,
        ROW_KEYS = 17,
        ROW_TEXT = 18,
        ROW_CLIPBOARD = 19,
        ROW_CURSOR_SHAPES = 20,
        ROW_CURSOR_CACHE = 21,
        ROW_CURSOR_POSITIONS = 22,
        ROW_COUNT = 23
    };

    using Rows = QList<std::pair<Row, QString>>;

    static QString duration(std::chrono::seconds seconds);
    static Rows network(const NetworkWorker::Metrics& metrics);
    static Rows video(const VideoWorker::Metrics& metrics);
    static Rows audio(const AudioWorker::Metrics& metrics);
    // "90 / 10 (10 %)". The share is counted in 64 bits: |dropped| * 100 does not fit in 32 once
    // about 21 million events were dropped.
    static QString mouse(int sent, int dropped);
    static QString clipboard(int read, int sent);

    // For each row, the texts that may be its widest: its figures at the largest values a
    // session reaches, with every unit the figure can take (the units are translated, so which is
    // widest depends on the language). Sizes and speeds are taken with four digits in each unit,
    // which covers everything below 10,000 TB (beyond it the figure goes to exponent form);
    // 32-bit counts at their maximum; 64-bit counts at ten digits (more than five years at sixty a
    // second); frame sizes at the largest side a host may announce; the duration at 9,999 hours.
    static Rows widest();

    static QString udpMethod(int method);
    static QString capturerName(proto::video::ScreenCapturerType type);
    static QString encodingName(proto::video::Encoding encoding);

private:
    StatisticsTexts() = delete;
};

#endif  // CLIENT_UI_DESKTOP_STATISTICS_TEXTS_H
