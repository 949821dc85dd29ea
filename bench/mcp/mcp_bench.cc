// The MCP service and bridge, each beside a reference doing the same job in the same run.
//
//   BM_PingsInOneWrite     100,000 modern pings written at once to the service; the reference is
//                          a Python line server (json.loads and json.dumps per line) on the same
//                          kind of socket. ratio = our answers/s / the reference's (>= 1 expected;
//                          a cutter that erased the front of its buffer per line would fail it).
//   BM_LargeAnswerRelay    one 3 MiB tool answer through "fyrel_client --mcp"; the reference is
//                          socat relaying the same answer from the same service.
//                          ratio = socat's time / the bridge's (>= 0.8 expected).
//   BM_UnreadRequests      100,000 "tools/list" written to the service by an agent that reads
//                          nothing until the service stops taking them (or has taken them all),
//                          then reads every answer. The controller with the product's tools
//                          answers on this thread, the GUI thread of the client.
//                            longest_pass_ms  the longest a call posted to this thread every 5 ms
//                                             waited to run (target: 100 ms)
//                            peak_MB          the most the resident set grew over where it stood
//                            held_MB          its growth when the agent begins to read
//                            in_flight        requests waiting for the controller at that moment
//                            taken_pct        the share of the requests the service had read then
//                            in_order         1 when every answer came, in the requests' order
//                                             (the list of tools is answered as it is asked)
//   BM_PipelinedLargeAnswers
//                          "initialize" and 16 pipelined calls of a tool that answers with as much
//                          text as its budget lets it (every sixth character a double quote, so
//                          the line grows by the escapes, as a list of hosts does), from an agent
//                          that reads nothing until the service has been still for a second, then
//                          reads every answer. The reference is the mark of unsent answers a
//                          connection may hold, 16 MiB.
//                            held_MB     the resident set's growth when the agent begins to read
//                            peak_MB     the most it grew over where it stood
//                            held_marks  held_MB over the mark (target: at most 2)
//                            live_MB     the same after the allocator has given back what it
//                                        keeps of freed blocks (malloc_trim), and live_marks
//                            handed      the calls the tool had been given by then
//                            answered    1 when all 16 came

#include "bench/mcp/no_windows.h"
#include "bench/pass_probes.h"
#include "bench/process_memory.h"
#include "bench/run_benchmarks.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_tool.h"
#include "client/mcp/mcp_utils.h"
#include "client/mcp/mcp_worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace
{

constexpr int kPings = 100000;
constexpr qsizetype kAnswerText = 3 * 1024 * 1024 - 200;

const char kPythonServer[] = R"(
import json, os, socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(1)
print("ready", flush=True)
connection, _ = server.accept()
info = {"io.modelcontextprotocol/serverInfo": {"name": "fyrel", "version": "1.0.0.0"}}
pending = b""
while True:
    data = connection.recv(1 << 16)
    if not data:
        break
    *lines, pending = (pending + data).split(b"\n")
    answers = []
    for line in lines:
        request = json.loads(line)
        answer = {"jsonrpc": "2.0", "id": request["id"],
                  "result": {"resultType": "complete", "_meta": info}}
        answers.append(json.dumps(answer, separators=(",", ":"), sort_keys=True).encode() + b"\n")
    connection.sendall(b"".join(answers))
)";

// The service on its own thread in a private folder; tool calls are answered on that thread with
// one large text.
class Service
{
public:
    Service()
    {
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        auto owned = std::make_unique<McpWorker>(
            McpChannel::Roots{dir_.path(), dir_.filePath(QStringLiteral("none")),
                              dir_.filePath(QStringLiteral("none"))});
        McpWorker* worker = owned.get();
        const QString text(kAnswerText, QLatin1Char('x'));
        QObject::connect(
            worker, &McpWorker::sig_toolCallRequested, worker,
            [worker, text](qint64 id, const QString&, const QJsonObject&)
            { worker->onToolFinished(id, true, text, QByteArray()); },
            Qt::DirectConnection);
        manager_.add(std::move(owned));
        manager_.start();
        QMetaObject::invokeMethod(
            worker, [worker]() { worker->onEnable(); }, Qt::BlockingQueuedConnection);
    }

    QString folder() const { return dir_.path(); }
    QString socketPath() const { return McpChannel::socketPath(dir_.path()); }

private:
    QTemporaryDir dir_;
    WorkerManager manager_;
};

