#include "common/file/file_task.h"

#include "base/logging.h"
#include "common/file/file_task_factory.h"

FileTask::FileTask(QPointer<FileTaskFactory> factory, proto::file_transfer::Request&& request,
                   Target target)
    : data_(new Data{std::move(factory), target, std::move(request), {}, {}})
{
}

FileTask::Target FileTask::target() const
{
    CHECK(data_);
    DCHECK_CALLED_ON_VALID_THREAD(data_->thread_checker);
    return data_->target;
}

const proto::file_transfer::Request& FileTask::request() const
{
    CHECK(data_);
    DCHECK_CALLED_ON_VALID_THREAD(data_->thread_checker);
    return data_->request;
}

const proto::file_transfer::Reply& FileTask::reply() const
{
    CHECK(data_);
    DCHECK_CALLED_ON_VALID_THREAD(data_->thread_checker);
    return data_->reply;
}

void FileTask::onReply(proto::file_transfer::Reply&& reply)
{
    CHECK(data_);
    DCHECK_CALLED_ON_VALID_THREAD(data_->thread_checker);
    FileTaskFactory* factory = data_->factory.data();
    if (!factory)
        return;

    if (reply.GetArena() == data_->reply.GetArena())
        data_->reply.Swap(&reply);
    else
        data_->reply.CopyFrom(reply);

    Q_EMIT factory->sig_taskDone(*this);
}

proto::file_transfer::Packet FileTask::takeReplyPacket()
{
    CHECK(data_);
    DCHECK_CALLED_ON_VALID_THREAD(data_->thread_checker);
    proto::file_transfer::Packet packet;
    if (data_->reply.has_packet())
        packet.Swap(data_->reply.mutable_packet());
    data_->reply.clear_packet();
    return packet;
}

proto::file_transfer::List FileTask::takeReplyFileList()
{
    CHECK(data_);
    DCHECK_CALLED_ON_VALID_THREAD(data_->thread_checker);
    proto::file_transfer::List list;
    if (data_->reply.has_file_list())
        list.Swap(data_->reply.mutable_file_list());
    data_->reply.clear_file_list();
    return list;
}

void registerFileTaskMetaTypes()
{
    qRegisterMetaType<FileTask>("FileTask");
    qRegisterMetaType<FileTask::Target>("FileTask::Target");
}
