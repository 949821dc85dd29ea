/*
 * Turns lines of JSON read from local sockets into answers, at once for what it can serve alone
 * and later for tool requests. A line travels from readMessages through processMessage to
 * processMethod; a tool request is then parked in pending_ under a worker-wide id until one of the
 * result slots takes it out and sends through the function stored with it. Flow control crosses
 * these paths: reading stops when mayRead says no, and drained bytes, a sent answer or a returned
 * budget start it again through readLater. onPrepare has to run before onEnable, which does
 * nothing without a server.
 */
#include "client/mcp/mcp_worker.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "base/threading/thread_sanitizer.h"
#include "base/version_constants.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <algorithm>

#include <sys/socket.h>

namespace
{

// Matched as an exact string against the version in a request's "_meta"; "initialize" does not
// accept it and falls back to a legacy version.
const QString kModernVersion = QStringLiteral("2026-07-28");
// Order matters: the first entry is what processInitialize offers when the agent asks for a
// version not listed here.
const QStringList kLegacyVersions = {QStringLiteral("2025-11-25"), QStringLiteral("2025-06-18"),
                                     QStringLiteral("2025-03-26"), QStringLiteral("2024-11-05")};
const QString kVersionKey = QStringLiteral("io.modelcontextprotocol/protocolVersion");
const QString kCapabilitiesKey = QStringLiteral("io.modelcontextprotocol/clientCapabilities");
const QString kServerInfoKey = QStringLiteral("io.modelcontextprotocol/serverInfo");

// Qt's socket keeps at most this much unread, so a flood waits in the kernel, not in memory.
constexpr qint64 kSocketReadBuffer = 1024 * 1024;
// Serves as the size of one socket read, the batch size at which answers are flushed, and the read
// buffer of a refused connection.
constexpr qsizetype kReadChunk = 64 * 1024;
// How long a refused connection may stay before it is cut off.
constexpr std::chrono::seconds kRefusedLinger(5);

QJsonArray supportedVersions()
{
    QJsonArray versions;
    versions.append(kModernVersion);
    for (const QString& version : kLegacyVersions) versions.append(version);
    return versions;
}

QJsonObject capabilities()
{
    return QJsonObject{{QStringLiteral("tools"), QJsonObject()}};
}

QJsonObject serverInfo()
{
    // Built once: every answer of the stateless form carries it.
    static const QJsonObject info{{QStringLiteral("name"), QStringLiteral("fyrel")},
                                  {QStringLiteral("version"), productVersionString()}};
    return info;
}

bool isJsonSpace(char c)
{
    // The last two are not whitespace to a JSON parser, so a line padded with them parses only
    // because processMessage trims them first.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Deep nesting costs the parser stack and time before it can be refused; one pass over the
// bytes tells it first. Brackets inside strings do not count.
bool isNestedTooDeep(QByteArrayView text, int limit)
{
    // Only depth is counted, not whether brackets match. With a limit of 2, "[[" passes and the
    // third bracket of "[[[" returns true. A stray closer takes the depth below zero and is left
    // for the parser to report.
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text)
    {
        if (in_string)
        {
            // An escape covers exactly one byte. In \\" the first backslash sets the flag, the
            // second clears it, and the quote then ends the string; in \" the quote is skipped and
            // the string goes on.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (c == '"')
        {
            in_string = true;
        }
        else if (c == '{' || c == '[')
        {
            if (++depth > limit)
                return true;
        }
        else if (c == '}' || c == ']')
        {
            --depth;
        }
    }
    return false;
}

}  // namespace

McpWorker::McpWorker() : McpWorker(McpChannel::Roots::current()) {}

McpWorker::McpWorker(const McpChannel::Roots& roots) : McpWorker(roots, Limits()) {}

// The gate closes one least share below the full mark. With the defaults that is 16 MiB - 16 MiB /
// 16 = 15 MiB, which leaves 1 MiB for a call that is let through. It is computed from the
// parameter, so it does not depend on limits_ being initialised first.
McpWorker::McpWorker(const McpChannel::Roots& roots, const Limits& limits)
    : Worker(Thread::ASIO, std::chrono::milliseconds(0)),
      roots_(roots),
      limits_(limits),
      gate_(limits.in_flight, limits.unsent - limits.unsent / kMinBudgetShare)
{
    LOG(LS_TRACE) << "Ctor";
}

McpWorker::~McpWorker()
{
    LOG(LS_TRACE) << "Dtor";
}

// static
QString McpWorker::commandLine(const QString& executable_path)
{
    return QStringLiteral("\"%1\" --mcp").arg(QDir::toNativeSeparators(executable_path));
}

qsizetype McpWorker::pendingCount() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return pending_.size();
}

