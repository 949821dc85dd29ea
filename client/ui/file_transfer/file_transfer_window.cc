/*
 * Joins a local and a remote file panel to a FileWorker on its own thread and to the widgets that
 * show a running copy or removal. Panel signals become requests tagged with a target, and replies
 * use that target to find their panel. For a task the window builds an engine, moves it to the
 * worker's thread, connects it to its widget and hands it over by signal. A progress widget that
 * is not hidden is also the record that a task runs, so hiding it ends the busy state. The mcp
 * methods drive the same panels and widgets from code.
 */
#include "client/ui/file_transfer/file_transfer_window.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/file_transfer/file_error_text.h"
#include "client/file_transfer/file_worker.h"
#include "client/ui/file_transfer/address_bar_model.h"
#include "client/ui/file_transfer/file_mime_data.h"
#include "client/ui/file_transfer/file_panel.h"
#include "client/ui/file_transfer/file_remove_widget.h"
#include "client/ui/file_transfer/file_transfer_widget.h"
#include "common/ui/msg_box.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <QSplitter>

#include "ui_file_transfer_window.h"

namespace
{

// Values of FileTaskState::kind, as mcpTaskState() fills it.
constexpr int kTaskNone = 0;
constexpr int kTaskTransfer = 1;
constexpr int kTaskRemoval = 2;

// Searches depth first: a child is tested before its own children, and a box that is not visible
// is still searched for boxes below it. With several boxes shown, the first in child order wins,
// which need not be the one on top. Returns null when none is shown.
MsgBox* firstShownMessageBox(const QObject* object)
{
    for (QObject* child : object->children())
    {
        auto* box = qobject_cast<MsgBox*>(child);
        if (box && box->isVisible())
            return box;
        if (MsgBox* found = firstShownMessageBox(child))
            return found;
    }
    return nullptr;
}

// Runs |step| on |panel| once control is back in the event loop, so that a box it opens does not
// block the caller; dropped when the panel is gone by then.
template <class Step>
void queueOnPanel(FilePanel* panel, Step step)
{
    // The panel is the context object of the call, and Qt drops the queued call when that object
    // is destroyed. |step| is copied into it, so whatever the step needs must be captured by
    // value.
    QMetaObject::invokeMethod(
        panel, [panel, step]() { step(panel); }, Qt::QueuedConnection);
}

}  // namespace

FileTransferWindow::FileTransferWindow(QWidget* parent,
                                       FileRequestHandler::VolumeLister volume_lister)
    : ClientWindow(proto::peer::SESSION_TYPE_FILE_TRANSFER, parent),
      ui_(std::make_unique<Ui_FileTransferWindow>()),
      volume_lister_(std::move(volume_lister))
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);

    // Made once and given to both panels, so that they hold the same string.
    const QString mime_type = FileMimeData::createMimeType();
    initPanel(FileTask::Target::LOCAL, tr("Local Computer"), mime_type, ui_->local_panel);
    initPanel(FileTask::Target::REMOTE, tr("Remote Computer"), mime_type, ui_->remote_panel);

    // These two connections last as long as the window, while those between a widget and an engine
    // are made anew for each task.
    connect(ui_->transfer_widget, &FileTransferWidget::sig_finished, this,
            &FileTransferWindow::onTransferWidgetFinished);
    connect(ui_->remove_widget, &FileRemoveWidget::sig_finished, this,
            &FileTransferWindow::onRemoveWidgetFinished);

    ui_->local_panel->setFocus();
}

FileTransferWindow::~FileTransferWindow()
{
    LOG(LS_INFO) << "Dtor";
}

