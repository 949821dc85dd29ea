/*
 * Gives MCP clients one tool for driving the two panels of a file-transfer window. definition()
 * describes the arguments, and call() checks them step by step and either answers at once or hands
 * the reply to a wait. The waits poll the window through a repeating callback, look it up again by
 * client id on each tick and answer once, when the callback returns true. Nothing about a task or
 * a listing is kept between calls: the window holds that state, and listText() and taskText() turn
 * it into JSON. The order of the checks in call() decides which actions still work while a dialog
 * is shown or a task runs.
 */
#include "client/mcp/file_transfer_client_tool.h"

#include "client/mcp/mcp_utils.h"
#include "client/settings/user_settings.h"

#include <QJsonArray>

#include <memory>

namespace
{

// Feeds both the enum of the schema and the check in call(), so the two can't drift apart. The
// refusal text in call() spells the same names by hand and has to be changed together with this
// list.
QStringList actions()
{
    return {QStringLiteral("open"),   QStringLiteral("list"),   QStringLiteral("select"),
            QStringLiteral("send"),   QStringLiteral("mkdir"),  QStringLiteral("rename"),
            QStringLiteral("remove"), QStringLiteral("status"), QStringLiteral("close_dialog"),
            QStringLiteral("cancel")};
}

// Used by send, where the side names the source panel: with LOCAL as the source, the target folder
// is the path that the REMOTE panel shows.
FileTask::Target otherSide(FileTask::Target side)
{
    return side == FileTask::Target::LOCAL ? FileTask::Target::REMOTE : FileTask::Target::LOCAL;
}

}  // namespace

// Out of line: within the class, Timing's member initializers are not usable yet.
FileTransferClientTool::FileTransferClientTool() : FileTransferClientTool(Timing()) {}

FileTransferClientTool::FileTransferClientTool(Timing timing) : timing_(std::move(timing)) {}

QString FileTransferClientTool::name() const
{
    return QStringLiteral("file_transfer_client");
}

// Only client_id and action are marked as required, because the need for the others depends on the
// action: status takes no side, and only rename reads new_name. The schema can't express that, so
// call() checks those arguments itself.
QJsonObject FileTransferClientTool::definition() const
{
    const QJsonObject properties{
        {QStringLiteral("client_id"),
         makeProperty(QStringLiteral("integer"),
                      QStringLiteral("Id of a file_transfer client window from list_clients."))},
        {QStringLiteral("action"),
         makeProperty(
             QStringLiteral("string"),
             QStringLiteral(
                 "open opens path in the panel of the side, list returns the folder that the "
                 "panel of the side shows now. select selects names in the panel of the side, "
                 "send sends the selected items to the folder that the other panel shows, as the "
                 "button Send does. mkdir creates the folder name and rename renames the item "
                 "name to new_name in the folder of the panel, both return the folder after it. "
                 "remove selects names and removes them after the user confirms it in the "
                 "window. status returns the task of the window, a transfer with its progress in "
                 "percent or a removal, and dialog_shown with the text of dialog when the window "
                 "waits for the user to answer, for example about an error. close_dialog closes "
                 "that dialog, an error of a transfer or a removal skips the item or aborts with "
                 "abort. cancel stops the transfer or the removal, as the button Cancel does. "
                 "When the user turned on the automatic confirmation in Fyrel Client, remove "
                 "does not ask the user, send replaces the files that already exist, and "
                 "close_dialog works. Otherwise the user answers the dialogs."),
             QJsonObject{{QStringLiteral("enum"), QJsonArray::fromStringList(actions())}})},
        {QStringLiteral("side"),
         makeProperty(
             QStringLiteral("string"),
             QStringLiteral("local is the panel of the computer of Fyrel Client, remote is "
                            "the panel of the host."),
             QJsonObject{{QStringLiteral("enum"),
                          QJsonArray{QStringLiteral("local"), QStringLiteral("remote")}}})},
        {QStringLiteral("path"),
         makeProperty(QStringLiteral("string"),
                      QStringLiteral("Folder of open. Without it or when empty the panel "
                                     "shows the drives of the computer."))},
        {QStringLiteral("names"),
         makeProperty(QStringLiteral("array"),
                      QStringLiteral("Names of select and remove from the items of open or list. "
                                     "Nothing is selected when a name is missing."),
                      QJsonObject{{QStringLiteral("items"),
                                   QJsonObject{{QStringLiteral("type"), QStringLiteral("string")}}},
                                  {QStringLiteral("minItems"), 1}})},
        {QStringLiteral("name"),
         makeProperty(QStringLiteral("string"),
                      QStringLiteral("Name of the folder of mkdir, or of the item of "
                                     "rename."))},
        {QStringLiteral("new_name"),
         makeProperty(QStringLiteral("string"), QStringLiteral("New name of the item of rename."))},
        {QStringLiteral("wait"),
         makeProperty(
             QStringLiteral("integer"),
             QStringLiteral("Seconds that status waits for the end of the task. It returns "
                            "earlier when the task ends or the window waits for the user. 0 "
                            "by default."),
             QJsonObject{{QStringLiteral("minimum"), 0}, {QStringLiteral("maximum"), kMaxWait}})},
        {QStringLiteral("abort"),
         makeProperty(QStringLiteral("boolean"),
                      QStringLiteral("close_dialog aborts the transfer or the removal "
                                     "instead of skipping the item. false by default."))},
    };
    return makeDefinition(
        name(),
        QStringLiteral(
            "Works with a client window of Fyrel Client that transfers files to and from a host. "
            "The window must be opened before, for example by connect_local_host or "
            "connect_router_host with the file_transfer session_type, and its client_id comes "
            "from list_clients. The window has a panel for each side, and the actions work with "
            "the panels as the user does, so the user sees them. open and list return the path "
            "of the panel and its items. The path is empty while the panel shows the drives, and "
            "then the names of the items are the paths of the drives. The size is in bytes. When "
            "the window shows a dialog, for example an error about a folder that can not be "
            "opened, created or renamed, the actions with the panels return its text instead. A "
            "transfer or a removal turns off the panels until it ends, and the panels show the "
            "new items then."),
        properties, {QStringLiteral("client_id"), QStringLiteral("action")});
}