qint64 McpWorker::unsentBytes() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Counts what the sockets hold; answers still gathering in batch_ are not part of the sum.
    qint64 bytes = 0;
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it)
        bytes += it.key()->bytesToWrite();
    return bytes;
}

int McpWorker::heldCount() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    int held = 0;
    for (const Connection& connection : connections_) held += connection.held ? 1 : 0;
    return held;
}

qint64 McpWorker::peakUnsentBytes() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A high-water mark over the worker's life: it is raised after writes and not lowered when
    // connections close or the connector is disabled.
    return peak_unsent_;
}

qint64 McpWorker::reservedBytes() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    qint64 bytes = 0;
    for (const Connection& connection : connections_) bytes += connection.reserved;
    return bytes;
}

void McpWorker::onPrepare()
{
    // Made here rather than in the constructor, so that the server and its sockets belong to the
    // worker's thread.
    server_ = new QLocalServer(this);
    // Qt applies the access options when listening starts, so they have to be set before onEnable
    // calls listen.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &McpWorker::onNewConnection);
}

void McpWorker::onStart() {}

void McpWorker::onStop()
{
    // Has to come first: onDisable needs server_ to find out whether there is anything to close.
    onDisable();
    if (server_)
        server_->deleteLater();
    server_ = nullptr;
}

void McpWorker::onEnable()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Enabling twice, or after onStop, returns without any signal.
    if (!server_ || server_->isListening())
        return;

    QString folder_error;
    const QString folder = McpChannel::folder(roots_, &folder_error);
    if (folder.isEmpty())
    {
        LOG(LS_ERROR) << "No private folder for the MCP channel:" << folder_error;
        Q_EMIT sig_enableFailed(false);
        return;
    }

    // The lock is taken before the socket path is touched. Without it, removeServer below would
    // delete the socket of another running instance.
    lock_file_ = std::make_unique<QLockFile>(McpChannel::lockPath(folder));
    // A timeout of zero means the worker's thread does not wait here for the other holder.
    if (!lock_file_->tryLock(0))
    {
        LOG(LS_INFO) << "MCP connector is already turned on in another instance";
        lock_file_.reset();
        Q_EMIT sig_enableFailed(true);
        return;
    }

    const QString path = McpChannel::socketPath(folder);
    // A process that crashed leaves its socket file behind, and listen would fail on the existing
    // path.
    QLocalServer::removeServer(path);
    if (!server_->listen(path))
    {
        LOG(LS_ERROR) << "Unable to listen on channel" << path << ":" << server_->errorString();
        // Given back so that a later onEnable, here or in another instance, can try again.
        lock_file_.reset();
        Q_EMIT sig_enableFailed(false);
        return;
    }
    LOG(LS_INFO) << "MCP connector started";
}