// Binds a panel to its side. The panel's signals do not name a side, so the lambdas add |target|,
// captured by value because the parameter is gone when they run. Copies and removals are connected
// directly instead: their handlers get the sending panel and work out the side from it.
void FileTransferWindow::initPanel(FileTask::Target target, const QString& name,
                                   const QString& mime_type, FilePanel* panel)
{
    LOG(LS_INFO) << "Init file manager panel (target=" << static_cast<int>(target) << ")";

    panel->setPanelName(name);
    panel->setMimeType(mime_type);
    panel->setMirrored(target == FileTask::Target::REMOTE);

    connect(panel, &FilePanel::sig_driveList, this,
            [this, target]() { Q_EMIT sig_driveListRequest(target); });
    connect(panel, &FilePanel::sig_fileList, this,
            [this, target](const QString& path) { Q_EMIT sig_fileListRequest(target, path); });
    connect(panel, &FilePanel::sig_rename, this,
            [this, target](const QString& old_name, const QString& new_name)
            { Q_EMIT sig_renameRequest(target, old_name, new_name); });
    connect(panel, &FilePanel::sig_createDirectory, this,
            [this, target](const QString& path)
            { Q_EMIT sig_createDirectoryRequest(target, path); });
    connect(panel, &FilePanel::sig_removeItems, this, &FileTransferWindow::removeItems);
    connect(panel, &FilePanel::sig_sendItems, this, &FileTransferWindow::sendItems);
    connect(panel, &FilePanel::sig_receiveItems, this, &FileTransferWindow::receiveItems);
    connect(panel, &FilePanel::sig_pathChanged, this, &FileTransferWindow::onPathChanged);
}

// Anything other than LOCAL gives the remote panel, so the result relies on there being two sides.
FilePanel* FileTransferWindow::filePanel(FileTask::Target target) const
{
    return target == FileTask::Target::LOCAL ? ui_->local_panel : ui_->remote_panel;
}

MsgBox* FileTransferWindow::shownMessageBox() const
{
    return firstShownMessageBox(this);
}

//
// Session hooks.
//

void FileTransferWindow::onInternalReset() {}

void FileTransferWindow::onRegisterWorkers()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Register workers";

    // A queued connection stores copies of its arguments in an event, and for that Qt's
    // meta-object system has to know their types.
    qRegisterMetaType<FileTask::Target>("FileTask::Target");
    qRegisterMetaType<proto::file_transfer::ErrorCode>("proto::file_transfer::ErrorCode");
    qRegisterMetaType<proto::file_transfer::DriveList>("proto::file_transfer::DriveList");
    qRegisterMetaType<proto::file_transfer::List>("proto::file_transfer::List");
    qRegisterMetaType<FileRemover*>("FileRemover*");
    qRegisterMetaType<FileTransfer*>("FileTransfer*");
    qRegisterMetaType<FileTransfer::Error>("FileTransfer::Error");
    qRegisterMetaType<FileTransfer::Error::Type>("FileTransfer::Error::Type");
    qRegisterMetaType<FileTransfer::Error::Action>("FileTransfer::Error::Action");
    qRegisterMetaType<FileRemover::Action>("FileRemover::Action");
    qRegisterMetaType<FileWalk::Limit>("FileWalk::Limit");

    // |volume_lister_| is passed without std::move, since a later call of this method needs it
    // again.
    auto worker = std::make_unique<FileWorker>(volume_lister_);
    // Taken before the move, which leaves |worker| null; the connections below need the pointer.
    FileWorker* file_worker = worker.get();
    file_worker_ = file_worker;
    addWorker(std::move(worker));

    // The window and the worker live on different threads. Queued connections run each slot in its
    // receiver's event loop, so neither side calls into the other directly.
    constexpr Qt::ConnectionType kQueued = Qt::QueuedConnection;
    connect(file_worker, &FileWorker::sig_errorOccurred, this, &FileTransferWindow::onErrorOccurred,
            kQueued);
    connect(file_worker, &FileWorker::sig_driveListReply, this, &FileTransferWindow::onDriveList,
            kQueued);
    connect(file_worker, &FileWorker::sig_fileListReply, this, &FileTransferWindow::onFileList,
            kQueued);
    connect(file_worker, &FileWorker::sig_createDirectoryReply, this,
            &FileTransferWindow::onCreateDirectory, kQueued);
    connect(file_worker, &FileWorker::sig_renameReply, this, &FileTransferWindow::onRename,
            kQueued);
    connect(this, &FileTransferWindow::sig_driveListRequest, file_worker,
            &FileWorker::onDriveListRequest, kQueued);
    connect(this, &FileTransferWindow::sig_fileListRequest, file_worker,
            &FileWorker::onFileListRequest, kQueued);
    connect(this, &FileTransferWindow::sig_createDirectoryRequest, file_worker,
            &FileWorker::onCreateDirectoryRequest, kQueued);
    connect(this, &FileTransferWindow::sig_renameRequest, file_worker, &FileWorker::onRenameRequest,
            kQueued);
    connect(this, &FileTransferWindow::sig_removeRequest, file_worker, &FileWorker::onRemoveRequest,
            kQueued);
    connect(this, &FileTransferWindow::sig_transferRequest, file_worker,
            &FileWorker::onTransferRequest, kQueued);
    // By the time this queued slot runs, the worker is already gone; the handler therefore gets no
    // pointer and relies on the window's own state.
    connect(file_worker, &QObject::destroyed, this, &FileTransferWindow::onFileWorkerDestroyed,
            kQueued);
}

