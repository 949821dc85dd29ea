#include "common/file/file_request_handler.h"

#include "base/file_enumerator.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "common/file/file_depacketizer.h"
#include "common/file/file_packetizer.h"
#include "common/file/file_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <array>
#include <string_view>

namespace
{

// File systems that hold no user files.
constexpr std::array<std::string_view, 23> kPseudoFileSystems = {
    "squashfs", "tmpfs",    "devtmpfs", "ramfs",     "overlay", "proc",     "sysfs",      "cgroup",
    "cgroup2",  "devpts",   "mqueue",   "hugetlbfs", "debugfs", "tracefs",  "securityfs", "pstore",
    "bpf",      "configfs", "fusectl",  "nsfs",      "autofs",  "efivarfs", "binfmt_misc"};

// Mount points of the system's own, with everything below them.
constexpr std::array<std::string_view, 6> kSystemPaths = {"/snap", "/var/snap", "/boot",
                                                          "/sys",  "/proc",     "/dev"};

bool isUserVisible(const FileRequestHandler::Volume& volume)
{
    const std::string_view type(volume.file_system_type.constData(),
                                static_cast<size_t>(volume.file_system_type.size()));
    for (std::string_view pseudo : kPseudoFileSystems)
    {
        if (type == pseudo)
            return false;
    }

    for (std::string_view system_path : kSystemPaths)
    {
        const QString prefix =
            QString::fromLatin1(system_path.data(), static_cast<qsizetype>(system_path.size()));
        if (volume.root_path == prefix || volume.root_path.startsWith(prefix + QLatin1Char('/')))
            return false;
    }
    return true;
}

QString pathOf(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

}  // namespace

FileRequestHandler::FileRequestHandler(QObject* parent)
    : QObject(parent), volume_lister_(&FileRequestHandler::systemVolumes)
{
    LOG(LS_INFO) << "Ctor";
}

FileRequestHandler::~FileRequestHandler()
{
    LOG(LS_INFO) << "Dtor";
}

// static
QList<FileRequestHandler::Volume> FileRequestHandler::systemVolumes()
{
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes())
        volumes.append(
            {storage.rootPath(), storage.fileSystemType(), storage.isValid(), storage.isReady()});
    return volumes;
}

void FileRequestHandler::setVolumeLister(VolumeLister lister)
{
    DCHECK_ON_OBJECT_THREAD(this);
    volume_lister_ = std::move(lister);
}

void FileRequestHandler::setVolumeQuery(FileDepacketizer::VolumeQuery query)
{
    DCHECK_ON_OBJECT_THREAD(this);
    volume_query_ = std::move(query);
}

void FileRequestHandler::doRequest(const FileTask& task)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::file_transfer::Reply reply;
    doRequest(task.request(), &reply);
    FileTask(task).onReply(std::move(reply));
}

void FileRequestHandler::doRequest(const proto::file_transfer::Request& request,
                                   proto::file_transfer::Reply* reply)
{
    DCHECK_ON_OBJECT_THREAD(this);
    reply->set_request_id(request.request_id());

    if (request.has_drive_list_request())
        doDriveListRequest(reply);
    else if (request.has_file_list_request())
        doFileListRequest(request.file_list_request(), reply);
    else if (request.has_create_directory_request())
        doCreateDirectoryRequest(request.create_directory_request(), reply);
    else if (request.has_rename_request())
        doRenameRequest(request.rename_request(), reply);
    else if (request.has_remove_request())
        doRemoveRequest(request.remove_request(), reply);
    else if (request.has_download_request())
        doDownloadRequest(request.download_request(), reply);
    else if (request.has_upload_request())
        doUploadRequest(request.upload_request(), reply);
    else if (request.has_packet_request())
        doPacketRequest(request.packet_request(), reply);
    else if (request.has_packet())
        doPacket(request.packet(), reply);
    else
        reply->set_error_code(proto::file_transfer::ERROR_CODE_INVALID_REQUEST);
}

