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
    pending_tasks_ = items;
    doPendingTasks();
}

FileRemover::TaskList FileRemoveQueueBuilder::takeQueue()
{
    DCHECK_ON_OBJECT_THREAD(this);
    return std::exchange(tasks_, {});
}

void FileRemoveQueueBuilder::onTaskDone(const FileTask& task)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const proto::file_transfer::Request& request = task.request();
    const proto::file_transfer::Reply& reply = task.reply();

    if (!request.has_file_list_request())
    {
        onAborted(proto::file_transfer::ERROR_CODE_UNKNOWN);
        return;
    }

    if (reply.error_code() != proto::file_transfer::ERROR_CODE_SUCCESS)
    {
        onAborted(reply.error_code());
        return;
    }

    const QString folder = QString::fromStdString(request.file_list_request().path());
    for (const proto::file_transfer::List::Item& item : reply.file_list().item())
    {
        QString path = folder + QLatin1Char('/') + QString::fromStdString(item.name());
        // Every queued path is kept whole, so a host that answers each listing with one more
        // folder would grow the queue by the square of its depth until memory runs out.
        if (path.size() > kMaxPathLength)
        {
            LOG(LS_ERROR) << "Path too long:" << path.size();
            onAborted(proto::file_transfer::ERROR_CODE_INVALID_PATH_NAME);
            return;
        }
        pending_tasks_.enqueue(FileRemover::Task(std::move(path), item.is_directory()));
    }

    doPendingTasks();
}

void FileRemoveQueueBuilder::doPendingTasks()
{
    while (!pending_tasks_.isEmpty())
    {
        // Each path goes before everything taken so far, so the finished queue is the walk
        // reversed: a folder's contents come before the folder.
        const FileRemover::Task task = pending_tasks_.dequeue();
        tasks_.prepend(task);

        if (task.is_directory)
        {
            Q_EMIT sig_doTask(task_factory_->fileList(task.path));
            return;
        }
    }

    Q_EMIT sig_finished(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRemoveQueueBuilder::onAborted(proto::file_transfer::ErrorCode error_code)
{
    LOG(LS_INFO) << "Aborted:" << error_code;
    pending_tasks_.clear();
    tasks_.clear();
    Q_EMIT sig_finished(error_code);
}