int connectUnix(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    for (int i = 0; i < 500; ++i)
    {
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
    return -1;
}

// Writes |data| from one thread while this one counts |lines| line feeds; the seconds it took.
double exchange(int fd, const QByteArray& data, int lines)
{
    QElapsedTimer timer;
    timer.start();
    std::thread writer(
        [fd, &data]()
        {
            qsizetype offset = 0;
            while (offset < data.size())
            {
                const ssize_t written =
                    ::write(fd, data.constData() + offset, data.size() - offset);
                if (written <= 0)
                    return;
                offset += written;
            }
        });
    char buffer[1 << 16];
    int seen = 0;
    while (seen < lines)
    {
        const ssize_t size = ::read(fd, buffer, sizeof(buffer));
        if (size <= 0)
            break;
        seen += static_cast<int>(std::count(buffer, buffer + size, '\n'));
    }
    writer.join();
    return timer.nsecsElapsed() / 1e9;
}

QByteArray pings()
{
    QByteArray data;
    for (int i = 0; i < kPings; ++i)
    {
        data += R"({"jsonrpc":"2.0","id":)" + QByteArray::number(i) +
                R"(,"method":"ping","params":{"_meta":{"io.modelcontextprotocol/protocolVersion":)"
                R"("2026-07-28","io.modelcontextprotocol/clientCapabilities":{}}}})"
                "\n";
    }
    return data;
}

void BM_PingsInOneWrite(benchmark::State& state)
{
    Service service;
    const QByteArray data = pings();
    double ours = 0;
    double reference = 0;
    for (auto _ : state)
    {
        const int fd = connectUnix(service.socketPath());
        const double seconds = exchange(fd, data, kPings);
        ::close(fd);
        state.SetIterationTime(seconds);
        ours += kPings / seconds;

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("python.sock"));
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QString::fromUtf8(kPythonServer), path});
        python.waitForReadyRead(10000);
        const int python_fd = connectUnix(path);
        reference += kPings / exchange(python_fd, data, kPings);
        ::close(python_fd);
        python.waitForFinished(10000);
    }
    state.counters["answers_per_s"] = ours / state.iterations();
    state.counters["python_answers_per_s"] = reference / state.iterations();
    state.counters["ratio"] = ours / reference;
}

// Starts |program| joined to the service, sends one call and waits for its answer line; the
// seconds from the call to the last byte of the answer.
double relayOnce(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess relay;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    relay.setProcessEnvironment(environment);
    relay.start(program, arguments);
    relay.waitForStarted(10000);
    // Warm up: the connection stands before the clock starts.
    relay.write(R"({"jsonrpc":"2.0","id":0,"method":"initialize"})"
                "\n");
    while (!relay.canReadLine() && relay.waitForReadyRead(10000))
    {
    }
    relay.readLine();

    QElapsedTimer timer;
    timer.start();
    relay.write(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"big"}})"
                "\n");
    while (!relay.canReadLine() && relay.waitForReadyRead(10000))
    {
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    relay.closeWriteChannel();
    relay.waitForFinished(10000);
    return seconds;
}

void BM_LargeAnswerRelay(benchmark::State& state)
{
    Service service;
    const QString bridge = QStringLiteral(FYREL_CLIENT_PATH);
    double ours = 0;
    double reference = 0;
    for (auto _ : state)
    {
        const double seconds = relayOnce(bridge, {QStringLiteral("--mcp")}, service.folder());
        state.SetIterationTime(seconds);
        ours += seconds;
        reference += relayOnce(
            QStringLiteral("socat"),
            {QStringLiteral("STDIO"), QStringLiteral("UNIX-CONNECT:") + service.socketPath()},
            service.folder());
    }
    state.counters["bridge_ms"] = 1000 * ours / state.iterations();
    state.counters["socat_ms"] = 1000 * reference / state.iterations();
    state.counters["ratio"] = reference / ours;
}

constexpr int kUnreadRequests = 100000;

