#ifndef CLIENT_FILE_TRANSFER_FILE_REMOVE_QUEUE_BUILDER_H
#define CLIENT_FILE_TRANSFER_FILE_REMOVE_QUEUE_BUILDER_H

#include "client/file_transfer/file_remover.h"
#include "client/file_transfer/file_walk.h"

#include <QObject>

#include <memory>

class FileTaskFactory;

// Expands the folders chosen for removal into the order they can be removed in: every path
// inside a folder before the folder. Lists the side with file-list tasks, one folder at a time,
// and stops at the walk's bounds (FileWalk) before anything is removed.
//
// A child of its FileRemover on the file worker's thread; used once.
class FileRemoveQueueBuilder final : public QObject
{
    Q_OBJECT

public:
    FileRemoveQueueBuilder(FileTask::Target target, QObject* parent);
    ~FileRemoveQueueBuilder() override;

    void start(const FileRemover::TaskList& items);
    // Moves the built queue out: the walk in the order it found the entries, each entry's path
    // made of the chosen item's and the names below it. The removal runs it from its end.
    FileWalk takeQueue();
    // The bound that ended the building, if one did.
    FileWalk::Limit limit() const;

Q_SIGNALS:
    void sig_doTask(const FileTask& task);
    void sig_finished(proto::file_transfer::ErrorCode error_code);

public Q_SLOTS:
    void onTaskDone(const FileTask& task);

private:
    void doPendingTasks();
    void onAborted(proto::file_transfer::ErrorCode error_code,
                   FileWalk::Limit limit = FileWalk::Limit::NONE);
    bool addTask(FileWalk::Index folder, const QString& path, bool is_directory);

    std::unique_ptr<FileTaskFactory> task_factory_;
    // The entries found so far; those from |next_| on are still to be looked at.
    FileWalk tasks_;
    FileWalk::Index next_ = 0;
    FileWalk::Index listing_ = FileWalk::kRoot;
    FileWalk::Limit limit_ = FileWalk::Limit::NONE;

    Q_DISABLE_COPY_MOVE(FileRemoveQueueBuilder)
};

#endif  // CLIENT_FILE_TRANSFER_FILE_REMOVE_QUEUE_BUILDER_H
