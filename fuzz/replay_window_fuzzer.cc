// The anti-replay window against a plain model of its rule: every counter ever accepted is
// remembered, and a counter passes when it is not zero, not yet accepted, and no more than 2047
// below the highest accepted one. Any byte sequence is read as a stream of counters, mostly
// small steps around the highest so the window's edges are hit, sometimes far jumps.

#include "base/crypto/anti_replay_window.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AntiReplayWindow window;
    std::set<uint64_t> accepted;
    uint64_t highest = 0;

    while (size >= 3)
    {
        const uint8_t kind = data[0];
        uint16_t step;
        memcpy(&step, data + 1, sizeof(step));
        data += 3;
        size -= 3;

        uint64_t counter;
        switch (kind % 4)
        {
            case 0: // ahead of the highest
                counter = highest + (step % 4100);
                break;
            case 1: // behind the highest, across the window's lower edge
                counter = highest - (step % 4100);
                break;
            case 2: // a far jump
                if (size < 8)
                    return 0;
                memcpy(&counter, data, sizeof(counter));
                data += 8;
                size -= 8;
                break;
            default: // a recent one again
                counter = highest - (step % 8);
                break;
        }

        const bool expected = counter != 0 && !accepted.count(counter) &&
                              (counter > highest || highest - counter < 2048);
        if (window.precheck(counter) != expected)
            abort();
        if (expected)
        {
            window.commit(counter);
            accepted.insert(counter);
            if (counter > highest)
                highest = counter;
            // Keep the model small: what fell out of the window can never pass again anyway.
            while (!accepted.empty() && highest - *accepted.begin() >= 2048)
                accepted.erase(accepted.begin());
        }
    }
    return 0;
}
