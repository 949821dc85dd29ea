#ifndef BENCH_RUN_UNTIL_H
#define BENCH_RUN_UNTIL_H

#include <QtGlobal>

#include <functional>

namespace bench
{

// Runs this thread's event loop until |done| holds; false when |timeout_ms| passed first.
bool runUntil(const std::function<bool()>& done, qint64 timeout_ms = 600000);

}  // namespace bench

#endif  // BENCH_RUN_UNTIL_H
