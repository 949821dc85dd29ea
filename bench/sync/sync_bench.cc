// A first attachment of the sync worker to an account's storage over loopback (the router worker
// signed in to a fake router that keeps the storage; the device makes a storage key, wraps it with
// Argon2id and the router stores it) beside one derivation of the `argon2` command-line tool
// with the same parameters (t = 4, m = 128 MiB, p = 1, 32 bytes), measured in the same run.
//
// Both run as fresh processes. Time is the attachment alone, from the session's start to the
// storage being attached, as the child measures it; cli_ms is the tool's wall time; time_ratio
// ours over the tool's. net_MiB is the attaching process's peak resident memory less that of the
// same process that signs in with synchronisation off (no derivation); cli_net_MiB the same for
// the tool against a derivation of 8 KiB; net_ratio ours over the tool's.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "bench/child_process.h"
#include "client/config/record_limits.h"
#include "client/router/router_worker.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/sync/sync_worker.h"
#include "tests/peers/fake_router.h"
#include "tests/peers/fake_sync_storage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstring>

namespace
{

const char kSalt[] = "0123456789abcdefghijklmnopqrstuv";

// The child side: signs in and, with |sync| on, attaches; prints the attachment's seconds.
int attach(bool sync)
{
    QTemporaryDir data_dir;
    if (!data_dir.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", data_dir.path().toLocal8Bit());
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    Database::select(makeGuid());

    FakeSyncStorage storage;
    FakeRouter::Options options;
    options.accounts.push_back({QStringLiteral("bench"),
                                QStringLiteral("bench pass"),
                                QStringLiteral("8192"),
                                2 | 16,
                                {}});
    options.sync_peer_hook = storage.hook();
    FakeRouter router(std::move(options));

    RouterConfig config;
    config.address = QStringLiteral("127.0.0.1:%1").arg(router.port());
    config.username = QStringLiteral("bench");
    config.password = SecureString(QStringLiteral("bench pass"));
    config.session_type = proto::router::SESSION_TYPE_MANAGER;
    config.sync_enabled = sync;
    if (!RouterStore(Database::instance()).writeConfig(config))
        return 1;

    auto manager = std::make_unique<WorkerManager>();
    auto router_worker = std::make_unique<RouterWorker>(std::chrono::milliseconds(20));
    RouterWorker* router_worker_ptr = router_worker.get();
    manager->add(std::move(router_worker));
    auto sync_worker = std::make_unique<SyncWorker>(std::chrono::milliseconds(20));
    SyncWorker* sync_worker_ptr = sync_worker.get();
    std::atomic_bool attached{false};
    QObject::connect(
        sync_worker_ptr, &SyncWorker::sig_event, sync_worker_ptr,
        [&attached](SyncWorker::Event event, const QString&)
        { attached = event == SyncWorker::Event::STORAGE_ATTACHED; },
        Qt::DirectConnection);
    manager->add(std::move(sync_worker));
    manager->start();

    auto waitFor = [](const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 30000)
        {
            QCoreApplication::processEvents();
            QThread::usleep(200);
        }
        return done();
    };

    QMetaObject::invokeMethod(router_worker_ptr, &RouterWorker::onConnect, Qt::QueuedConnection);
    if (!waitFor([&] { return router.authenticatedCount() > 0; }))
        return 1;

    const auto start = std::chrono::steady_clock::now();
    QMetaObject::invokeMethod(sync_worker_ptr, &SyncWorker::onSessionStarted, Qt::QueuedConnection);
    if (sync && !waitFor([&] { return attached.load(); }))
        return 1;
    if (!sync && !storage.requests().empty())
        return 1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    manager.reset();
    printf("%.6f\n", seconds);
    return 0;
}

std::vector<std::string> cliCommand(const char* memory_log2)
{
    return {"argon2", kSalt, "-id", "-t", "4", "-m", memory_log2, "-p", "1", "-l", "32", "-r"};
}

// Each iteration runs the tool and then an attachment, so a machine that gets busier or quieter
// during the run weighs on both alike.
void BM_FirstAttachment(benchmark::State& state)
{
    double ours_total = 0, cli_total = 0;
    double ours_maxrss = 0, cli_maxrss = 0;
    for (auto _ : state)
    {
        const ChildRun cli = runChild(cliCommand("17"), "bench pass");
        const ChildRun ours = runChild({selfPath(), "--attach"}, std::string());
        if (!cli.ok || !ours.ok)
        {
            state.SkipWithError(cli.ok ? "attachment failed" : "argon2 tool failed");
            return;
        }
        const double seconds = std::stod(ours.output);
        state.SetIterationTime(seconds);
        ours_total += seconds;
        cli_total += cli.seconds;
        ours_maxrss = std::max(ours_maxrss, ours.maxrss_mib);
        cli_maxrss = std::max(cli_maxrss, cli.maxrss_mib);
    }
    const double iterations = double(state.iterations());
    const double net =
        ours_maxrss - runChild({selfPath(), "--signed-in"}, std::string()).maxrss_mib;
    const double cli_net = cli_maxrss - runChild(cliCommand("3"), "bench pass").maxrss_mib;
    state.counters["cli_ms"] = 1000.0 * cli_total / iterations;
    state.counters["net_MiB"] = net;
    state.counters["cli_net_MiB"] = cli_net;
    if (cli_total > 0 && cli_net > 0)
    {
        state.counters["time_ratio"] = ours_total / cli_total;
        state.counters["net_ratio"] = net / cli_net;
    }
}

}  // namespace

BENCHMARK(BM_FirstAttachment)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc == 2 && (strcmp(argv[1], "--attach") == 0 || strcmp(argv[1], "--signed-in") == 0))
    {
        QCoreApplication app(argc, argv);
        return attach(strcmp(argv[1], "--attach") == 0);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