void FileTransferWindow::onSessionStarted()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "File transfer session started";
    show();
    activateWindow();
    // The first listing starts here and not in the constructor, where the request signals had no
    // receiver: onRegisterWorkers() connects them.
    refresh();
}

// Asks a running task to stop and goes on closing without waiting for it. The request is queued to
// the engine's thread, and requestStop() ignores a repeat, so closing after a click on Cancel
// sends nothing more.
void FileTransferWindow::closeEvent(QCloseEvent* event)
{
    LOG(LS_INFO) << "Close event detected";
    // Hidden with the window too when it is closed unshown, so ask the widget itself.
    if (!ui_->transfer_widget->isHidden())
    {
        LOG(LS_INFO) << "Stopping transfer widget";
        ui_->transfer_widget->requestStop();
    }
    if (!ui_->remove_widget->isHidden())
    {
        LOG(LS_INFO) << "Stopping remove widget";
        ui_->remove_widget->requestStop();
    }
    ClientWindow::closeEvent(event);
}

// Keeps the window's geometry, the splitter and each panel's own state under separate keys;
// restoreState() has to read the same ones.
QVariantMap FileTransferWindow::saveState() const
{
    QVariantMap state;
    state.insert(QString::fromLatin1(kGeometryKey), saveGeometry());
    state.insert(QString::fromLatin1(kSplitterKey), ui_->splitter->saveState());
    state.insert(QString::fromLatin1(kLocalPanelKey), ui_->local_panel->saveState());
    state.insert(QString::fromLatin1(kRemotePanelKey), ui_->remote_panel->saveState());
    return state;
}

void FileTransferWindow::restoreState(const QVariantMap& state)
{
    // A missing key yields an empty QByteArray, which restoreGeometry() and the splitter's
    // restoreState() reject, leaving the layout as it is. The first run, with an empty map,
    // therefore keeps the defaults.
    restoreGeometry(state.value(QString::fromLatin1(kGeometryKey)).toByteArray());
    ui_->splitter->restoreState(state.value(QString::fromLatin1(kSplitterKey)).toByteArray());
    ui_->local_panel->restoreState(state.value(QString::fromLatin1(kLocalPanelKey)).toMap());
    ui_->remote_panel->restoreState(state.value(QString::fromLatin1(kRemotePanelKey)).toMap());
}

//
// Worker replies.
//

void FileTransferWindow::onErrorOccurred(proto::file_transfer::ErrorCode error_code)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_ERROR) << "Session error:" << error_code;

    QPointer<FileTransferWindow> self(this);
    // A session error is final for the window, unlike the errors of a single file, which go to the
    // progress widgets. After the box, close() passes through closeEvent(), so a running task is
    // asked to stop as well.
    MsgBox::plainWarning(this, tr("Session error: %1").arg(fileErrorToString(error_code)),
                         MsgBox::Ok);
    // The window may have been closed and deleted while the box ran.
    if (self)
        close();
}

