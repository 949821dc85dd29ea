#ifndef BASE_CODEC_AV_FORMAT_LIBRARY_H
#define BASE_CODEC_AV_FORMAT_LIBRARY_H

extern "C"
{
#include <libavcodec/packet.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
}

// libavformat and the two libraries it needs, opened on first use instead of at start-up.
// Only a recording writes WebM files, and linking the muxer pulls its whole dependency chain
// (well over a hundred libraries) into every start of the program. The libraries are the ones
// whose headers the program was built against (same major versions).
class AvFormatLibrary
{
public:
    // The loaded functions, or null when a library or a function is missing (logged once).
    // Safe from any thread; the first call loads.
    static const AvFormatLibrary* get();

    decltype(&::av_channel_layout_default) av_channel_layout_default = nullptr;
    decltype(&::av_dict_set) av_dict_set = nullptr;
    decltype(&::av_free) av_free = nullptr;
    decltype(&::av_freep) av_freep = nullptr;
    decltype(&::av_malloc) av_malloc = nullptr;
    decltype(&::av_new_packet) av_new_packet = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_rescale_q) av_rescale_q = nullptr;
    decltype(&::av_version_info) av_version_info = nullptr;
    decltype(&::av_write_frame) av_write_frame = nullptr;
    decltype(&::av_write_trailer) av_write_trailer = nullptr;
    decltype(&::avformat_alloc_output_context2) avformat_alloc_output_context2 = nullptr;
    decltype(&::avformat_free_context) avformat_free_context = nullptr;
    decltype(&::avformat_license) avformat_license = nullptr;
    decltype(&::avformat_new_stream) avformat_new_stream = nullptr;
    decltype(&::avformat_write_header) avformat_write_header = nullptr;
    decltype(&::avio_alloc_context) avio_alloc_context = nullptr;
    decltype(&::avio_context_free) avio_context_free = nullptr;
    decltype(&::avio_flush) avio_flush = nullptr;

private:
    AvFormatLibrary() = default;
    bool load();
};

#endif  // BASE_CODEC_AV_FORMAT_LIBRARY_H
