// The client's CPU time for one full handshake (X25519, SRP-6a in the 8192-bit group, the
// challenge and response) against the fake host on loopback, beside the cost of one 8192-bit
// modular exponentiation with a 1024-bit exponent (the size of the client's private a),
// measured with the same BigNum in the same run.
//
// Counters of BM_ClientHandshake8192:
//   client_cpu_s   the client thread's CPU seconds per handshake (the host runs on another
//                  thread and is not counted)
//   modexp_s       CPU seconds of one reference exponentiation
//   ratio          client_cpu_s / modexp_s; the client's side should cost at most 4 of them

#include "base/crypto/random.h"
#include "base/crypto/secure_string.h"
#include "base/net/proxy_settings.h"
#include "base/net/tcp_channel.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/peer/big_num.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/srp_math.h"
#include "bench/cpu_reference.h"
#include "bench/run_benchmarks.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <openssl/bn.h>

namespace
{

void BM_ModExp8192(benchmark::State& state)
{
    const BigNum N = BigNum::fromStdString(SrpMath::kNgPair_8192.N);
    const BigNum g = BigNum::fromStdString(SrpMath::kNgPair_8192.g);
    const BigNum e = BigNum::fromByteArray(Random::byteArray(128));
    BigNum::Context ctx = BigNum::Context::create();
    BigNum result = BigNum::create();
    for (auto _ : state)
    {
        BN_mod_exp(result, g, e, N, ctx);
        benchmark::DoNotOptimize(result.get());
    }
}
BENCHMARK(BM_ModExp8192)->Unit(benchmark::kMillisecond);

void BM_ClientHandshake8192(benchmark::State& state)
{
    FakeHost::Options options;
    options.accounts.push_back(
        {QStringLiteral("bench"), QStringLiteral("bench-password"), QStringLiteral("8192"), 1, {}});
    FakeHost host(options);

    double client_total = 0;
    double reference_total = 0;
    int64_t handshakes = 0;

    for (auto _ : state)
    {
        double cpu = 0;
        bool ok = false;
        test::runOnAsioThread(
            [&]()
            {
                const double start = bench::threadCpuSeconds();
                auto authenticator = std::make_unique<ClientAuthenticator>();
                authenticator->setUserName(QStringLiteral("bench"));
                authenticator->setPassword(SecureString(QStringLiteral("bench-password")));
                authenticator->setSessionType(1);
                std::unique_ptr<TcpChannel> channel = TcpChannelProxy::create(
                    TcpChannel::Type::DIRECT, ProxySettings(), std::move(authenticator));
                // A blocking loop: waiting for the host costs the client no CPU.
                QEventLoop loop;
                QObject::connect(channel.get(), &TcpChannel::sig_authenticated,
                                 [&]()
                                 {
                                     ok = true;
                                     loop.quit();
                                 });
                QObject::connect(channel.get(), &TcpChannel::sig_errorOccurred, &loop,
                                 &QEventLoop::quit);
                QTimer::singleShot(std::chrono::seconds(20), &loop, &QEventLoop::quit);
                channel->connectTo(QStringLiteral("127.0.0.1"), host.port(),
                                   std::chrono::seconds(5));
                loop.exec();
                channel.reset();
                cpu = bench::threadCpuSeconds() - start;
            });
        if (!ok)
        {
            state.SkipWithError("handshake failed");
            return;
        }
        state.SetIterationTime(cpu);
        client_total += cpu;
        ++handshakes;

        // The reference, on this thread, interleaved with the handshakes so both see the same
        // machine load.
        reference_total += bench::modExp8192Seconds(3);
    }

    const double client = client_total / double(handshakes);
    const double reference = reference_total / double(handshakes);
    state.counters["client_cpu_s"] = client;
    state.counters["modexp_s"] = reference;
    state.counters["ratio"] = reference > 0 ? client / reference : 0;
}
BENCHMARK(BM_ClientHandshake8192)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
