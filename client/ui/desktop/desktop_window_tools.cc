// The desktop window's task manager, tools and scripts: opening the task manager on its own
// channel, and the tools channel with the script output windows. Kept apart from the picture
// and input code (desktop_window_picture.cc, desktop_window_input.cc).

#include "client/ui/desktop/desktop_window.h"

#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "client/session/network_worker.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/script_output_dialog.h"
#include "client/ui/desktop/task_manager_window.h"
#include "client/ui/terminal/terminal_widget.h"
#include "common/ui/msg_box.h"

void DesktopWindow::setUpTools()
{
    connect(tool_bar_, &DesktopToolBar::sig_startTaskManager, this,
            &DesktopWindow::onStartTaskManager);
    connect(tool_bar_, &DesktopToolBar::sig_executeTool, this, &DesktopWindow::onExecuteTool);
    connect(tool_bar_, &DesktopToolBar::sig_executeScript, this, &DesktopWindow::onExecuteScript);
}

void DesktopWindow::registerToolsChannel()
{
    if (NetworkWorker* network_worker = networkWorker())
    {
        // Script output, in chunks. A message counts until the script's window has taken its
        // output, not only until it waits here: a script that prints faster than the terminal
        // draws is held on the host, and nothing of what it prints is lost.
        std::shared_ptr<ReceiveBacklog> backlog =
            network_worker->countReceived(kToolsChannel, 4 << 20, 2 << 20);
        connect(
            network_worker, &NetworkWorker::sig_channel_12, this,
            [this, backlog](const QByteArray& buffer) { receiveToolsMessage(buffer, backlog); },
            Qt::QueuedConnection);
        // Process and user lists, for the task manager while one is open. Subscribed here, from
        // the attempt's start, so that every list is counted and released whether or not a
        // window takes it.
        network_worker->subscribe(11, 4 << 20, 2 << 20, this,
                                  [this](const QByteArray& buffer)
                                  {
                                      if (task_manager_)
                                          task_manager_->onNetworkMessage(buffer);
                                  });
    }
}

void DesktopWindow::closeToolWindows()
{
    if (task_manager_)
    {
        LOG(LS_INFO) << "Close Task Manager window";
        task_manager_->close();
    }
}

TaskManagerWindow* DesktopWindow::taskManagerWindow() const
{
    return task_manager_;
}

ScriptOutputDialog* DesktopWindow::currentScriptDialog() const
{
    return script_dialog_;
}

void DesktopWindow::onStartTaskManager()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!task_manager_)
    {
        NetworkWorker* network_worker = networkWorker();
        if (!network_worker)
        {
            LOG(LS_WARNING) << "No session for the task manager";
            return;
        }
        // A window of its own, bound to this connection's worker: a reconnection closes it
        // before a new worker exists.
        auto* window = new TaskManagerWindow();
        window->setAttribute(Qt::WA_DeleteOnClose);
        connect(window, &TaskManagerWindow::sig_sendMessage, network_worker,
                &NetworkWorker::onSendMessage, Qt::QueuedConnection);
        task_manager_ = window;
    }
    task_manager_->show();
    task_manager_->activateWindow();
}

//
// Tools channel.
//

void DesktopWindow::onToolsMessage(const QByteArray& buffer)
{
    receiveToolsMessage(buffer, nullptr);
}

void DesktopWindow::receiveToolsMessage(const QByteArray& buffer,
                                        std::shared_ptr<ReceiveBacklog> backlog)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::tools::HostToClient message;
    if (!parseMessage(buffer, &message, "Unable to parse tools message"))
    {
        if (backlog)
            backlog->release(buffer.size());
        return;
    }
    pending_tools_.push_back({std::move(message), std::move(backlog), buffer.size()});
    processToolsMessages();
}

bool DesktopWindow::toolsMessageWaits(const proto::tools::HostToClient& message) const
{
    if (message.has_tool_list())
        return false;

    // Only the tracked window of a running script is ever waited for: output for any other
    // script opens a fresh window or is dropped.
    int id;
    if (message.has_script_output())
        id = message.script_output().id();
    else if (message.has_script_result())
        id = message.script_result().id();
    else
        return false;
    if (id == script_runs_.stoppedId() || !currentScriptRuns(id))
        return false;

    const TerminalWidget* terminal = script_dialog_->output();
    // Output goes on once the terminal has taken what came before; the end once it is shown.
    return message.has_script_output() ? !terminal->readyForOutput()
                                       : terminal->hasPendingOutput();
}

