#include "client/file_transfer/file_transfer.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/file_transfer/file_transfer_queue_builder.h"
#include "common/file/file_task_factory.h"
#include "messages/file_transfer.h"

#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace
{

void registerMetaTypes()
{
    qRegisterMetaType<FileTransfer::Item>("FileTransfer::Item");
    qRegisterMetaType<QList<FileTransfer::Item>>("QList<FileTransfer::Item>");
    qRegisterMetaType<FileTransfer::Error>("FileTransfer::Error");
    qRegisterMetaType<FileTransfer::Error::Type>("FileTransfer::Error::Type");
    qRegisterMetaType<FileTransfer::Error::Action>("FileTransfer::Error::Action");
    qRegisterMetaType<FileWalk::Limit>("FileWalk::Limit");
    registerFileTaskMetaTypes();
}

}  // namespace

quint32 FileTransfer::Error::availableActions() const
{
    switch (type_)
    {
        case TYPE_QUEUE:
            return 0;
        case TYPE_CREATE_DIRECTORY:
        case TYPE_CREATE_FILE:
        case TYPE_OPEN_FILE:
        case TYPE_WRITE_FILE:
        case TYPE_READ_FILE:
            return ACTION_ABORT | ACTION_SKIP | ACTION_SKIP_ALL;
        case TYPE_ALREADY_EXISTS:
            return ACTION_ABORT | ACTION_SKIP | ACTION_SKIP_ALL | ACTION_REPLACE |
                   ACTION_REPLACE_ALL;
        case TYPE_OTHER:
            return ACTION_ABORT;
    }
    return 0;
}

FileTransfer::FileTransfer(Type type, const QString& source_path, const QString& target_path,
                           const QList<Item>& items, QObject* parent)
    : QObject(parent),
      type_(type),
      source_path_(source_path),
      target_path_(target_path),
      items_(items),
      cancel_timer_(new QTimer(this)),
      speed_timer_(new QTimer(this))
{
    LOG(LS_INFO) << "Ctor";
    registerMetaTypes();

    cancel_timer_->setSingleShot(true);
    connect(cancel_timer_, &QTimer::timeout, this, [this]() { onFinished(FROM_HERE); });
    connect(speed_timer_, &QTimer::timeout, this, &FileTransfer::doUpdateSpeed);
}

FileTransfer::~FileTransfer()
{
    LOG(LS_INFO) << "Dtor";
    if (queue_builder_)
        queue_builder_->deleteLater();
}

void FileTransfer::setTiming(const Timing& timing)
{
    DCHECK_ON_OBJECT_THREAD(this);
    timing_ = timing;
}

void FileTransfer::setActionForErrorType(Error::Type error_type, Error::Action action)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Set action for error" << error_type << ":" << action;
    actions_.insert(error_type, action);
}

void FileTransfer::start()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "File transfer start";

    auto* local = new FileTaskFactory(FileTask::Target::LOCAL, this);
    auto* remote = new FileTaskFactory(FileTask::Target::REMOTE, this);
    connect(local, &FileTaskFactory::sig_taskDone, this, &FileTransfer::onTaskDone);
    connect(remote, &FileTaskFactory::sig_taskDone, this, &FileTransfer::onTaskDone);
    source_factory_ = type_ == UPLOADER ? local : remote;
    target_factory_ = type_ == UPLOADER ? remote : local;
    first_packet_ahead_ = source_factory_ == local;
    source_is_remote_ = source_factory_ == remote;

    Q_EMIT sig_started();

    if (queue_builder_)
        queue_builder_->deleteLater();
    queue_builder_ = new FileTransferQueueBuilder(source_factory_->target(), this);
    connect(queue_builder_, &FileTransferQueueBuilder::sig_doTask, this, &FileTransfer::sig_doTask);
    connect(queue_builder_, &FileTransferQueueBuilder::sig_finished, this,
            &FileTransfer::onQueueReady);

    // The first speed is measured from here, not from wherever the clock counts from.
    speed_update_time_ = now();
    speed_timer_->start(timing_.speed_interval);
    queue_builder_->start(source_path_, target_path_, items_);
}

