#include "client/mcp/mcp_worker.h"

#include "base/logging.h"

#include <QDir>

McpWorker::McpWorker() : Worker(Thread::QT, std::chrono::milliseconds(0))
{
    LOG(LS_INFO) << "Ctor";
}

McpWorker::~McpWorker()
{
    LOG(LS_INFO) << "Dtor";
}

// static
QString McpWorker::commandLine(const QString& executable_path)
{
    return QStringLiteral("\"%1\" --mcp").arg(QDir::toNativeSeparators(executable_path));
}

void McpWorker::onStart()
{
    LOG(LS_INFO) << "MCP worker started";
}

void McpWorker::onStop()
{
    LOG(LS_INFO) << "MCP worker stopped";
}
