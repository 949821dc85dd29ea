#ifndef CLIENT_MCP_MCP_WORKER_H
#define CLIENT_MCP_MCP_WORKER_H

#include "base/threading/worker.h"
#include "client/mcp/mcp_channel.h"
#include "client/mcp/mcp_input_gate.h"
#include "client/mcp/mcp_line_cutter.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// The MCP connector's service: JSON-RPC 2.0, one object per line, on a local socket that only
// the user can reach. It serves "initialize", "ping" and "server/discover" itself, in the older
// form (after "initialize") and the stateless one (version and capabilities in every request),
// and hands "tools/list" and "tools/call" to the controller on the GUI thread under request ids
// of its own. The agent's ids and the connections never leave this thread. Every request is
// answered, but not necessarily in the order it came: a tool that works in the background may
// answer after a later request's answer, as JSON-RPC allows.
//
// What an agent may cost is bounded per connection: a connection with too much waiting
// (requests at the controller, answers its agent has not taken, and the answer budgets of its
// calls still being worked out) is not read until that drains, so an agent that writes without
// reading waits in its own writes. Each call is handed on with the budget that the connection's
// mark of unsent bytes leaves, so that its answer counts against the mark before it is built.
// Connections past a set number are refused with a JSON-RPC error.
//
// An application-wide worker: made without a parent, owned by the application's WorkerManager;
// everything but the constructor and the static helpers runs on the worker's thread.
// Its presence tells whether the connector runs in this process at all; whether it listens is
// the user's choice, through onEnable and onDisable.
class McpWorker : public Worker
{
    Q_OBJECT

public:
    using SendFunction = std::function<void(const QJsonObject& message)>;

    struct Connection
    {
        McpLineCutter cutter;
        bool initialised = false;
        QString client_name;
        // Tells the connection's waiting requests apart from those of others.
        quint64 serial = 0;
        // The socket that serves it; not owned, null for a connection without one.
        QLocalSocket* socket = nullptr;
        // Its requests handed to the controller and not yet answered.
        int in_flight = 0;
        // The answer budgets of its calls in flight whose tools may still use them.
        qint64 reserved = 0;
        // Reading stopped because too much was waiting; what stopped it calls it back.
        bool held = false;
        bool read_queued = false;
        // A line was too long: the requests before it are answered, then the error, then the
        // connection ends.
        bool too_long = false;
    };

    struct Pending
    {
        QJsonValue id;
        bool modern = false;
        SendFunction send;
        quint64 connection_serial = 0;
        QPointer<QLocalSocket> socket;
        // The answer budget this request holds of its connection's mark.
        qint64 reserved = 0;
    };

    // What one connection may hold: an agent that writes without reading is held back, as a
    // session channel holds back a host, rather than served into memory.
    struct Limits
    {
        // Requests handed to the controller and not yet answered.
        int in_flight = 16;
        // Answers written and not yet taken by the agent, with the budgets of the answers
        // still being worked out.
        qint64 unsent = 16 * 1024 * 1024;
        // The bytes of one line.
        qsizetype line = McpLineCutter::kMaxLine;
        // Agent connections served at once.
        int connections = 32;
    };

    // A call is handed on only while it can be given at least this share of the mark, so that
    // no call has to answer from a budget of a few bytes.
    static constexpr int kMinBudgetShare = 16;

    // Nesting deeper than this is refused before it reaches the JSON parser.
    static constexpr int kMaxNesting = 64;

    // Made with the roots of this process; tests give their own.
    McpWorker();
    explicit McpWorker(const McpChannel::Roots& roots);
    McpWorker(const McpChannel::Roots& roots, const Limits& limits);
    ~McpWorker() override;

    // The command line an AI application runs to reach the connector through this program:
    // |executable_path| in double quotes (so a path with spaces stays one word) and " --mcp".
    static QString commandLine(const QString& executable_path);

    // Handles one line of |connection|; answers go through |send|. Public for the fuzzer.
    void processMessage(QByteArrayView line, Connection* connection, const SendFunction& send);

