// An honest synchronisation of many hosts into the local group on screen: another device's N
// hosts wait in the router's storage, and this device, signed in with synchronisation on (the
// program's router and sync workers against the fake router, the router controller and the local
// group page showing the hosts without a group, online check on), receives them in the router's
// pages of 100. A zero timer on the GUI thread marks every event-loop pass.
//
// Printed: max_pass_ms, the longest GUI-thread pass from the exchange's start until the last host
// is listed and the page is quiet (target at most 100 ms); sync_s, the wall time of that; cpu_s,
// the CPU time of the whole process over it (GUI, workers and the fake router alike);
// rebuilds, how often the page was told to read its group again, and max_rebuild_ms, the longest
// of its answers in the pass of the signal (a large group is read in later passes); heap_mb, the
// main heap's growth by the end, and rss_mb the resident set's. Run at 2,000 and 20,000 hosts:
// the memory shows whether it grows linearly with the hosts kept.
//
// The hosts' addresses are loopback ports nobody listens on, so each probe of the online check
// ends at once.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/router_sign_in.h"
#include "bench/run_benchmarks.h"
#include "client/config/record_limits.h"
#include "client/settings/instance_settings.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/sync/sync_crypto.h"
#include "client/sync/sync_worker.h"
#include "client/ui/management/local_group_widget.h"
#include "client/ui/management/local_host_list_model.h"
#include "messages/router_sync.pb.h"
#include "tests/peers/fake_router.h"
#include "tests/peers/fake_sync_storage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>

namespace
{

const QString kAccount = QStringLiteral("bench");
const QString kPassword = QStringLiteral("bench pass");

double heapMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

double rssMb()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

double cpuSeconds()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool waitFor(const std::function<bool()>& done, qint64 timeout_ms = 600000)
{
    return bench::runUntil(done, timeout_ms);
}

void settle(qint64 ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// |count| hosts of another device, sealed with |key|, after what the storage already holds.
void plantHosts(FakeSyncStorage* storage, const SecureByteArray& key, int count)
{
    FakeSyncStorage::Storage at_router = *storage->storage(kAccount);
    for (int i = 0; i < count; ++i)
    {
        proto::router::SyncLocalHost payload;
        payload.set_name("Workstation " + std::to_string(i));
        payload.set_address("127.0." + std::to_string(i / 250) + "." +
                            std::to_string(1 + i % 250) + ":1");
        payload.set_comment("Floor " + std::to_string(i % 7));
        payload.set_create_time(1760000000 + i);
        const std::string guid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        std::optional<QByteArray> data = SyncCrypto::encryptRecord(
            key, proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS, QByteArray::fromStdString(guid),
            QByteArray::fromStdString(payload.SerializeAsString()));
        if (!data)
            return;
        proto::router::SyncRecord record;
        record.set_type(proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS);
        record.set_id(guid);
        record.set_revision(++at_router.revision);
        record.set_data(data->toStdString());
        at_router.records[{proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS, guid}] = record;
    }
    storage->setStorage(kAccount, at_router);
}

void BM_SyncedHostsInPages(benchmark::State& state)
{
    const int hosts = int(state.range(0));
    for (auto _ : state)
    {
        QTemporaryDir data_dir;
        qputenv("XDG_DATA_HOME", data_dir.path().toLocal8Bit());
        DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
        Database::select(makeGuid());
        InstanceSettings::select(Database::selectedId());

        FakeSyncStorage storage;
        FakeRouter::Options options;
        options.accounts.push_back({kAccount, kPassword, QStringLiteral("8192"), 2 | 16, {}});
        options.sync_peer_hook = storage.hook();
        FakeRouter router(std::move(options));

        bench::RouterSignIn sign_in(router, kAccount, kPassword, std::make_unique<SyncWorker>());
        if (!sign_in.signIn())
        {
            state.SkipWithError("the user was not signed in");
            return;
        }
        RouterController* controller = sign_in.controller();

        // Attached, and the exchange after the attachment over.
        auto attached = [&]()
        {
            RouterConfig stored;
            return RouterStore(Database::instance()).find(&stored) ==
                       Database::FindResult::FOUND &&
                   stored.sync_storage_key.size() == 32;
        };
        // No record request for a while.
        auto quiet = [&]()
        {
            for (size_t seen = SIZE_MAX; seen != storage.recordRequests().size();)
            {
                seen = storage.recordRequests().size();
                settle(300);
            }
        };
        if (!waitFor(attached, 60000) ||
            !waitFor([&] { return storage.recordRequests().size() >= 5; }, 60000))
        {
            state.SkipWithError("the device did not attach");
            return;
        }
        quiet();
        RouterConfig stored;
        RouterStore(Database::instance()).find(&stored);

        // Connected before and after the page's own slot: the time of its answer in that pass.
        QElapsedTimer rebuild;
        qint64 max_rebuild_ns = 0;
        QObject::connect(controller, &RouterController::sig_localHostsChanged, controller,
                         [&rebuild]() { rebuild.start(); });
        auto page = std::make_unique<LocalGroupWidget>(nullptr);
        page->resize(1000, 700);
        page->show();
        page->showGroup(0);
        plantHosts(&storage, stored.sync_storage_key, hosts);

        int rebuilds = 0;
        QObject::connect(controller, &RouterController::sig_localHostsChanged, page.get(),
                         [&]()
                         {
                             ++rebuilds;
                             max_rebuild_ns = std::max(max_rebuild_ns, rebuild.nsecsElapsed());
                         });

        const double heap_before = heapMb();
        const double rss_before = rssMb();
        bench::TimerPassProbe probe;
        const double cpu_before = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        probe.start();
        RouterController::startSyncRecordExchange();
        const bool listed = waitFor([&] { return page->model()->rowCount() == hosts; });
        // The exchange's last requests and the online check's results.
        quiet();
        settle(500);
        probe.stop();
        const qint64 max_pass_ns = probe.longestNs();
        const double sync_s = double(wall.nsecsElapsed()) / 1e9;
        const double cpu_s = cpuSeconds() - cpu_before;
        if (!listed)
        {
            state.SkipWithError("not every host was listed");
            return;
        }

        state.counters["max_pass_ms"] = double(max_pass_ns) / 1e6;
        state.counters["sync_s"] = sync_s;
        state.counters["cpu_s"] = cpu_s;
        state.counters["rebuilds"] = rebuilds;
        state.counters["max_rebuild_ms"] = double(max_rebuild_ns) / 1e6;
        state.counters["heap_mb"] = heapMb() - heap_before;
        state.counters["rss_mb"] = rssMb() - rss_before;
        std::printf("%d hosts in pages of %d: longest GUI pass %.1f ms (target at most 100 ms), "
                    "%.1f s, CPU %.1f s, %d rebuilds (longest %.1f ms), heap +%.1f MB, RSS +%.1f MB\n",
                    hosts, SyncWorker::kRecordsPerRequest, double(max_pass_ns) / 1e6, sync_s,
                    cpu_s, rebuilds, double(max_rebuild_ns) / 1e6, heapMb() - heap_before,
                    rssMb() - rss_before);

        page.reset();
        InstanceSettings::select(QString());
    }
}
BENCHMARK(BM_SyncedHostsInPages)->Arg(2000)->Arg(20000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchConfigHome);
    return bench::runBenchmarks(argc, argv);
}