void McpWorker::onDisable()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!server_ || !server_->isListening())
        return;

    server_->close();
    // The keys are copied and both tables emptied before any socket is touched, so nothing that
    // runs during the teardown finds a half-closed connection. Tool results that arrive later find
    // no pending id and are dropped.
    const QList<QLocalSocket*> sockets = connections_.keys();
    connections_.clear();
    pending_.clear();
    for (QLocalSocket* socket : sockets)
    {
        // abort emits disconnected at once; without this, onSocketClosed would run for every
        // socket and report the clients each time.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    // Released only after the server has closed. Closing removes the socket file, which by then
    // could belong to an instance that had taken the lock in the meantime.
    lock_file_.reset();
    reportClients();
    LOG(LS_INFO) << "MCP connector stopped";
}

void McpWorker::onNewConnection()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // One signal may stand for several waiting connections, so the queue is drained until it gives
    // null.
    while (QLocalSocket* socket = server_->nextPendingConnection())
    {
        // The folder already keeps others out; this holds even if someone could get in.
        if (!McpChannel::isSameUserPeer(static_cast<int>(socket->socketDescriptor())))
        {
            LOG(LS_ERROR) << "MCP connection of another user refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Refused sockets are not entered in the table and do not count here. With the default of
        // 32, the 33rd connection is turned away while 32 are open.
        if (connections_.size() >= limits_.connections)
        {
            refuseConnection(socket);
            continue;
        }

        LOG(LS_INFO) << "MCP connection opened";
        socket->setReadBufferSize(kSocketReadBuffer);
        Connection connection;
        connection.cutter = McpLineCutter(limits_.line);
        // Incremented before use, so the first connection gets 1 and 0 stays the value of an entry
        // that was given no serial.
        connection.serial = ++last_connection_serial_;
        connection.socket = socket;
        connections_.insert(socket, connection);
        reportClients();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readMessages(socket); });
        connect(socket, &QLocalSocket::disconnected, this,
                [this, socket]() { onSocketClosed(socket); });
        // An agent that was held back for its unread answers goes on once it takes them.
        connect(socket, &QLocalSocket::bytesWritten, this,
                [this, socket]()
                {
                    // Looked up anew on each signal: the entry may be gone by then, and a
                    // reference kept from the insertion would not survive changes to the hash.
                    const auto it = connections_.find(socket);
                    if (it != connections_.end() && it->held && mayRead(*it, socket))
                        readLater(socket, &it.value());
                });
        // Bytes may have come before the handlers were connected.
        if (socket->bytesAvailable() > 0)
            readMessages(socket);
    }
}

void McpWorker::readMessages(QLocalSocket* socket)
{
    auto it = connections_.find(socket);
    if (it == connections_.end())
    {
        Connection connection;
        connection.cutter = McpLineCutter(limits_.line);
        connection.serial = ++last_connection_serial_;
        connection.socket = socket;
        it = connections_.insert(socket, connection);
    }
    // Nothing run for a line adds or removes connections, so the entry stays where it is.
    Connection* connection = &it.value();
    // After an over-long line nothing more is taken from this socket; only the answers still due
    // and the error go out.
    if (connection->too_long)
        return;
    const SendFunction send = makeSend(socket);
    read_chunk_.resize(kReadChunk);
    // Set before the first mayRead, so that answers gathering in batch_ count as unsent, and
    // before any line is handled, so that the send function appends to the batch instead of
    // writing.
    batch_socket_ = socket;
    connection->held = false;

    // Lines are taken one at a time, so that reading stops as soon as the connection has too
    // much waiting; what is left stays in the cutter and the socket (whose buffer is bounded, so
    // the rest waits in the kernel and then in the agent) until the waiting drains.
    for (;;)
    {
        // Asked again before each line, because the line just handled may have used up the room: a
        // single "tools/call" can reserve everything that was left.
        if (!mayRead(*connection, socket))
        {
            connection->held = true;
            break;
        }
        QByteArrayView line;
        const McpLineCutter::Next next = connection->cutter.next(&line);
        if (next == McpLineCutter::Next::LINE)
        {
            processMessage(line, connection, send);
            // A long burst is answered as it goes rather than held whole.
            if (batch_.size() >= kReadChunk)
            {
                // The flush also clears batch_socket_. It is set again so that the rest of the
                // burst keeps gathering instead of being written answer by answer.
                flushBatch();
                batch_socket_ = socket;
            }
            continue;
        }
        if (next == McpLineCutter::Next::TOO_LONG)
        {
            LOG(LS_ERROR) << "MCP message is too large";
            connection->too_long = true;
            // The line's bytes are not needed any more.
            connection->cutter = McpLineCutter(limits_.line);
            // Answers already gathered go out ahead of the error. If requests are still at the
            // controller, onAnswered sends the error after the last of them.
            flushBatch();
            if (connection->in_flight == 0)
                endTooLong(socket);
            return;
        }
        // Zero means nothing is left to read and a negative size means failure; both end the loop.
        // An unfinished line stays in the cutter until more bytes come.
        const qint64 size = socket->read(read_chunk_.data(), read_chunk_.size());
        if (size <= 0)
            break;
        connection->cutter.append(QByteArrayView(read_chunk_.constData(), size));
    }
    flushBatch();
}

