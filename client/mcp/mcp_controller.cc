#include "client/mcp/mcp_controller.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "base/threading/thread_sanitizer.h"
#include "base/threading/worker.h"
#include "client/mcp/mcp_tool.h"
#include "client/mcp/mcp_utils.h"
#include "client/mcp/mcp_worker.h"
#include "client/storage/database.h"
// Tools of sessions, client windows and desktops.
#include "client/mcp/close_client_tool.h"
#include "client/mcp/connect_local_host_tool.h"
#include "client/mcp/connect_router_host_tool.h"
#include "client/mcp/desktop_client_tool.h"
#include "client/mcp/file_transfer_client_tool.h"
#include "client/mcp/list_clients_tool.h"
#include "client/mcp/show_client_tool.h"
// End of tools of sessions, client windows and desktops.
// Tools of the address book, the router, terminal, chat and system information.
#include "client/mcp/chat_client_tool.h"
#include "client/mcp/check_local_hosts_tool.h"
#include "client/mcp/check_router_hosts_tool.h"
#include "client/mcp/find_local_hosts_tool.h"
#include "client/mcp/find_router_hosts_tool.h"
#include "client/mcp/get_router_tool.h"
#include "client/mcp/list_local_groups_tool.h"
#include "client/mcp/list_quick_support_hosts_tool.h"
#include "client/mcp/list_router_groups_tool.h"
#include "client/mcp/system_info_client_tool.h"
#include "client/mcp/terminal_client_tool.h"
// End of tools of the address book, the router, terminal, chat and system information.

#include <QJsonArray>
#include <QRunnable>
#include <QThreadPool>

#include <optional>

namespace
{

McpController* g_instance = nullptr;

// Two large answers at a time: a third agent's waits for one of them, small calls for none.
constexpr int kBackgroundThreads = 2;

// Marks the hand-off of background work to the pool's thread (see thread_sanitizer.h).
char g_pool_hand_off = 0;

}  // namespace

// static
std::vector<std::unique_ptr<McpTool>> McpController::defaultTools()
{
    std::vector<std::unique_ptr<McpTool>> tools;
    // Each tool takes its place here, in the order agents see them listed; one line each, so
    // that tools added at the same time do not touch each other's lines.
    tools.push_back(std::make_unique<FindLocalHostsTool>());         // 1
    tools.push_back(std::make_unique<ListLocalGroupsTool>());        // 2
    tools.push_back(std::make_unique<CheckLocalHostsTool>());        // 3
    tools.push_back(std::make_unique<ConnectLocalHostTool>());  // 4
    tools.push_back(std::make_unique<GetRouterTool>());              // 5
    tools.push_back(std::make_unique<FindRouterHostsTool>());        // 6
    tools.push_back(std::make_unique<ListRouterGroupsTool>());       // 7
    tools.push_back(std::make_unique<CheckRouterHostsTool>());       // 8
    tools.push_back(std::make_unique<ListQuickSupportHostsTool>());  // 9
    tools.push_back(std::make_unique<ConnectRouterHostTool>());   // 10
    tools.push_back(std::make_unique<ListClientsTool>());         // 11
    tools.push_back(std::make_unique<ShowClientTool>());          // 12
    tools.push_back(std::make_unique<CloseClientTool>());         // 13
    tools.push_back(std::make_unique<DesktopClientTool>());       // 14
    tools.push_back(std::make_unique<FileTransferClientTool>());  // 15
    tools.push_back(std::make_unique<TerminalClientTool>());         // 16
    tools.push_back(std::make_unique<SystemInfoClientTool>());       // 17
    tools.push_back(std::make_unique<ChatClientTool>());             // 18
    return tools;
}

McpController::McpController(MainWindow* main_window, QObject* parent)
    : McpController(main_window, parent, defaultTools())
{
}

