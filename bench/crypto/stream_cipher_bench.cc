// Throughput of the stream cipher that carries every TCP channel, beside OpenSSL's own figures
// for AES-256-GCM on the same machine in the same run.
//
// Each benchmark first runs `openssl speed` at its message size, then alternates batches of our
// messages with batches of a raw OpenSSL loop, so a machine whose load drifts weighs on both.
// Times are the thread's CPU time, as `openssl speed` counts by default. Counters:
//   MBps             our throughput, MB (10^6 bytes) per second
//   openssl_MBps     `openssl speed -evp aes-256-gcm` (bulk updates under one IV, no tag: the
//                    ceiling of the cipher itself)
//   ratio            MBps / openssl_MBps
//   aead_ratio       MBps / `openssl speed -aead -evp aes-256-gcm` (a new IV, associated data
//                    and a tag per message, as a channel does)
//   raw_ratio        MBps / the same bulk loop as `openssl speed -evp`, run in this process
//                    between our batches (the steadiest of the three on a busy machine)

#include "base/crypto/random.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "bench/crypto/openssl_speed.h"

#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <time.h>

#include <vector>

namespace
{

constexpr int kBatch = 64;

double threadSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// What `openssl speed -evp aes-256-gcm` times: EVP_EncryptUpdate over the buffer, again and
// again, under one key and IV.
class RawGcmLoop
{
public:
    explicit RawGcmLoop(int size) : in_(size, 'r'), out_(size + 16)
    {
        const QByteArray key = Random::byteArray(32);
        const QByteArray iv = Random::byteArray(12);
        EVP_EncryptInit_ex(ctx_, EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData()));
    }
    ~RawGcmLoop() { EVP_CIPHER_CTX_free(ctx_); }

    // CPU seconds for |count| updates.
    double run(int count)
    {
        int length = 0;
        const double start = threadSeconds();
        for (int i = 0; i < count; ++i)
        {
            EVP_EncryptUpdate(ctx_, out_.data(), &length, in_.data(), int(in_.size()));
            benchmark::DoNotOptimize(out_.data());
        }
        return threadSeconds() - start;
    }

private:
    EVP_CIPHER_CTX* ctx_ = EVP_CIPHER_CTX_new();
    std::vector<unsigned char> in_;
    std::vector<unsigned char> out_;
};

struct Totals
{
    double ours_seconds = 0;
    double raw_seconds = 0;
    double messages = 0;
};

void report(benchmark::State& state, int size, const Totals& totals, double bulk, double aead)
{
    const double bytes = totals.messages * size;
    const double ours = totals.ours_seconds > 0 ? bytes / totals.ours_seconds : 0;
    const double raw = totals.raw_seconds > 0 ? bytes / totals.raw_seconds : 0;
    state.SetBytesProcessed(int64_t(bytes));
    state.counters["MBps"] = ours / 1e6;
    state.counters["openssl_MBps"] = bulk / 1e6;
    if (bulk > 0)
        state.counters["ratio"] = ours / bulk;
    if (aead > 0)
        state.counters["aead_ratio"] = ours / aead;
    if (raw > 0)
        state.counters["raw_ratio"] = ours / raw;
}

// A channel seals each frame with its 8-byte header as associated data.
const char kHeader[8] = {0, 1, 2, 3, 4, 5, 6, 7};

void BM_StreamEncrypt(benchmark::State& state)
{
    const int size = int(state.range(0));
    const double bulk = opensslSpeed("-evp aes-256-gcm", size, 1);
    const double aead = opensslSpeed("-aead -evp aes-256-gcm", size, 1);

    auto encryptor =
        StreamEncryptor::create(SecureByteArray(Random::byteArray(32)), Random::byteArray(12));
    RawGcmLoop raw(size);
    std::vector<char> in(size, 'x');
    std::vector<char> out(StreamEncryptor::encryptedDataSize(size));
    Totals totals;

    for (auto _ : state)
    {
        const double start = threadSeconds();
        for (int i = 0; i < kBatch; ++i)
        {
            if (!encryptor->encrypt(in.data(), size, kHeader, sizeof(kHeader), out.data()))
                state.SkipWithError("encrypt failed");
            benchmark::DoNotOptimize(out.data());
        }
        const double ours = threadSeconds() - start;
        state.SetIterationTime(ours);
        totals.ours_seconds += ours;
        totals.raw_seconds += raw.run(kBatch);
        totals.messages += kBatch;
    }
    report(state, size, totals, bulk, aead);
}

void BM_StreamDecrypt(benchmark::State& state)
{
    const int size = int(state.range(0));
    const double bulk = opensslSpeed("-evp aes-256-gcm", size, 1);
    const double aead = opensslSpeed("-aead -evp aes-256-gcm", size, 1);

    const SecureByteArray key(Random::byteArray(32));
    const QByteArray iv = Random::byteArray(12);
    auto encryptor = StreamEncryptor::create(key, iv);
    auto decryptor = StreamDecryptor::create(key, iv);
    RawGcmLoop raw(size);

    // Messages open only in order, so each batch is sealed (untimed) before it is opened.
    std::vector<char> in(size, 'x');
    std::vector<std::vector<char>> sealed(
        kBatch, std::vector<char>(StreamEncryptor::encryptedDataSize(size)));
    std::vector<char> out(size > 0 ? size : 1);
    Totals totals;

    for (auto _ : state)
    {
        for (auto& message : sealed)
            encryptor->encrypt(in.data(), size, kHeader, sizeof(kHeader), message.data());

        const double start = threadSeconds();
        for (auto& message : sealed)
        {
            if (!decryptor->decrypt(message.data(), int64_t(message.size()), kHeader,
                                    sizeof(kHeader), out.data()))
            {
                state.SkipWithError("decrypt failed");
            }
            benchmark::DoNotOptimize(out.data());
        }
        const double ours = threadSeconds() - start;
        state.SetIterationTime(ours);
        totals.ours_seconds += ours;
        totals.raw_seconds += raw.run(kBatch);
        totals.messages += kBatch;
    }
    report(state, size, totals, bulk, aead);
}

}  // namespace

BENCHMARK(BM_StreamEncrypt)->UseManualTime()->Arg(20)->Arg(1024)->Arg(16384)->Arg(262144);
BENCHMARK(BM_StreamDecrypt)->UseManualTime()->Arg(20)->Arg(1024)->Arg(16384)->Arg(262144);

BENCHMARK_MAIN();