bool McpWorker::mayRead(const Connection& connection, const QLocalSocket* socket) const
{
    // Reserved budgets count like bytes already written, so a call weighs on its connection before
    // its answer exists.
    return gate_.isOpen(connection.in_flight, unsentOf(socket) + connection.reserved);
}

qint64 McpWorker::unsentOf(const QLocalSocket* socket) const
{
    qint64 unsent = socket->bytesToWrite();
    // Gathered answers are not yet known to the socket, so they are added for the one socket they
    // belong to.
    if (socket == batch_socket_)
        unsent += batch_.size();
    return unsent;
}

void McpWorker::refuseConnection(QLocalSocket* socket)
{
    LOG(LS_ERROR) << "MCP connection refused: too many connections";
    // Not in the table. What the agent sends is dropped unread, so that its first write does
    // not fail and take the error with it before it is read; the end of our side follows the
    // error, and the socket goes when the agent closes or after a while.
    socket->setReadBufferSize(kReadChunk);
    // The socket is the context of its own handlers and of the timer below, so they end with it
    // and this worker keeps no record of a refused connection.
    connect(socket, &QLocalSocket::readyRead, socket,
            [socket]() { socket->skip(socket->bytesAvailable()); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kRefusedLinger, socket,
                       [socket]()
                       {
                           socket->abort();
                           socket->deleteLater();
                       });
    const QByteArray line =
        QJsonDocument(errorResponse(QJsonValue::Null, -32000,
                                    QStringLiteral("Too many MCP connections: at most %1 are "
                                                   "served at once")
                                        .arg(limits_.connections),
                                    QJsonObject{{QStringLiteral("limit"), limits_.connections}}))
            .toJson(QJsonDocument::Compact) +
        '\n';
    // A new socket's kernel buffer takes the line at once.
    socket->write(line);
    // Has to come before the shutdown: once the sending side is closed, bytes still in Qt's buffer
    // could not go out. Only that side is closed, so the agent can still write.
    socket->flush();
    ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
}

void McpWorker::readLater(QLocalSocket* socket, Connection* connection)
{
    if (connection->read_queued)
        return;
    connection->read_queued = true;
    // Queued rather than called directly, because the callers are still in the middle of handling
    // an answer or a write and hold references into connections_. By the time it runs the socket
    // may be deleted or its entry erased, so both are checked again.
    QMetaObject::invokeMethod(
        this,
        [this, guard = QPointer<QLocalSocket>(socket)]()
        {
            QLocalSocket* socket = guard.data();
            if (!socket)
                return;
            const auto it = connections_.find(socket);
            if (it == connections_.end())
                return;
            // Cleared before reading: if this read is held back again, the next wake-up must be
            // able to queue another one, or the connection would stay stopped.
            it->read_queued = false;
            readMessages(socket);
        },
        Qt::QueuedConnection);
}

void McpWorker::endTooLong(QLocalSocket* socket)
{
    // The agent reads why before the end of the stream; the socket sends what it holds before
    // it disconnects.
    makeSend(socket)(errorResponse(
        QJsonValue::Null, -32600,
        QStringLiteral("Request too large: a line may hold at most %1 bytes").arg(limits_.line),
        QJsonObject{{QStringLiteral("limit"), limits_.line}}));
    // Does nothing when the error was written directly, which is the case when no batch is open
    // for this socket.
    flushBatch();
    socket->disconnectFromServer();
}

void McpWorker::onAnswered(const Pending& pending)
{
    QLocalSocket* socket = pending.socket.data();
    if (!socket)
        return;
    const auto it = connections_.find(socket);
    // The serial ties the answer to the connection that asked, so the counters of another entry
    // are not changed.
    if (it == connections_.end() || it->serial != pending.connection_serial)
        return;
    Connection* connection = &it.value();
    --connection->in_flight;
    // Callers send the answer first, so its bytes already count as unsent when the budget is given
    // back and mayRead looks at the sum. The amount is zero for a list request and for a call
    // whose budget was returned early, so nothing is subtracted twice.
    connection->reserved -= pending.reserved;
    if (connection->too_long)
    {
        // Reading does not resume on such a connection; the last answer due is what triggers the
        // error and the end.
        if (connection->in_flight == 0)
            endTooLong(socket);
        return;
    }
    if (connection->held && mayRead(*connection, socket))
        readLater(socket, connection);
}

void McpWorker::onSocketClosed(QLocalSocket* socket)
{
    LOG(LS_INFO) << "MCP connection closed";
    const auto it = connections_.constFind(socket);
    if (it != connections_.cend())
    {
        // A router that never answers would otherwise keep these for the service's whole life.
        const quint64 serial = it->serial;
        pending_.removeIf([serial](const QHash<qint64, Pending>::iterator& entry)
                          { return entry->connection_serial == serial; });
        connections_.erase(it);
    }
    // Deferred because this runs inside a signal of the socket itself.
    socket->deleteLater();
    reportClients();
}

void McpWorker::reportClients()
{
    // Holds one entry per connection, so its length is the number of connections. The name is
    // empty before "initialize" and stays empty for an agent that uses only the stateless form.
    // The hash gives no fixed order.
    QStringList clients;
    for (const Connection& connection : std::as_const(connections_))
        clients.append(connection.client_name);
    FYREL_TSAN_RELEASE(this);
    Q_EMIT sig_clientsChanged(clients);
}

McpWorker::SendFunction McpWorker::makeSend(QLocalSocket* socket)
{
    // Where an answer goes is decided when it is sent, not when the function is made. The same
    // function, kept in a Pending, appends to the batch while its socket is being read and writes
    // directly when the tool finishes later. If the socket is gone, the answer is dropped.
    return [this, guard = QPointer<QLocalSocket>(socket)](const QJsonObject& message)
    {
        if (!guard)
            return;
        // Compact output escapes line breaks inside strings, so the newline added below is the
        // only one and marks the end of the message.
        const QByteArray text = QJsonDocument(message).toJson(QJsonDocument::Compact);
        if (guard == batch_socket_)
        {
            batch_.append(text);
            batch_.append('\n');
            return;
        }
        QByteArray line;
        line.reserve(text.size() + 1);
        line.append(text);
        line.append('\n');
        guard->write(line);
        peak_unsent_ = std::max(peak_unsent_, guard->bytesToWrite());
    };
}

void McpWorker::flushBatch()
{
    if (batch_socket_ && !batch_.isEmpty())
    {
        batch_socket_->write(batch_);
        peak_unsent_ = std::max(peak_unsent_, batch_socket_->bytesToWrite());
    }
    // Cleared even when the socket has vanished and nothing was written, so that one connection's
    // answers cannot end up in the batch of the next.
    batch_.clear();
    batch_socket_ = nullptr;
}

void McpWorker::processMessage(QByteArrayView line, Connection* connection,
                               const SendFunction& send)
{
    DCHECK_ON_OBJECT_THREAD(this);
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isJsonSpace(line[begin])) ++begin;
    while (end > begin && isJsonSpace(line[end - 1])) --end;
    // A blank line, or a lone "\r" before the newline, is skipped without an answer.
    if (begin == end)
        return;
    const QByteArrayView text = line.sliced(begin, end - begin);

    if (isNestedTooDeep(text, kMaxNesting))
    {
        // The id is null here and in the next two refusals because no request object was read that
        // could have carried one.
        send(errorResponse(QJsonValue::Null, -32700, QStringLiteral("Parse error")));
        return;
    }
    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &parse_error);
    if (parse_error.error != QJsonParseError::NoError || document.isNull())
    {
        send(errorResponse(QJsonValue::Null, -32700, QStringLiteral("Parse error")));
        return;
    }
    // This also refuses an array, so several requests sent as one JSON-RPC batch get a single
    // error.
    if (!document.isObject())
    {
        send(errorResponse(QJsonValue::Null, -32600, QStringLiteral("Invalid request")));
        return;
    }

    const QJsonObject request = document.object();
    // Notifications and answers from the agent need nothing.
    if (!request.contains(QStringLiteral("id")) || request.contains(QStringLiteral("result")) ||
        request.contains(QStringLiteral("error")))
    {
        return;
    }

    // Kept as a JSON value so that it goes back with the type it came in, string or number. An
    // explicit null counts as an id and is answered.
    const QJsonValue id = request.value(QStringLiteral("id"));
    const QString method = request.value(QStringLiteral("method")).toString();
    // A method that is missing or not a string reads as empty and ends here.
    if (method.isEmpty())
    {
        send(errorResponse(id, -32600, QStringLiteral("Invalid request")));
        return;
    }
    const QJsonObject params = request.value(QStringLiteral("params")).toObject();

    // Handled before the version checks, since this is the request that opens the older form and
    // it carries its version in its own params.
    if (method == QLatin1String("initialize"))
    {
        processInitialize(id, params, connection, send);
        return;
    }

    const QJsonObject meta = params.value(QStringLiteral("_meta")).toObject();
    // The key's presence selects the stateless form for this one request, even on a connection
    // that has been initialised.
    if (meta.contains(kVersionKey))
    {
        const QString version = meta.value(kVersionKey).toString();
        if (version != kModernVersion)
        {
            const QJsonObject data{{QStringLiteral("supported"), supportedVersions()},
                                   {QStringLiteral("requested"), version}};
            send(errorResponse(id, -32022, QStringLiteral("Unsupported protocol version"), data));
            return;
        }
        // Only the presence of the key is checked; its value is not used.
        if (!meta.contains(kCapabilitiesKey))
        {
            send(errorResponse(id, -32602, QStringLiteral("Missing client capabilities")));
            return;
        }
        processMethod(id, method, params, true, send, connection);
        return;
    }

    // Without a version in the request, an earlier "initialize" is needed for any method, so even
    // a "ping" sent first gets this error.
    if (!connection->initialised)
    {
        send(errorResponse(id, -32602, QStringLiteral("Missing protocol version")));
        return;
    }
    processMethod(id, method, params, false, send, connection);
}

