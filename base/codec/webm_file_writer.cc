/*
 * Muxes VP9 pictures and Opus frames into WebM files through libavformat, reached by way of
 * AvFormatLibrary. Video drives the state: a changed encoding or a packet with a format closes the
 * current file, and a VP9 format then runs init, the two track calls and writeHeader, in that
 * order. From there writeFrame takes the frames of both tracks, stamped from one shared start
 * time. The muxer's bytes reach the file descriptor through the writePacket and seekPacket
 * callbacks.
 */
#include "base/codec/webm_file_writer.h"

#include "base/codec/av_format_library.h"

#include "base/logging.h"
#include "base/private_directory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <opus/opus.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr int kIoBufferSize = 64 * 1024;
constexpr int kAudioSampleRate = 48000;
constexpr int kAudioChannels = 2;
const char kWritingApp[] = "Fyrel";
const char kVideoCodecId[] = "V_VP9";
const char kAudioCodecId[] = "A_OPUS";
// The unit of the writer's own timestamps; writeFrame rescales from it to the time base of the
// stream.
constexpr AVRational kNanoseconds = {1, 1000000000};
// The muxer's timestamp scale: one millisecond.
constexpr int64_t kTimestampResolutionNs = 1000000;

// The codec the muxer knows for a Matroska codec id; the muxer writes the id itself.
AVCodecID codecForId(const char* codec_id)
{
    if (qstrcmp(codec_id, kVideoCodecId) == 0)
        return AV_CODEC_ID_VP9;
    if (qstrcmp(codec_id, kAudioCodecId) == 0)
        return AV_CODEC_ID_OPUS;
    return AV_CODEC_ID_NONE;
}

// Only for code that holds a muxer: making one needed the libraries loaded.
const AvFormatLibrary& av()
{
    return *AvFormatLibrary::get();
}

}  // namespace

void WebmFileWriter::FormatContextDeleter::operator()(AVFormatContext* context) const
{
    // Frees the streams with the context, but not the I/O context in pb, which io_ owns.
    av().avformat_free_context(context);
}

void WebmFileWriter::IoContextDeleter::operator()(AVIOContext* context) const
{
    // The buffer may have been replaced by the I/O layer; free the one it holds now.
    av().av_freep(&context->buffer);
    // avio_context_free leaves the buffer alone, hence the separate av_freep before it.
    av().avio_context_free(&context);
}

WebmFileWriter::WebmFileWriter(const QString& path, const QString& name)
    : path_(path), name_(sanitizedFileName(name))
{
    LOG(LS_INFO) << "Ctor (path=" << path << "name=" << name << ")";
}

WebmFileWriter::~WebmFileWriter()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Dtor";
    // Without this the members would free the muxer but write no trailer, and the descriptor would
    // stay open.
    close();
}

// static
QString WebmFileWriter::sanitizedFileName(const QString& name)
{
    QString result = name;
    // One underscore per character, so the length stays the same: "a/b:c" becomes "a_b_c". With no
    // slash left, the name cannot add folders to the path built in init.
    for (QChar c : kInvalidCharacters) result.replace(c, QLatin1Char('_'));
    return result;
}

void WebmFileWriter::addVideoPacket(const proto::video::Packet& packet)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    bool is_key = false;
    // After close the last encoding is UNKNOWN, so the first VP9 packet of a recording enters here
    // even without a format.
    if (packet.encoding() != last_video_encoding_ || packet.has_format())
    {
        // Must come before last_video_encoding_ is set below, because close resets it. For an
        // unsupported encoding it stays UNKNOWN, so each such packet ends up here again and is
        // logged.
        close();

        if (packet.encoding() != proto::video::ENCODING_VP9)
        {
            LOG(LS_ERROR) << "Not supported video encoding";
            return;
        }
        last_video_encoding_ = proto::video::ENCODING_VP9;

        // Nothing is written until a packet with a format comes.
        if (!packet.has_format())
            return;

        if (!init())
        {
            LOG(LS_ERROR) << "init failed";
            return;
        }

        const proto::video::Rect& rect = packet.format().video_rect();
        if (!addVideoTrack(rect.width(), rect.height(), kVideoCodecId) ||
            !addAudioTrack(kAudioSampleRate, kAudioChannels, kAudioCodecId))
        {
            error_ = Error::WRITE_FILE;
            return;
        }
        if (!writeHeader())
            return;

        // Only the picture that opens a file is flagged as a key frame; the later ones are written
        // unflagged.
        is_key = true;
    }

    if (!muxer_)
        return;

    // The file counts in milliseconds; two pictures within one (timer ticks bunch up on a busy
    // machine) would share a timestamp, which players refuse. Each comes at least one later.
    const int64_t timestamp = std::max(timestampNs(), video_next_ns_);
    // A picture stamped 10.0 ms moves the floor to 11.0 ms, so one that comes at 10.3 ms is
    // stamped 11.0 ms. A frame that was not written leaves the floor where it was.
    if (writeFrame(packet.data(), timestamp, video_track_, is_key))
        video_next_ns_ = timestamp + kTimestampResolutionNs;
}

