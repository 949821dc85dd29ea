#ifndef CLIENT_FILE_TRANSFER_FILE_WORKER_H
#define CLIENT_FILE_TRANSFER_FILE_WORKER_H

#include "base/serializer_impl.h"
#include "base/threading/worker.h"
#include "common/file/file_request_handler.h"
#include "common/file/file_task.h"
#include "messages/file_transfer.pb.h"

#include <QPointer>

#include <deque>

class FileRemover;
class FileTaskFactory;
class FileTransfer;

// Carries the file requests of a file-transfer session. Requests for this computer run at once
// in the request handler on this thread; requests for the host go out on channel 0 one at a
// time, and the host's next reply completes the oldest. Replies are matched by order alone, so
// the worker never drops one nor makes one up: a reply that no request awaits is a session error,
// and one that cannot be read fails the request it answers with ERROR_CODE_UNKNOWN.
// Turns the replies of the window's own browsing requests into signals and runs the copy and
// removal engines handed to it.
//
// Made on the window's thread and owned by the attempt's WorkerManager; everything after that
// runs on the worker's own thread, reached through queued connections.
class FileWorker final : public Worker
{
    Q_OBJECT

public:
    // |volume_lister|, when given, is where the local drive list takes its volumes from (tests:
    // a container shows little but overlay and tmpfs).
    explicit FileWorker(FileRequestHandler::VolumeLister volume_lister = {});
    ~FileWorker() override;

    // The factory of the side, null once it is gone.
    FileTaskFactory* taskFactory(FileTask::Target target) const;

Q_SIGNALS:
    void sig_errorOccurred(proto::file_transfer::ErrorCode error_code);
    void sig_driveListReply(FileTask::Target target, proto::file_transfer::ErrorCode error_code,
                            const proto::file_transfer::DriveList& drive_list);
    // The listing is shared, never null: a host's listing may hold a million entries, which a
    // queued signal would copy and the receiving thread free.
    void sig_fileListReply(FileTask::Target target, proto::file_transfer::ErrorCode error_code,
                           const SharedFileList& file_list);
    void sig_createDirectoryReply(FileTask::Target target,
                                  proto::file_transfer::ErrorCode error_code);
    void sig_renameReply(FileTask::Target target, proto::file_transfer::ErrorCode error_code);
    void sig_sendMessage(quint8 channel_id, const QByteArray& buffer);

public Q_SLOTS:
    void onDriveListRequest(FileTask::Target target);
    void onFileListRequest(FileTask::Target target, const QString& path);
    void onCreateDirectoryRequest(FileTask::Target target, const QString& path);
    void onRenameRequest(FileTask::Target target, const QString& old_path, const QString& new_path);
    void onRemoveRequest(FileRemover* remover);
    void onTransferRequest(FileTransfer* transfer);
    void onChannelMessage(const QByteArray& buffer);
    void onTask(const FileTask& task);
    void onTaskDone(const FileTask& task);

protected:
    void onPrepare() override;
    void onStart() override;
    void onStop() override;

private:
    void doNextRemoteTask();

    QPointer<FileTaskFactory> local_factory_;
    QPointer<FileTaskFactory> remote_factory_;
    std::deque<FileTask> remote_tasks_;
    const FileRequestHandler::VolumeLister volume_lister_;
    FileRequestHandler* request_handler_ = nullptr;  // A child; null after onStop.
    QPointer<FileRemover> remover_;
    QPointer<FileTransfer> transfer_;
    SerializerImpl serializer_;

    Q_DISABLE_COPY_MOVE(FileWorker)
};

#endif  // CLIENT_FILE_TRANSFER_FILE_WORKER_H