void McpWorker::processInitialize(const QJsonValue& id, const QJsonObject& params,
                                  Connection* connection, const SendFunction& send)
{
    QString version = params.value(QStringLiteral("protocolVersion")).toString();
    // A listed version is echoed, so "2024-11-05" is answered with itself. Anything else, an
    // absent version included, is answered with "2025-11-25", and it is up to the agent whether to
    // go on.
    if (!kLegacyVersions.contains(version))
        version = kLegacyVersions.front();

    connection->initialised = true;
    const QJsonObject client_info = params.value(QStringLiteral("clientInfo")).toObject();
    // The title is preferred and the name is the fallback. A repeated "initialize" simply replaces
    // what was stored.
    connection->client_name = client_info.value(QStringLiteral("title")).toString();
    if (connection->client_name.isEmpty())
        connection->client_name = client_info.value(QStringLiteral("name")).toString();
    reportClients();

    const QJsonObject result{{QStringLiteral("protocolVersion"), version},
                             {QStringLiteral("capabilities"), capabilities()},
                             {QStringLiteral("serverInfo"), serverInfo()}};
    send(resultResponse(id, result));
}

void McpWorker::processMethod(const QJsonValue& id, const QString& method,
                              const QJsonObject& params, bool modern, const SendFunction& send,
                              Connection* connection)
{
    const bool list = method == QLatin1String("tools/list");
    if (list || method == QLatin1String("tools/call"))
    {
        // Agents choose their own ids and two of them may both use 1, so the controller is given a
        // number that is unique across connections.
        const qint64 request_id = ++last_request_id_;
        Pending pending{id, modern, send, connection->serial, connection->socket};
        ++connection->in_flight;
        if (list)
        {
            // Stored before the signal, as is a call below: a receiver connected directly could
            // answer during the emit, and takePending has to find the request.
            pending_.insert(request_id, std::move(pending));
            Q_EMIT sig_toolsListRequested(request_id);
            return;
        }
        // The list of tools is small and fixed; a call's answer may be as large as its budget,
        // which is what the mark leaves. Reading stops while that is less than the least share,
        // so only lines handed in without a socket's reading could find less.
        const qint64 left = limits_.unsent - connection->reserved -
                            (connection->socket ? unsentOf(connection->socket) : qint64(0));
        // A call takes all the room that is left. With the defaults, 3 MiB unsent and nothing
        // reserved, it gets 13 MiB; on an idle connection it gets the full 16 MiB. Either way the
        // total reaches 16 MiB, past the gate's 15 MiB, so no further line is taken until the
        // answer is sent or onToolBudgetUnused returns the budget.
        pending.reserved = std::max(left, limits_.unsent / kMinBudgetShare);
        connection->reserved += pending.reserved;
        // Copied out because pending is moved into the table before the signal is emitted.
        const qint64 budget = pending.reserved;
        pending_.insert(request_id, std::move(pending));
        Q_EMIT sig_toolCallRequested(request_id, params.value(QStringLiteral("name")).toString(),
                                     params.value(QStringLiteral("arguments")).toObject(), budget);
        return;
    }

    if (method == QLatin1String("server/discover"))
    {
        QJsonObject result{{QStringLiteral("supportedVersions"), supportedVersions()},
                           {QStringLiteral("capabilities"), capabilities()}};
        if (modern)
        {
            result.insert(QStringLiteral("ttlMs"), 0);
            result.insert(QStringLiteral("cacheScope"), QStringLiteral("public"));
        }
        send(resultResponse(id, completeResult(result, modern)));
        return;
    }

    if (method == QLatin1String("ping"))
    {
        send(resultResponse(id, completeResult(QJsonObject(), modern)));
        return;
    }

    send(errorResponse(id, -32601, QStringLiteral("Method not found: ") + method));
}

