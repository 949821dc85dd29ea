#ifndef CLIENT_FILE_TRANSFER_FILE_REMOVE_QUEUE_BUILDER_H
#define CLIENT_FILE_TRANSFER_FILE_REMOVE_QUEUE_BUILDER_H

#include "client/file_transfer/file_remover.h"

#include <QObject>

#include <memory>

class FileTaskFactory;

// Expands the folders chosen for removal into the order they can be removed in: every path
// inside a folder before the folder. Lists the side with file-list tasks, one folder at a time.
//
// A child of its FileRemover on the file worker's thread; used once.
class FileRemoveQueueBuilder final : public QObject
{
    Q_OBJECT

public:
    // The longest path a host's file system takes (the extended form of Windows paths), in
    // UTF-16 code units; a listing that would make a longer one stops the building.
    static constexpr qsizetype kMaxPathLength = 32767;

    FileRemoveQueueBuilder(FileTask::Target target, QObject* parent);
    ~FileRemoveQueueBuilder() override;

    void start(const FileRemover::TaskList& items);
    // Moves the built queue out.
    FileRemover::TaskList takeQueue();

Q_SIGNALS:
    void sig_doTask(const FileTask& task);
    void sig_finished(proto::file_transfer::ErrorCode error_code);

public Q_SLOTS:
    void onTaskDone(const FileTask& task);

private:
    void doPendingTasks();
    void onAborted(proto::file_transfer::ErrorCode error_code);

    std::unique_ptr<FileTaskFactory> task_factory_;
    FileRemover::TaskList pending_tasks_;
    FileRemover::TaskList tasks_;

    Q_DISABLE_COPY_MOVE(FileRemoveQueueBuilder)
};

#endif  // CLIENT_FILE_TRANSFER_FILE_REMOVE_QUEUE_BUILDER_H