void WebmFileWriter::addAudioPacket(const proto::audio::Packet& packet)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    // Sound is dropped, not queued, while no file is open.
    if (packet.encoding() != proto::audio::ENCODING_OPUS ||
        packet.channels() != proto::audio::Packet::CHANNELS_STEREO ||
        packet.sampling_rate() != proto::audio::Packet::SAMPLING_RATE_48000 || !muxer_ ||
        !header_written_ || audio_track_ == 0)
    {
        return;
    }

    // The frames of one packet arrive together but follow one another in time: each starts
    // where the one before ended, and a packet starts no earlier than the last one ended.
    // Stamped with their arrival time alone they would share one timestamp and play on top of
    // each other.
    int64_t timestamp = std::max(timestampNs(), audio_end_ns_);
    for (const std::string& frame : packet.data())
    {
        // Passed on only for the warning writeFrame logs; an empty frame takes no time on the
        // track.
        if (frame.empty())
        {
            writeFrame(frame, timestamp, audio_track_, false);
            continue;
        }
        // Reads the duration from the packet's own header, without decoding; a negative result is
        // an Opus error code.
        const int samples =
            opus_packet_get_nb_samples(reinterpret_cast<const unsigned char*>(frame.data()),
                                       static_cast<opus_int32>(frame.size()), kAudioSampleRate);
        if (samples <= 0)
        {
            LOG(LS_WARNING) << "Invalid OPUS frame for track" << audio_track_;
            continue;
        }
        if (!writeFrame(frame, timestamp, audio_track_, false))
            return;
        // A 20 ms frame has 960 samples, and 960 * 1000000000 / 48000 = 20000000 ns. The product
        // does not fit in 32 bits, hence the int64_t.
        timestamp += int64_t{samples} * 1000000000 / kAudioSampleRate;
    }
    // Two 20 ms frames that arrive at 100 ms are stamped 100 and 120 ms and leave 140 ms here, so
    // a packet arriving at 130 ms starts at 140 ms.
    audio_end_ns_ = timestamp;
}

// Works from a half-built state too, as init and writeHeader call it when they fail; a second call
// finds nothing left to do. The file counter is kept, so numbers go on across files.
void WebmFileWriter::close()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    last_video_encoding_ = proto::video::ENCODING_UNKNOWN;
    // The next file sets its own start, so its first picture is at 0 again.
    start_time_.reset();
    audio_end_ns_ = 0;
    video_next_ns_ = 0;

    // The order matters: the trailer still writes and seeks through io_, and the callbacks of io_
    // still use file_, so the muxer goes first, then the I/O layer, then the descriptor. A trailer
    // may only follow a header that was written.
    if (muxer_)
    {
        // Sizes, cues and the duration are written now, over the placeholders of the header.
        if (header_written_ && av().av_write_trailer(muxer_.get()) < 0)
            LOG(LS_ERROR) << "Segment finalize failed";
        if (io_)
        {
            // Pushes out what is still in the buffer, so that a failure of these last writes shows
            // in io_->error.
            av().avio_flush(io_.get());
            if (io_->error < 0)
                LOG(LS_ERROR) << "Segment finalize failed:" << io_->error;
        }
        muxer_.reset();
    }
    io_.reset();
    header_written_ = false;
    audio_track_ = 0;
    video_track_ = 0;

    if (file_ != -1)
    {
        LOG(LS_INFO) << "File closed";
        if (::close(file_) != 0)
            PLOG(LS_ERROR) << "Unable to close the recording";
        file_ = -1;
    }
}

