#ifndef BASE_LINUX_PULSEAUDIO_SYMBOL_TABLE_H
#define BASE_LINUX_PULSEAUDIO_SYMBOL_TABLE_H

#include "base/linux/late_binding_symbol_table.h"

// The PulseAudio client library, bound at run time so that audio output is simply off on a
// machine without it. Every PulseAudio call goes through pulseSymbolTable() once its load()
// returned true, for example:
//   LATE_PULSE(pa_stream_write)(stream, data, size, nullptr, 0, PA_SEEK_RELATIVE);
// (the caller includes the PulseAudio headers for the prototypes).

#define FYREL_PULSE_AUDIO_SYMBOLS(X)       \
    X(pa_bytes_per_second)                 \
    X(pa_context_connect)                  \
    X(pa_context_disconnect)               \
    X(pa_context_errno)                    \
    X(pa_context_get_protocol_version)     \
    X(pa_context_get_server_info)          \
    X(pa_context_get_source_info_by_index) \
    X(pa_context_get_source_info_by_name)  \
    X(pa_context_get_source_info_list)     \
    X(pa_context_get_state)                \
    X(pa_context_new)                      \
    X(pa_context_set_state_callback)       \
    X(pa_context_set_subscribe_callback)   \
    X(pa_context_subscribe)                \
    X(pa_context_unref)                    \
    X(pa_operation_get_state)              \
    X(pa_operation_unref)                  \
    X(pa_proplist_free)                    \
    X(pa_proplist_new)                     \
    X(pa_proplist_sets)                    \
    X(pa_stream_connect_playback)          \
    X(pa_stream_connect_record)            \
    X(pa_stream_disconnect)                \
    X(pa_stream_drop)                      \
    X(pa_stream_get_buffer_attr)           \
    X(pa_stream_get_state)                 \
    X(pa_stream_new_with_proplist)         \
    X(pa_stream_peek)                      \
    X(pa_stream_readable_size)             \
    X(pa_stream_set_buffer_attr)           \
    X(pa_stream_set_read_callback)         \
    X(pa_stream_set_state_callback)        \
    X(pa_stream_set_write_callback)        \
    X(pa_stream_unref)                     \
    X(pa_stream_writable_size)             \
    X(pa_stream_write)                     \
    X(pa_strerror)                         \
    X(pa_threaded_mainloop_free)           \
    X(pa_threaded_mainloop_get_api)        \
    X(pa_threaded_mainloop_lock)           \
    X(pa_threaded_mainloop_new)            \
    X(pa_threaded_mainloop_signal)         \
    X(pa_threaded_mainloop_start)          \
    X(pa_threaded_mainloop_stop)           \
    X(pa_threaded_mainloop_unlock)         \
    X(pa_threaded_mainloop_wait)           \
    X(pa_usec_to_bytes)

// The index of each function in the table: PulseAudioSymbolTable_pa_stream_write and so on.
enum PulseAudioSymbolIndex
{
#define FYREL_PULSE_AUDIO_SYMBOL_INDEX(name) PulseAudioSymbolTable_##name,
    FYREL_PULSE_AUDIO_SYMBOLS(FYREL_PULSE_AUDIO_SYMBOL_INDEX)
#undef FYREL_PULSE_AUDIO_SYMBOL_INDEX
        PulseAudioSymbolTable_kSymbolCount
};

inline constexpr const char PulseAudioSymbolTable_kDllName[] = "libpulse.so.0";

inline constexpr std::array<const char*, PulseAudioSymbolTable_kSymbolCount>
    PulseAudioSymbolTable_kSymbolNames = {
#define FYREL_PULSE_AUDIO_SYMBOL_NAME(name) #name,
        FYREL_PULSE_AUDIO_SYMBOLS(FYREL_PULSE_AUDIO_SYMBOL_NAME)
#undef FYREL_PULSE_AUDIO_SYMBOL_NAME
};

using PulseAudioSymbolTable = LateBindingSymbolTable<PulseAudioSymbolTable_kSymbolCount>;

// The one process-wide table: made empty on the first call, from any thread, and never destroyed
// (audio threads may still call through it while the process exits).
PulseAudioSymbolTable* pulseSymbolTable();

#define LATE_PULSE(sym) \
    (reinterpret_cast<decltype(&::sym)>(pulseSymbolTable()->symbol(PulseAudioSymbolTable_##sym)))

#endif  // BASE_LINUX_PULSEAUDIO_SYMBOL_TABLE_H
