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
//   floor_MBps, floor_us_per_file
//                the same requests and replies with a second fake host, each next request sent by
//                the network worker's own thread the moment a reply is in: no engine, no file
//                worker, nothing read or written on this side, one request in flight as in a
//                copy. What is left is the host and the channel, a floor no copy can go under;
//                of_floor is copy / floor, median of the passes, with of_floor_min and _max
#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "bench/run_benchmarks.h"
#include "client/config/record_limits.h"
#include "client/file_transfer/file_test_session.h"
#include "client/file_transfer/file_transfer.h"
#include "client/file_transfer/file_worker.h"
#include "client/session/network_worker.h"
#include "client/storage/database.h"
#include "common/file/file_packetizer.h"
#include "bench/pass_ratios.h"
#include "messages/file_transfer.pb.h"
#include "messages/peer.pb.h"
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
#include <functional>
#include <future>
#include <optional>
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

// A session whose file requests go out straight from the network worker's thread (see floor_MBps
// above): the file worker no longer hears channel 0, and a script on the network thread turns
// each reply into the next request.
class DirectExchange
{
public:
    // The next request after |reply|, or nothing when the exchange is over.
    using Next = std::function<std::optional<QByteArray>(const proto::file_transfer::Reply& reply)>;

    DirectExchange() : session_(false)
    {
        if (!session_.connect())
            return;
        FileWorker* file_worker = session_.worker();
        QMetaObject::invokeMethod(
            file_worker, [&]() { network_ = file_worker->findWorker<NetworkWorker>(); },
            Qt::BlockingQueuedConnection);
        if (!network_)
            return;
        QObject::disconnect(network_, &NetworkWorker::sig_channel_0, file_worker, nullptr);
        QMetaObject::invokeMethod(
            network_,
            [this]()
            {
                context_ = new QObject();
                // The file worker no longer takes the replies, so its backlog would fill and
                // hold reading for good; this exchange takes each reply at once.
                network_->clearReceiveBacklogs(proto::peer::CHANNEL_ID_0);
                QObject::connect(network_, &NetworkWorker::sig_channel_0, context_,
                                 [this](const QByteArray& buffer) { onReply(buffer); });
            },
            Qt::BlockingQueuedConnection);
    }

    ~DirectExchange()
    {
        if (network_)
            QMetaObject::invokeMethod(
                network_, [this]() { delete context_; }, Qt::BlockingQueuedConnection);
    }

    bool connected() const { return network_ != nullptr; }

    // Sends |first|, then what |next| makes of each reply. Seconds taken, or a negative number
    // for a reply with an error or an exchange not over in ten minutes.
    double run(const QByteArray& first, Next next)
    {
        std::promise<bool> over;
        std::future<bool> result = over.get_future();
        const Clock::time_point start = Clock::now();
        QMetaObject::invokeMethod(network_,
                                  [this, first, next = std::move(next), &over]() mutable
                                  {
                                      next_ = std::move(next);
                                      over_ = &over;
                                      network_->onSendMessage(0, first);
                                  });
        if (result.wait_for(600s) != std::future_status::ready || !result.get())
            return -1;
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    // Network worker's thread.
    void onReply(const QByteArray& buffer)
    {
        if (!over_)
            return;
        proto::file_transfer::Reply reply;
        const bool ok = reply.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())) &&
                        reply.error_code() == proto::file_transfer::ERROR_CODE_SUCCESS;
        std::optional<QByteArray> request = ok ? next_(reply) : std::nullopt;
        if (request)
        {
            network_->onSendMessage(0, *request);
            return;
        }
        std::exchange(over_, nullptr)->set_value(ok);
    }

    FileTestSession session_;
    NetworkWorker* network_ = nullptr;
    QObject* context_ = nullptr;  // Lives on the network worker's thread.
    Next next_;                   // Network worker's thread, as is over_.
    std::promise<bool>* over_ = nullptr;
};

QByteArray serialized(const proto::file_transfer::Request& request)
{
    return QByteArray::fromStdString(request.SerializeAsString());
}

QByteArray downloadRequest(const QString& path)
{
    proto::file_transfer::Request request;
    request.mutable_download_request()->set_path(path.toStdString());
    return serialized(request);
}

QByteArray uploadRequest(const QString& path)
{
    proto::file_transfer::Request request;
    request.mutable_upload_request()->set_path(path.toStdString());
    request.mutable_upload_request()->set_overwrite(true);
    return serialized(request);
}

// A packet of a file of |file_size| bytes that starts at |offset|, as the packetizer cuts it.
QByteArray packet(qint64 file_size, qint64 offset, const std::string& data)
{
    proto::file_transfer::Request request;
    proto::file_transfer::Packet* packet = request.mutable_packet();
    quint32 flags = proto::file_transfer::Packet::NO_FLAGS;
    if (offset == 0)
    {
        flags |= proto::file_transfer::Packet::FIRST_PACKET;
        packet->set_file_size(static_cast<quint64>(file_size));
    }
    if (offset + static_cast<qint64>(data.size()) == file_size)
        flags |= proto::file_transfer::Packet::LAST_PACKET;
    packet->set_flags(flags);
    packet->set_data(data);
    return serialized(request);
}

