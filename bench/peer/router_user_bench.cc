// What the user dialog spends when the administrator types a password: RouterUser::create makes a
// 64-byte salt and the SRP verifier in the 8192-bit group (one g^x mod N with a 512-bit x), beside
// one 8192-bit modular exponentiation with a 1024-bit exponent measured in the same run.
//
// Counters of BM_RouterUserCreate8192:
//   create_cpu_s   CPU seconds of one RouterUser::create on the calling thread
//   modexp_s       CPU seconds of one reference exponentiation
//   ratio          create_cpu_s / modexp_s

#include "base/crypto/secure_string.h"
#include "base/peer/router_user.h"
#include "bench/cpu_reference.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace
{

void BM_RouterUserCreate8192(benchmark::State& state)
{
    const SecureString password(QStringLiteral("Bench-Password-2026"));
    double create_total = 0;
    double reference_total = 0;
    int64_t rounds = 0;
    for (auto _ : state)
    {
        const double start = bench::threadCpuSeconds();
        RouterUser user = RouterUser::create(QStringLiteral("bench.user"), password);
        create_total += bench::threadCpuSeconds() - start;
        if (!user.isValid())
        {
            state.SkipWithError("RouterUser::create failed");
            return;
        }
        benchmark::DoNotOptimize(user.verifier.data());
        state.PauseTiming();
        reference_total += bench::modExp8192Seconds(1);
        state.ResumeTiming();
        ++rounds;
    }
    const double create = rounds ? create_total / double(rounds) : 0;
    const double reference = rounds ? reference_total / double(rounds) : 0;
    state.counters["create_cpu_s"] = create;
    state.counters["modexp_s"] = reference;
    state.counters["ratio"] = reference > 0 ? create / reference : 0;
}
BENCHMARK(BM_RouterUserCreate8192)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