void FileRequestHandler::doDriveListRequest(proto::file_transfer::Reply* reply)
{
    proto::file_transfer::DriveList* drive_list = reply->mutable_drive_list();

    for (const Volume& volume : volume_lister_())
    {
        if (!volume.is_valid || !volume.is_ready || !isUserVisible(volume))
            continue;
        proto::file_transfer::DriveList::Item* item = drive_list->add_item();
        item->set_type(proto::file_transfer::DriveList::Item::TYPE_FIXED_DRIVE);
        item->set_path(volume.root_path.toStdString());
    }

    const std::array<
        std::pair<QStandardPaths::StandardLocation, proto::file_transfer::DriveList::Item::Type>, 5>
        kFolders = {{
            {QStandardPaths::DesktopLocation,
             proto::file_transfer::DriveList::Item::TYPE_DESKTOP_FOLDER},
            {QStandardPaths::HomeLocation, proto::file_transfer::DriveList::Item::TYPE_HOME_FOLDER},
            {QStandardPaths::DownloadLocation,
             proto::file_transfer::DriveList::Item::TYPE_DOWNLOADS_FOLDER},
            {QStandardPaths::DocumentsLocation,
             proto::file_transfer::DriveList::Item::TYPE_DOCUMENTS_FOLDER},
            {QStandardPaths::PicturesLocation,
             proto::file_transfer::DriveList::Item::TYPE_PICTURES_FOLDER},
        }};

    for (const auto& [location, type] : kFolders)
    {
        const QString path = QStandardPaths::writableLocation(location);
        if (path.isEmpty() || !QFileInfo(path).isDir())
            continue;
        proto::file_transfer::DriveList::Item* item = drive_list->add_item();
        item->set_type(type);
        item->set_path(path.toStdString());
    }

    reply->set_error_code(drive_list->item_size() > 0
                              ? proto::file_transfer::ERROR_CODE_SUCCESS
                              : proto::file_transfer::ERROR_CODE_NO_DRIVES_FOUND);
}