// Builds the folder, the file, the muxer and its I/O layer in that order, and sets error_ at
// whichever step fails. The tracks and the header are left to the caller, which knows the picture
// size.
bool WebmFileWriter::init()
{
    // A folder that exists is used with the mode it has. If the path is a plain file, the failure
    // comes later, from open, as CREATE_FILE.
    if (QFileInfo::exists(path_))
    {
        LOG(LS_INFO) << "Path" << path_ << "already exists";
    }
    else
    {
        LOG(LS_INFO) << "Path" << path_ << "not exists yet";
        if (!makePrivatePath(path_))
        {
            LOG(LS_ERROR) << "Unable to create path";
            error_ = Error::CREATE_DIRECTORY;
            return false;
        }
        LOG(LS_INFO) << "Path created successfully";
    }

    // Checked before a file exists, so a machine without the libraries gets no empty files.
    if (!AvFormatLibrary::get())
    {
        LOG(LS_ERROR) << "Cannot init segment";
        error_ = Error::WRITE_FILE;
        return false;
    }

    // The counter keeps apart files opened within the same millisecond.
    const QString file_path = path_ + QStringLiteral("/%1-%2.%3.webm")
                                          .arg(name_, QDateTime::currentDateTime().toString(
                                                          QStringLiteral("yyyyMMdd-hhmmss.zzz")))
                                          .arg(file_counter_);
    LOG(LS_INFO) << "New video file:" << file_path;

    const QByteArray native = QFile::encodeName(file_path);
    // The mode given here counts only when open creates the file, and O_CLOEXEC keeps the
    // descriptor out of programs this process starts.
    file_ = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A file that was there already is made private too.
    if (file_ == -1 || ::fchmod(file_, 0600) != 0)
    {
        // Logged before the descriptor is closed, since ::close may change errno.
        PLOG(LS_ERROR) << "Could not open file for writing";
        if (file_ != -1)
            ::close(file_);
        file_ = -1;
        error_ = Error::CREATE_FILE;
        return false;
    }

    AVFormatContext* muxer = nullptr;
    if (av().avformat_alloc_output_context2(&muxer, nullptr, "webm", nullptr) < 0 || !muxer)
    {
        LOG(LS_ERROR) << "Cannot init segment";
        error_ = Error::WRITE_FILE;
        close();
        return false;
    }
    muxer_.reset(muxer);

    auto* buffer = static_cast<unsigned char*>(av().av_malloc(kIoBufferSize));
    // The callbacks get the address of file_, not its value, so the writer must stay at one
    // address while io_ lives. There is no read callback: the context is for writing only.
    AVIOContext* io =
        buffer ? av().avio_alloc_context(buffer, kIoBufferSize, 1, &file_, nullptr,
                                         &WebmFileWriter::writePacket, &WebmFileWriter::seekPacket)
               : nullptr;
    if (!io)
    {
        // The buffer belongs to the I/O context only once that exists; until then it is freed
        // here.
        av().av_free(buffer);
        LOG(LS_ERROR) << "Cannot init segment";
        error_ = Error::WRITE_FILE;
        close();
        return false;
    }
    io_.reset(io);
    muxer_->pb = io_.get();
    // Tells libavformat that pb was supplied from outside and is not its own to close.
    muxer_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The muxer writes this as the segment's writing application.
    av().av_dict_set(&muxer_->metadata, "encoding_tool", kWritingApp, 0);

    // Raised only at the end, so a failed init does not use up a number.
    ++file_counter_;
    return true;
}

bool WebmFileWriter::addVideoTrack(int width, int height, const char* codec_id)
{
    AVStream* stream = addTrack(AVMEDIA_TYPE_VIDEO, codec_id, &video_track_);
    if (!stream)
        return false;
    stream->codecpar->width = width;
    stream->codecpar->height = height;
    return true;
}

bool WebmFileWriter::addAudioTrack(int sample_rate, int channels, const char* codec_id)
{
    AVStream* stream = addTrack(AVMEDIA_TYPE_AUDIO, codec_id, &audio_track_);
    if (!stream)
        return false;
    stream->codecpar->sample_rate = sample_rate;
    av().av_channel_layout_default(&stream->codecpar->ch_layout, channels);
    return true;
}

