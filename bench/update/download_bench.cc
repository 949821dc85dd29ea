// Throughput of HttpFileDownloader fetching a 256 MiB package from the local update server
// (HTTPS through stunnel), beside the curl command-line tool fetching the same file with
// "curl -o" in the same run. Each iteration runs both, alternating which goes first.
//
// Counters:
//   MBps        the downloader, megabytes (10^6) per second
//   curl_MBps   the reference: curl -o of the same address into the same folder
//   ratio       MBps / curl_MBps
#include "base/crypto/random.h"
#include "base/net/scoped_curl.h"
#include "base/update/http_file_downloader.h"
#include "bench/run_benchmarks.h"
#include "tests/peers/update_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

namespace
{

// 268,435,456 bytes. A download counts as good only when the file on disk has exactly this size.
constexpr qint64 kPackageSize = 256ll * 1024 * 1024;

// Times one download from start() until wait() returns, by the wall clock, and reports through
// |ok| whether it completed at full size.
double downloaderSeconds(const QString& url, const QString& target, bool* ok)
{
    // Both downloads write to the same path, so a file left by the previous one could pass the
    // size check for a download that failed.
    QFile::remove(target);
    std::atomic_bool completed = false;
    HttpFileDownloader downloader(url, target);
    // The direct connection sets the flag on whichever thread emits the signal. This thread blocks
    // in wait() and runs no event loop, so a queued call would not arrive before the flag is read;
    // the flag is atomic because two threads may touch it.
    QObject::connect(
        &downloader, &HttpFileDownloader::sig_downloadCompleted, &downloader,
        [&] { completed = true; }, Qt::DirectConnection);
    QElapsedTimer timer;
    timer.start();
    downloader.start();
    downloader.wait();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    *ok = completed && QFileInfo(target).size() == kPackageSize;
    return seconds;
}

// The measured time includes starting the curl process. If curl cannot start, no file appears and
// the size check reports the failure.
double curlSeconds(const QString& url, const QString& ca, const QString& target, bool* ok)
{
    QFile::remove(target);
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("/usr/bin/curl"),
               {QStringLiteral("-sS"), QStringLiteral("--fail"), QStringLiteral("--cacert"), ca,
                QStringLiteral("-o"), target, url});
    // -1 waits without a limit; the default of 30 seconds could cut off a slow download.
    curl.waitForFinished(-1);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    *ok = curl.exitCode() == 0 && QFileInfo(target).size() == kPackageSize;
    return seconds;
}

void BM_DownloadPackage(benchmark::State& state)
{
    std::unique_ptr<UpdateServer> server = UpdateServer::start();
    if (!server)
    {
        state.SkipWithError(UpdateServer::lastError().toUtf8().constData());
        return;
    }
    // The downloader learns the server's CA here, while curl gets the same file through --cacert.
    ScopedCURL::setCaBundleForTesting(server->caFile());
    {
        // The file is created empty and then filled in place, 256 writes of 1 MiB, so the package
        // is never whole in memory. The block closes it, which flushes the last bytes before the
        // first download reads them.
        QFile package(server->putFile(QStringLiteral("files/package.deb"), QByteArray()));
        if (!package.open(QIODevice::WriteOnly))
        {
            state.SkipWithError("cannot write the package");
            return;
        }
        for (qint64 written = 0; written < kPackageSize; written += 1024 * 1024)
            package.write(Random::byteArray(1024 * 1024));
    }

    const QString url = server->url(QStringLiteral("/files/package.deb"));
    const QString target = server->scratchDir() + QStringLiteral("/package.deb");
    double ours = 0;
    double reference = 0;
    bool ok = true;
    bool ours_first = true;
    for (auto _ : state)
    {
        bool ours_ok = false;
        bool curl_ok = false;
        if (ours_first)
        {
            ours += downloaderSeconds(url, target, &ours_ok);
            reference += curlSeconds(url, server->caFile(), target, &curl_ok);
        }
        else
        {
            reference += curlSeconds(url, server->caFile(), target, &curl_ok);
            ours += downloaderSeconds(url, target, &ours_ok);
        }
        ours_first = !ours_first;
        // One failed download spoils the whole run, since its time would distort the sums.
        ok = ok && ours_ok && curl_ok;
    }
    QFile::remove(target);
    ScopedCURL::setCaBundleForTesting(QString());
    if (!ok)
    {
        state.SkipWithError("a download failed");
        return;
    }

    // With 4 iterations this is about 1073.7 MB for each side. If the downloader took 4 s in all
    // and curl 5 s, MBps is 268.4, curl_MBps 214.7 and ratio 1.25.
    const double megabytes = double(kPackageSize) * double(state.iterations()) / 1e6;
    state.counters["MBps"] = benchmark::Counter(megabytes / ours);
    state.counters["curl_MBps"] = benchmark::Counter(megabytes / reference);
    state.counters["ratio"] = benchmark::Counter(reference / ours);
}

// An even count lets each side go first equally often, here twice. Real time is needed because the
// work happens outside the benchmark's own thread, whose CPU time would miss it.
BENCHMARK(BM_DownloadPackage)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
