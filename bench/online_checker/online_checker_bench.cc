// 1,000 local hosts checked directly against fake hosts on loopback: most answer (SRP in the
// group given as the argument, 8192 or 4096 bits), some accept and stay silent (the probe limit
// shortened to 1 s, for every probe of the run), some refuse. With the 8192-bit group a single
// probe thread would need about as long for 30 handshakes as the shortened limit allows (the
// checker spreads its probes over a few), so the 4096-bit run shows the refilling of the slots
// without that.
//
// Counters of BM_OnlineCheck1000:
//   wall_s           the run, from start() to sig_checkerFinished
//   bound_s          ceil(1000 / 30) x the slowest single probe, each kind measured alone
//                    right before and right after the run (the mean of the two), so that the
//                    bound sees the load the run saw
//   ratio            wall_s / bound_s, median of the passes (ratio_min, ratio_max the spread);
//                    the slots are refilled well when it is at most 1.0
//   probes_per_s     hosts per second of the run (wall_s and the figures below: the last pass;
//                    the peaks: every pass)
//   peak_open        the most connections open at once on all fake hosts together, as the
//                    hosts count them (sampled every millisecond); a host that falls behind
//                    notices a closed connection late, so this can exceed the client's own
//   client_peak      the most client connections to the hosts established or being opened at
//                    once, read from the kernel's table (sampled every 10 ms); the limit of 30
//                    bounds it, give or take a connection replaced while the table is read
//   cpu_per_probe_s  the probe threads' CPU seconds per answering host, all of them together
//   probe_threads    the probe threads the checker spreads its probes over
//   modexp_s         CPU seconds of one 8192-bit exponentiation with a 1024-bit exponent
//   cpu_ratio        cpu_per_probe_s / modexp_s

#include "bench/cpu_reference.h"
#include "bench/pass_ratios.h"
#include "bench/run_benchmarks.h"
#include "bench/scratch_address_book.h"
#include "client/online_checker/online_checker.h"
#include "client/online_checker/online_checker_direct.h"
#include "messages/peer.pb.h"
#include "tests/peers/fake_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <thread>

#include <unistd.h>

using namespace std::chrono_literals;

namespace
{

constexpr int kHosts = 1000;
constexpr int kAnsweringHosts = 16;  // Fake hosts (a thread each) sharing the answering entries.
const QString kUser = QStringLiteral("bench");
const QString kPassword = QStringLiteral("bench-password");

FakeHost::Options hostOptions(bool silent, int group_bits)
{
    FakeHost::Options options;
    options.accounts.push_back(
        {kUser, kPassword, QString::number(group_bits), proto::peer::SESSION_TYPE_DESKTOP, {}});
    options.silent = silent;
    options.record_payloads = false;
    return options;
}

LocalHostConfig hostAt(qint64 id, quint16 port)
{
    LocalHostConfig host;
    host.id = id;
    host.address = QStringLiteral("127.0.0.1:%1").arg(port);
    host.username = kUser;
    host.password = SecureString(kPassword);
    return host;
}

// The client's TCP connections to |ports| that are established or being opened: entries of the
// kernel's table whose remote port is a fake host's and whose socket is one of this process's
// (other processes on the machine share the table). The table is read in pieces while it changes,
// so a sample may catch a connection just closed beside its successor.
int clientConnections(const std::vector<quint16>& ports)
{
    std::set<QByteArray> own_sockets;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot))
    {
        char target[64] = {};
        const QByteArray path = fds.filePath(fd).toLocal8Bit();
        const ssize_t size = ::readlink(path.constData(), target, sizeof(target) - 1);
        const QByteArray text(target, size > 0 ? size : 0);
        if (text.startsWith("socket:[") && text.endsWith(']'))
            own_sockets.insert(text.mid(8).chopped(1));
    }

    QFile file(QStringLiteral("/proc/net/tcp"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    file.readLine();  // The header.
    while (!file.atEnd())
    {
        // "sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout
        // inode ...", addresses as HEX_IP:HEX_PORT.
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() < 10)
            continue;
        const QList<QByteArray> remote = fields[2].split(':');
        const int state = fields[3].toInt(nullptr, 16);
        if (remote.size() != 2 || (state != 1 && state != 2))  // ESTABLISHED, SYN_SENT
            continue;
        const quint16 port = static_cast<quint16>(remote[1].toUInt(nullptr, 16));
        if (std::find(ports.begin(), ports.end(), port) != ports.end() &&
            own_sockets.count(fields[9]) > 0)
            ++count;
    }
    return count;
}

// Runs one check of |hosts| and gives its wall seconds; |sample| runs every millisecond.
double runCheck(OnlineChecker* checker, const QList<LocalHostConfig>& hosts, int* results,
                int* online = nullptr, const std::function<void()>& sample = {})
{
    QEventLoop loop;
    int count = 0;
    int online_count = 0;
    QObject::connect(checker, &OnlineChecker::sig_checkerResult, &loop,
                     [&](qint64, OnlineStatus status)
                     {
                         ++count;
                         if (status == OnlineStatus::ONLINE)
                             ++online_count;
                     });
    QObject::connect(checker, &OnlineChecker::sig_checkerFinished, &loop, &QEventLoop::quit);
    QTimer sampler;
    if (sample)
    {
        QObject::connect(&sampler, &QTimer::timeout, sample);
        sampler.start(1ms);
    }
    QTimer::singleShot(10min, &loop, &QEventLoop::quit);

    QElapsedTimer timer;
    timer.start();
    checker->start(hosts);
    loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (results)
        *results = count;
    if (online)
        *online = online_count;
    return seconds;
}

