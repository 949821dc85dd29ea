#include "base/linux/pulseaudio_symbol_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>

namespace
{

TEST(PulseAudioSymbolTableTest, NameListAndIndexes)
{
    EXPECT_STREQ(PulseAudioSymbolTable_kDllName, "libpulse.so.0");
    ASSERT_EQ(PulseAudioSymbolTable_kSymbolNames.size(), 47u);
    EXPECT_EQ(PulseAudioSymbolTable::symbolCount(), 47u);

    const struct
    {
        int index;
        const char* name;
    } spots[] = {
        {PulseAudioSymbolTable_pa_bytes_per_second, "pa_bytes_per_second"},
        {PulseAudioSymbolTable_pa_context_new, "pa_context_new"},
        {PulseAudioSymbolTable_pa_stream_connect_playback, "pa_stream_connect_playback"},
        {PulseAudioSymbolTable_pa_stream_write, "pa_stream_write"},
        {PulseAudioSymbolTable_pa_threaded_mainloop_new, "pa_threaded_mainloop_new"},
        {PulseAudioSymbolTable_pa_usec_to_bytes, "pa_usec_to_bytes"},
    };
    const int expected_indexes[] = {0, 10, 20, 35, 40, 46};
    for (size_t i = 0; i < std::size(spots); ++i)
    {
        EXPECT_EQ(spots[i].index, expected_indexes[i]) << spots[i].name;
        EXPECT_STREQ(PulseAudioSymbolTable_kSymbolNames[spots[i].index], spots[i].name);
    }

    std::set<std::string> unique;
    for (const char* name : PulseAudioSymbolTable_kSymbolNames)
    {
        EXPECT_EQ(std::strncmp(name, "pa_", 3), 0) << name;
        unique.insert(name);
    }
    EXPECT_EQ(unique.size(), 47u);
}

TEST(PulseAudioSymbolTableTest, OneInstanceForEveryThread)
{
    PulseAudioSymbolTable* from_thread[4] = {};
    std::thread threads[4];
    for (int i = 0; i < 4; ++i)
        threads[i] = std::thread([&from_thread, i] { from_thread[i] = pulseSymbolTable(); });
    for (std::thread& thread : threads) thread.join();

    PulseAudioSymbolTable* table = pulseSymbolTable();
    ASSERT_NE(table, nullptr);
    for (PulseAudioSymbolTable* other : from_thread) EXPECT_EQ(other, table);
    EXPECT_FALSE(table->hasLoadFailed());
}

}  // namespace