// The service with the controller and the product's tools, as the client runs them.
class ServedTools
{
public:
    ServedTools()
    {
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        auto owned = std::make_unique<McpWorker>(
            McpChannel::Roots{dir_.path(), dir_.filePath(QStringLiteral("none")),
                              dir_.filePath(QStringLiteral("none"))});
        worker_ = owned.get();
        manager_.add(std::move(owned));
        WorkerManager::setApplicationWide(&manager_);
        manager_.start();
        controller_ = std::make_unique<McpController>(&windows_, nullptr);
        McpWorker* worker = worker_;
        QMetaObject::invokeMethod(
            worker, [worker]() { worker->onEnable(); }, Qt::BlockingQueuedConnection);
    }
    ~ServedTools()
    {
        controller_.reset();
        WorkerManager::setApplicationWide(nullptr);
    }

    QString socketPath() const { return McpChannel::socketPath(dir_.path()); }

    qsizetype waiting() const
    {
        qsizetype count = 0;
        McpWorker* worker = worker_;
        QMetaObject::invokeMethod(
            worker, [worker, &count]() { count = worker->pendingCount(); },
            Qt::BlockingQueuedConnection);
        return count;
    }

private:
    QTemporaryDir dir_;
    WorkerManager manager_;
    McpWorker* worker_ = nullptr;
    NoWindows windows_;
    std::unique_ptr<McpController> controller_;
};

QByteArray toolLists()
{
    QByteArray data;
    for (int i = 1; i <= kUnreadRequests; ++i)
    {
        data +=
            R"({"jsonrpc":"2.0","id":)" + QByteArray::number(i) +
            R"(,"method":"tools/list","params":{"_meta":{"io.modelcontextprotocol/)"
            R"(protocolVersion":"2026-07-28","io.modelcontextprotocol/clientCapabilities":{}}}})"
            "\n";
    }
    return data;
}

void BM_UnreadRequests(benchmark::State& state)
{
    ServedTools service;
    const QByteArray data = toolLists();
    for (auto _ : state)
    {
        const int fd = connectUnix(service.socketPath());
        bench::PostedCallProbe probe(std::chrono::milliseconds(5), true);
        QElapsedTimer timer;
        timer.start();

        std::atomic<qint64> written = 0;
        std::thread writer(
            [fd, &data, &written]()
            {
                while (written < data.size())
                {
                    const qint64 offset = written;
                    const ssize_t size = ::write(fd, data.constData() + offset,
                                                 std::min<qint64>(data.size() - offset, 1 << 16));
                    if (size <= 0)
                        return;
                    written += size;
                }
            });

        // The agent reads nothing until neither its writes nor the waiting requests have moved
        // for a second.
        qint64 last_written = -1;
        qsizetype last_waiting = -1;
        QElapsedTimer still;
        still.start();
        while (still.elapsed() < 1000 && timer.elapsed() < 300000)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const qsizetype waiting = service.waiting();
            if (written != last_written || waiting != last_waiting)
            {
                last_written = written;
                last_waiting = waiting;
                still.restart();
            }
        }
        const double held_mb = probe.growthMb();
        const double taken = double(written) / data.size();

        std::atomic<bool> read_all = false;
        bool in_order = true;
        std::thread reader(
            [fd, &read_all, &in_order]()
            {
                QByteArray pending;
                char buffer[1 << 16];
                int next = 1;
                while (next <= kUnreadRequests)
                {
                    const ssize_t size = ::read(fd, buffer, sizeof(buffer));
                    if (size <= 0)
                        break;
                    pending.append(buffer, size);
                    qsizetype start = 0;
                    for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1)
                    {
                        // Keys are sorted: every answer begins with its id.
                        const QByteArray head = "{\"id\":" + QByteArray::number(next) + ',';
                        if (!QByteArrayView(pending).sliced(start).startsWith(head))
                            in_order = false;
                        ++next;
                    }
                    pending.remove(0, start);
                }
                read_all = next > kUnreadRequests;
            });
        while (!read_all && timer.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ::shutdown(fd, SHUT_RDWR);
        reader.join();
        writer.join();
        ::close(fd);
        probe.finish();

        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["longest_pass_ms"] = probe.longestMs();
        state.counters["peak_MB"] = probe.peakMb();
        state.counters["held_MB"] = held_mb;
        state.counters["in_flight"] = double(last_waiting);
        state.counters["taken_pct"] = 100 * taken;
        state.counters["in_order"] = read_all && in_order ? 1 : 0;
    }
}

// A tool that fills the budget it is given.
class FillTool : public McpTool
{
public:
    explicit FillTool(int* calls) : calls_(calls) {}

