// Copies through the whole client side of a file-transfer session (file worker, engine, network
// worker, encrypted channel) to and from the fake host on loopback, beside a raw TCP copy of the
// same file from disk to disk over loopback. Every iteration is one copy of each, taken in turns
// (which goes first alternates), so that a slow moment of the machine falls on both.
//
// Counters:
//   MBps         the copy's throughput
//   raw_MBps     the reference: one socket pair on loopback, read(2) and write(2) on both ends
//   ratio        copy / raw, median of the passes; ratio_min and ratio_max the spread
//   files_per_s  small files copied per second, with cp_files_per_s (cp -r of the same tree) and
//                us_per_file; ratio there is copy / cp
#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "client/config/record_limits.h"
#include "client/file_transfer/file_test_session.h"
#include "client/file_transfer/file_transfer.h"
#include "client/storage/database.h"
#include "bench/pass_ratios.h"
#include "tests/peers/asio_thread_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr qint64 kBigFileSize = qint64(1) << 30;
constexpr int kSmallFileCount = 10000;
constexpr int kPasses = 5;

// A private address book, selected and unlocked: the network worker reads its proxy there.
class AddressBook
{
public:
    AddressBook()
    {
        qputenv("XDG_DATA_HOME", dir_.path().toLocal8Bit());
        DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
        Database::select(makeGuid());
    }
    ~AddressBook()
    {
        Database::select(QString());
        DataCryptor::instance().setKey(SecureByteArray());
    }

private:
    QTemporaryDir dir_;
};

// A connected session whose copies must go through without a single error.
class Session
{
public:
    Session() : session_(false) { connected_ = session_.connect(); }

    bool connected() const { return connected_; }

    bool copy(FileTransfer::Type type, const QString& from, const QString& to,
              const QList<FileTransfer::Item>& items)
    {
        std::shared_ptr<FileTestSession::Outcome> outcome =
            session_.copy(type, from, to, items, true, FileTransfer::Error::ACTION_ABORT, 600s);
        return outcome->finished && outcome->errors.empty();
    }

private:
    FileTestSession session_;
    bool connected_ = false;
};

void skip(benchmark::State& state, const char* why)
{
    state.SkipWithError(why);
    for (auto _ : state)
    {
    }
}

bool makeSparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Sends |source| over a loopback socket pair into |target|, 256 KiB at a time.
bool rawCopy(const QString& source, const QString& target)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;

    bool sent = false;
    std::thread sender(
        [&]
        {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY);
            std::vector<char> buffer(262144);
            if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            {
                ssize_t n;
                sent = true;
                while ((n = ::read(in, buffer.data(), buffer.size())) > 0)
                {
                    for (ssize_t done = 0; done < n;)
                    {
                        const ssize_t w =
                            ::write(socket, buffer.data() + done, static_cast<size_t>(n - done));
                        if (w <= 0)
                        {
                            sent = false;
                            break;
                        }
                        done += w;
                    }
                }
            }
            ::close(in);
            ::close(socket);
        });

    const int connection = ::accept(listener, nullptr, nullptr);
    const int out =
        ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char> buffer(262144);
    ssize_t n;
    bool written = true;
    while ((n = ::read(connection, buffer.data(), buffer.size())) > 0)
        written = written && ::write(out, buffer.data(), static_cast<size_t>(n)) == n;
    ::close(out);
    ::close(connection);
    ::close(listener);
    sender.join();
    return sent && written;
}

}  // namespace