bool McpWorker::takePending(qint64 request_id, Pending* pending)
{
    const auto it = pending_.find(request_id);
    if (it == pending_.end())
        return false;
    *pending = std::move(it.value());
    // Removing the entry makes each id good for one answer: a second result for it finds nothing
    // and its slot returns.
    pending_.erase(it);
    return true;
}

void McpWorker::onToolsListed(qint64 request_id, const QJsonArray& tools)
{
    DCHECK_ON_OBJECT_THREAD(this);
    Pending pending;
    if (!takePending(request_id, &pending))
        return;
    QJsonObject result{{QStringLiteral("tools"), tools}};
    if (pending.modern)
    {
        result.insert(QStringLiteral("ttlMs"), 0);
        result.insert(QStringLiteral("cacheScope"), QStringLiteral("public"));
    }
    // Sent before onAnswered, which relies on the answer being counted and may end the connection.
    pending.send(resultResponse(pending.id, completeResult(result, pending.modern)));
    onAnswered(pending);
}

void McpWorker::onToolFinished(qint64 request_id, bool success, const QString& text,
                               const QByteArray& png)
{
    DCHECK_ON_OBJECT_THREAD(this);
    Pending pending;
    if (!takePending(request_id, &pending))
        return;
    QJsonArray content;
    // The text block is present even when the text is empty; an image follows it only when there
    // are bytes to show.
    content.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                               {QStringLiteral("text"), text}});
    if (!png.isEmpty())
    {
        // Base64 makes four characters of every three bytes, so a 3 MiB image adds about 4 MiB to
        // the line.
        content.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("image")},
                                   {QStringLiteral("data"), QString::fromLatin1(png.toBase64())},
                                   {QStringLiteral("mimeType"), QStringLiteral("image/png")}});
    }
    // A failed tool is still a JSON-RPC result, with "isError" set; error responses are for
    // requests that could not be carried out as calls.
    const QJsonObject result{{QStringLiteral("content"), content},
                             {QStringLiteral("isError"), !success}};
    pending.send(resultResponse(pending.id, completeResult(result, pending.modern)));
    onAnswered(pending);
}

