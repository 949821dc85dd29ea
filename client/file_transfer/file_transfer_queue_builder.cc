#include "client/file_transfer/file_transfer_queue_builder.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "common/file/file_platform_util.h"
#include "common/file/file_task_factory.h"
#include "messages/file_transfer.h"

#include <algorithm>
#include <limits>

FileTransferQueueBuilder::FileTransferQueueBuilder(FileTask::Target target, QObject* parent)
    : QObject(parent), task_factory_(std::make_unique<FileTaskFactory>(target, nullptr))
{
    LOG(LS_INFO) << "Ctor";
    connect(task_factory_.get(), &FileTaskFactory::sig_taskDone, this,
            &FileTransferQueueBuilder::onTaskDone);
}

FileTransferQueueBuilder::~FileTransferQueueBuilder()
{
    LOG(LS_INFO) << "Dtor";
}

void FileTransferQueueBuilder::start(const QString& source_path, const QString& target_path,
                                     const QList<FileTransfer::Item>& items)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Start file transfer queue builder";

    for (const FileTransfer::Item& item : items)
    {
        if (!addPendingTask(source_path, target_path, item.name, item.is_directory, item.size))
        {
            onAborted(proto::file_transfer::ERROR_CODE_INVALID_PATH_NAME);
            return;
        }
    }

    doPendingTasks();
}

FileTransfer::TaskList FileTransferQueueBuilder::takeQueue()
{
    DCHECK_ON_OBJECT_THREAD(this);
    return std::exchange(tasks_, {});
}

qint64 FileTransferQueueBuilder::totalSize() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return total_size_;
}

// static
QString FileTransferQueueBuilder::joinPath(const QString& directory, const QString& name)
{
    if (directory.endsWith(QLatin1Char('/')) || (directory.isEmpty() && name.isEmpty()))
        return directory + name;
    return directory + QLatin1Char('/') + name;
}

void FileTransferQueueBuilder::onTaskDone(const FileTask& task)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const proto::file_transfer::Request& request = task.request();
    const proto::file_transfer::Reply& reply = task.reply();

    if (!request.has_file_list_request() || !listing_)
    {
        onAborted(proto::file_transfer::ERROR_CODE_UNKNOWN);
        return;
    }

    if (reply.error_code() != proto::file_transfer::ERROR_CODE_SUCCESS)
    {
        onAborted(reply.error_code());
        return;
    }

    const FileTransfer::Task directory = *std::exchange(listing_, std::nullopt);
    for (const proto::file_transfer::List::Item& item : reply.file_list().item())
    {
        // Sizes travel unsigned; a folder's size as a host reports it may be anything.
        const qint64 size =
            static_cast<qint64>(std::min<quint64>(item.size(), std::numeric_limits<qint64>::max()));
        if (!addPendingTask(directory.source_path, directory.target_path,
                            QString::fromStdString(item.name()), item.is_directory(), size))
        {
            onAborted(proto::file_transfer::ERROR_CODE_INVALID_PATH_NAME);
            return;
        }
    }

    doPendingTasks();
}

bool FileTransferQueueBuilder::addPendingTask(const QString& source_folder,
                                              const QString& target_folder, const QString& name,
                                              bool is_directory, qint64 size)
{
    if (!FilePlatformUtil::isValidFileName(name))
    {
        LOG(LS_ERROR) << "Rejecting item with invalid name:" << name;
        return false;
    }

    // Saturating: sizes come from the listing side.
    total_size_ = size > std::numeric_limits<qint64>::max() - total_size_
                      ? std::numeric_limits<qint64>::max()
                      : total_size_ + size;
    pending_tasks_.emplace_back(joinPath(source_folder, name), joinPath(target_folder, name),
                                is_directory, size);
    return true;
}

void FileTransferQueueBuilder::doPendingTasks()
{
    while (!pending_tasks_.empty())
    {
        FileTransfer::Task task = std::move(pending_tasks_.front());
        pending_tasks_.pop_front();
        tasks_.push_back(task);

        if (task.is_directory)
        {
            listing_ = task;
            Q_EMIT sig_doTask(task_factory_->fileList(task.source_path));
            return;
        }
    }

    Q_EMIT sig_finished(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileTransferQueueBuilder::onAborted(proto::file_transfer::ErrorCode error_code)
{
    LOG(LS_INFO) << "Aborted:" << error_code;
    pending_tasks_.clear();
    tasks_.clear();
    listing_.reset();
    total_size_ = 0;
    Q_EMIT sig_finished(error_code);
}
