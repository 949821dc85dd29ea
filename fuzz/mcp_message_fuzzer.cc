// Feeds arbitrary bytes to the MCP service as one connection receives them. Below 0x80 the first
// byte picks the size of the chunks in which the line cutter cuts them, and the service handles
// every line. From 0x80 on, the rest goes over a real connection to a service with small limits
// (16 requests in flight, a mark of 4 KiB, lines of 1 KiB, two connections), written in chunks
// of (first byte & 63) + 1 bytes, so that its holds and the over-long line's answer are reached:
// calls of the tool "hold" wait until nothing else moves, "fill" answers with a text as long as
// its budget, any other is unknown. Nothing may crash, and every answer must be one JSON-RPC 2.0
// object that reads back as written.

#include "client/mcp/mcp_channel.h"
#include "client/mcp/mcp_worker.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

void checkAnswer(const QJsonObject& answer)
{
    const QByteArray text = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    if (text.contains('\n'))
        abort();
    const QJsonDocument again = QJsonDocument::fromJson(text);
    if (!again.isObject() || again.object() != answer)
        abort();
    if (answer.value(QStringLiteral("jsonrpc")) != QJsonValue(QStringLiteral("2.0")) ||
        !answer.contains(QStringLiteral("id")) ||
        answer.contains(QStringLiteral("result")) == answer.contains(QStringLiteral("error")))
    {
        abort();
    }
}

// Runs |task| on |worker|'s thread and waits for it.
void runOn(McpWorker* worker, const std::function<void()>& task)
{
    std::promise<void> done;
    worker->post(
        [&]()
        {
            task();
            done.set_value();
        });
    done.get_future().wait();
}

// Checks every complete line of |received| as an answer and drops it.
void checkLines(QByteArray* received)
{
    qsizetype start = 0;
    for (qsizetype end; (end = received->indexOf('\n', start)) >= 0; start = end + 1)
    {
        const QJsonDocument document = QJsonDocument::fromJson(received->mid(start, end - start));
        if (!document.isObject())
            abort();
        checkAnswer(document.object());
    }
    received->remove(0, start);
}

// The service with small limits behind a real local socket.
struct Connected
{
    Connected()
    {
        if (!folder.isValid())
            abort();
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        const QString none = folder.filePath(QStringLiteral("none"));
        manager = std::make_unique<WorkerManager>();
        auto owned = std::make_unique<McpWorker>(
            McpChannel::Roots{folder.path(), none, none},
            McpWorker::Limits{.in_flight = 16, .unsent = 4096, .line = 1024, .connections = 2});
        worker = owned.get();
        manager->add(std::move(owned));
        McpWorker* target = worker;
        QObject::connect(
            worker, &McpWorker::sig_toolsListRequested, worker,
            [target](qint64 id) { target->onToolsListed(id, QJsonArray()); }, Qt::DirectConnection);
        QObject::connect(
            worker, &McpWorker::sig_toolCallRequested, worker,
            [this, target](qint64 id, const QString& name, const QJsonObject&, qint64 budget)
            {
                if (name == QLatin1String("fill"))
                {
                    target->onToolFinished(id, true, QString(budget, QLatin1Char('"')), {});
                    return;
                }
                if (name != QLatin1String("hold"))
                {
                    target->onToolNotFound(id, name);
                    return;
                }
                target->onToolBudgetUnused(id);
                held.append(id);
            },
            Qt::DirectConnection);
        manager->start();
        runOn(worker, [target]() { target->onEnable(); });
        path = QFile::encodeName(McpChannel::socketPath(folder.path()));
    }

    // Answers the held calls; false when there were none. On the worker's thread.
    bool release()
    {
        bool released = false;
        runOn(worker,
              [&]()
              {
                  released = !held.isEmpty();
                  for (qint64 id : std::as_const(held))
                      worker->onToolFinished(id, true, QStringLiteral("done"), {});
                  held.clear();
              });
        return released;
    }

