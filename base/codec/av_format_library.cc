/*
 * Opens three shared libraries at run time and fills the object's function pointers from them by
 * name. get() builds the one object on its first call, and load() first opens the libraries and
 * then looks up the functions. A failure at either stage discards the object, so callers get a
 * full table or null, and that first answer stands until the process ends.
 */
#include "base/codec/av_format_library.h"

#include "base/logging.h"

#include <dlfcn.h>

#include <string>

namespace
{

#define FYREL_STRINGIFY_INNER(x) #x
// The extra level makes the preprocessor expand the argument before # turns it into text: a major
// version defined as 59 gives "59", where a single level would give the macro's own name.
#define FYREL_STRINGIFY(x) FYREL_STRINGIFY_INNER(x)

// Sonames of the versions the headers describe; a different major version has another ABI.
const char* const kLibraries[] = {
    "libavutil.so." FYREL_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libavcodec.so." FYREL_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." FYREL_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

}  // namespace

// static
const AvFormatLibrary* AvFormatLibrary::get()
{
    // Loaded once for the life of the process; the libraries are never closed, since muxers
    // and packets made through them may outlive any one user.
    static const AvFormatLibrary* const library = []() -> const AvFormatLibrary*
    {
        auto* candidate = new AvFormatLibrary();
        if (candidate->load())
            return candidate;
        delete candidate;
        return nullptr;
    }();
    return library;
}

bool AvFormatLibrary::load()
{
    void* handles[std::size(kLibraries)] = {};
    for (size_t i = 0; i < std::size(kLibraries); ++i)
    {
        // RTLD_NOW binds the symbols here, so a dependency problem shows at load time and not in
        // the middle of a call; RTLD_LOCAL keeps them out of later global lookups.
        handles[i] = ::dlopen(kLibraries[i], RTLD_NOW | RTLD_LOCAL);
        if (!handles[i])
        {
            const char* error = ::dlerror();
            LOG(LS_ERROR) << "Unable to load" << kLibraries[i] << ":"
                          << (error ? error : "unknown error");
            return false;
        }
    }
    // The indexes follow the order of kLibraries, so both must change together.
    void* const avutil = handles[0];
    void* const avcodec = handles[1];
    void* const avformat = handles[2];

    bool complete = true;
    // Does not stop at a missing function, so one run logs all the missing names.
    auto resolve = [&complete](void* handle, const char* name, auto& function)
    {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
        if (!function)
        {
            LOG(LS_ERROR) << "Missing function" << name << "in the media libraries";
            complete = false;
        }
    };

// Each member bears the name of its C function, so one token gives both the symbol text and the
// pointer to fill.
#define FYREL_RESOLVE(handle, name) resolve(handle, #name, name)
    FYREL_RESOLVE(avutil, av_channel_layout_default);
    FYREL_RESOLVE(avutil, av_dict_set);
    FYREL_RESOLVE(avutil, av_free);
    FYREL_RESOLVE(avutil, av_freep);
    FYREL_RESOLVE(avutil, av_malloc);
    FYREL_RESOLVE(avutil, av_rescale_q);
    FYREL_RESOLVE(avutil, av_version_info);
    FYREL_RESOLVE(avcodec, av_new_packet);
    FYREL_RESOLVE(avcodec, av_packet_alloc);
    FYREL_RESOLVE(avcodec, av_packet_free);
    FYREL_RESOLVE(avformat, av_write_frame);
    FYREL_RESOLVE(avformat, av_write_trailer);
    FYREL_RESOLVE(avformat, avformat_alloc_output_context2);
    FYREL_RESOLVE(avformat, avformat_free_context);
    FYREL_RESOLVE(avformat, avformat_license);
    FYREL_RESOLVE(avformat, avformat_new_stream);
    FYREL_RESOLVE(avformat, avformat_write_header);
    FYREL_RESOLVE(avformat, avio_alloc_context);
    FYREL_RESOLVE(avformat, avio_context_free);
    FYREL_RESOLVE(avformat, avio_flush);
#undef FYREL_RESOLVE

    return complete;
}
