#ifndef CLIENT_FILE_TRANSFER_FILE_REMOVER_H
#define CLIENT_FILE_TRANSFER_FILE_REMOVER_H

#include "base/location.h"
#include "client/file_transfer/file_walk.h"
#include "common/file/file_task.h"
#include "messages/file_transfer.pb.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>

class FileRemoveQueueBuilder;
class FileTaskFactory;

// Removes files and folders, folders with everything inside them, on one side of a session. The
// queue builder first lists the chosen folders into a queue in which every path inside a folder
// comes before the folder; then one remove request (one file or one empty folder) runs per path.
//
// Built on the GUI thread without a parent and moved to the file worker's thread, which starts
// it and deletes it after sig_finished; every call after that arrives on the worker's thread.
class FileRemover final : public QObject
{
    Q_OBJECT

public:
    struct Task
    {
        Task() = default;
        Task(const QString& path, bool is_directory) : path(path), is_directory(is_directory) {}

        QString path;
        bool is_directory = false;
    };
    using TaskList = QQueue<Task>;

    enum Action
    {
        ACTION_ASK = 0,
        ACTION_ABORT = 1,
        ACTION_SKIP = 2,
        ACTION_SKIP_ALL = 4,
    };
    Q_ENUM(Action)

    FileRemover(FileTask::Target target, const TaskList& items, QObject* parent = nullptr);
    ~FileRemover() override;

public Q_SLOTS:
    void start();
    void stop();
    void setAction(FileRemover::Action action);
    void onTaskDone(const FileTask& task);

Q_SIGNALS:
    void sig_started();
    void sig_finished();
    void sig_progressChanged(const QString& name, int percentage);
    // |limit|: the bound of the walk that the tree passed, when that ended the listing.
    void sig_errorOccurred(const QString& path, proto::file_transfer::ErrorCode error_code,
                           unsigned int available_actions, FileWalk::Limit limit);
    void sig_doTask(const FileTask& task);

private:
    void onQueueReady(proto::file_transfer::ErrorCode error_code);
    void doCurrentTask();
    void doNextTask();
    void onFinished(const Location& location);

    FileTaskFactory* task_factory_;  // A child.
    QPointer<FileRemoveQueueBuilder> queue_builder_;
    // The chosen items until the queue is built.
    TaskList items_;
    // The built queue, removed from its last entry to its first; |remaining_| entries are left.
    FileWalk tasks_;
    qint64 remaining_ = 0;
    Action failure_action_ = ACTION_ASK;
    qint64 tasks_count_ = 0;
    bool finished_ = false;

    Q_DISABLE_COPY_MOVE(FileRemover)
};

Q_DECLARE_METATYPE(FileRemover::Task)

#endif  // CLIENT_FILE_TRANSFER_FILE_REMOVER_H