void McpWorker::onToolNotFound(qint64 request_id, const QString& name)
{
    DCHECK_ON_OBJECT_THREAD(this);
    Pending pending;
    if (!takePending(request_id, &pending))
        return;
    // The code for invalid params rather than for an unknown method: "tools/call" exists, only the
    // name given in it does not.
    pending.send(errorResponse(pending.id, -32602, QStringLiteral("Unknown tool: ") + name));
    onAnswered(pending);
}

void McpWorker::onToolBudgetUnused(qint64 request_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const auto found = pending_.find(request_id);
    // A reserve of zero means a list request or a budget already returned, so calling this twice
    // changes nothing.
    if (found == pending_.end() || found->reserved == 0)
        return;
    QLocalSocket* socket = found->socket.data();
    const auto it = socket ? connections_.find(socket) : connections_.end();
    if (it == connections_.end() || it->serial != found->connection_serial)
        return;
    it->reserved -= found->reserved;
    // Zeroed so that onAnswered does not subtract the same budget again. The request stays in
    // pending_ and in in_flight; only its bytes are freed, so a call holding 16 MiB no longer
    // keeps later lines from being read.
    found->reserved = 0;
    if (it->held && !it->too_long && mayRead(*it, socket))
        readLater(socket, &it.value());
}

// static
QJsonObject McpWorker::resultResponse(const QJsonValue& id, const QJsonObject& result)
{
    return QJsonObject{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("result"), result}};
}

// static
QJsonObject McpWorker::errorResponse(const QJsonValue& id, int code, const QString& message,
                                     const QJsonObject& data)
{
    QJsonObject error{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    // An empty object is left out, so errors without details have no "data" member.
    if (!data.isEmpty())
        error.insert(QStringLiteral("data"), data);
    return QJsonObject{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("error"), error}};
}

// static
QJsonObject McpWorker::completeResult(QJsonObject result, bool modern)
{
    // The older form gets the result unchanged; the members below belong to the stateless form.
    if (!modern)
        return result;
    static const QJsonObject meta{{kServerInfoKey, serverInfo()}};
    result.insert(QStringLiteral("resultType"), QStringLiteral("complete"));
    result.insert(QStringLiteral("_meta"), meta);
    return result;
}