// This reply and the three below carry the target of the side they belong to. The panel gets the
// error code too and deals with a failure itself.
void FileTransferWindow::onDriveList(FileTask::Target target,
                                     proto::file_transfer::ErrorCode error_code,
                                     const proto::file_transfer::DriveList& drive_list)
{
    DCHECK_ON_OBJECT_THREAD(this);
    filePanel(target)->onDriveList(error_code, drive_list);
}

void FileTransferWindow::onFileList(FileTask::Target target,
                                    proto::file_transfer::ErrorCode error_code,
                                    const SharedFileList& file_list)
{
    DCHECK_ON_OBJECT_THREAD(this);
    filePanel(target)->onFileList(error_code, file_list);
}

void FileTransferWindow::onCreateDirectory(FileTask::Target target,
                                           proto::file_transfer::ErrorCode error_code)
{
    DCHECK_ON_OBJECT_THREAD(this);
    filePanel(target)->onCreateDirectory(error_code);
}

void FileTransferWindow::onRename(FileTask::Target target,
                                  proto::file_transfer::ErrorCode error_code)
{
    DCHECK_ON_OBJECT_THREAD(this);
    filePanel(target)->onRename(error_code);
}

//
// Panels.
//

void FileTransferWindow::onPathChanged(FilePanel* sender, const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The list of drives is no folder to copy into. When the local panel shows it, the remote
    // panel loses the right to send, and the other way round; the panel that moved keeps its own
    // setting.
    const bool allowed = path != AddressBarModel::computerPath();
    FilePanel* other = sender == ui_->local_panel ? ui_->remote_panel : ui_->local_panel;
    other->setTransferAllowed(allowed);
}

void FileTransferWindow::refresh()
{
    ui_->local_panel->refresh();
    ui_->remote_panel->refresh();
}

void FileTransferWindow::setFilePanelsEnabled(bool enabled)
{
    ui_->local_panel->setEnabled(enabled);
    ui_->remote_panel->setEnabled(enabled);
}

// Both kinds of task ask this before they touch the widgets, so a refusal leaves the window
// unchanged. |task| is used for the log alone.
bool FileTransferWindow::canRunTask(const char* task) const
{
    // Between the end of a session and the next attempt's worker there is no thread to run an
    // engine on: it would never start, and both panels would stay disabled.
    if (file_worker_)
        return true;
    LOG(LS_ERROR) << "No file worker to run the" << task << "(the session is not connected)";
    return false;
}

// Copies from the sender's current folder to the other panel's. From the local panel this is an
// upload, local path to remote path; from the remote panel it is a download with the two paths
// swapped.
void FileTransferWindow::sendItems(FilePanel* sender, const QList<FileTransfer::Item>& items)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (sender == ui_->local_panel)
    {
        transferItems(FileTransfer::UPLOADER, ui_->local_panel->currentPath(),
                      ui_->remote_panel->currentPath(), items);
    }
    else
    {
        transferItems(FileTransfer::DOWNLOADER, ui_->remote_panel->currentPath(),
                      ui_->local_panel->currentPath(), items);
    }
}

// Here the sender is the destination, so the direction is the reverse of sendItems(): the local
// panel receiving means a download. The source is the other panel's current folder, while the
// destination comes with the signal and is not read from currentPath().
void FileTransferWindow::receiveItems(FilePanel* sender, const QString& target_folder,
                                      const QList<FileTransfer::Item>& items)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (sender == ui_->local_panel)
    {
        transferItems(FileTransfer::DOWNLOADER, ui_->remote_panel->currentPath(), target_folder,
                      items);
    }
    else
    {
        transferItems(FileTransfer::UPLOADER, ui_->local_panel->currentPath(), target_folder,
                      items);
    }
}

