/*
 * Builds the copy queue by a breadth-first walk that is driven by signals. start() places the
 * chosen items, then doPendingTasks() moves a cursor over the queue and stops at each folder to
 * ask for its listing. The reply comes back through the factory to onTaskDone(), which appends the
 * folder's items at the end and moves the cursor on. The walk ends with sig_finished, either when
 * the cursor reaches the end or through onAborted(), which empties the queue first.
 */
#include "client/file_transfer/file_transfer_queue_builder.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "common/file/file_platform_util.h"
#include "common/file/file_task_factory.h"
#include "messages/file_transfer.h"

#include <algorithm>
#include <limits>

// The factory gets no QObject parent because the unique_ptr owns it; a parent would be a second
// owner.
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

    // Paths are the folders joined with what the walk keeps; the longer folder counts.
    const QString x = QStringLiteral("x");
    source_path_ = source_path;
    // Measuring with a one-letter name counts the separator only where joinPath() adds one: "/a"
    // gives "/a/x", so 4 - 1 = 3, while "/" gives "/x", so 2 - 1 = 1.
    tasks_ = FileWalk(std::max(joinPath(source_path, x).size(), joinPath(target_path, x).size()) -
                      x.size());

    for (const FileTransfer::Item& item : items)
    {
        if (!addPendingTask(FileWalk::kRoot, item.name, item.is_directory, item.size))
            return;
    }

    doPendingTasks();
}

FileWalk FileTransferQueueBuilder::takeQueue()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The cursor goes back with the queue, so it never points past the empty walk left behind.
    next_ = 0;
    return std::exchange(tasks_, FileWalk());
}

qint64 FileTransferQueueBuilder::totalSize() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return total_size_;
}

FileWalk::Limit FileTransferQueueBuilder::limit() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return limit_;
}

// static
QString FileTransferQueueBuilder::joinPath(const QString& directory, const QString& name)
{
    // A directory that ends in a slash, such as "/", gets no second one, and two empty parts stay
    // empty instead of becoming the root "/".
    if (directory.endsWith(QLatin1Char('/')) || (directory.isEmpty() && name.isEmpty()))
        return directory + name;
    return directory + QLatin1Char('/') + name;
}

void FileTransferQueueBuilder::onTaskDone(const FileTask& task)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const proto::file_transfer::Request& request = task.request();
    const proto::file_transfer::Reply& reply = task.reply();

    // |listing_| is kRoot whenever no folder is awaited, so a listing nobody asked for ends the
    // building too.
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

    // Taken before the items are added: until the next folder is asked for, another reply fails
    // the check above.
    const FileWalk::Index folder = std::exchange(listing_, FileWalk::kRoot);
    for (const proto::file_transfer::List::Item& item : reply.file_list().item())
    {
        // Sizes travel unsigned; a folder's size as a host reports it may be anything.
        const qint64 size =
            static_cast<qint64>(std::min<quint64>(item.size(), std::numeric_limits<qint64>::max()));
        if (!addPendingTask(folder, QString::fromStdString(item.name()), item.is_directory(), size))
            return;
    }

    doPendingTasks();
}

bool FileTransferQueueBuilder::addPendingTask(FileWalk::Index folder, const QString& name,
                                              bool is_directory, qint64 size)
{
    if (!FilePlatformUtil::isValidFileName(name))
    {
        LOG(LS_ERROR) << "Rejecting item with invalid name:" << name;
        onAborted(proto::file_transfer::ERROR_CODE_INVALID_PATH_NAME);
        return false;
    }

    const FileWalk::Limit limit = tasks_.add(folder, name, is_directory, size);
    // Only a path that is too long has an error code of its own; the other bounds are told apart
    // through limit().
    if (limit != FileWalk::Limit::NONE)
    {
        onAborted(limit == FileWalk::Limit::PATH_LENGTH
                      ? proto::file_transfer::ERROR_CODE_INVALID_PATH_NAME
                      : proto::file_transfer::ERROR_CODE_UNKNOWN,
                  limit);
        return false;
    }

    // Saturating: sizes come from the listing side.
    total_size_ = size > std::numeric_limits<qint64>::max() - total_size_
                      ? std::numeric_limits<qint64>::max()
                      : total_size_ + size;
    return true;
}

void FileTransferQueueBuilder::doPendingTasks()
{
    // Files need no work here and stay where they are. With folder a at 0 and file b at 1, listing
    // a puts a/c at 2; the cursor then passes 1 and 2 and the queue is complete.
    while (next_ < tasks_.size())
    {
        const FileWalk::Index index = next_++;
        if (tasks_.isDirectory(index))
        {
            // Set, like the advanced cursor, before the signal goes out, so that a reply delivered
            // from within the emit already finds both.
            listing_ = index;
            Q_EMIT sig_doTask(task_factory_->fileList(joinPath(source_path_, tasks_.path(index))));
            return;
        }
    }

    Q_EMIT sig_finished(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileTransferQueueBuilder::onAborted(proto::file_transfer::ErrorCode error_code,
                                         FileWalk::Limit limit)
{
    LOG(LS_INFO) << "Aborted:" << error_code;
    // All state is reset before the signal, so a receiver that looks at once sees an empty queue,
    // a zero total and the bound that was hit.
    tasks_.clear();
    next_ = 0;
    listing_ = FileWalk::kRoot;
    total_size_ = 0;
    limit_ = limit;
    Q_EMIT sig_finished(error_code);
}
