#include "base/crypto/anti_replay_window.h"

bool AntiReplayWindow::precheck(uint64_t counter) const
{
    // Counters start at 1; 0 is never sent.
    if (counter == 0)
        return false;
    if (counter > highest_)
        return true;
    if (highest_ - counter >= kWindowSize)
        return false;
    return !isSet(counter);
}

void AntiReplayWindow::commit(uint64_t counter)
{
    if (counter > highest_)
    {
        if (counter - highest_ >= kWindowSize)
        {
            bitmap_.fill(0);
        }
        else
        {
            // The slots of the counters between the old and the new highest now stand for new
            // counters; whatever they held belonged to counters that left the window.
            for (uint64_t c = highest_ + 1; c != counter + 1; ++c) clearBit(c);
        }
        highest_ = counter;
    }
    setBit(counter);
}

bool AntiReplayWindow::isSet(uint64_t counter) const
{
    const uint64_t slot = counter % kWindowSize;
    return (bitmap_[slot / 64] >> (slot % 64)) & 1u;
}

void AntiReplayWindow::setBit(uint64_t counter)
{
    const uint64_t slot = counter % kWindowSize;
    bitmap_[slot / 64] |= uint64_t(1) << (slot % 64);
}

void AntiReplayWindow::clearBit(uint64_t counter)
{
    const uint64_t slot = counter % kWindowSize;
    bitmap_[slot / 64] &= ~(uint64_t(1) << (slot % 64));
}