// One copy of a |file_size| file through |exchange| in the direction of |type|; seconds or
// negative as DirectExchange::run.
double exchangeBigFile(DirectExchange& exchange, FileTransfer::Type type, const QString& source,
                       const QString& target, qint64 file_size)
{
    if (type == FileTransfer::DOWNLOADER)
    {
        proto::file_transfer::Request packet_request;
        packet_request.mutable_packet_request();
        const QByteArray next_packet = serialized(packet_request);
        return exchange.run(
            downloadRequest(source),
            [next_packet](const proto::file_transfer::Reply& reply) -> std::optional<QByteArray>
            {
                if (reply.has_packet() &&
                    (reply.packet().flags() & proto::file_transfer::Packet::LAST_PACKET))
                    return std::nullopt;
                return next_packet;
            });
    }

    // The packets are made before the clock starts: the source is a file of zeros, so one
    // message serves every packet between the first and the last.
    const qint64 packet_size = FilePacketizer::kPacketSize;
    const std::string data(static_cast<size_t>(packet_size), '\0');
    const qint64 last_offset = (file_size - 1) / packet_size * packet_size;
    const QByteArray first = packet(file_size, 0, data.substr(0, std::min(file_size, packet_size)));
    const QByteArray middle = packet(file_size, packet_size, data);
    const QByteArray last = packet(file_size, last_offset, data.substr(0, file_size - last_offset));
    qint64 offset = 0;
    return exchange.run(uploadRequest(target),
                        [&](const proto::file_transfer::Reply&) -> std::optional<QByteArray>
                        {
                            if (offset > last_offset)
                                return std::nullopt;
                            const qint64 at = offset;
                            offset += packet_size;
                            return at == 0 ? first : at == last_offset ? last : middle;
                        });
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
    DirectExchange exchange;
    if (!exchange.connected())
        return skip(state, "no connection for the floor");

    std::vector<double> ratios;
    std::vector<double> of_floor;
    double seconds = 0;
    double raw_seconds = 0;
    double floor_seconds = 0;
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

        const double floor = exchangeBigFile(exchange, type, source,
                                             to.filePath(QStringLiteral("floor")), kBigFileSize);
        if (floor < 0)
            return skip(state, "floor exchange failed");
        QFile::remove(to.filePath(QStringLiteral("floor")));

        if (!raw_first && (raw = timeRaw()) < 0)
            return skip(state, "raw copy failed");
        QFile::remove(to.filePath(QStringLiteral("raw")));

        ratios.push_back(raw / copy);
        of_floor.push_back(floor / copy);
        seconds += copy;
        raw_seconds += raw;
        floor_seconds += floor;
        ++copies;
    }
    state.counters["MBps"] = benchmark::Counter(copies * kBigFileSize / seconds / 1e6);
    state.counters["raw_MBps"] = benchmark::Counter(copies * kBigFileSize / raw_seconds / 1e6);
    state.counters["floor_MBps"] = benchmark::Counter(copies * kBigFileSize / floor_seconds / 1e6);
    bench::setPassRatioCounters(state, ratios);
    bench::setPassRatioCounters(state, of_floor, "of_floor");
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
    DirectExchange exchange;
    if (!exchange.connected())
        return skip(state, "no connection for the floor");
    std::vector<std::string> contents;
    for (int i = 0; i < kSmallFileCount; ++i)
        contents.emplace_back(static_cast<size_t>(100 + i % 900), 'x');

    std::vector<double> ratios;
    std::vector<double> of_floor;
    double seconds = 0;
    double cp_seconds = 0;
    double floor_seconds = 0;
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

        // The copy's own requests for each file: the upload, then its one packet.
        QTemporaryDir floor_to;
        std::vector<QByteArray> requests;
        for (int i = 0; i < kSmallFileCount; ++i)
        {
            const std::string& data = contents[static_cast<size_t>(i)];
            requests.push_back(uploadRequest(floor_to.filePath(QStringLiteral("f%1").arg(i))));
            requests.push_back(packet(static_cast<qint64>(data.size()), 0, data));
        }
        size_t sent = 1;
        const double floor =
            exchange.run(requests[0],
                         [&](const proto::file_transfer::Reply&) -> std::optional<QByteArray>
                         {
                             if (sent == requests.size())
                                 return std::nullopt;
                             return requests[sent++];
                         });
        if (floor < 0)
            return skip(state, "floor exchange failed");

        if (!cp_first && (cp = timeCp()) < 0)
            return skip(state, "cp failed");
        ratios.push_back(cp / copy);
        of_floor.push_back(floor / copy);
        seconds += copy;
        cp_seconds += cp;
        floor_seconds += floor;
        ++copies;
    }
    state.counters["files_per_s"] = benchmark::Counter(copies * kSmallFileCount / seconds);
    state.counters["cp_files_per_s"] = benchmark::Counter(copies * kSmallFileCount / cp_seconds);
    state.counters["us_per_file"] = benchmark::Counter(seconds * 1e6 / (copies * kSmallFileCount));
    state.counters["floor_us_per_file"] =
        benchmark::Counter(floor_seconds * 1e6 / (copies * kSmallFileCount));
    bench::setPassRatioCounters(state, ratios);
    bench::setPassRatioCounters(state, of_floor, "of_floor");
}

BENCHMARK(BM_Upload1GiB)->UseRealTime()->Iterations(kPasses)->Unit(benchmark::kSecond);
BENCHMARK(BM_Download1GiB)->UseRealTime()->Iterations(kPasses)->Unit(benchmark::kSecond);
BENCHMARK(BM_Upload10000SmallFiles)->UseRealTime()->Iterations(kPasses)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
