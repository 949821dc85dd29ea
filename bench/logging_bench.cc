// The cost of a filtered-out statement (should be one call) against a written one.

#include "base/logging.h"

#include <benchmark/benchmark.h>

static void BM_FilteredOutStatement(benchmark::State& state)
{
    for (auto _ : state)
        LOG(LS_TRACE) << "never built" << 42;
}
BENCHMARK(BM_FilteredOutStatement);

static void BM_BuiltLineNoDestination(benchmark::State& state)
{
    QString sink;
    for (auto _ : state)
    {
        QDebug(&sink) << "reference" << 42;
        sink.clear();
    }
}
BENCHMARK(BM_BuiltLineNoDestination);

BENCHMARK_MAIN();
