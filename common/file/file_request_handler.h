#ifndef COMMON_FILE_FILE_REQUEST_HANDLER_H
#define COMMON_FILE_FILE_REQUEST_HANDLER_H

#include "common/file/file_depacketizer.h"
#include "messages/file_transfer.pb.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class FilePacketizer;
class FileTask;

// Executes file requests on this computer and fills their replies with the codes a host gives
// for the same requests, so the engines treat both sides alike. Keeps at most one file open for
// reading and one for writing, which is how one copy step spans several requests.
//
// Made by the file worker on its own thread (a child of the worker) and used there only.
class FileRequestHandler final : public QObject
{
    Q_OBJECT

public:
    // A mounted file system as the drive list sees it.
    struct Volume
    {
        QString root_path;
        QByteArray file_system_type;
        bool is_valid = false;
        bool is_ready = false;
    };
    using VolumeLister = std::function<QList<Volume>()>;

    explicit FileRequestHandler(QObject* parent = nullptr);
    ~FileRequestHandler() override;

    // The mounted volumes, in the order the system lists its mounts.
    static QList<Volume> systemVolumes();
    // Where the drive list takes its volumes from; systemVolumes unless replaced (tests: a
    // container shows little but overlay and tmpfs).
    void setVolumeLister(VolumeLister lister);
    // How uploads ask their volume for its free space; fstatvfs unless replaced (tests).
    void setVolumeQuery(FileDepacketizer::VolumeQuery query);

    // Fills the reply and hands it to the task, synchronously.
    void doRequest(const FileTask& task);
    void doRequest(const proto::file_transfer::Request& request,
                   proto::file_transfer::Reply* reply);

private:
    void doDriveListRequest(proto::file_transfer::Reply* reply);
    void doFileListRequest(const proto::file_transfer::ListRequest& request,
                           proto::file_transfer::Reply* reply);
    void doCreateDirectoryRequest(const proto::file_transfer::CreateDirectoryRequest& request,
                                  proto::file_transfer::Reply* reply);
    void doRenameRequest(const proto::file_transfer::RenameRequest& request,
                         proto::file_transfer::Reply* reply);
    void doRemoveRequest(const proto::file_transfer::RemoveRequest& request,
                         proto::file_transfer::Reply* reply);
    void doDownloadRequest(const proto::file_transfer::DownloadRequest& request,
                           proto::file_transfer::Reply* reply);
    void doUploadRequest(const proto::file_transfer::UploadRequest& request,
                         proto::file_transfer::Reply* reply);
    void doPacketRequest(const proto::file_transfer::PacketRequest& request,
                         proto::file_transfer::Reply* reply);
    void doPacket(const proto::file_transfer::Packet& packet, proto::file_transfer::Reply* reply);

    VolumeLister volume_lister_;
    FileDepacketizer::VolumeQuery volume_query_;
    std::unique_ptr<FilePacketizer> packetizer_;
    std::unique_ptr<FileDepacketizer> depacketizer_;

    Q_DISABLE_COPY_MOVE(FileRequestHandler)
};

#endif  // COMMON_FILE_FILE_REQUEST_HANDLER_H