    QString name() const override { return QStringLiteral("fill"); }
    QJsonObject definition() const override
    {
        return makeDefinition(name(), QStringLiteral("Fills its budget."), QJsonObject(), {});
    }
    void call(const QJsonObject&, Reply reply) override
    {
        ++*calls_;
        QString text(answerBudget(), QLatin1Char('x'));
        for (qsizetype i = 0; i < text.size(); i += 6) text[i] = QLatin1Char('"');
        reply(true, text);
    }

private:
    int* const calls_;  // Not owned.
};

constexpr int kLargeCalls = 16;
constexpr double kMarkMb = 16.0;

void BM_PipelinedLargeAnswers(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    WorkerManager manager;
    auto owned = std::make_unique<McpWorker>(McpChannel::Roots{
        dir.path(), dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("none"))});
    McpWorker* worker = owned.get();
    manager.add(std::move(owned));
    WorkerManager::setApplicationWide(&manager);
    manager.start();
    int calls = 0;
    NoWindows windows;
    std::vector<std::unique_ptr<McpTool>> tools;
    tools.push_back(std::make_unique<FillTool>(&calls));
    auto controller = std::make_unique<McpController>(&windows, nullptr, std::move(tools));
    QMetaObject::invokeMethod(
        worker, [worker]() { worker->onEnable(); }, Qt::BlockingQueuedConnection);

    QByteArray data = R"({"jsonrpc":"2.0","id":0,"method":"initialize"})"
                      "\n";
    for (int i = 1; i <= kLargeCalls; ++i)
    {
        data += R"({"jsonrpc":"2.0","id":)" + QByteArray::number(i) +
                R"(,"method":"tools/call","params":{"name":"fill"}})"
                "\n";
    }
    const auto waiting = [worker]()
    {
        qsizetype count = 0;
        QMetaObject::invokeMethod(
            worker, [worker, &count]() { count = worker->pendingCount(); },
            Qt::BlockingQueuedConnection);
        return count;
    };

    for (auto _ : state)
    {
        calls = 0;
        ::malloc_trim(0);
        const double base_mb = residentKb() / 1024;
        const int fd = connectUnix(McpChannel::socketPath(dir.path()));
        bench::PostedCallProbe probe(std::chrono::milliseconds(5), true);
        QElapsedTimer timer;
        timer.start();
        if (::write(fd, data.constData(), size_t(data.size())) != data.size())
            state.SkipWithError("the calls were not written");

        // Still: no call handed on or waiting changed for a second.
        int last_calls = -1;
        qsizetype last_waiting = -1;
        QElapsedTimer still;
        still.start();
        while (still.elapsed() < 1000 && timer.elapsed() < 120000)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const qsizetype now_waiting = waiting();
            if (calls != last_calls || now_waiting != last_waiting)
            {
                last_calls = calls;
                last_waiting = now_waiting;
                still.restart();
            }
        }
        const double held_mb = probe.growthMb();
        // What the allocator keeps of blocks already freed is not held for the agent.
        ::malloc_trim(0);
        const double live_mb = residentKb() / 1024 - base_mb;
        const int handed = calls;

        std::atomic<int> lines = 0;
        std::thread reader(
            [fd, &lines]()
            {
                char buffer[1 << 16];
                while (lines < kLargeCalls + 1)
                {
                    const ssize_t size = ::read(fd, buffer, sizeof(buffer));
                    if (size <= 0)
                        break;
                    lines += static_cast<int>(std::count(buffer, buffer + size, '\n'));
                }
            });
        while (lines < kLargeCalls + 1 && timer.elapsed() < 240000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ::shutdown(fd, SHUT_RDWR);
        reader.join();
        ::close(fd);
        probe.finish();

        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["held_MB"] = held_mb;
        state.counters["peak_MB"] = probe.peakMb();
        state.counters["held_marks"] = held_mb / kMarkMb;
        state.counters["live_MB"] = live_mb;
        state.counters["live_marks"] = live_mb / kMarkMb;
        state.counters["handed"] = handed;
        state.counters["answered"] = lines == kLargeCalls + 1 ? 1 : 0;
    }
    controller.reset();
    WorkerManager::setApplicationWide(nullptr);
}

BENCHMARK(BM_PingsInOneWrite)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeAnswerRelay)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnreadRequests)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipelinedLargeAnswers)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
