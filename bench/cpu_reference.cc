/*
 * Measures the mean CPU time of one modular exponentiation over the kNgPair_8192 group, as a
 * yardstick for other timings. It reads the calling thread's CPU clock, so time spent waiting or
 * in other threads is left out.
 */
#include "bench/cpu_reference.h"

#include "base/crypto/random.h"
#include "base/peer/big_num.h"
#include "base/peer/srp_math.h"

#include <benchmark/benchmark.h>
#include <openssl/bn.h>

#include <ctime>

namespace bench
{

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double modExp8192Seconds(int rounds)
{
    const BigNum N = BigNum::fromStdString(SrpMath::kNgPair_8192.N);
    const BigNum g = BigNum::fromStdString(SrpMath::kNgPair_8192.g);
    BigNum::Context ctx = BigNum::Context::create();
    BigNum result = BigNum::create();

    double total = 0;
    for (int i = 0; i < rounds; ++i)
    {
        // A new 1024-bit exponent each round, drawn before the clock is read so that generating it
        // is not counted.
        const BigNum e = BigNum::fromByteArray(Random::byteArray(128));
        const double start = threadCpuSeconds();
        BN_mod_exp(result, g, e, N, ctx);
        total += threadCpuSeconds() - start;
        benchmark::DoNotOptimize(result.get());
    }
    // rounds has to be above zero, as the mean divides by it.
    return total / rounds;
}

}  // namespace bench
