#include "client/file_transfer/file_remove_queue_builder.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "common/file/file_task_factory.h"
#include "messages/file_transfer.h"

FileRemoveQueueBuilder::FileRemoveQueueBuilder(FileTask::Target target, QObject* parent)
    : QObject(parent), task_factory_(std::make_unique<FileTaskFactory>(target, nullptr))
{
    LOG(LS_INFO) << "Ctor";
    connect(task_factory_.get(), &FileTaskFactory::sig_taskDone, this,
            &FileRemoveQueueBuilder::onTaskDone);
}

FileRemoveQueueBuilder::~FileRemoveQueueBuilder()
{
    LOG(LS_INFO) << "Dtor";
}

void FileRemoveQueueBuilder::start(const FileRemover::TaskList& items)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Start remove queue builder";
    for (const FileRemover::Task& item : items)
    {
        if (!addTask(FileWalk::kRoot, item.path, item.is_directory))
            return;
    }
    doPendingTasks();
}

FileWalk FileRemoveQueueBuilder::takeQueue()
{
    DCHECK_ON_OBJECT_THREAD(this);
    next_ = 0;
    return std::exchange(tasks_, FileWalk());
}

FileWalk::Limit FileRemoveQueueBuilder::limit() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return limit_;
}

void FileRemoveQueueBuilder::onTaskDone(const FileTask& task)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const proto::file_transfer::Request& request = task.request();
    const proto::file_transfer::Reply& reply = task.reply();

    if (!request.has_file_list_request() || listing_ == FileWalk::kRoot)
    {
        onAborted(proto::file_transfer::ERROR_CODE_UNKNOWN);
        return;
    }

    if (reply.error_code() != proto::file_transfer::ERROR_CODE_SUCCESS)
    {
        onAborted(reply.error_code());
        return;
    }

    const FileWalk::Index folder = std::exchange(listing_, FileWalk::kRoot);
    for (const proto::file_transfer::List::Item& item : reply.file_list().item())
    {
        if (!addTask(folder, QString::fromStdString(item.name()), item.is_directory()))
            return;
    }

    doPendingTasks();
}

bool FileRemoveQueueBuilder::addTask(FileWalk::Index folder, const QString& path, bool is_directory)
{
    const FileWalk::Limit limit = tasks_.add(folder, path, is_directory, 0);
    if (limit == FileWalk::Limit::NONE)
        return true;
    onAborted(limit == FileWalk::Limit::PATH_LENGTH
                  ? proto::file_transfer::ERROR_CODE_INVALID_PATH_NAME
                  : proto::file_transfer::ERROR_CODE_UNKNOWN,
              limit);
    return false;
}

void FileRemoveQueueBuilder::doPendingTasks()
{
    // The entries are looked at in the order they were found; the removal takes them from the
    // last, so a folder's contents come before the folder.
    while (next_ < tasks_.size())
    {
        const FileWalk::Index index = next_++;
        if (tasks_.isDirectory(index))
        {
            listing_ = index;
            Q_EMIT sig_doTask(task_factory_->fileList(tasks_.path(index)));
            return;
        }
    }

    Q_EMIT sig_finished(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRemoveQueueBuilder::onAborted(proto::file_transfer::ErrorCode error_code,
                                       FileWalk::Limit limit)
{
    LOG(LS_INFO) << "Aborted:" << error_code;
    tasks_.clear();
    next_ = 0;
    listing_ = FileWalk::kRoot;
    limit_ = limit;
    Q_EMIT sig_finished(error_code);
}
