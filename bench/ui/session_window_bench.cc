// The session window's road from connectToHost to onSessionStarted and its memory, each figure
// beside a reference measured in the same run:
//  - opening a direct session (credentials, session state, the attempt's worker thread, the
//    handshake, the statuses back on the GUI thread) beside a bare handshake of a TCP channel
//    with the same fake host on loopback;
//  - the resident memory of 20 connected session windows beside that of 20 bare worker threads
//    with an event loop, per window.

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/database.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/net/proxy_settings.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/peer/client_authenticator.h"
#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "client/config/profile_config.h"
#include "client/config/record_limits.h"
#include "client/ui/session/client_window.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace
{

const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("session password");
constexpr int kWindows = 20;

FakeHost::Options hostOptions()
{
    FakeHost::Options options;
    options.accounts.push_back(
        {kUser, kPassword, QStringLiteral("4096"), proto::peer::SESSION_TYPE_DESKTOP, {}});
    options.echo_user_data = false;
    options.record_payloads = false;
    options.version_patch = 1;
    return options;
}

class BenchWindow : public ClientWindow
{
public:
    BenchWindow() : ClientWindow(proto::peer::SESSION_TYPE_DESKTOP, nullptr) {}
    bool started = false;

protected:
    void onRegisterWorkers() override {}
    void onSessionStarted() override { started = true; }
    void onInternalReset() override {}
};

HostConfig directHost(const FakeHost& host)
{
    HostConfig config;
    config.address = QStringLiteral("127.0.0.1:%1").arg(host.port());
    config.username = kUser;
    config.password = SecureString(kPassword);
    return config;
}

// One handshake of a bare channel, on an asio thread as the network worker runs it.
qint64 bareHandshakeNs(const FakeHost& host)
{
    qint64 elapsed = -1;
    test::runOnAsioThread(
        [&]()
        {
            QElapsedTimer timer;
            timer.start();
            auto authenticator = std::make_unique<ClientAuthenticator>();
            authenticator->setUserName(kUser);
            authenticator->setPassword(SecureString(kPassword));
            authenticator->setSessionType(proto::peer::SESSION_TYPE_DESKTOP);
            std::unique_ptr<TcpChannel> channel = TcpChannelProxy::create(
                TcpChannel::Type::DIRECT, ProxySettings(), std::move(authenticator));
            bool ready = false;
            bool failed = false;
            QObject::connect(channel.get(), &TcpChannel::sig_authenticated,
                             [&]() { ready = true; });
            QObject::connect(channel.get(), &TcpChannel::sig_errorOccurred,
                             [&]() { failed = true; });
            channel->connectTo(QStringLiteral("127.0.0.1"), host.port(), 10s);
            test::pumpUntil([&]() { return ready || failed; }, 15s);
            if (ready)
                elapsed = timer.nsecsElapsed();
            channel.reset();
        });
    return elapsed;
}

qint64 openSessionNs(const FakeHost& host, std::unique_ptr<BenchWindow>* kept = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<BenchWindow>();
    if (!window->connectToHost(directHost(host), ProfileConfig(), QStringLiteral("Operator")))
        return -1;
    if (!test::pumpUntil([&]() { return window->started; }, 15s))
        return -1;
    const qint64 elapsed = timer.nsecsElapsed();
    if (kept)
        *kept = std::move(window);
    return elapsed;
}

qint64 residentBytes()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

void BM_OpenSession(benchmark::State& state)
{
    FakeHost host(hostOptions());
    qint64 window_ns = 0;
    qint64 bare_ns = 0;
    int64_t runs = 0;
    for (auto _ : state)
    {
        // Alternated, so that both see the same state of the machine.
        const qint64 bare = bareHandshakeNs(host);
        const qint64 window = openSessionNs(host);
        if (bare < 0 || window < 0)
        {
            state.SkipWithError("no connection");
            return;
        }
        bare_ns += bare;
        window_ns += window;
        ++runs;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["open_ms"] = double(window_ns) / 1e6 / double(runs);
    state.counters["bare_handshake_ms"] = double(bare_ns) / 1e6 / double(runs);
    state.counters["ratio"] = double(window_ns) / double(bare_ns);
}
BENCHMARK(BM_OpenSession)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_MemoryPerWindow(benchmark::State& state)
{
    FakeHost host(hostOptions());
    // One window first, so that what is loaded and allocated once is not counted per window.
    std::unique_ptr<BenchWindow> warm;
    openSessionNs(host, &warm);

    for (auto _ : state)
    {
        const qint64 before_threads = residentBytes();
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < kWindows; ++i)
        {
            threads.push_back(std::make_unique<QThread>());
            threads.back()->start();
        }
        const qint64 with_threads = residentBytes();
        for (auto& thread : threads)
        {
            thread->quit();
            thread->wait();
        }
        threads.clear();

        const qint64 before_windows = residentBytes();
        std::vector<std::unique_ptr<BenchWindow>> windows(kWindows);
        for (auto& window : windows)
        {
            if (openSessionNs(host, &window) < 0)
            {
                state.SkipWithError("no connection");
                return;
            }
        }
        const qint64 with_windows = residentBytes();
        windows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const double per_window = double(with_windows - before_windows) / kWindows;
        const double per_thread = double(with_threads - before_threads) / kWindows;
        state.counters["window_KiB"] = per_window / 1024.0;
        state.counters["bare_thread_KiB"] = per_thread / 1024.0;
        state.counters["ratio"] = per_thread > 0 ? per_window / per_thread : 0.0;
    }
}
BENCHMARK(BM_MemoryPerWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // Settings and address-book files of the run stay out of the user's folders.
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchDataHome);
    // The network worker reads the proxy settings of an open address book.
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    Database::select(makeGuid());

    bench::runBenchmarks(argc, argv);
    Database::select(QString());
    DataCryptor::instance().setKey(SecureByteArray());
    return 0;
}