// static
QString FileTransferClientTool::listText(McpController::FileTransferWindow* window,
                                         FileTask::Target side)
{
    // The items keep the order that the window gives them. An empty folder yields an empty array,
    // not a missing key.
    QJsonArray items;
    for (const FileTransfer::Item& item : window->mcpCurrentItems(side))
    {
        QJsonObject object{{QStringLiteral("name"), item.name},
                           {QStringLiteral("directory"), item.is_directory}};
        // A directory gets no size key at all, so a reader can't mistake a missing size for a size
        // of 0, which an empty file does report.
        if (!item.is_directory)
            object.insert(QStringLiteral("size"), item.size);
        items.append(object);
    }
    return jsonText(QJsonObject{{QStringLiteral("path"), window->mcpCurrentPath(side)},
                                {QStringLiteral("items"), items}});
}

// static
QString FileTransferClientTool::taskText(McpController::FileTransferWindow* window)
{
    // One copy of the state serves the whole answer, so the dialog, the kind and the progress
    // belong to the same moment.
    const McpController::FileTaskState state = window->mcpTaskState();
    // dialog_shown is written in any case, while the text appears only when there is one. An empty
    // text is how the window says that no dialog is open.
    QJsonObject object{{QStringLiteral("dialog_shown"), !state.dialog.isEmpty()}};
    if (!state.dialog.isEmpty())
        object.insert(QStringLiteral("dialog"), state.dialog);
    switch (state.kind)
    {
        // A transfer has two progress values: with progress 12 and current_progress 40 the answer
        // holds total_progress 12 and current_progress 40.
        case 1:
            object.insert(QStringLiteral("task"), QStringLiteral("transfer"));
            object.insert(QStringLiteral("total_progress"), state.progress);
            object.insert(QStringLiteral("current_progress"), state.current_progress);
            break;
        // A removal reports a single value under the key progress, and current_progress is left
        // out.
        case 2:
            object.insert(QStringLiteral("task"), QStringLiteral("removal"));
            object.insert(QStringLiteral("progress"), state.progress);
            break;
        default:
            object.insert(QStringLiteral("task"), QStringLiteral("none"));
            break;
    }
    return jsonText(object);
}

// static
QString FileTransferClientTool::dialogMessage(qint64 client_id, const QString& dialog)
{
    // Both values go into one arg() call, which replaces the markers in a single pass. A dialog
    // text that itself contains %1, as a file name may, therefore comes through unchanged.
    return QStringLiteral(
               "The client %1 shows the dialog \"%2\". Close it with close_dialog or "
               "let the user answer, then use list.")
        .arg(QString::number(client_id), dialog);
}

