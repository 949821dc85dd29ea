#include "client/file_transfer/file_remover.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/file_transfer/file_remove_queue_builder.h"
#include "common/file/file_task_factory.h"
#include "messages/file_transfer.h"

FileRemover::FileRemover(FileTask::Target target, const TaskList& items, QObject* parent)
    : QObject(parent), task_factory_(new FileTaskFactory(target, this)), items_(items)
{
    LOG(LS_INFO) << "Ctor";
    qRegisterMetaType<FileRemover::Task>("FileRemover::Task");
    qRegisterMetaType<FileRemover::TaskList>("FileRemover::TaskList");
    qRegisterMetaType<FileRemover::Action>("FileRemover::Action");
    qRegisterMetaType<FileWalk::Limit>("FileWalk::Limit");
    registerFileTaskMetaTypes();
    connect(task_factory_, &FileTaskFactory::sig_taskDone, this, &FileRemover::onTaskDone);
}

FileRemover::~FileRemover()
{
    LOG(LS_INFO) << "Dtor";
    if (queue_builder_)
        queue_builder_->deleteLater();
}

void FileRemover::start()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Start file remover";
    Q_EMIT sig_started();

    if (queue_builder_)
        queue_builder_->deleteLater();
    queue_builder_ = new FileRemoveQueueBuilder(task_factory_->target(), this);
    connect(queue_builder_, &FileRemoveQueueBuilder::sig_doTask, this, &FileRemover::sig_doTask);
    connect(queue_builder_, &FileRemoveQueueBuilder::sig_finished, this,
            &FileRemover::onQueueReady);
    queue_builder_->start(std::exchange(items_, {}));
}

void FileRemover::stop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "File remover stop";
    if (queue_builder_)
    {
        queue_builder_->deleteLater();
        queue_builder_ = nullptr;
    }
    tasks_.clear();
    remaining_ = 0;
    onFinished(FROM_HERE);
}

void FileRemover::setAction(FileRemover::Action action)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (finished_)
        return;

    switch (action)
    {
        case ACTION_SKIP:
            doNextTask();
            break;
        case ACTION_SKIP_ALL:
            failure_action_ = ACTION_SKIP_ALL;
            doNextTask();
            break;
        case ACTION_ABORT:
            onFinished(FROM_HERE);
            break;
        default:
            break;
    }
}

void FileRemover::onTaskDone(const FileTask& task)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (finished_)
        return;

    const proto::file_transfer::Request& request = task.request();
    const proto::file_transfer::ErrorCode code = task.reply().error_code();

    if (!request.has_remove_request())
    {
        Q_EMIT sig_errorOccurred(QString(), proto::file_transfer::ERROR_CODE_UNKNOWN, ACTION_ABORT,
                                 FileWalk::Limit::NONE);
        return;
    }

    const QString path = QString::fromStdString(request.remove_request().path());
    switch (code)
    {
        case proto::file_transfer::ERROR_CODE_SUCCESS:
            doNextTask();
            break;

        case proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND:
        case proto::file_transfer::ERROR_CODE_ACCESS_DENIED:
            if (failure_action_ != ACTION_ASK)
                setAction(failure_action_);
            else
                Q_EMIT sig_errorOccurred(path, code, ACTION_ABORT | ACTION_SKIP | ACTION_SKIP_ALL,
                                         FileWalk::Limit::NONE);
            break;

        default:
            Q_EMIT sig_errorOccurred(path, code, ACTION_ABORT, FileWalk::Limit::NONE);
            break;
    }
}

void FileRemover::onQueueReady(proto::file_transfer::ErrorCode error_code)
{
    FileWalk::Limit limit = FileWalk::Limit::NONE;
    if (queue_builder_)
    {
        if (error_code == proto::file_transfer::ERROR_CODE_SUCCESS)
            tasks_ = queue_builder_->takeQueue();
        limit = queue_builder_->limit();
        queue_builder_->deleteLater();
        queue_builder_ = nullptr;
    }

    if (error_code != proto::file_transfer::ERROR_CODE_SUCCESS)
    {
        Q_EMIT sig_errorOccurred(QString(), error_code, ACTION_ABORT, limit);
        return;
    }

    tasks_count_ = tasks_.size();
    remaining_ = tasks_count_;
    doCurrentTask();
}

void FileRemover::doCurrentTask()
{
    if (remaining_ == 0)
    {
        tasks_.clear();
        onFinished(FROM_HERE);
        return;
    }

    const qint64 done = tasks_count_ - remaining_;
    const int percentage = tasks_count_ > 0 ? static_cast<int>(done * 100 / tasks_count_) : 0;
    // Only the head's path is made; the walk keeps the others as names.
    const QString path = tasks_.path(remaining_ - 1);
    Q_EMIT sig_progressChanged(path, percentage);
    Q_EMIT sig_doTask(task_factory_->remove(path));
}

void FileRemover::doNextTask()
{
    if (remaining_ > 0)
        --remaining_;
    doCurrentTask();
}

void FileRemover::onFinished(const Location& location)
{
    if (finished_)
        return;
    finished_ = true;
    LOG(LS_INFO) << "File remover finished (from" << location << ")";
    Q_EMIT sig_finished();
}
