#ifndef BASE_CRYPTO_ANTI_REPLAY_WINDOW_H
#define BASE_CRYPTO_ANTI_REPLAY_WINDOW_H

#include <array>
#include <cstdint>

// Remembers which datagram counters a UDP channel has accepted, so a replayed datagram or one
// too old to judge is refused. Covers the highest accepted counter and the 2047 below it with a
// fixed bitmap (slot = counter mod 2048). Order of use: precheck, then open the datagram, then
// commit only if it authenticated, so a forged datagram never moves the window. Owned by one
// UDP channel, used on its thread only.
class AntiReplayWindow
{
public:
    static constexpr uint64_t kWindowSize = 2048;

    // Whether a datagram with |counter| may be accepted. Changes nothing.
    bool precheck(uint64_t counter) const;

    // Records |counter| as accepted. Only for counters precheck() passed whose datagram
    // authenticated.
    void commit(uint64_t counter);

    uint64_t highest() const { return highest_; }

private:
    static constexpr uint64_t kWordCount = kWindowSize / 64;

    bool isSet(uint64_t counter) const;
    void setBit(uint64_t counter);
    void clearBit(uint64_t counter);

    uint64_t highest_ = 0;
    std::array<uint64_t, kWordCount> bitmap_ = {};
};

#endif  // BASE_CRYPTO_ANTI_REPLAY_WINDOW_H
