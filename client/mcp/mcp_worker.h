#ifndef CLIENT_MCP_MCP_WORKER_H
#define CLIENT_MCP_MCP_WORKER_H

#include "base/threading/worker.h"

#include <QString>

// The MCP connector's worker. It is one of the application's workers only when the connector
// was allowed in the user's settings at start, so its presence tells whether the connector
// runs in this process.
//
// An application-wide worker: made without a parent, owned by the application's WorkerManager;
// its hooks live on the worker's own thread.
class McpWorker : public Worker
{
    Q_OBJECT

public:
    McpWorker();
    ~McpWorker() override;

    // The command line an AI application runs to reach the connector through this program:
    // |executable_path| in double quotes (so a path with spaces stays one word) and " --mcp".
    static QString commandLine(const QString& executable_path);

protected:
    void onStart() override;
    void onStop() override;

private:
    Q_DISABLE_COPY_MOVE(McpWorker)
};

#endif  // CLIENT_MCP_MCP_WORKER_H