// Starts a copy and returns while it is still to run. The panels stay disabled from here until
// endTask(), so the user cannot start a second task from them meanwhile.
void FileTransferWindow::transferItems(FileTransfer::Type type, const QString& source_path,
                                       const QString& target_path,
                                       const QList<FileTransfer::Item>& items)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!canRunTask("copy"))
        return;

    FileTransferWidget* widget = ui_->transfer_widget;
    // Reset before it is shown, so that the texts, bars and flags of the last copy do not appear
    // in this one.
    widget->reset();
    widget->show();
    setFilePanelsEnabled(false);

    // Created without a parent, because moveToThread() refuses an object that has one.
    auto* transfer = new FileTransfer(type, source_path, target_path, items);
    // The answer for existing files is set while the engine still belongs to this thread and can
    // be called directly. The flag can be true only while mcpSendSelection() runs; a copy started
    // by the user asks as usual.
    if (mcp_overwrite_)
    {
        transfer->setActionForErrorType(FileTransfer::Error::TYPE_ALREADY_EXISTS,
                                        FileTransfer::Error::ACTION_REPLACE_ALL);
    }
    transfer->moveToThread(file_worker_->thread());

    // Progress flows from the engine to the widget, answers and stop requests flow back.
    // Everything is connected before the request goes out, so that sig_started is not missed. Qt
    // removes these connections when the engine is destroyed, and the widget can then serve the
    // next one.
    constexpr Qt::ConnectionType kQueued = Qt::QueuedConnection;
    connect(transfer, &FileTransfer::sig_started, widget, &FileTransferWidget::start, kQueued);
    connect(transfer, &FileTransfer::sig_finished, widget, &FileTransferWidget::stop, kQueued);
    connect(transfer, &FileTransfer::sig_errorOccurred, widget, &FileTransferWidget::errorOccurred,
            kQueued);
    connect(transfer, &FileTransfer::sig_progressChanged, widget,
            &FileTransferWidget::setCurrentProgress, kQueued);
    connect(transfer, &FileTransfer::sig_currentItemChanged, widget,
            &FileTransferWidget::setCurrentItem, kQueued);
    connect(transfer, &FileTransfer::sig_currentSpeedChanged, widget,
            &FileTransferWidget::setCurrentSpeed, kQueued);
    connect(widget, &FileTransferWidget::sig_action, transfer, &FileTransfer::setAction, kQueued);
    connect(widget, &FileTransferWidget::sig_stop, transfer, &FileTransfer::stop, kQueued);

    // Remembers which worker has the task, so that onFileWorkerDestroyed() can tell a lost task
    // from one that still has its worker.
    task_worker_ = file_worker_;
    // Comes last, because the worker may take up the engine on its own thread as soon as the
    // request arrives there.
    Q_EMIT sig_transferRequest(transfer);
}

// Takes the same steps as transferItems(), in the same order and for the same reasons. A removal
// works on one side, so the sending panel is turned into a target: items from the local panel give
// LOCAL, others REMOTE.
void FileTransferWindow::removeItems(FilePanel* sender, const FileRemover::TaskList& items)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!canRunTask("removal"))
        return;

    FileRemoveWidget* widget = ui_->remove_widget;
    widget->reset();
    widget->show();
    setFilePanelsEnabled(false);

    const FileTask::Target target =
        sender == ui_->local_panel ? FileTask::Target::LOCAL : FileTask::Target::REMOTE;
    auto* remover = new FileRemover(target, items);
    // The move has to be made from the thread the object belongs to, which is still this one.
    remover->moveToThread(file_worker_->thread());

    constexpr Qt::ConnectionType kQueued = Qt::QueuedConnection;
    connect(remover, &FileRemover::sig_started, widget, &FileRemoveWidget::start, kQueued);
    connect(remover, &FileRemover::sig_finished, widget, &FileRemoveWidget::stop, kQueued);
    connect(remover, &FileRemover::sig_errorOccurred, widget, &FileRemoveWidget::errorOccurred,
            kQueued);
    connect(remover, &FileRemover::sig_progressChanged, widget,
            &FileRemoveWidget::setCurrentProgress, kQueued);
    connect(widget, &FileRemoveWidget::sig_action, remover, &FileRemover::setAction, kQueued);
    connect(widget, &FileRemoveWidget::sig_stop, remover, &FileRemover::stop, kQueued);

    task_worker_ = file_worker_;
    Q_EMIT sig_removeRequest(remover);
}

