#include "client/mcp/mcp_bridge.h"

#include "base/logging.h"
#include "client/mcp/mcp_channel.h"
#include "client/mcp/mcp_input_gate.h"
#include "client/mcp/mcp_line_cutter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocalSocket>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace
{

// Qt's socket keeps at most this much unread, so a flood of answers waits in the kernel.
constexpr qint64 kSocketReadBuffer = 1024 * 1024;
constexpr qsizetype kReadChunk = 64 * 1024;

// Standard input is not read while this much of it has not reached the service.
constexpr McpInputGate kInputGate(0, 1024 * 1024);

// Writes all of |data| to standard output; false when it cannot go on.
bool writeToStdout(const char* data, qsizetype size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(STDOUT_FILENO, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// What the input thread shares with the main thread: the socket, cleared (under the lock) once
// the main thread has left its event loop, so that nothing is posted to it later; the input
// bytes read and not yet sent, which hold the input thread back; and whether the agent wrote a
// line longer than the service takes.
struct BridgeInput
{
    std::mutex lock;
    std::condition_variable room;
    QLocalSocket* socket = nullptr;
    qint64 unsent = 0;
    bool too_long = false;
};

// How much of |chunk| still belongs to lines the service takes, given the |line_length| bytes of
// the line that the chunk goes on with; moves |line_length| on. All of it, or everything up to
// the first byte over the limit: the service then sees the over-long line and answers it.
qsizetype takeWithinLimit(const char* chunk, qsizetype size, qint64* line_length)
{
    qsizetype position = 0;
    while (position < size)
    {
        const void* feed =
            std::memchr(chunk + position, '\n', static_cast<size_t>(size - position));
        const qsizetype end = feed ? static_cast<const char*>(feed) - chunk : size;
        *line_length += end - position;
        if (*line_length > McpLineCutter::kMaxLine)
            return end - (*line_length - McpLineCutter::kMaxLine - 1);
        if (!feed)
            break;
        *line_length = 0;
        position = end + 1;
    }
    return size;
}

void readStdin(std::shared_ptr<BridgeInput> input)
{
    char buffer[4096];
    qint64 line_length = 0;
    bool too_long = false;
    for (;;)
    {
        if (!too_long)
        {
            std::unique_lock guard(input->lock);
            input->room.wait(guard, [&input]()
                             { return !input->socket || kInputGate.isOpen(0, input->unsent); });
            if (!input->socket)
                return;
        }
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0)
            break;
        // Past an over-long line the agent's bytes are read and dropped, so that it is not
        // blocked in a write while the service's error and the end of the stream come.
        if (too_long)
            continue;
        const qsizetype taken = takeWithinLimit(buffer, size, &line_length);
        too_long = taken < size || line_length > McpLineCutter::kMaxLine;
        QByteArray chunk(buffer, taken);
        std::lock_guard guard(input->lock);
        if (!input->socket)
            return;
        input->too_long = too_long;
        input->unsent += chunk.size();
        QLocalSocket* socket = input->socket;
        QMetaObject::invokeMethod(
            socket, [socket, chunk]() { socket->write(chunk); }, Qt::QueuedConnection);
    }
    std::lock_guard guard(input->lock);
    // After an over-long line the service ends the connection once it has answered it. At the
    // end of input the bridge leaves at once: answers still being worked out are not waited for.
    if (QLocalSocket* socket = input->socket; socket && !too_long)
    {
        // Queued behind the last chunk, whose bytes the socket sends before it disconnects.
        QMetaObject::invokeMethod(
            socket, [socket]() { socket->disconnectFromServer(); }, Qt::QueuedConnection);
    }
}

const char kNotRunningText[] = "Fyrel Client is not running or its MCP connector is turned off.\n";
const char kTooLongText[] =
    "A request line was longer than %lld bytes; the client closed the MCP connection.\n";

}  // namespace

// static
int McpBridge::run(int connect_timeout_ms)
{
    // An agent that has gone away must not kill the bridge through a write to its pipe.
    std::signal(SIGPIPE, SIG_IGN);
    LOG(LS_INFO) << "Starting MCP bridge";

    QString folder_error;
    const QString folder = McpChannel::folder(McpChannel::Roots::current(), &folder_error);
    if (folder.isEmpty())
    {
        LOG(LS_ERROR) << "No private folder for the MCP channel:" << folder_error;
        std::fputs(kNotRunningText, stderr);
        return 1;
    }

    QLocalSocket socket;
    socket.connectToServer(McpChannel::socketPath(folder), QIODevice::ReadWrite);
    if (!socket.waitForConnected(connect_timeout_ms))
    {
        // No socket file (Qt's text speaks of an invalid name), or one that a killed client left
        // behind: either way no client is running.
        const QLocalSocket::LocalSocketError error = socket.error();
        if (error == QLocalSocket::ServerNotFoundError ||
            error == QLocalSocket::ConnectionRefusedError)
        {
            LOG(LS_ERROR) << "Unable to connect to the client: no running client was found";
        }
        else
        {
            LOG(LS_ERROR) << "Unable to connect to the client:" << socket.errorString();
        }
        std::fputs(kNotRunningText, stderr);
        return 1;
    }
    if (!McpChannel::isSameUserPeer(static_cast<int>(socket.socketDescriptor())))
    {
        LOG(LS_ERROR) << "Unable to connect to the client: the channel belongs to another user";
        socket.abort();
        std::fputs(kNotRunningText, stderr);
        return 1;
    }

    socket.setReadBufferSize(kSocketReadBuffer);
    QByteArray chunk(kReadChunk, Qt::Uninitialized);
    const auto relay = [&socket, &chunk]()
    {
        for (;;)
        {
            const qint64 size = socket.read(chunk.data(), chunk.size());
            if (size <= 0)
                return;
            if (!writeToStdout(chunk.constData(), size))
            {
                QCoreApplication::quit();
                return;
            }
        }
    };
    QObject::connect(&socket, &QLocalSocket::readyRead, &socket, relay);
    QObject::connect(&socket, &QLocalSocket::disconnected, &socket,
                     [relay]()
                     {
                         // The service's last answer may have come with the end.
                         relay();
                         QCoreApplication::quit();
                     });
    // What came or ended before the loop runs would not be signalled again.
    QMetaObject::invokeMethod(
        &socket,
        [&socket, relay]()
        {
            relay();
            if (socket.state() == QLocalSocket::UnconnectedState)
                QCoreApplication::quit();
        },
        Qt::QueuedConnection);

    auto input = std::make_shared<BridgeInput>();
    input->socket = &socket;
    // The input thread reads on while what it gave has reached the service.
    QObject::connect(&socket, &QLocalSocket::bytesWritten, &socket,
                     [input](qint64 bytes)
                     {
                         std::lock_guard guard(input->lock);
                         input->unsent -= bytes;
                         input->room.notify_one();
                     });
    std::thread(readStdin, input).detach();

    int result = QCoreApplication::exec();
    // The socket's end, when it goes, must not relay into a chunk that is gone or after the loop.
    QObject::disconnect(&socket, nullptr, nullptr, nullptr);
    bool too_long = false;
    {
        std::lock_guard guard(input->lock);
        input->socket = nullptr;
        too_long = input->too_long;
        input->room.notify_one();
    }
    if (too_long)
    {
        LOG(LS_ERROR) << "A request line was longer than" << McpLineCutter::kMaxLine << "bytes";
        std::fprintf(stderr, kTooLongText, static_cast<long long>(McpLineCutter::kMaxLine));
        result = 1;
    }
    LOG(LS_INFO) << "MCP bridge finished";
    return result;
}