    void feed(const char* data, size_t size, size_t chunk)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(path.size()) >= sizeof(address.sun_path))
            abort();
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            abort();

        QByteArray received;
        char buffer[65536];
        size_t offset = 0;
        bool open = true;
        bool shut = false;
        // Ends when the service has closed, or when nothing has moved for a while (it reads no
        // more after an over-long line).
        for (int quiet = 0; open && quiet < 8;)
        {
            pollfd entry{fd, short(POLLIN | (offset < size ? POLLOUT : 0)), 0};
            if (::poll(&entry, 1, 5) <= 0)
            {
                // Nothing moves: the service may hold this connection for its calls in flight;
                // once none are left and all is written, the end of the input goes too.
                if (release())
                    continue;
                if (offset >= size && !shut)
                {
                    ::shutdown(fd, SHUT_WR);
                    shut = true;
                    continue;
                }
                ++quiet;
                continue;
            }
            quiet = 0;
            if (entry.revents & POLLOUT)
            {
                const ssize_t written =
                    ::send(fd, data + offset, std::min(chunk, size - offset), MSG_NOSIGNAL);
                if (written > 0)
                    offset += size_t(written);
                else if (written < 0 && errno != EAGAIN && errno != EINTR)
                    offset = size;  // The service has closed; what is left is not read.
            }
            if (entry.revents & (POLLIN | POLLHUP | POLLERR))
            {
                const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
                if (got > 0)
                {
                    received.append(buffer, got);
                    checkLines(&received);
                }
                else if (got == 0 || (errno != EAGAIN && errno != EINTR))
                {
                    open = false;
                }
            }
        }
        ::close(fd);
        release();
    }

    QTemporaryDir folder;
    std::unique_ptr<WorkerManager> manager;
    McpWorker* worker = nullptr;
    QList<qint64> held;  // On the worker's thread.
    QByteArray path;
};

struct Service
{
    Service()
    {
        static int argc = 1;
        static char name[] = "mcp_message_fuzzer";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
        manager = std::make_unique<WorkerManager>();
        auto owned = std::make_unique<McpWorker>();
        worker = owned.get();
        manager->add(std::move(owned));
        // Answered at once, as the controller would, so the request table never grows.
        McpWorker* target = worker;
        QObject::connect(
            worker, &McpWorker::sig_toolsListRequested, worker,
            [target](qint64 id) { target->onToolsListed(id, QJsonArray()); }, Qt::DirectConnection);
        QObject::connect(
            worker, &McpWorker::sig_toolCallRequested, worker,
            [target](qint64 id, const QString& name, const QJsonObject&, qint64)
            { target->onToolNotFound(id, name); },
            Qt::DirectConnection);
        manager->start();
    }

    std::unique_ptr<QCoreApplication> application;
    std::unique_ptr<WorkerManager> manager;
    McpWorker* worker = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Service service;
    McpWorker* worker = service.worker;
    if (size > 0 && data[0] >= 0x80)
    {
        static Connected connected;
        connected.feed(reinterpret_cast<const char*>(data) + 1, size - 1, 1 + (data[0] & 63));
        return 0;
    }

    std::promise<void> done;
    worker->post(
        [&]()
        {
            McpWorker::Connection connection;
            const McpWorker::SendFunction send = [](const QJsonObject& answer)
            {
                checkAnswer(answer);
            };
            // The first byte picks the chunk size, as reads of a socket come in any size.
            const size_t chunk = size > 0 ? 1 + data[0] % 64 : 1;
            for (size_t offset = 0; offset < size; offset += chunk)
            {
                const QByteArrayView bytes(reinterpret_cast<const char*>(data) + offset,
                                           static_cast<qsizetype>(std::min(chunk, size - offset)));
                if (!connection.cutter.push(bytes, [&](QByteArrayView line)
                                            { worker->processMessage(line, &connection, send); }))
                {
                    break;
                }
            }
            done.set_value();
        });
    done.get_future().wait();
    return 0;
}
