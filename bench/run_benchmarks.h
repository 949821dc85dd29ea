#ifndef BENCH_RUN_BENCHMARKS_H
#define BENCH_RUN_BENCHMARKS_H

namespace bench
{

// Runs the benchmarks the command line selects, with Google Benchmark's own flags taken out of
// |argc| and |argv|, and returns the program's exit code.
int runBenchmarks(int& argc, char** argv);

}  // namespace bench

#endif  // BENCH_RUN_BENCHMARKS_H