McpController::McpController(MainWindow* main_window, QObject* parent,
                             std::vector<std::unique_ptr<McpTool>> tools)
    : QObject(parent), main_window_(main_window), background_(std::make_unique<QThreadPool>())
{
    LOG(LS_TRACE) << "Ctor";
    CHECK(!g_instance) << "a second MCP controller";
    g_instance = this;
    background_->setMaxThreadCount(kBackgroundThreads);
    // The threads stay until the controller goes, and with them their connections to the
    // address book: opening one costs more than a narrow search on a large book.
    background_->setExpiryTimeout(-1);
    tools_ = std::move(tools);
    for (const std::unique_ptr<McpTool>& tool : tools_) definitions_.append(tool->definition());

    WorkerManager* manager = WorkerManager::applicationWide();
    worker_ = manager ? manager->findWorker<McpWorker>() : nullptr;
    if (!worker_)
    {
        LOG(LS_ERROR) << "MCP worker not found";
        return;
    }
    connect(worker_, &McpWorker::sig_enableFailed, this, &McpController::sig_enableFailed,
            Qt::QueuedConnection);
    // The list's strings were written on the worker's thread; Qt's event queue hands them over
    // under a lock the thread sanitizer cannot see, so the hand-off is announced (nothing in
    // other builds).
    connect(
        worker_, &McpWorker::sig_clientsChanged, this,
        [this](const QStringList& clients)
        {
            FYREL_TSAN_ACQUIRE(worker_.data());
            Q_EMIT sig_clientsChanged(clients);
        },
        Qt::QueuedConnection);
    connect(worker_, &McpWorker::sig_toolsListRequested, this, &McpController::onToolsListRequested,
            Qt::QueuedConnection);
    connect(worker_, &McpWorker::sig_toolCallRequested, this, &McpController::onToolCallRequested,
            Qt::QueuedConnection);
}

McpController::~McpController()
{
    LOG(LS_TRACE) << "Dtor";
    // Work still running posts its answer to this object, so it ends before the object does.
    ending_ = true;
    background_->clear();
    background_->waitForDone();
    // Answers no call took any more are dropped here, under the lock their threads took.
    {
        std::lock_guard lock(background_answers_lock_);
        background_answers_.clear();
    }
    // The service never outlives the window that lets the user see what agents do.
    if (McpWorker* worker = worker_.data())
        QMetaObject::invokeMethod(
            worker, [worker]() { worker->onDisable(); }, Qt::QueuedConnection);
    g_instance = nullptr;
    for (std::unique_ptr<McpTool>& tool : tools_) tool.reset();
}

// static
McpController* McpController::instance()
{
    CHECK(g_instance) << "no MCP controller";
    return g_instance;
}

void McpController::setEnabled(bool enabled)
{
    DCHECK_ON_OBJECT_THREAD(this);
    McpWorker* worker = worker_.data();
    if (!worker)
    {
        if (enabled)
            Q_EMIT sig_enableFailed(false);
        return;
    }
    if (enabled)
        QMetaObject::invokeMethod(
            worker, [worker]() { worker->onEnable(); }, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(
            worker, [worker]() { worker->onDisable(); }, Qt::QueuedConnection);
}

QList<McpController::ClientInfo> McpController::clients() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return main_window_->mcpClients();
}

McpController::DesktopWindow* McpController::desktopWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return main_window_->mcpDesktopWindow(client_id);
}

McpController::FileTransferWindow* McpController::fileTransferWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return main_window_->mcpFileTransferWindow(client_id);
}

McpController::TerminalWindow* McpController::terminalWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return main_window_->mcpTerminalWindow(client_id);
}

McpController::SystemInfoWindow* McpController::systemInfoWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return main_window_->mcpSystemInfoWindow(client_id);
}

McpController::ChatWindow* McpController::chatWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return main_window_->mcpChatWindow(client_id);
}

QString McpController::clientDialog(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return main_window_->mcpClientDialog(client_id);
}

void McpController::closeClient(qint64 client_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    main_window_->mcpCloseClient(client_id);
}

bool McpController::showClient(qint64 client_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    return main_window_->mcpShowClient(client_id);
}

bool McpController::asksCredentials() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return main_window_->mcpAsksCredentials();
}

void McpController::connectLocalHost(qint64 local_host_id, proto::peer::SessionType session_type)
{
    DCHECK_ON_OBJECT_THREAD(this);
    QMetaObject::invokeMethod(
        this,
        [this, local_host_id, session_type]()
        { main_window_->mcpConnectLocalHost(local_host_id, session_type); },
        Qt::QueuedConnection);
}