// Shared by list, open, mkdir and rename. The polling callback returns false to be called again
// and true after it has answered, so each return of true has to follow exactly one reply. The
// callback holds copies of what it needs and no pointer to this tool or to the window.
void FileTransferClientTool::waitPanelList(qint64 client_id, FileTask::Target side,
                                           Reply reply) const
{
    // The limit is measured with the injected clock, while the ticks come from the polling
    // interval. A test can thus pass the limit by moving its clock.
    const auto deadline = timing_.now() + timing_.list_limit;
    // Used just for the message and rounded down to whole seconds: the default of 30000 ms reads
    // as 30, and 2500 ms would read as 2.
    const qint64 limit_seconds =
        std::chrono::duration_cast<std::chrono::seconds>(timing_.list_limit).count();
    pollEvery(timing_.list_interval,
              [client_id, side, reply, deadline, limit_seconds, now = timing_.now]()
              {
                  // Looked up anew on each tick, because the user can close the window between two
                  // ticks and a pointer kept from the start of the wait would then dangle.
                  McpController::FileTransferWindow* window =
                      McpController::instance()->fileTransferWindow(client_id);
                  if (!window)
                  {
                      reply(false, QStringLiteral("The client %1 was closed.").arg(client_id));
                      return true;
                  }
                  // Looked at first, so a box that opened over a finished listing is still told.
                  if (const QString dialog = window->mcpTaskState().dialog; !dialog.isEmpty())
                  {
                      reply(false, dialogMessage(client_id, dialog));
                      return true;
                  }
                  // Keeps waiting only while both hold: no list yet and time left. A list that
                  // arrives on the very tick on which the limit passes still counts as success,
                  // since the listing is tested again below.
                  if (!window->mcpIsCurrentPathListed(side) && now() < deadline)
                      return false;
                  if (window->mcpIsCurrentPathListed(side))
                      reply(true, listText(window, side));
                  else
                      reply(false,
                            QStringLiteral("The panel shows no list after %1 seconds. The user "
                                           "may see an error in the window.")
                                .arg(limit_seconds));
                  return true;
              });
}

// Started by status with a wait above 0. Unlike the wait for a list, running out of time is no
// failure here: the answer is the state at that moment, with the task possibly still running.
void FileTransferClientTool::waitTask(qint64 client_id, int seconds, Reply reply) const
{
    const auto deadline = timing_.now() + std::chrono::seconds(seconds);
    pollEvery(timing_.wait_interval,
              [client_id, reply, deadline, now = timing_.now]()
              {
                  McpController::FileTransferWindow* window =
                      McpController::instance()->fileTransferWindow(client_id);
                  if (!window)
                  {
                      reply(false, QStringLiteral("The client %1 was closed.").arg(client_id));
                      return true;
                  }
                  // Once the deadline is reached the state no longer matters and the answer goes
                  // out. With a wait of 3, a clock that stands at exactly start + 3 s already ends
                  // it.
                  if (now() < deadline)
                  {
                      const McpController::FileTaskState state = window->mcpTaskState();
                      // Kind 0 means that no task runs, so a wait on an idle window ends on its
                      // first tick. An open dialog ends it too, because the task may not go on
                      // until somebody answers.
                      if (state.kind != 0 && state.dialog.isEmpty())
                          return false;
                  }
                  reply(true, taskText(window));
                  return true;
              });
}

