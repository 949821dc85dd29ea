#include "base/linux/pulseaudio_symbol_table.h"

PulseAudioSymbolTable* pulseSymbolTable()
{
    static PulseAudioSymbolTable* const table = new PulseAudioSymbolTable(
        PulseAudioSymbolTable_kDllName, PulseAudioSymbolTable_kSymbolNames);
    return table;
}