void FileTransfer::stop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "File transfer stop";

    if (queue_builder_)
    {
        queue_builder_->deleteLater();
        queue_builder_ = nullptr;
        onFinished(FROM_HERE);
        return;
    }

    // The copy ends at the next step boundary: the current file's next packet request cancels
    // it, and the target side drops what it has. The timer covers a reply that never comes and a
    // question nobody answers.
    is_canceled_ = true;
    cancel_timer_->start(timing_.cancel_timeout);
}

void FileTransfer::setAction(FileTransfer::Error::Type error_type,
                             FileTransfer::Error::Action action)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Set action for error" << error_type << ":" << action;
    if (finished_)
        return;

    switch (action)
    {
        case Error::ACTION_ABORT:
            onFinished(FROM_HERE);
            break;
        case Error::ACTION_SKIP:
            doNextTask();
            break;
        case Error::ACTION_SKIP_ALL:
            setActionForErrorType(error_type, action);
            doNextTask();
            break;
        case Error::ACTION_REPLACE:
            doFrontTask(true);
            break;
        case Error::ACTION_REPLACE_ALL:
            setActionForErrorType(error_type, action);
            doFrontTask(true);
            break;
    }
}

void FileTransfer::onTaskDone(const FileTask& task)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (finished_)
        return;

    if (task.target() == target_factory_->target())
    {
        targetReply(task.request(), task.reply());
        return;
    }

    if (task.request().has_packet_request())
    {
        if (source_packets_out_ > 0)
            --source_packets_out_;
        if (source_packets_to_drop_ > 0)
        {
            --source_packets_to_drop_;
            return;
        }
        if (target_busy_)
        {
            // Read ahead: it follows once the target has answered what it has now.
            read_ahead_ = task;
            return;
        }
    }
    sourceReply(task);
}

void FileTransfer::onQueueReady(proto::file_transfer::ErrorCode error_code)
{
    FileWalk::Limit limit = FileWalk::Limit::NONE;
    if (queue_builder_)
    {
        if (error_code == proto::file_transfer::ERROR_CODE_SUCCESS)
        {
            steps_ = queue_builder_->takeQueue();
            next_step_ = 0;
            progress_.setTotalSize(queue_builder_->totalSize());
            loadNextStep();
        }
        limit = queue_builder_->limit();
        queue_builder_->deleteLater();
        queue_builder_ = nullptr;
    }

    if (error_code != proto::file_transfer::ERROR_CODE_SUCCESS)
    {
        onError(Error::TYPE_QUEUE, proto::file_transfer::ERROR_CODE_UNKNOWN, QString(), limit);
        return;
    }

    if (tasks_.empty())
        onFinished(FROM_HERE);
    else
        doFrontTask(false);
}

void FileTransfer::loadNextStep()
{
    if (next_step_ >= steps_.size())
    {
        steps_.clear();
        next_step_ = 0;
        return;
    }
    const QString path = steps_.path(next_step_);
    tasks_.emplace_back(FileTransferQueueBuilder::joinPath(source_path_, path),
                        FileTransferQueueBuilder::joinPath(target_path_, path),
                        steps_.isDirectory(next_step_), steps_.entrySize(next_step_));
    ++next_step_;
}

void FileTransfer::doFrontTask(bool overwrite)
{
    if (tasks_.empty())
        return;

    Task& task = tasks_.front();
    task.overwrite = overwrite;
    progress_.startFile(task.is_directory ? 0 : task.size);
    task_percentage_ = 0;

    Q_EMIT sig_currentItemChanged(task.source_path, task.target_path);

    if (task.is_directory)
        Q_EMIT sig_doTask(target_factory_->createDirectory(task.target_path));
    else
        Q_EMIT sig_doTask(source_factory_->download(task.source_path));
}

