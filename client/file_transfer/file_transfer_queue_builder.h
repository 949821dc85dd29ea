#ifndef CLIENT_FILE_TRANSFER_FILE_TRANSFER_QUEUE_BUILDER_H
#define CLIENT_FILE_TRANSFER_FILE_TRANSFER_QUEUE_BUILDER_H

#include "client/file_transfer/file_transfer.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class FileTaskFactory;

// Turns the items chosen for a copy into the flat queue of copy steps, listing the chosen
// folders on the source side level by level, so every folder comes before what it holds. Every
// name, at every level, must pass the file-name rule before it becomes a path: a single bad name
// aborts the whole queue.
//
// A child of its FileTransfer on the file worker's thread; used once.
class FileTransferQueueBuilder final : public QObject
{
    Q_OBJECT

public:
    FileTransferQueueBuilder(FileTask::Target target, QObject* parent);
    ~FileTransferQueueBuilder() override;

    void start(const QString& source_path, const QString& target_path,
               const QList<FileTransfer::Item>& items);
    // Moves the built queue out.
    FileTransfer::TaskList takeQueue();
    qint64 totalSize() const;

    // |directory| and |name| with exactly one "/" between them.
    static QString joinPath(const QString& directory, const QString& name);

Q_SIGNALS:
    void sig_doTask(const FileTask& task);
    void sig_finished(proto::file_transfer::ErrorCode error_code);

public Q_SLOTS:
    void onTaskDone(const FileTask& task);

private:
    bool addPendingTask(const QString& source_folder, const QString& target_folder,
                        const QString& name, bool is_directory, qint64 size);
    void doPendingTasks();
    void onAborted(proto::file_transfer::ErrorCode error_code);

    std::unique_ptr<FileTaskFactory> task_factory_;
    FileTransfer::TaskList pending_tasks_;
    FileTransfer::TaskList tasks_;
    // The folder step whose listing is awaited.
    std::optional<FileTransfer::Task> listing_;
    qint64 total_size_ = 0;

    Q_DISABLE_COPY_MOVE(FileTransferQueueBuilder)
};

#endif  // CLIENT_FILE_TRANSFER_FILE_TRANSFER_QUEUE_BUILDER_H