// Last step of a copy's normal end: the engine's sig_finished calls the widget's stop(), whose own
// sig_finished arrives here.
void FileTransferWindow::onTransferWidgetFinished()
{
    DCHECK_ON_OBJECT_THREAD(this);
    endTask(ui_->transfer_widget);
}

void FileTransferWindow::onRemoveWidgetFinished()
{
    DCHECK_ON_OBJECT_THREAD(this);
    endTask(ui_->remove_widget);
}

void FileTransferWindow::onFileWorkerDestroyed()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A new connection attempt replaces the workers of the last one, and the engine of a task
    // goes with its worker without reporting an end: the task is over, and the window must not
    // stay busy with its panels disabled for good.
    if (task_worker_ || !mcpIsBusy())
        return;
    LOG(LS_WARNING) << "The file worker of the running task is gone";
    // An open error box has no engine left to answer.
    ui_->transfer_widget->closeError(true);
    ui_->remove_widget->closeError(true);
    ui_->transfer_widget->hide();
    ui_->remove_widget->hide();
    // The panels stay disabled until the next session lists them: a request sent before that
    // session is up would be lost and hold up every later request of its side.
}

// Shared end of both kinds of task. Hiding the widget makes mcpIsBusy() false, and the panels
// accept input again. Both are listed anew, since a task that was stopped or failed halfway may
// still have changed files.
void FileTransferWindow::endTask(QWidget* progress_widget)
{
    progress_widget->hide();
    setFilePanelsEnabled(true);
    refresh();
    activateWindow();
    setFocus();
}

//
// MCP.
//

QString FileTransferWindow::mcpCurrentPath(FileTask::Target target) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QString path = filePanel(target)->currentPath();
    // The computer's own path is given to callers as an empty string; mcpOpenPath() turns an empty
    // string back into it, so a path read here can be passed there.
    return path == AddressBarModel::computerPath() ? QString() : path;
}

// Returns true when the request was queued, not when the folder is open; mcpIsCurrentPathListed()
// is there to ask about the listing. While a task runs nothing is queued and the result is false.
bool FileTransferWindow::mcpOpenPath(FileTask::Target target, const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (mcpIsBusy())
        return false;
    const QString opened = path.isEmpty() ? AddressBarModel::computerPath() : path;
    queueOnPanel(filePanel(target), [opened](FilePanel* panel) { panel->openPath(opened); });
    return true;
}

bool FileTransferWindow::mcpIsCurrentPathListed(FileTask::Target target) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return filePanel(target)->isCurrentPathListed();
}

QList<FileTransfer::Item> FileTransferWindow::mcpCurrentItems(FileTask::Target target) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return filePanel(target)->items();
}

// isHidden() looks at the widget's own state and not at that of its window. isVisible() would be
// false in a window that is not shown, and a running task would then look finished.
bool FileTransferWindow::mcpIsBusy() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return !ui_->transfer_widget->isHidden() || !ui_->remove_widget->isHidden();
}

QStringList FileTransferWindow::mcpSelectItems(FileTask::Target target, const QStringList& names)
{
    DCHECK_ON_OBJECT_THREAD(this);
    return filePanel(target)->selectItems(names);
}

bool FileTransferWindow::mcpSendSelection(FileTask::Target target, bool overwrite)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The panel's send reaches transferItems through direct connections, so the flag applies
    // to exactly the copy this call starts.
    mcp_overwrite_ = overwrite;
    const bool sent = filePanel(target)->sendSelection();
    // Cleared as soon as the panel returns, so that the next copy the user starts does not replace
    // files without asking.
    mcp_overwrite_ = false;
    return sent;
}