void FileTransfer::doNextTask()
{
    if (is_canceled_)
    {
        tasks_.clear();
        steps_.clear();
    }
    else
    {
        if (!tasks_.empty())
        {
            tasks_.pop_front();
            loadNextStep();
        }
        if (!tasks_.empty())
        {
            doFrontTask(false);
            return;
        }
    }

    cancel_timer_->stop();
    onFinished(FROM_HERE);
}

void FileTransfer::sourceReply(FileTask task)
{
    if (tasks_.empty())
    {
        LOG(LS_INFO) << "No more tasks";
        return;
    }

    const Task& step = tasks_.front();
    const proto::file_transfer::Request& request = task.request();
    const proto::file_transfer::Reply& reply = task.reply();

    if (request.has_download_request())
    {
        if (reply.error_code() != proto::file_transfer::ERROR_CODE_SUCCESS)
        {
            onError(Error::TYPE_OPEN_FILE, reply.error_code(), step.source_path);
            return;
        }
        target_busy_ = true;
        Q_EMIT sig_doTask(target_factory_->upload(step.target_path, step.overwrite));
        // The first packet is read while the target creates the file; it goes on once the
        // target has said yes.
        if (first_packet_ahead_)
            requestSourcePacket(proto::file_transfer::PacketRequest::NO_FLAGS);
    }
    else if (request.has_packet_request())
    {
        onSourcePacket(std::move(task));
    }
    else
    {
        onError(Error::TYPE_OTHER, proto::file_transfer::ERROR_CODE_UNKNOWN, QString());
    }
}

void FileTransfer::targetReply(const proto::file_transfer::Request& request,
                               const proto::file_transfer::Reply& reply)
{
    if (tasks_.empty())
        return;

    const Task& task = tasks_.front();
    const proto::file_transfer::ErrorCode code = reply.error_code();

    if (request.has_create_directory_request())
    {
        // An existing folder counts as created: the copy goes on into it.
        if (code == proto::file_transfer::ERROR_CODE_SUCCESS ||
            code == proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS)
            doNextTask();
        else
            onError(Error::TYPE_CREATE_DIRECTORY, code, task.target_path);
    }
    else if (request.has_upload_request())
    {
        target_busy_ = false;
        if (code == proto::file_transfer::ERROR_CODE_SUCCESS)
        {
            if (first_packet_ahead_)
                sendReadAhead();
            else
                requestSourcePacket(proto::file_transfer::PacketRequest::NO_FLAGS);
            return;
        }
        dropReadAhead();
        if (code == proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS)
            onError(Error::TYPE_ALREADY_EXISTS, code, task.target_path);
        else
            onError(Error::TYPE_CREATE_FILE, code, task.target_path);
    }
    else if (request.has_packet())
    {
        target_busy_ = false;
        if (code != proto::file_transfer::ERROR_CODE_SUCCESS)
        {
            dropReadAhead();
            onError(Error::TYPE_WRITE_FILE, code, task.target_path);
            return;
        }

        doUpdateProgress(request.packet());

        if (request.packet().flags() & proto::file_transfer::Packet::LAST_PACKET)
        {
            doNextTask();
        }
        else if (is_canceled_)
        {
            dropReadAhead();
            requestSourcePacket(proto::file_transfer::PacketRequest::CANCEL);
        }
        else
        {
            sendReadAhead();
        }
    }
    else
    {
        onError(Error::TYPE_OTHER, proto::file_transfer::ERROR_CODE_UNKNOWN, QString());
    }
}