// Each path through here answers once or passes the reply on to a wait that does. The checks run
// from general to specific: client, action, window, then the actions that need no side, then side,
// dialog, busy state and the arguments of the single action. A new action has to be placed by what
// it may do during a dialog or a running task.
void FileTransferClientTool::call(const QJsonObject& arguments, Reply reply)
{
    // The helper gets the reply because it reports a bad id, a wrong type of client or a session
    // type that isn't allowed by itself. Answering again after an empty result would give the
    // caller two answers.
    const std::optional<qint64> client_id =
        windowClientId(arguments, proto::peer::SESSION_TYPE_FILE_TRANSFER, reply);
    if (!client_id)
        return;
    const QString action = arguments.value(QStringLiteral("action")).toString();
    // The comparison is exact, so "Open" and "LIST" are refused. A missing action or one that
    // isn't a string becomes an empty string and ends here as well.
    if (!actions().contains(action))
    {
        reply(false, QStringLiteral("The action must be one of open, list, select, send, mkdir, "
                                    "rename, remove, status, close_dialog, cancel."));
        return;
    }
    const QString id = QString::number(*client_id);
    McpController::FileTransferWindow* window =
        McpController::instance()->fileTransferWindow(*client_id);
    // A valid client id doesn't guarantee a window to work with, so the pointer is tested before
    // anything below uses it.
    if (!window)
    {
        reply(false, clientWindowError(*client_id, proto::peer::SESSION_TYPE_FILE_TRANSFER));
        return;
    }
    // Read from the settings on each call, so a change made by the user applies from the next call
    // on.
    const bool auto_confirm = UserSettings().isMcpAutoConfirmEnabled();

    // close_dialog, cancel and status come before the checks for a dialog and a busy window, since
    // those are the very states they are meant to work in.
    if (action == QLatin1String("close_dialog"))
    {
        // Refused before the window is asked, so without the automatic confirmation the caller
        // doesn't learn here whether a dialog is open.
        if (!auto_confirm)
        {
            reply(false, QStringLiteral("The user answers the dialogs, because the automatic "
                                        "confirmation is turned off in Fyrel Client."));
            return;
        }
        // Only the JSON value true aborts. The string "true", the number 1 and a missing argument
        // all count as false, which takes the milder way of skipping the item.
        const bool abort = arguments.value(QStringLiteral("abort")) == QJsonValue(true);
        if (window->mcpCloseDialog(abort))
            reply(true, QStringLiteral("The dialog of the client %1 is closed. Use status to "
                                       "follow the task.")
                            .arg(id));
        else
            reply(false, QStringLiteral("The client %1 shows no dialog.").arg(id));
        return;
    }
    if (action == QLatin1String("cancel"))
    {
        // Needs no automatic confirmation, because stopping a task overwrites or removes nothing
        // further. The answer comes before the task has ended, hence the hint to use status.
        if (window->mcpCancelTask())
            reply(true,
                  QStringLiteral("The client %1 stops the task. Use status to follow it.").arg(id));
        else
            reply(false, QStringLiteral("The client %1 has no transfer or removal.").arg(id));
        return;
    }
    if (action == QLatin1String("status"))
    {
        // A value outside 0 to kMaxWait, a fraction or a string is answered by the helper, so an
        // empty result just returns. The upper bound also keeps the cast to int below lossless.
        const std::optional<qint64> wait = waitArgument(arguments, kMaxWait, reply);
        if (!wait)
            return;
        // Without a wait the state is answered directly, with no timer involved.
        if (*wait == 0)
            reply(true, taskText(window));
        else
            waitTask(*client_id, static_cast<int>(*wait), std::move(reply));
        return;
    }

    const QString side_name = arguments.value(QStringLiteral("side")).toString();
    // Left unset here, but each branch below either assigns it or returns, so no later line reads
    // it without a value.
    FileTask::Target side;
    if (side_name == QLatin1String("local"))
        side = FileTask::Target::LOCAL;
    else if (side_name == QLatin1String("remote"))
        side = FileTask::Target::REMOTE;
    else
    {
        reply(false, QStringLiteral("The side must be one of local, remote."));
        return;
    }

    // Placed ahead of the checks for a dialog and a busy window: reading a panel during a transfer
    // is allowed, and the wait reports an open dialog by itself.
    if (action == QLatin1String("list"))
    {
        waitPanelList(*client_id, side, std::move(reply));
        return;
    }

    // Comes before the busy check because a task that stopped at an error is often both. The text
    // of the dialog tells the caller what to do next, while "busy" would only make it wait.
    if (const QString dialog = window->mcpTaskState().dialog; !dialog.isEmpty())
    {
        reply(false, dialogMessage(*client_id, dialog));
        return;
    }
    if (window->mcpIsBusy())
    {
        reply(false,
              QStringLiteral("The panels of the client %1 are busy with a transfer or a removal.")
                  .arg(id));
        return;
    }

    if (action == QLatin1String("open"))
    {
        // A missing path turns into an empty string, which opens the drives. The wait that follows
        // relies on the panel counting as not listed until the new folder has arrived; otherwise
        // it would answer with the old items.
        window->mcpOpenPath(side, arguments.value(QStringLiteral("path")).toString());
        waitPanelList(*client_id, side, std::move(reply));
        return;
    }
    if (action == QLatin1String("send"))
    {
        // An empty path stands for the drives, which are no folder to copy into. This is tested
        // before the selection, so the caller hears about the target first.
        const QString target = window->mcpCurrentPath(otherSide(side));
        if (target.isEmpty())
        {
            reply(false, QStringLiteral("The other panel shows the drives. Open the target folder "
                                        "in it first."));
            return;
        }
        // With automatic confirmation, files that already exist in the target are replaced without
        // a question. A false result means that nothing was selected.
        if (!window->mcpSendSelection(side, auto_confirm))
        {
            reply(false, QStringLiteral("Nothing is selected in the panel. Use select first."));
            return;
        }
        // Sent as soon as the transfer starts. The path goes in through the same single-pass arg()
        // as the id, so a folder name with a % sign stays as it is.
        reply(true, QStringLiteral("The client %1 sends the selected items to %2. Use status to "
                                   "follow the transfer.")
                        .arg(id, target));
        return;
    }

    // select, remove, mkdir and rename work in the folder the panel shows.
    if (window->mcpCurrentPath(side).isEmpty())
    {
        reply(false, QStringLiteral("The panel shows the drives. Open a folder first."));
        return;
    }

    if (action == QLatin1String("select") || action == QLatin1String("remove"))
    {
        QStringList names;
        // The whole array is checked before the window is touched, so ["docs", 5] fails at the 5
        // and leaves the selection as it was. A value that isn't an array, such as "docs", gives
        // an empty loop and is refused by the check after it.
        for (const QJsonValue& value : arguments.value(QStringLiteral("names")).toArray())
        {
            if (!value.isString() || value.toString().isEmpty())
            {
                reply(false, QStringLiteral("The names must be non-empty strings."));
                return;
            }
            names.append(value.toString());
        }
        if (names.isEmpty())
        {
            reply(false, QStringLiteral("The names must be a non-empty array."));
            return;
        }
        // select and remove share this step, so a removal also replaces what the user had
        // selected. If a name is missing, the call ends here and nothing is removed.
        const QStringList missing = window->mcpSelectItems(side, names);
        if (!missing.isEmpty())
        {
            reply(false, QStringLiteral("The folder has no items \"%1\", nothing is selected.")
                             .arg(missing.join(QStringLiteral("\", \""))));
            return;
        }
        if (action == QLatin1String("select"))
        {
            reply(true, QStringLiteral("The items are selected in the panel."));
            return;
        }
        // Works on the selection made just above. The answer doesn't wait for the end, since the
        // removal may first need the user's consent.
        window->mcpRemoveSelection(side, auto_confirm);
        if (auto_confirm)
            reply(true, QStringLiteral("The client %1 removes the items. Use status to follow it, "
                                       "and list to see the result.")
                            .arg(id));
        else
            reply(true, QStringLiteral("The client %1 asks the user to confirm the removal. Use "
                                       "status to follow it, and list to see the result.")
                            .arg(id));
        return;
    }

    // mkdir and rename.
    const QString name = arguments.value(QStringLiteral("name")).toString();
    if (name.isEmpty())
    {
        reply(false, QStringLiteral("The name of %1 must be a non-empty string.").arg(action));
        return;
    }
    if (action == QLatin1String("mkdir"))
    {
        window->mcpCreateFolder(side, name);
        waitPanelList(*client_id, side, std::move(reply));
        return;
    }
    // Looked up first so that a wrong name gets a clear answer instead of a dialog in the window.
    // The comparison is case-sensitive: "A.txt" doesn't match an item "a.txt".
    const QList<FileTransfer::Item> items = window->mcpCurrentItems(side);
    if (std::none_of(items.cbegin(), items.cend(),
                     [&](const FileTransfer::Item& item) { return item.name == name; }))
    {
        reply(false, QStringLiteral("The folder has no item \"%1\".").arg(name));
        return;
    }
    // Checked after the name, so a call with both a wrong name and no new_name hears about the
    // name.
    const QString new_name = arguments.value(QStringLiteral("new_name")).toString();
    if (new_name.isEmpty())
    {
        reply(false, QStringLiteral("The new_name of rename must be a non-empty string."));
        return;
    }
    // Success or failure shows up in the window, either as a fresh list or as a dialog, and the
    // wait turns whichever comes into the answer.
    window->mcpRenameItem(side, name, new_name);
    waitPanelList(*client_id, side, std::move(reply));
}
