#ifndef BASE_CODEC_WEBM_FILE_WRITER_H
#define BASE_CODEC_WEBM_FILE_WRITER_H

#include "base/threading/thread_checker.h"
#include "messages/desktop_audio.pb.h"
#include "messages/desktop_video.pb.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct AVFormatContext;
struct AVIOContext;
struct AVStream;

// Writes a recording of a desktop session into WebM files: the re-encoded VP9 pictures and the
// host's Opus sound as received, one video and one audio track (48000 Hz stereo), timestamps in
// nanoseconds from the file's first frame. The first video packet opens file 0; a packet with a
// new format (the picture size changed) finishes the file and opens the next number. Files are
// named after the session, the time they were opened and their number, and are private to the
// user (folders made 0700, files 0600).
//
// Used on one thread (the video worker's); owned by the video worker while it records.
class WebmFileWriter
{
    Q_GADGET

public:
    enum class Error
    {
        NONE = 0,
        CREATE_DIRECTORY = 1,
        CREATE_FILE = 2,
        WRITE_FILE = 3
    };
    Q_ENUM(Error)

    // Opens nothing yet: the first video packet with a format opens the first file.
    WebmFileWriter(const QString& path, const QString& name);
    ~WebmFileWriter();

    WebmFileWriter(const WebmFileWriter&) = delete;
    WebmFileWriter& operator=(const WebmFileWriter&) = delete;

    void addVideoPacket(const proto::video::Packet& packet);
    // Keeps only Opus at 48000 Hz stereo, and only while a file is open.
    void addAudioPacket(const proto::audio::Packet& packet);
    // Finishes the current file, if any. The error stays.
    void close();

    // The error that ended the recording; once set it stays.
    Error error() const { return error_; }

    // |name| with every character that cannot stand in a file name replaced by an underscore.
    static QString sanitizedFileName(const QString& name);

private:
    struct FormatContextDeleter
    {
        void operator()(AVFormatContext* context) const;
    };
    struct IoContextDeleter
    {
        void operator()(AVIOContext* context) const;
    };

    bool init();
    bool addVideoTrack(int width, int height, const char* codec_id);
    bool addAudioTrack(int sample_rate, int channels, const char* codec_id);
    // A new stream of |type| (an AVMediaType) for |codec_id|, numbered into |track|; null,
    // after an ERROR line, when the track exists or cannot be made.
    AVStream* addTrack(int type, const char* codec_id, uint64_t* track);
    bool writeHeader();
    bool writeFrame(const std::string& frame, int64_t timestamp_ns, uint64_t track, bool is_key);
    int64_t timestampNs();

    static int writePacket(void* opaque, uint8_t* data, int size);
    static int64_t seekPacket(void* opaque, int64_t offset, int whence);

    static constexpr QStringView kInvalidCharacters = u"/\\:*?\"<>|";

    const QString path_;
    const QString name_;
    int32_t file_counter_ = 0;

    // The open file, its I/O layer and the muxer over them; all three exist together.
    int file_ = -1;
    std::unique_ptr<AVIOContext, IoContextDeleter> io_;
    std::unique_ptr<AVFormatContext, FormatContextDeleter> muxer_;
    bool header_written_ = false;

    // Track numbers as the file holds them; 0 = none.
    uint64_t audio_track_ = 0;
    uint64_t video_track_ = 0;

    std::optional<std::chrono::steady_clock::time_point> start_time_;
    // Where the last audio frame written ends, in nanoseconds from the start.
    int64_t audio_end_ns_ = 0;
    // The earliest the next picture may be stamped.
    int64_t video_next_ns_ = 0;
    proto::video::Encoding last_video_encoding_ = proto::video::ENCODING_UNKNOWN;
    Error error_ = Error::NONE;

    ThreadChecker thread_checker_;
};

#endif  // BASE_CODEC_WEBM_FILE_WRITER_H