void FileTransfer::onSourcePacket(FileTask task)
{
    const proto::file_transfer::Reply& reply = task.reply();
    if (reply.error_code() != proto::file_transfer::ERROR_CODE_SUCCESS)
    {
        onError(Error::TYPE_READ_FILE, reply.error_code(), tasks_.front().source_path);
        return;
    }

    const bool last = reply.packet().flags() & proto::file_transfer::Packet::LAST_PACKET;
    const bool read_next = !is_canceled_ && !finished_ && !last;
    target_busy_ = true;
    // Tasks run in the order they are asked for, and this computer's disk works on this thread:
    // the host is asked for the next packet before the disk writes this one, and this computer's
    // disk reads the next one after this one is on its way to the host.
    if (read_next && source_is_remote_)
        requestSourcePacket(proto::file_transfer::PacketRequest::NO_FLAGS);
    // The packet moves on: nobody reads the source's reply after this.
    Q_EMIT sig_doTask(target_factory_->packet(task.takeReplyPacket()));
    if (read_next && !source_is_remote_)
        requestSourcePacket(proto::file_transfer::PacketRequest::NO_FLAGS);
}

void FileTransfer::sendReadAhead()
{
    // Otherwise the packet read ahead goes on to the target when it arrives.
    if (!read_ahead_.isNull())
        sourceReply(std::exchange(read_ahead_, FileTask()));
}

void FileTransfer::requestSourcePacket(quint32 flags)
{
    ++source_packets_out_;
    Q_EMIT sig_doTask(source_factory_->packetRequest(flags));
}

void FileTransfer::dropReadAhead()
{
    read_ahead_ = FileTask();
    source_packets_to_drop_ = source_packets_out_;
}

void FileTransfer::doUpdateProgress(const proto::file_transfer::Packet& packet)
{
    if (packet.flags() & proto::file_transfer::Packet::FIRST_PACKET)
    {
        // The file is as large as its source says now, not as it was listed: the target has
        // taken the size, so it will write that much. Kept in the step for a new start of it.
        const quint64 file_size = packet.file_size();
        progress_.setFileSize(static_cast<qint64>(
            std::min<quint64>(file_size, std::numeric_limits<qint64>::max())));
        tasks_.front().size = progress_.fileSize();
    }
    bytes_per_time_ += progress_.addWritten(static_cast<qint64>(packet.data().size()));

    const int task_percentage = progress_.filePercentage();
    const int total_percentage = progress_.totalPercentage();
    if (task_percentage != task_percentage_ || total_percentage != total_percentage_)
    {
        task_percentage_ = task_percentage;
        total_percentage_ = total_percentage;
        Q_EMIT sig_progressChanged(total_percentage_, task_percentage_);
    }
}

void FileTransfer::onError(Error::Type type, proto::file_transfer::ErrorCode code,
                           const QString& path, FileWalk::Limit limit)
{
    auto remembered = actions_.constFind(type);
    if (remembered != actions_.constEnd())
    {
        setAction(type, remembered.value());
        return;
    }

    LOG(LS_WARNING) << "File transfer error" << type << code << path;
    Q_EMIT sig_errorOccurred(Error(type, code, path, limit));
}

void FileTransfer::doUpdateSpeed()
{
    const TimePoint current_time = now();
    const std::chrono::nanoseconds elapsed = current_time - speed_update_time_;

    if (elapsed.count() > 999999)
    {
        const qint64 milliseconds = elapsed.count() / 1000000;
        const double rate =
            (1000.0 / static_cast<double>(milliseconds)) * static_cast<double>(bytes_per_time_);
        // The first rate stands alone: there is no earlier one to smooth it with.
        constexpr double kFactor = 0.9;
        speed_ =
            speed_measured_
                ? static_cast<qint64>(rate * kFactor + static_cast<double>(speed_) * (1 - kFactor))
                : static_cast<qint64>(rate);
        speed_measured_ = true;
    }

    speed_update_time_ = current_time;
    bytes_per_time_ = 0;
    Q_EMIT sig_currentSpeedChanged(speed_);
}

void FileTransfer::onFinished(const Location& location)
{
    if (finished_)
        return;
    finished_ = true;

    LOG(LS_INFO) << "File transfer finished (from" << location << ")";
    speed_timer_->stop();
    cancel_timer_->stop();
    Q_EMIT sig_finished();
}

TimePoint FileTransfer::now() const
{
    return timing_.clock ? timing_.clock() : std::chrono::steady_clock::now();
}