void FileRequestHandler::doFileListRequest(const proto::file_transfer::ListRequest& request,
                                           proto::file_transfer::Reply* reply)
{
    const QString path = pathOf(request.path());
    const QFileInfo info(path);

    if (!info.exists())
    {
        LOG(LS_WARNING) << "Requested directory not exists:" << path;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND);
        return;
    }

    if (!info.isDir())
    {
        LOG(LS_WARNING) << "Requested directory is not directory:" << path;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_INVALID_PATH_NAME);
        return;
    }

    proto::file_transfer::List* file_list = reply->mutable_file_list();
    for (FileEnumerator enumerator(path); !enumerator.isAtEnd(); enumerator.advance())
    {
        const FileEnumerator::FileInfo& entry = enumerator.fileInfo();
        proto::file_transfer::List::Item* item = file_list->add_item();
        item->set_name(entry.name().toStdString());
        item->set_size(static_cast<quint64>(entry.size()));
        item->set_modification_time(entry.lastWriteTime());
        item->set_is_directory(entry.isDirectory());
    }

    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doCreateDirectoryRequest(
    const proto::file_transfer::CreateDirectoryRequest& request, proto::file_transfer::Reply* reply)
{
    const QString path = pathOf(request.path());

    if (QFileInfo::exists(path))
    {
        LOG(LS_WARNING) << "Directory already exists:" << path;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS);
        return;
    }

    const QFileInfo cleaned(QDir::cleanPath(path));
    if (cleaned.fileName().isEmpty() || !QDir(cleaned.path()).mkdir(cleaned.fileName()))
    {
        LOG(LS_WARNING) << "Unable to create directory:" << path;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_ACCESS_DENIED);
        return;
    }

    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doRenameRequest(const proto::file_transfer::RenameRequest& request,
                                         proto::file_transfer::Reply* reply)
{
    const QString old_name = pathOf(request.old_name());
    const QString new_name = pathOf(request.new_name());

    if (old_name == new_name)
    {
        LOG(LS_WARNING) << "Name of new and old element is equal:" << old_name;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
        return;
    }

    if (!QFileInfo::exists(old_name))
    {
        LOG(LS_WARNING) << "File being renamed does not exist or cannot be accessed:" << old_name;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND);
        return;
    }

    if (QFileInfo::exists(new_name))
    {
        LOG(LS_WARNING) << "File with the new name already exists:" << new_name;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS);
        return;
    }

    if (!QDir().rename(old_name, new_name))
    {
        LOG(LS_WARNING) << "Failed to rename file from" << old_name << "to" << new_name;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_ACCESS_DENIED);
        return;
    }

    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doRemoveRequest(const proto::file_transfer::RemoveRequest& request,
                                         proto::file_transfer::Reply* reply)
{
    const QString path = pathOf(request.path());
    const QFileInfo info(path);

    if (!info.exists())
    {
        LOG(LS_WARNING) << "Path to be deleted was not found or could not be accessed:" << path;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND);
        return;
    }

    if (info.isDir())
    {
        const QFileInfo cleaned(QDir::cleanPath(path));
        if (!QDir(cleaned.path()).rmdir(cleaned.fileName()))
        {
            LOG(LS_WARNING) << "Unable to remove direcotry:" << path;
            reply->set_error_code(proto::file_transfer::ERROR_CODE_ACCESS_DENIED);
            return;
        }
    }
    else if (!QFile::remove(path))
    {
        // Removing an entry needs write access to its folder only; the file's own mode stays
        // untouched, also when the removal fails.
        LOG(LS_WARNING) << "Unable to remove file:" << path;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_ACCESS_DENIED);
        return;
    }

    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doDownloadRequest(const proto::file_transfer::DownloadRequest& request,
                                           proto::file_transfer::Reply* reply)
{
    const QString path = pathOf(request.path());

    packetizer_.reset();
    packetizer_ = FilePacketizer::create(path);
    if (!packetizer_)
    {
        LOG(LS_WARNING) << "Unable to open file:" << path;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_FILE_OPEN_ERROR);
        return;
    }

    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doUploadRequest(const proto::file_transfer::UploadRequest& request,
                                         proto::file_transfer::Reply* reply)
{
    const QString path = pathOf(request.path());

    if (!request.overwrite() && QFileInfo::exists(path))
    {
        LOG(LS_WARNING) << "File already exists:" << path;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS);
        return;
    }

    // The old writer goes first: an unfinished file it holds is deleted now.
    depacketizer_.reset();
    depacketizer_ = FileDepacketizer::create(path, request.overwrite(), volume_query_);
    if (!depacketizer_)
    {
        if (!request.overwrite() && QFileInfo::exists(path))
        {
            LOG(LS_WARNING) << "File already exists:" << path;
            reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS);
        }
        else
        {
            LOG(LS_WARNING) << "Unable to create file:" << path;
            reply->set_error_code(proto::file_transfer::ERROR_CODE_FILE_CREATE_ERROR);
        }
        return;
    }

    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doPacketRequest(const proto::file_transfer::PacketRequest& request,
                                         proto::file_transfer::Reply* reply)
{
    if (!packetizer_)
    {
        LOG(LS_ERROR) << "Unexpected file packet request";
        reply->set_error_code(proto::file_transfer::ERROR_CODE_UNKNOWN);
        return;
    }

    std::unique_ptr<proto::file_transfer::Packet> packet = packetizer_->readNextPacket(request);
    if (!packet)
    {
        packetizer_.reset();
        reply->set_error_code(proto::file_transfer::ERROR_CODE_FILE_READ_ERROR);
        return;
    }

    if (packet->flags() & proto::file_transfer::Packet::LAST_PACKET)
        packetizer_.reset();

    reply->set_allocated_packet(packet.release());
    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doPacket(const proto::file_transfer::Packet& packet,
                                  proto::file_transfer::Reply* reply)
{
    if (!depacketizer_)
    {
        LOG(LS_ERROR) << "Unexpected file packet";
        reply->set_error_code(proto::file_transfer::ERROR_CODE_UNKNOWN);
        return;
    }

    if (!depacketizer_->writeNextPacket(packet))
    {
        // A full volume is told apart, so that the user learns why the file was refused.
        const bool volume_full = depacketizer_->isVolumeFull();
        depacketizer_.reset();
        reply->set_error_code(volume_full ? proto::file_transfer::ERROR_CODE_DISK_FULL
                                          : proto::file_transfer::ERROR_CODE_FILE_WRITE_ERROR);
        return;
    }

    // A complete file was closed by the writer and stays; one still open (the answer to a
    // cancel) goes with it.
    if (packet.flags() & proto::file_transfer::Packet::LAST_PACKET)
        depacketizer_.reset();

    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}