// The CPU clocks of the probe threads that run, each read on its thread, added up.
double probeThreadCpuSeconds(OnlineChecker* checker)
{
    double total = 0;
    for (QThread* thread : checker->probeThreadsForTesting())
    {
        if (!thread->isRunning())
            continue;
        QObject* context = new QObject();
        context->moveToThread(thread);
        std::atomic<double> seconds = -1;
        QMetaObject::invokeMethod(
            context,
            [&, context]()
            {
                seconds = bench::threadCpuSeconds();
                context->deleteLater();
            },
            Qt::QueuedConnection);
        while (seconds < 0) std::this_thread::sleep_for(1ms);
        total += seconds;
    }
    return total;
}

void BM_OnlineCheck1000(benchmark::State& state)
{
    const int group_bits = static_cast<int>(state.range(0));
    // The probe thread reads the proxy setting from it.
    ScratchAddressBook address_book;
    std::vector<std::unique_ptr<FakeHost>> answering;
    for (int i = 0; i < kAnsweringHosts; ++i)
        answering.push_back(std::make_unique<FakeHost>(hostOptions(false, group_bits)));
    FakeHost silent(hostOptions(true, group_bits));
    FakeHost gone(hostOptions(false, group_bits));
    const quint16 refused_port = gone.port();
    gone.stop();

    OnlineCheckTiming timing;
    timing.probe_limit = 1s;

    // 90 % answer, 5 % are silent, 5 % refuse; mixed through the list.
    QList<LocalHostConfig> hosts;
    int answering_count = 0;
    for (int i = 0; i < kHosts; ++i)
    {
        if (i % 20 == 7)
            hosts.append(hostAt(i + 1, silent.port()));
        else if (i % 20 == 13)
            hosts.append(hostAt(i + 1, refused_port));
        else
        {
            hosts.append(hostAt(i + 1, answering[size_t(i) % answering.size()]->port()));
            ++answering_count;
        }
    }

    // Each kind alone, on a checker of its own, so nothing is cached.
    auto measureBound = [&]()
    {
        double slowest = 0;
        for (quint16 port : {answering[0]->port(), silent.port(), refused_port})
        {
            OnlineChecker alone(timing, nullptr);
            slowest = std::max(slowest, runCheck(&alone, {hostAt(1, port)}, nullptr));
        }
        return std::ceil(double(kHosts) / OnlineCheckerDirect::kMaxInstances) * slowest;
    };

    std::vector<double> ratios;
    int peak_all = 0;  // Over every pass.
    int client_peak_all = 0;
    for (auto _ : state)
    {
        const double bound_before = measureBound();

        OnlineChecker checker(timing, nullptr);
        // Starts the probe thread, so its CPU clock can be read before the run.
        runCheck(&checker, {hostAt(-1, refused_port)}, nullptr);
        const double cpu_before = probeThreadCpuSeconds(&checker);
        std::vector<quint16> ports = {silent.port()};
        for (const auto& host : answering) ports.push_back(host->port());
        int peak = 0;
        int client_peak = 0;
        int samples = 0;
        int results = 0;
        int online = 0;
        const double wall = runCheck(&checker, hosts, &results, &online,
                                     [&]()
                                     {
                                         int open = silent.openConnectionCount();
                                         for (const auto& host : answering)
                                             open += host->openConnectionCount();
                                         peak = std::max(peak, open);
                                         if (++samples % 10 == 0)
                                             client_peak =
                                                 std::max(client_peak, clientConnections(ports));
                                     });
        const double cpu = probeThreadCpuSeconds(&checker) - cpu_before;
        if (results != kHosts)
        {
            state.SkipWithError("not every host got a result");
            return;
        }
        state.SetIterationTime(wall);
        const double bound = (bound_before + measureBound()) / 2;
        ratios.push_back(wall / bound);

        const double modexp = bench::modExp8192Seconds(5);
        state.counters["wall_s"] = wall;
        state.counters["bound_s"] = bound;
        bench::setPassRatioCounters(state, ratios);
        state.counters["probes_per_s"] = kHosts / wall;
        peak_all = std::max(peak_all, peak);
        client_peak_all = std::max(client_peak_all, client_peak);
        state.counters["peak_open"] = peak_all;
        state.counters["client_peak"] = client_peak_all;
        state.counters["online"] = online;
        state.counters["cpu_per_probe_s"] = cpu / answering_count;
        state.counters["modexp_s"] = modexp;
        state.counters["cpu_ratio"] = cpu / answering_count / modexp;
        state.counters["probe_threads"] = checker.probeThreadCount();
    }
}
BENCHMARK(BM_OnlineCheck1000)
    ->Arg(8192)
    ->Arg(4096)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
