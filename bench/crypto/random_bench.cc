// Random bytes for record IVs: the pooled source beside a direct call into OpenSSL's generator
// for each 12-byte IV (the reference), and both beside sealing one small record, in one run.
//
// Counters:
//   ns_per_iv       what one 12-byte IV costs from this source
//   openssl_ns      a call to RAND_bytes for the same 12 bytes, measured in the same run
//   seal_ns         sealing a 100-byte record (IV included), measured in the same run
#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"

#include <benchmark/benchmark.h>
#include <openssl/rand.h>

#include <chrono>

namespace
{

constexpr int kCount = 200000;

template <typename Fill>
double nanosecondsPerIv(Fill fill)
{
    unsigned char iv[12];
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCount; ++i)
    {
        fill(iv);
        benchmark::DoNotOptimize(iv);
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
               .count() /
           kCount;
}

double openSslNs()
{
    return nanosecondsPerIv([](unsigned char* iv) { RAND_bytes(iv, 12); });
}

double sealNs()
{
    DataCryptor cryptor(SecureByteArray(Random::byteArray(32)));
    const QByteArray record(100, 'r');
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCount / 4; ++i) benchmark::DoNotOptimize(cryptor.encrypt(record));
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
               .count() /
           (kCount / 4);
}

void BM_IvFromPool(benchmark::State& state)
{
    double ns = 0;
    for (auto _ : state)
        ns = nanosecondsPerIv([](unsigned char* iv) { Random::fillFromPool(iv, 12); });
    state.counters["ns_per_iv"] = ns;
    state.counters["openssl_ns"] = openSslNs();
    state.counters["seal_ns"] = sealNs();
}

}  // namespace

BENCHMARK(BM_IvFromPool)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