// With |confirmed| the panel removes at once, within this call. Without it the step is queued,
// because the question it puts to the user would hold up the caller. In both cases true means that
// the panel was asked, not that anything has been removed.
bool FileTransferWindow::mcpRemoveSelection(FileTask::Target target, bool confirmed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (mcpIsBusy())
        return false;
    if (confirmed)
        filePanel(target)->removeSelectedConfirmed();
    else
        queueOnPanel(filePanel(target), [](FilePanel* panel) { panel->removeSelected(); });
    return true;
}

// The name is captured by value, as the caller's string may be gone when the queued step runs. A
// failure does not show in the result: the reply reaches the panel later through
// onCreateDirectory().
bool FileTransferWindow::mcpCreateFolder(FileTask::Target target, const QString& name)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (mcpIsBusy())
        return false;
    queueOnPanel(filePanel(target), [name](FilePanel* panel) { panel->createFolder(name); });
    return true;
}

// As with a new folder, true means queued. Both names are copied into the step, and the outcome
// comes back through onRename().
bool FileTransferWindow::mcpRenameItem(FileTask::Target target, const QString& old_name,
                                       const QString& new_name)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (mcpIsBusy())
        return false;
    queueOnPanel(filePanel(target),
                 [old_name, new_name](FilePanel* panel) { panel->renameItem(old_name, new_name); });
    return true;
}

// Describes the running task and the open dialog independently, so a dialog is reported even when
// no task runs. A copy at 40 percent in total and 75 in its current item gives kTaskTransfer,
// progress 40 and current_progress 75. A removal sets no current_progress, since it has a single
// bar.
McpController::FileTaskState FileTransferWindow::mcpTaskState() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    McpController::FileTaskState state;
    if (!ui_->transfer_widget->isHidden())
    {
        state.kind = kTaskTransfer;
        state.progress = ui_->transfer_widget->totalProgress();
        state.current_progress = ui_->transfer_widget->currentProgress();
    }
    else if (!ui_->remove_widget->isHidden())
    {
        state.kind = kTaskRemoval;
        state.progress = ui_->remove_widget->progress();
    }
    else
    {
        state.kind = kTaskNone;
    }

    // The first text found wins: the copy's error, then the removal's, then any message box shown
    // below this window.
    state.dialog = ui_->transfer_widget->errorText();
    if (state.dialog.isEmpty())
        state.dialog = ui_->remove_widget->errorText();
    if (state.dialog.isEmpty())
    {
        if (const MsgBox* box = shownMessageBox())
            state.dialog = box->text();
    }
    return state;
}

// Looks for a dialog in the order mcpTaskState() reports them, so the one closed matches the text
// the caller has read. |abort| matters for a task's error box; another message box is rejected
// either way. Returns false when there was nothing to close.
bool FileTransferWindow::mcpCloseDialog(bool abort)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (ui_->transfer_widget->closeError(abort))
        return true;
    if (ui_->remove_widget->closeError(abort))
        return true;
    // Closed without an answer: a question is not confirmed, and a task's error box that has no
    // button of its own (a failed copy queue) answers Abort as it closes.
    if (MsgBox* box = shownMessageBox())
    {
        box->reject();
        return true;
    }
    return false;
}

// True means that a task is on show and was asked to stop, not that it has ended; mcpIsBusy()
// stays true until the engine reports its end. Calling again meanwhile also returns true, but
// requestStop() sends no second signal.
bool FileTransferWindow::mcpCancelTask()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!ui_->transfer_widget->isHidden())
    {
        ui_->transfer_widget->requestStop();
        return true;
    }
    if (!ui_->remove_widget->isHidden())
    {
        ui_->remove_widget->requestStop();
        return true;
    }
    return false;
}