// The stream belongs to muxer_. The number is stored last, so |track| stays 0 on every failure.
AVStream* WebmFileWriter::addTrack(int type, const char* codec_id, uint64_t* track)
{
    const char* kind = type == AVMEDIA_TYPE_VIDEO ? "video" : "audio";
    if (*track != 0)
    {
        LOG(LS_ERROR) << "Cannot add" << kind << "track: it already exists";
        return nullptr;
    }
    if (!codec_id || !*codec_id)
    {
        LOG(LS_ERROR) << "Cannot add" << kind << "track with empty codec id";
        return nullptr;
    }

    AVStream* stream = av().avformat_new_stream(muxer_.get(), nullptr);
    if (!stream)
    {
        LOG(LS_ERROR) << "Cannot add" << kind << "track on segment";
        return nullptr;
    }
    stream->codecpar->codec_type = static_cast<AVMediaType>(type);
    stream->codecpar->codec_id = codecForId(codec_id);
    if (stream->codecpar->codec_id == AV_CODEC_ID_NONE)
    {
        LOG(LS_ERROR) << "Unable to set" << kind << "codec id: track look up failed";
        return nullptr;
    }
    // Both tracks play by default, as Matroska assumes when a file says nothing.
    stream->disposition = AV_DISPOSITION_DEFAULT;
    // Matroska numbers its tracks from 1 in the order they are added.
    *track = static_cast<uint64_t>(stream->index) + 1;
    return stream;
}

// Both tracks must exist by now, as the header lists them. The muxer also settles each stream's
// time base here, which writeFrame relies on.
bool WebmFileWriter::writeHeader()
{
    if (av().avformat_write_header(muxer_.get(), nullptr) < 0)
    {
        LOG(LS_ERROR) << "Cannot init segment";
        error_ = Error::WRITE_FILE;
        close();
        return false;
    }
    // Lets sound in, and tells close that a trailer is due.
    header_written_ = true;
    return true;
}

bool WebmFileWriter::writeFrame(const std::string& frame, int64_t timestamp_ns, uint64_t track,
                                bool is_key)
{
    if (frame.empty())
    {
        LOG(LS_WARNING) << "Empty frame for track" << track;
        return false;
    }

    AVPacket* packet = av().av_packet_alloc();
    if (!packet || av().av_new_packet(packet, static_cast<int>(frame.size())) < 0)
    {
        // Also right when the allocation itself failed: av_packet_free accepts a null packet.
        av().av_packet_free(&packet);
        LOG(LS_ERROR) << "AddFrame failed";
        error_ = Error::WRITE_FILE;
        return false;
    }
    memcpy(packet->data, frame.data(), frame.size());

    // Track numbers start at 1 and stream indexes at 0.
    AVStream* stream = muxer_->streams[track - 1];
    packet->stream_index = stream->index;
    // With a time base of 1/1000, 33400000 ns becomes 33; the result is rounded to the nearest
    // unit.
    packet->pts = av().av_rescale_q(timestamp_ns, kNanoseconds, stream->time_base);
    packet->dts = packet->pts;
    if (is_key)
        packet->flags |= AV_PKT_FLAG_KEY;

    // Writes in call order, without queueing packets to interleave the tracks, and leaves the
    // packet with the caller, so it is freed on success and failure alike.
    const int result = av().av_write_frame(muxer_.get(), packet);
    av().av_packet_free(&packet);
    if (result < 0)
    {
        LOG(LS_ERROR) << "AddFrame failed";
        error_ = Error::WRITE_FILE;
        return false;
    }
    return true;
}

// The first call after a close sets the start and returns 0. Sound waits for an open file, so that
// call comes from a picture. The steady clock keeps changes of the system time out of the
// recording.
int64_t WebmFileWriter::timestampNs()
{
    const auto now = std::chrono::steady_clock::now();
    if (!start_time_)
    {
        start_time_ = now;
        return 0;
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now - *start_time_).count();
}

// static
int WebmFileWriter::writePacket(void* opaque, uint8_t* data, int size)
{
    const int file = *static_cast<int*>(opaque);
    int written = 0;
    // One write may take fewer bytes than asked: if 40000 of 65536 go out, the next round offers
    // the other 25536. A signal only repeats the round.
    while (written < size)
    {
        const ssize_t count = ::write(file, data + written, static_cast<size_t>(size - written));
        if (count < 0)
        {
            if (errno == EINTR)
                continue;
            return AVERROR(errno);
        }
        written += static_cast<int>(count);
    }
    return size;
}

// static
int64_t WebmFileWriter::seekPacket(void* opaque, int64_t offset, int whence)
{
    const int file = *static_cast<int*>(opaque);
    // A question about the file's size, not a move; the position stays as it is.
    if (whence & AVSEEK_SIZE)
    {
        struct stat info;
        return ::fstat(file, &info) == 0 ? static_cast<int64_t>(info.st_size) : AVERROR(errno);
    }
    // AVSEEK_FORCE is a libavformat hint that lseek does not know, so it is masked out of
    // |whence|.
    const off_t position = ::lseek(file, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    return position < 0 ? AVERROR(errno) : static_cast<int64_t>(position);
}
