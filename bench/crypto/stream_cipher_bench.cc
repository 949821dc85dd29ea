// Throughput of the stream cipher that carries every TCP channel, beside OpenSSL's own figure
// for AES-256-GCM measured by `openssl speed` on the same machine in the same run.
//
// Counters:
//   openssl_Bps      bytes per second of `openssl speed -evp aes-256-gcm` at the same size
//                    (bulk updates under one IV, no tag: the ceiling of the cipher itself)
//   ratio            our bytes per second / openssl_Bps
//   openssl_aead_Bps bytes per second of `openssl speed -aead -evp aes-256-gcm` (a new IV, the
//                    associated data and a tag per message, as a channel does)
//   ratio_aead       our bytes per second / openssl_aead_Bps
// Both sides count CPU time, as `openssl speed` does by default. The ratios are printed with a
// "/s" suffix only because the library computes them as rates; they are plain ratios.

#include "base/crypto/random.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "bench/crypto/openssl_speed.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace
{

constexpr int kSizes[] = {20, 1024, 16384, 262144};
constexpr int kReferenceSeconds = 1;

struct Reference
{
    double bulk = 0;
    double aead = 0;
};

const Reference& reference(int size)
{
    static std::map<int, Reference> cache;
    auto it = cache.find(size);
    if (it == cache.end())
    {
        Reference measured;
        measured.bulk = opensslSpeed("-evp aes-256-gcm", size, kReferenceSeconds);
        measured.aead = opensslSpeed("-aead -evp aes-256-gcm", size, kReferenceSeconds);
        it = cache.emplace(size, measured).first;
    }
    return it->second;
}

void setCounters(benchmark::State& state, int size)
{
    const double bytes = double(state.iterations()) * size;
    const Reference& ref = reference(size);
    state.SetBytesProcessed(int64_t(bytes));
    state.counters["openssl_Bps"] = benchmark::Counter(ref.bulk);
    state.counters["openssl_aead_Bps"] = benchmark::Counter(ref.aead);
    if (ref.bulk > 0)
        state.counters["ratio"] = benchmark::Counter(bytes / ref.bulk, benchmark::Counter::kIsRate);
    if (ref.aead > 0)
    {
        state.counters["ratio_aead"] =
            benchmark::Counter(bytes / ref.aead, benchmark::Counter::kIsRate);
    }
}

// A channel seals each frame with its 8-byte header as associated data.
const char kHeader[8] = {0, 1, 2, 3, 4, 5, 6, 7};

void BM_StreamEncrypt(benchmark::State& state)
{
    const int size = int(state.range(0));
    reference(size);  // measured before the timed loop, never inside it

    auto encryptor =
        StreamEncryptor::create(SecureByteArray(Random::byteArray(32)), Random::byteArray(12));
    std::vector<char> in(size, 'x');
    std::vector<char> out(StreamEncryptor::encryptedDataSize(size));
    for (auto _ : state)
    {
        if (!encryptor->encrypt(in.data(), size, kHeader, sizeof(kHeader), out.data()))
            state.SkipWithError("encrypt failed");
        benchmark::DoNotOptimize(out.data());
    }
    setCounters(state, size);
}

void BM_StreamDecrypt(benchmark::State& state)
{
    const int size = int(state.range(0));
    reference(size);

    const SecureByteArray key(Random::byteArray(32));
    const QByteArray iv = Random::byteArray(12);
    auto encryptor = StreamEncryptor::create(key, iv);
    auto decryptor = StreamDecryptor::create(key, iv);

    // Messages are opened in order, so seal a ring of them ahead and open them round; the
    // decryptor must see each in sequence, so the ring is refilled when it runs out.
    constexpr int kRing = 64;
    std::vector<char> in(size, 'x');
    std::vector<std::vector<char>> sealed(
        kRing, std::vector<char>(StreamEncryptor::encryptedDataSize(size)));
    std::vector<char> out(size > 0 ? size : 1);
    int next = kRing;
    for (auto _ : state)
    {
        if (next == kRing)
        {
            state.PauseTiming();
            for (auto& message : sealed)
                encryptor->encrypt(in.data(), size, kHeader, sizeof(kHeader), message.data());
            next = 0;
            state.ResumeTiming();
        }
        if (!decryptor->decrypt(sealed[next].data(), int64_t(sealed[next].size()), kHeader,
                                sizeof(kHeader), out.data()))
        {
            state.SkipWithError("decrypt failed");
        }
        ++next;
        benchmark::DoNotOptimize(out.data());
    }
    setCounters(state, size);
}

}  // namespace

BENCHMARK(BM_StreamEncrypt)->Arg(20)->Arg(1024)->Arg(16384)->Arg(262144);
BENCHMARK(BM_StreamDecrypt)->Arg(20)->Arg(1024)->Arg(16384)->Arg(262144);

BENCHMARK_MAIN();
