#ifndef BENCH_CHILD_PROCESS_H
#define BENCH_CHILD_PROCESS_H

#include <string>
#include <vector>

// Runs a program as a fresh process (fork and exec) with |input| on its standard input and
// measures it from outside: wall time, user + system time and peak resident memory (from
// wait4), so a benchmark can set its own work and a reference tool side by side, like for like.
struct ChildRun
{
    double seconds = 0;
    double cpu_seconds = 0;
    double maxrss_mib = 0;
    std::string output;  // What it wrote to standard output.
    bool ok = false;     // Started, and ended with status 0.
};

ChildRun runChild(const std::vector<std::string>& argv, const std::string& input);

// The running executable, to start the benchmark's own child modes.
std::string selfPath();

#endif  // BENCH_CHILD_PROCESS_H