static void copyBigFile(benchmark::State& state, FileTransfer::Type type)
{
    AddressBook address_book;
    QTemporaryDir from;
    QTemporaryDir to;
    const QString source = from.filePath(QStringLiteral("big"));
    if (!makeSparseFile(source, kBigFileSize))
        return skip(state, "no source file");
    Session session;
    if (!session.connected())
        return skip(state, "no connection");

    std::vector<double> ratios;
    double seconds = 0;
    double raw_seconds = 0;
    int64_t copies = 0;
    for (auto _ : state)
    {
        auto timeRaw = [&]()
        {
            const Clock::time_point start = Clock::now();
            if (!rawCopy(source, to.filePath(QStringLiteral("raw"))))
                return -1.0;
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        double raw = 0;
        const bool raw_first = copies % 2 == 0;
        if (raw_first && (raw = timeRaw()) < 0)
            return skip(state, "raw copy failed");

        const Clock::time_point start = Clock::now();
        if (!session.copy(type, from.path(), to.path(),
                          {{QStringLiteral("big"), false, kBigFileSize}}))
            return skip(state, "copy failed");
        const double copy = std::chrono::duration<double>(Clock::now() - start).count();
        QFile::remove(to.filePath(QStringLiteral("big")));

        if (!raw_first && (raw = timeRaw()) < 0)
            return skip(state, "raw copy failed");
        QFile::remove(to.filePath(QStringLiteral("raw")));

        ratios.push_back(raw / copy);
        seconds += copy;
        raw_seconds += raw;
        ++copies;
    }
    state.counters["MBps"] = benchmark::Counter(copies * kBigFileSize / seconds / 1e6);
    state.counters["raw_MBps"] = benchmark::Counter(copies * kBigFileSize / raw_seconds / 1e6);
    bench::setPassRatioCounters(state, ratios);
}

static void BM_Upload1GiB(benchmark::State& state)
{
    copyBigFile(state, FileTransfer::UPLOADER);
}

static void BM_Download1GiB(benchmark::State& state)
{
    copyBigFile(state, FileTransfer::DOWNLOADER);
}

static void BM_Upload10000SmallFiles(benchmark::State& state)
{
    AddressBook address_book;
    QTemporaryDir from;
    const QString tree = from.filePath(QStringLiteral("tree"));
    QDir().mkpath(tree);
    for (int i = 0; i < kSmallFileCount; ++i)
    {
        QFile file(tree + QStringLiteral("/f%1").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(100 + i % 900, 'x')) < 0)
            return skip(state, "no source tree");
    }
    Session session;
    if (!session.connected())
        return skip(state, "no connection");

    std::vector<double> ratios;
    double seconds = 0;
    double cp_seconds = 0;
    int64_t copies = 0;
    for (auto _ : state)
    {
        QTemporaryDir to;
        QTemporaryDir cp_to;
        auto timeCp = [&]()
        {
            const Clock::time_point start = Clock::now();
            if (QProcess::execute(QStringLiteral("cp"),
                                  {QStringLiteral("-r"), tree, cp_to.path()}) != 0)
                return -1.0;
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        double cp = 0;
        const bool cp_first = copies % 2 == 0;
        if (cp_first && (cp = timeCp()) < 0)
            return skip(state, "cp failed");

        const Clock::time_point start = Clock::now();
        if (!session.copy(FileTransfer::UPLOADER, from.path(), to.path(),
                          {{QStringLiteral("tree"), true, 0}}))
            return skip(state, "copy failed");
        const double copy = std::chrono::duration<double>(Clock::now() - start).count();

        if (!cp_first && (cp = timeCp()) < 0)
            return skip(state, "cp failed");
        ratios.push_back(cp / copy);
        seconds += copy;
        cp_seconds += cp;
        ++copies;
    }
    state.counters["files_per_s"] = benchmark::Counter(copies * kSmallFileCount / seconds);
    state.counters["cp_files_per_s"] = benchmark::Counter(copies * kSmallFileCount / cp_seconds);
    state.counters["us_per_file"] = benchmark::Counter(seconds * 1e6 / (copies * kSmallFileCount));
    bench::setPassRatioCounters(state, ratios);
}

BENCHMARK(BM_Upload1GiB)->UseRealTime()->Iterations(kPasses)->Unit(benchmark::kSecond);
BENCHMARK(BM_Download1GiB)->UseRealTime()->Iterations(kPasses)->Unit(benchmark::kSecond);
BENCHMARK(BM_Upload10000SmallFiles)->UseRealTime()->Iterations(kPasses)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
