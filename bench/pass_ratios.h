#ifndef BENCH_PASS_RATIOS_H
#define BENCH_PASS_RATIOS_H

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench
{

// Sets |name| to the median of |ratios| (one per pass, ours and the reference measured in turns)
// and |name|_min / |name|_max to their spread.
void setPassRatioCounters(benchmark::State& state, std::vector<double> ratios,
                          const std::string& name = "ratio");

}  // namespace bench

#endif  // BENCH_PASS_RATIOS_H
