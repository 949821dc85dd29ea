#ifndef BASE_THREADING_TIME_POINT_H
#define BASE_THREADING_TIME_POINT_H

#include <chrono>

// A point of the steady clock: what ticks and timers hand to their handlers.
using TimePoint = std::chrono::steady_clock::time_point;

#endif  // BASE_THREADING_TIME_POINT_H
