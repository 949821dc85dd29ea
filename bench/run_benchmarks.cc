/*
 * Wraps Google Benchmark's initialize, run and shutdown calls in the order they need.
 */
#include "bench/run_benchmarks.h"

#include <benchmark/benchmark.h>

namespace bench
{

int runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