void DesktopWindow::processToolsMessages()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Each message leaves the queue before it is handled: a warning box runs an event loop of
    // its own, in which later messages are handled in turn.
    while (!pending_tools_.empty() && !toolsMessageWaits(pending_tools_.front().message))
    {
        PendingToolsMessage next = std::move(pending_tools_.front());
        pending_tools_.pop_front();
        const auto release = [&next]()
        {
            if (next.backlog)
                next.backlog->release(next.size);
        };

        const proto::tools::HostToClient& message = next.message;
        if (message.has_script_output() && !message.has_tool_list())
        {
            readScriptOutput(message.script_output());
            release();  // The terminal holds its own copy now.
            continue;
        }
        release();
        if (message.has_tool_list())
            tool_bar_->setToolList(message.tool_list());
        else if (message.has_script_result())
            readScriptResult(message.script_result());
    }
}

void DesktopWindow::dropToolsMessages()
{
    for (const PendingToolsMessage& message : pending_tools_)
    {
        if (message.backlog)
            message.backlog->release(message.size);
    }
    pending_tools_.clear();
}

void DesktopWindow::sendToolsMessage(const proto::tools::ClientToHost& message)
{
    sendMessage(kToolsChannel, serialize(message));
}

void DesktopWindow::onExecuteTool(int tool_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::tools::ClientToHost message;
    message.mutable_execute_tool()->set_id(tool_id);
    sendToolsMessage(message);
}

void DesktopWindow::onExecuteScript(int script_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    script_runs_.request(script_id);
    proto::tools::ClientToHost message;
    proto::tools::ExecuteScript* execute = message.mutable_execute_script();
    execute->set_id(script_id);
    execute->set_columns(ScriptOutputDialog::kColumns);
    execute->set_rows(ScriptOutputDialog::kRows);
    sendToolsMessage(message);
}

bool DesktopWindow::currentScriptRuns(int id) const
{
    return script_dialog_ && script_dialog_->scriptId() == id && !script_dialog_->isFinished();
}

ScriptOutputDialog* DesktopWindow::scriptOutputDialog(int id, ScriptRuns::Target target)
{
    if (target == ScriptRuns::Target::NONE)
        return nullptr;
    if (target == ScriptRuns::Target::CURRENT)
        return script_dialog_;

    QString name = tool_bar_->scriptName(id);
    if (name.isEmpty())
        name = tr("Script");

    // An earlier window stays open on its own, no longer tracked.
    auto* dialog = new ScriptOutputDialog(id, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this,
            [this, dialog]()
            {
                if (script_runs_.closed(dialog->scriptId(), dialog->isFinished()))
                {
                    proto::tools::ClientToHost message;
                    message.mutable_stop_script()->set_id(dialog->scriptId());
                    sendToolsMessage(message);
                    // What waited for the window goes now: a stopped script's output is dropped.
                    QMetaObject::invokeMethod(
                        this, [this]() { processToolsMessages(); }, Qt::QueuedConnection);
                }
            });
    // Output that waits for the window goes on as the terminal takes it, or once it is gone.
    connect(dialog->output(), &TerminalWidget::sig_outputWritten, this,
            &DesktopWindow::processToolsMessages);
    connect(
        dialog, &QObject::destroyed, this, [this]() { processToolsMessages(); },
        Qt::QueuedConnection);
    script_dialog_ = dialog;
    dialog->setWindowTitle(name + QStringLiteral(" - ") + hostDisplayName());
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

void DesktopWindow::readScriptOutput(const proto::tools::ScriptOutput& script_output)
{
    const int id = script_output.id();
    if (ScriptOutputDialog* dialog =
            scriptOutputDialog(id, script_runs_.output(id, currentScriptRuns(id))))
    {
        const std::string& data = script_output.data();
        dialog->appendOutput(
            QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size())));
    }
}

void DesktopWindow::readScriptResult(const proto::tools::ScriptResult& script_result)
{
    const int id = script_result.id();
    switch (script_runs_.result(id, script_result.status(), currentScriptRuns(id)))
    {
        case ScriptRuns::Outcome::FINISH_CURRENT:
            if (ScriptOutputDialog* dialog = scriptOutputDialog(id, ScriptRuns::Target::CURRENT))
                dialog->setFinished();
            break;
        case ScriptRuns::Outcome::FINISH_NEW:
            if (ScriptOutputDialog* dialog = scriptOutputDialog(id, ScriptRuns::Target::NEW))
                dialog->setFinished();
            break;
        case ScriptRuns::Outcome::NOT_STARTED:
            MsgBox::warning(this, tr("Unable to run the script on the remote computer."));
            break;
        case ScriptRuns::Outcome::BUSY:
            MsgBox::warning(this, tr("Another script is running on the remote computer. Wait "
                                     "for it to finish and try again."));
            break;
        case ScriptRuns::Outcome::IGNORED:
        case ScriptRuns::Outcome::STOP_COMPLETE:
        case ScriptRuns::Outcome::UNKNOWN_STATUS:
            break;
    }
}
