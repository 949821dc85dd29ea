#ifndef CLIENT_ONLINE_CHECKER_ONLINE_CHECK_TIMING_H
#define CLIENT_ONLINE_CHECKER_ONLINE_CHECK_TIMING_H

#include "base/threading/time_point.h"

#include <chrono>
#include <functional>

// The clock and the limits of an online check, in one place so tests can shorten them (or fix
// the number of probe threads). A plain value, copied to whichever thread runs a part of the
// check.
struct OnlineCheckTiming
{
    // The steady clock that dates cached results; the real one when empty.
    std::function<TimePoint()> clock;
    // One direct probe, counted from its creation.
    std::chrono::milliseconds probe_limit = std::chrono::seconds(15);
    // The TCP connection attempt of a direct probe (proxy tunnel included).
    std::chrono::seconds connect_timeout = std::chrono::seconds(10);
    // A whole run of router checks.
    std::chrono::milliseconds router_limit = std::chrono::seconds(30);
    // The threads the direct probes of a checker are spread over; 0 sizes them from the
    // machine's cores.
    int probe_threads = 0;

    TimePoint now() const { return clock ? clock() : std::chrono::steady_clock::now(); }
};

#endif  // CLIENT_ONLINE_CHECKER_ONLINE_CHECK_TIMING_H
