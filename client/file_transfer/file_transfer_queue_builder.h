#ifndef CLIENT_FILE_TRANSFER_FILE_TRANSFER_QUEUE_BUILDER_H
#define CLIENT_FILE_TRANSFER_FILE_TRANSFER_QUEUE_BUILDER_H

#include "client/file_transfer/file_transfer.h"
#include "client/file_transfer/file_walk.h"

#include <QObject>
#include <QString>

#include <memory>

class FileTaskFactory;

// Turns the items chosen for a copy into the flat queue of copy steps, listing the chosen
// folders on the source side level by level, so every folder comes before what it holds. Every
// name, at every level, must pass the file-name rule before it becomes a path: a single bad name
// aborts the whole queue, and so does a tree past the walk's bounds (FileWalk).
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
    // Moves the built queue out: the steps in the order they run, each entry's paths below the
    // source and the target folder.
    FileWalk takeQueue();
    qint64 totalSize() const;
    // The bound that ended the building, if one did.
    FileWalk::Limit limit() const;

    // |directory| and |name| with exactly one "/" between them.
    static QString joinPath(const QString& directory, const QString& name);

Q_SIGNALS:
    void sig_doTask(const FileTask& task);
    void sig_finished(proto::file_transfer::ErrorCode error_code);

public Q_SLOTS:
    void onTaskDone(const FileTask& task);

private:
    // False when the entry is refused; the building is then aborted.
    bool addPendingTask(FileWalk::Index folder, const QString& name, bool is_directory,
                        qint64 size);
    void doPendingTasks();
    void onAborted(proto::file_transfer::ErrorCode error_code,
                   FileWalk::Limit limit = FileWalk::Limit::NONE);

    std::unique_ptr<FileTaskFactory> task_factory_;
    QString source_path_;
    // The queue: the steps placed so far, then the pending ones from |next_| on.
    FileWalk tasks_;
    FileWalk::Index next_ = 0;
    // The folder step whose listing is awaited.
    FileWalk::Index listing_ = FileWalk::kRoot;
    qint64 total_size_ = 0;
    FileWalk::Limit limit_ = FileWalk::Limit::NONE;

    Q_DISABLE_COPY_MOVE(FileTransferQueueBuilder)
};

#endif  // CLIENT_FILE_TRANSFER_FILE_TRANSFER_QUEUE_BUILDER_H