void McpController::connectRouterHost(const HostConfig& target,
                                      proto::peer::SessionType session_type)
{
    DCHECK_ON_OBJECT_THREAD(this);
    QMetaObject::invokeMethod(
        this,
        [this, target, session_type]()
        { main_window_->mcpConnectRouterHost(target, session_type); },
        Qt::QueuedConnection);
}

void McpController::answerInBackground(BackgroundWork work, McpTool::Reply reply)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ++background_running_;
    // The pool takes the work, and the answer comes back, under Qt's locks, which the thread
    // sanitizer cannot see: both hand-offs are marked.
    QRunnable* runnable = QRunnable::create(
        [this, work = std::move(work), reply]()
        {
            FYREL_TSAN_ACQUIRE(&g_pool_hand_off);
            // A connection the thread kept from earlier work is on the book selected then.
            Database::followSelection();
            McpTool::Answer answer = work(ending_);
            // The answer and its reply go back through a queue of our own: a functor posted
            // with them would be copied and read under Qt's lock alone, or dropped unread with
            // the controller.
            {
                std::lock_guard lock(background_answers_lock_);
                background_answers_.push_back({std::move(answer), reply});
            }
            QMetaObject::invokeMethod(
                this, [this]() { takeBackgroundAnswer(); }, Qt::QueuedConnection);
        });
    FYREL_TSAN_RELEASE(&g_pool_hand_off);
    background_->start(runnable);
}

int McpController::backgroundThreadsActive() const
{
    return background_->activeThreadCount();
}

void McpController::takeBackgroundAnswer()
{
    DCHECK_ON_OBJECT_THREAD(this);
    std::optional<BackgroundAnswer> taken;
    {
        std::lock_guard lock(background_answers_lock_);
        if (background_answers_.empty())
            return;
        taken.emplace(std::move(background_answers_.front()));
        background_answers_.pop_front();
    }
    --background_running_;
    taken->reply(taken->answer.ok, taken->answer.text);
}

void McpController::onToolsListRequested(qint64 request_id)
{
    const QJsonArray definitions = definitions_;
    if (McpWorker* worker = worker_.data())
    {
        QMetaObject::invokeMethod(
            worker,
            [worker, request_id, definitions]() { worker->onToolsListed(request_id, definitions); },
            Qt::QueuedConnection);
    }
}

void McpController::onToolCallRequested(qint64 request_id, const QString& name,
                                        const QJsonObject& arguments, qint64 budget)
{
    for (const std::unique_ptr<McpTool>& tool : tools_)
    {
        if (tool->name() != name)
            continue;
        // The worker may be gone by the time the tool answers; a queued call to a destroyed
        // object is dropped by Qt, and the guarded pointer catches one destroyed before.
        McpTool::Reply reply(
            [worker = worker_, request_id](bool ok, const QString& text, const QByteArray& image)
            {
                McpWorker* target = worker.data();
                if (!target)
                    return;
                QMetaObject::invokeMethod(
                    target,
                    [target, request_id, ok, text, image]()
                    { target->onToolFinished(request_id, ok, text, image); },
                    Qt::QueuedConnection);
            });
        callWithBudget(tool.get(), request_id, budget, arguments, std::move(reply));
        return;
    }
    if (McpWorker* worker = worker_.data())
    {
        QMetaObject::invokeMethod(
            worker, [worker, request_id, name]() { worker->onToolNotFound(request_id, name); },
            Qt::QueuedConnection);
    }
}

void McpController::callWithBudget(McpTool* tool, qint64 request_id, qint64 budget,
                                   const QJsonObject& arguments, McpTool::Reply reply)
{
    McpCallBudget call_budget{budget};
    setCurrentCallBudget(&call_budget);
    tool->call(arguments, std::move(reply));
    setCurrentCallBudget(nullptr);
    if (call_budget.taken)
        return;
    if (McpWorker* worker = worker_.data())
    {
        QMetaObject::invokeMethod(
            worker, [worker, request_id]() { worker->onToolBudgetUnused(request_id); },
            Qt::QueuedConnection);
    }
}
