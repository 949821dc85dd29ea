// Feeds arbitrary bytes to the MCP service as one connection receives them: the line cutter cuts
// them in chunks of varying size and the service handles every line. Nothing may crash, and
// every answer must be one JSON-RPC 2.0 object that reads back as written.

#include "client/mcp/mcp_worker.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>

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
            [target](qint64 id, const QString& name, const QJsonObject&)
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
