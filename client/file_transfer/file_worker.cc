#include "client/file_transfer/file_worker.h"

#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "base/threading/thread_sanitizer.h"
#include "client/file_transfer/file_remover.h"
#include "client/file_transfer/file_transfer.h"
#include "client/session/network_worker.h"
#include "common/file/file_request_handler.h"
#include "common/file/file_task_factory.h"
#include "messages/file_transfer.h"
#include "messages/peer.pb.h"

#include <QMetaObject>

namespace
{

constexpr quint8 kFileChannel = 0;

}  // namespace

FileWorker::FileWorker(FileRequestHandler::VolumeLister volume_lister)
    : Worker(Thread::ASIO, std::chrono::milliseconds(0)), volume_lister_(std::move(volume_lister))
{
    LOG(LS_INFO) << "Ctor";
    registerFileTaskMetaTypes();
}

FileWorker::~FileWorker()
{
    LOG(LS_INFO) << "Dtor";
}

FileTaskFactory* FileWorker::taskFactory(FileTask::Target target) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return target == FileTask::Target::LOCAL ? local_factory_.data() : remote_factory_.data();
}

void FileWorker::onPrepare()
{
    DCHECK_ON_OBJECT_THREAD(this);

    request_handler_ = new FileRequestHandler(this);
    if (volume_lister_)
        request_handler_->setVolumeLister(volume_lister_);
    local_factory_ = new FileTaskFactory(FileTask::Target::LOCAL, this);
    remote_factory_ = new FileTaskFactory(FileTask::Target::REMOTE, this);
    connect(local_factory_, &FileTaskFactory::sig_taskDone, this, &FileWorker::onTaskDone);
    connect(remote_factory_, &FileTaskFactory::sig_taskDone, this, &FileWorker::onTaskDone);

    NetworkWorker* network_worker = findWorker<NetworkWorker>();
    if (!network_worker)
    {
        LOG(LS_ERROR) << "Network worker not found";
        return;
    }

    // Replies carry file packets of a quarter MiB, or a folder's listing: the marks leave room
    // for dozens of packets, so that a download never waits on the host while the disk keeps up.
    network_worker->subscribe(proto::peer::CHANNEL_ID_0, 8 << 20, 4 << 20, this,
                              [this](const QByteArray& buffer) { onChannelMessage(buffer); });
    connect(this, &FileWorker::sig_sendMessage, network_worker, &NetworkWorker::onSendMessage,
            Qt::QueuedConnection);
}

void FileWorker::onStart()
{
    DCHECK_ON_OBJECT_THREAD(this);
}

void FileWorker::onStop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "File worker stopped";

    delete remover_.data();
    delete transfer_.data();
    remote_tasks_.clear();
    delete remote_factory_.data();
    delete local_factory_.data();
    // An unfinished target file goes with the handler's writer.
    delete request_handler_;
    request_handler_ = nullptr;
}

void FileWorker::onDriveListRequest(FileTask::Target target)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (FileTaskFactory* factory = taskFactory(target))
        onTask(factory->driveList());
}

void FileWorker::onFileListRequest(FileTask::Target target, const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (FileTaskFactory* factory = taskFactory(target))
        onTask(factory->fileList(path));
}

void FileWorker::onCreateDirectoryRequest(FileTask::Target target, const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (FileTaskFactory* factory = taskFactory(target))
        onTask(factory->createDirectory(path));
}

void FileWorker::onRenameRequest(FileTask::Target target, const QString& old_path,
                                 const QString& new_path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (FileTaskFactory* factory = taskFactory(target))
        onTask(factory->rename(old_path, new_path));
}

void FileWorker::onRemoveRequest(FileRemover* remover)
{
    DCHECK_ON_OBJECT_THREAD(this);
    CHECK(remover);
    DCHECK(remover->thread() == thread());

    remover_ = remover;
    connect(remover, &FileRemover::sig_doTask, this, &FileWorker::onTask, Qt::QueuedConnection);
    connect(remover, &FileRemover::sig_finished, remover, &FileRemover::deleteLater);
    QMetaObject::invokeMethod(remover, &FileRemover::start, Qt::QueuedConnection);
}

void FileWorker::onTransferRequest(FileTransfer* transfer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    CHECK(transfer);
    DCHECK(transfer->thread() == thread());

    transfer_ = transfer;
    connect(transfer, &FileTransfer::sig_doTask, this, &FileWorker::onTask, Qt::QueuedConnection);
    connect(transfer, &FileTransfer::sig_finished, transfer, &FileTransfer::deleteLater);
    QMetaObject::invokeMethod(transfer, &FileTransfer::start, Qt::QueuedConnection);
}

void FileWorker::onChannelMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);

    proto::file_transfer::Reply reply;
    if (!parseMessage(buffer, &reply, "Invalid message from host"))
    {
        // It still answers the oldest request: dropped, that request would wait for ever and
        // every later reply would be taken for the one before it. It fails like any other step.
        reply.Clear();
        reply.set_error_code(proto::file_transfer::ERROR_CODE_UNKNOWN);
    }

    if (reply.error_code() == proto::file_transfer::ERROR_CODE_NO_LOGGED_ON_USER)
    {
        LOG(LS_INFO) << "No logged in user on host side";
        Q_EMIT sig_errorOccurred(proto::file_transfer::ERROR_CODE_NO_LOGGED_ON_USER);
        return;
    }

    if (remote_tasks_.empty())
    {
        LOG(LS_ERROR) << "Reply without a request";
        Q_EMIT sig_errorOccurred(proto::file_transfer::ERROR_CODE_UNKNOWN);
        return;
    }

    // The answered task leaves the queue only after its reply is handed on, so a task queued
    // meanwhile waits behind it instead of going out twice.
    FileTask task = remote_tasks_.front();
    task.onReply(std::move(reply));
    remote_tasks_.pop_front();
    doNextRemoteTask();
}

void FileWorker::onTask(const FileTask& task)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (task.isNull())
        return;

    if (task.target() == FileTask::Target::LOCAL)
    {
        if (request_handler_)
            request_handler_->doRequest(task);
        return;
    }

    remote_tasks_.push_back(task);
    if (remote_tasks_.size() == 1)
        doNextRemoteTask();
}

void FileWorker::onTaskDone(const FileTask& task)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const proto::file_transfer::Request& request = task.request();
    const proto::file_transfer::Reply& reply = task.reply();

    if (request.has_drive_list_request())
    {
        Q_EMIT sig_driveListReply(task.target(), reply.error_code(), reply.drive_list());
    }
    else if (request.has_file_list_request())
    {
        // The task is done with: its listing moves into the share the window gets.
        FileTask taken = task;
        SharedFileList list =
            std::make_shared<const proto::file_transfer::List>(taken.takeReplyFileList());
        // The share crosses to the window's thread inside a queued signal, whose locks the thread
        // sanitizer cannot see; the file panel, and the thread that frees it, take it up there.
        FYREL_TSAN_RELEASE(const_cast<proto::file_transfer::List*>(list.get()));
        Q_EMIT sig_fileListReply(task.target(), reply.error_code(), list);
    }
    else if (request.has_create_directory_request())
        Q_EMIT sig_createDirectoryReply(task.target(), reply.error_code());
    else if (request.has_rename_request())
        Q_EMIT sig_renameReply(task.target(), reply.error_code());
}

void FileWorker::doNextRemoteTask()
{
    if (remote_tasks_.empty())
        return;
    Q_EMIT sig_sendMessage(kFileChannel, serializer_.serialize(remote_tasks_.front().request()));
}
