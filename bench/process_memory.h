#ifndef BENCH_PROCESS_MEMORY_H
#define BENCH_PROCESS_MEMORY_H

// What the benchmark's own process holds, read from /proc, in kilobytes (0 where it cannot be
// read).

// The resident memory now.
double residentKb();

// The peak resident memory since the last resetPeak().
double peakKb();

// Starts a new peak from what is resident now.
void resetPeak();

#endif  // BENCH_PROCESS_MEMORY_H