    // The request ids waiting for the controller, and the answers written to all connections and
    // not yet taken by their agents; tests look at them.
    qsizetype pendingCount() const;
    qint64 unsentBytes() const;
    // The connections whose reading is held back, the budgets their calls hold, and the most
    // that one connection had unsent after a write.
    int heldCount() const;
    qint64 reservedBytes() const;
    qint64 peakUnsentBytes() const;

    // The answer builders.
    static QJsonObject resultResponse(const QJsonValue& id, const QJsonObject& result);
    static QJsonObject errorResponse(const QJsonValue& id, int code, const QString& message,
                                     const QJsonObject& data = QJsonObject());
    static QJsonObject completeResult(QJsonObject result, bool modern);

public Q_SLOTS:
    void onEnable();
    void onDisable();
    void onToolsListed(qint64 request_id, const QJsonArray& tools);
    void onToolFinished(qint64 request_id, bool success, const QString& text,
                        const QByteArray& png);
    void onToolNotFound(qint64 request_id, const QString& name);
    // The tool of |request_id| builds no answer from its budget: the connection gets it back.
    void onToolBudgetUnused(qint64 request_id);

Q_SIGNALS:
    void sig_enableFailed(bool busy);
    void sig_clientsChanged(const QStringList& clients);
    void sig_toolsListRequested(qint64 request_id);
    // |budget|: the bytes of text the answer may take, which the connection holds for it.
    void sig_toolCallRequested(qint64 request_id, const QString& name, const QJsonObject& arguments,
                               qint64 budget);

protected:
    void onPrepare() override;
    void onStart() override;
    void onStop() override;

private Q_SLOTS:
    void onNewConnection();

private:
    void readMessages(QLocalSocket* socket);
    void onSocketClosed(QLocalSocket* socket);
    void reportClients();
    void processInitialize(const QJsonValue& id, const QJsonObject& params, Connection* connection,
                           const SendFunction& send);
    void processMethod(const QJsonValue& id, const QString& method, const QJsonObject& params,
                       bool modern, const SendFunction& send, Connection* connection);
    // Takes a waiting request out of the table; false when it is not there.
    bool takePending(qint64 request_id, Pending* pending);
    // After the answer of |pending| was written: its connection may read again, or end.
    void onAnswered(const Pending& pending);
    // Whether |connection| may take another line now.
    bool mayRead(const Connection& connection, const QLocalSocket* socket) const;
    // The answers written to |socket| and not yet taken by its agent.
    qint64 unsentOf(const QLocalSocket* socket) const;
    // Refuses one connection more than the limit: the agent reads why, then the end.
    void refuseConnection(QLocalSocket* socket);
    // Reads |socket| again from the event loop, once however often it is asked.
    void readLater(QLocalSocket* socket, Connection* connection);
    // Answers the over-long line and ends the connection; nothing may touch it afterwards.
    void endTooLong(QLocalSocket* socket);
    SendFunction makeSend(QLocalSocket* socket);
    // Writes what the lines of one read answered, in one piece.
    void flushBatch();

    const McpChannel::Roots roots_;
    const Limits limits_;
    // Reading stops while the unsent answers and the held budgets leave less than one call's
    // least budget under the mark.
    const McpInputGate gate_;
    QPointer<QLocalServer> server_;
    std::unique_ptr<QLockFile> lock_file_;
    QHash<QLocalSocket*, Connection> connections_;
    QHash<qint64, Pending> pending_;
    qint64 last_request_id_ = 0;
    quint64 last_connection_serial_ = 0;
    QByteArray read_chunk_;
    // While the lines of one read are handled, their answers gather here: a socket writes one
    // block per turn of the event loop, so a write per answer would cost a turn per line.
    QPointer<QLocalSocket> batch_socket_;
    QByteArray batch_;
    qint64 peak_unsent_ = 0;

    Q_DISABLE_COPY_MOVE(McpWorker)
};

#endif  // CLIENT_MCP_MCP_WORKER_H
