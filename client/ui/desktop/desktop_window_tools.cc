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
        // Script output, in chunks; the dialog shows it as it comes.
        network_worker->subscribe(12, 4 << 20, 2 << 20, this,
                                  [this](const QByteArray& buffer) { onToolsMessage(buffer); });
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
    DCHECK_ON_OBJECT_THREAD(this);
    proto::tools::HostToClient message;
    if (!parseMessage(buffer, &message, "Unable to parse tools message"))
        return;

    if (message.has_tool_list())
        tool_bar_->setToolList(message.tool_list());
    else if (message.has_script_output())
        readScriptOutput(message.script_output());
    else if (message.has_script_result())
        readScriptResult(message.script_result());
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
                }
            });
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
