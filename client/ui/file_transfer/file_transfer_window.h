#ifndef CLIENT_UI_FILE_TRANSFER_FILE_TRANSFER_WINDOW_H
#define CLIENT_UI_FILE_TRANSFER_FILE_TRANSFER_WINDOW_H

#include "client/file_transfer/file_remover.h"
#include "client/file_transfer/file_transfer.h"
#include "client/mcp/mcp_controller.h"
#include "client/ui/session/client_window.h"
#include "common/file/file_request_handler.h"
#include "common/file/file_task.h"
#include "messages/file_transfer.pb.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class FilePanel;
class FileWorker;
class MsgBox;
class Ui_FileTransferWindow;

// The window of a file-transfer session: this computer's panel on the left, the host's on the
// right, and below them the progress of the copy or removal that runs. It holds no file logic:
// it adds the side to each panel's requests and hands them to the session's file worker, routes
// the replies back to the panel of their side, and for each copy or removal builds an engine,
// moves it to the worker's thread, wires it to its progress widget and hands it over. It also
// serves the MCP file-transfer tool.
//
// GUI thread only; the engines, once handed over, live on the file worker's thread and are
// reached by queued connections alone. Owned like every session window (its tab, or the main
// window meanwhile).
class FileTransferWindow : public ClientWindow, public McpController::FileTransferWindow
{
    Q_OBJECT

public:
    static constexpr char kGeometryKey[] = "geometry";
    static constexpr char kSplitterKey[] = "splitter";
    static constexpr char kLocalPanelKey[] = "local_panel";
    static constexpr char kRemotePanelKey[] = "remote_panel";

    // |volume_lister|, when given, is where this computer's drive list takes its volumes from
    // (tests: a container mounts little worth showing).
    explicit FileTransferWindow(QWidget* parent = nullptr,
                                FileRequestHandler::VolumeLister volume_lister = {});
    ~FileTransferWindow() override;

    QVariantMap saveState() const override;
    void restoreState(const QVariantMap& state) override;

    FilePanel* filePanel(FileTask::Target target) const;
    // The first visible message box inside the window, depth first in the widget tree's order.
    MsgBox* shownMessageBox() const;

    // McpController::FileTransferWindow
    QString mcpCurrentPath(FileTask::Target target) const override;
    bool mcpOpenPath(FileTask::Target target, const QString& path) override;
    bool mcpIsCurrentPathListed(FileTask::Target target) const override;
    QList<FileTransfer::Item> mcpCurrentItems(FileTask::Target target) const override;
    bool mcpIsBusy() const override;
    QStringList mcpSelectItems(FileTask::Target target, const QStringList& names) override;
    bool mcpSendSelection(FileTask::Target target, bool overwrite) override;
    bool mcpRemoveSelection(FileTask::Target target, bool confirmed) override;
    bool mcpCreateFolder(FileTask::Target target, const QString& name) override;
    bool mcpRenameItem(FileTask::Target target, const QString& old_name,
                       const QString& new_name) override;
    McpController::FileTaskState mcpTaskState() const override;
    bool mcpCloseDialog(bool abort) override;
    bool mcpCancelTask() override;

Q_SIGNALS:
    void sig_driveListRequest(FileTask::Target target);
    void sig_fileListRequest(FileTask::Target target, const QString& path);
    void sig_createDirectoryRequest(FileTask::Target target, const QString& path);
    void sig_renameRequest(FileTask::Target target, const QString& old_path,
                           const QString& new_path);
    void sig_removeRequest(FileRemover* remover);
    void sig_transferRequest(FileTransfer* transfer);

public Q_SLOTS:
    void onErrorOccurred(proto::file_transfer::ErrorCode error_code);
    void onDriveList(FileTask::Target target, proto::file_transfer::ErrorCode error_code,
                     const proto::file_transfer::DriveList& drive_list);
    void onFileList(FileTask::Target target, proto::file_transfer::ErrorCode error_code,
                    const SharedFileList& file_list);
    void onCreateDirectory(FileTask::Target target, proto::file_transfer::ErrorCode error_code);
    void onRename(FileTask::Target target, proto::file_transfer::ErrorCode error_code);
    void removeItems(FilePanel* sender, const FileRemover::TaskList& items);
    void sendItems(FilePanel* sender, const QList<FileTransfer::Item>& items);
    void receiveItems(FilePanel* sender, const QString& target_folder,
                      const QList<FileTransfer::Item>& items);
    void onPathChanged(FilePanel* sender, const QString& path);
    void onTransferWidgetFinished();
    void onRemoveWidgetFinished();
    void onFileWorkerDestroyed();

protected:
    void onInternalReset() override;
    void onRegisterWorkers() override;
    void onSessionStarted() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initPanel(FileTask::Target target, const QString& name, const QString& mime_type,
                   FilePanel* panel);
    void transferItems(FileTransfer::Type type, const QString& source_path,
                       const QString& target_path, const QList<FileTransfer::Item>& items);
    // False, with a log line, when no worker is there to run a task: the task is not started.
    bool canRunTask(const char* task) const;
    // Hides the task's progress widget and lists both sides anew.
    void endTask(QWidget* progress_widget);
    void refresh();
    void setFilePanelsEnabled(bool enabled);

    std::unique_ptr<Ui_FileTransferWindow> ui_;
    const FileRequestHandler::VolumeLister volume_lister_;
    // The worker of the current connection attempt; its manager owns it.
    QPointer<FileWorker> file_worker_;
    // The worker that runs the task on screen; the manager of its attempt owns it.
    QPointer<FileWorker> task_worker_;
    // Set only while mcpSendSelection starts its copy.
    bool mcp_overwrite_ = false;

    Q_DISABLE_COPY(FileTransferWindow)
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_TRANSFER_WINDOW_H
