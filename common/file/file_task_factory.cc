#include "common/file/file_task_factory.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"

FileTaskFactory::FileTaskFactory(FileTask::Target target, QObject* parent)
    : QObject(parent), target_(target)
{
}

FileTaskFactory::~FileTaskFactory() = default;

FileTask FileTaskFactory::driveList()
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Request request;
    request.mutable_drive_list_request()->set_dummy(1);
    return makeTask(std::move(request));
}

FileTask FileTaskFactory::fileList(const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Request request;
    request.mutable_file_list_request()->set_path(path.toStdString());
    return makeTask(std::move(request));
}

FileTask FileTaskFactory::createDirectory(const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Request request;
    request.mutable_create_directory_request()->set_path(path.toStdString());
    return makeTask(std::move(request));
}

FileTask FileTaskFactory::rename(const QString& old_path, const QString& new_path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Request request;
    proto::file_transfer::RenameRequest* rename = request.mutable_rename_request();
    rename->set_old_name(old_path.toStdString());
    rename->set_new_name(new_path.toStdString());
    return makeTask(std::move(request));
}

FileTask FileTaskFactory::remove(const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Request request;
    request.mutable_remove_request()->set_path(path.toStdString());
    return makeTask(std::move(request));
}

FileTask FileTaskFactory::download(const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Request request;
    request.mutable_download_request()->set_path(path.toStdString());
    return makeTask(std::move(request));
}

FileTask FileTaskFactory::upload(const QString& path, bool overwrite)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Request request;
    proto::file_transfer::UploadRequest* upload = request.mutable_upload_request();
    upload->set_path(path.toStdString());
    upload->set_overwrite(overwrite);
    return makeTask(std::move(request));
}

FileTask FileTaskFactory::packetRequest(quint32 flags)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Request request;
    request.mutable_packet_request()->set_flags(flags);
    return makeTask(std::move(request));
}

FileTask FileTaskFactory::packet(const proto::file_transfer::Packet& packet)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Request request;
    *request.mutable_packet() = packet;
    return makeTask(std::move(request));
}

FileTask FileTaskFactory::packet(proto::file_transfer::Packet&& packet)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Request request;
    request.mutable_packet()->Swap(&packet);
    return makeTask(std::move(request));
}

FileTask FileTaskFactory::makeTask(proto::file_transfer::Request&& request)
{
    return FileTask(QPointer<FileTaskFactory>(this), std::move(request), target_);
}
