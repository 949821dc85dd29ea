#include "client/mcp/mcp_controller.h"

#include "base/logging.h"

McpController::McpController(MainWindow* main_window, QObject* parent)
    : QObject(parent), main_window_(main_window)
{
    LOG(LS_TRACE) << "Ctor";
}

McpController::~McpController()
{
    LOG(LS_TRACE) << "Dtor";
}
