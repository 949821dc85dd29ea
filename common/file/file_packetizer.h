#ifndef COMMON_FILE_FILE_PACKETIZER_H
#define COMMON_FILE_FILE_PACKETIZER_H

#include "messages/file_transfer.pb.h"

#include <QString>

#include <memory>

class QFile;

// Reads one open source file into the packets of a copy, one packet per request. Owned by the
// request handler for the length of one download; not safe for concurrent use.
class FilePacketizer
{
public:
    // Every packet but the last carries exactly this many bytes.
    static constexpr qint64 kPacketSize = 262144;

    ~FilePacketizer();

    // Opens a regular file read-only; null when it cannot be opened.
    static std::unique_ptr<FilePacketizer> create(const QString& path);

    // The next packet, or for a CANCEL request an empty packet that ends the file; null when the
    // file cannot be read.
    std::unique_ptr<proto::file_transfer::Packet> readNextPacket(
        const proto::file_transfer::PacketRequest& request);

private:
    FilePacketizer(std::unique_ptr<QFile> file, qint64 file_size);

    std::unique_ptr<QFile> file_;
    const qint64 file_size_;
    qint64 left_size_;

    Q_DISABLE_COPY_MOVE(FilePacketizer)
};

#endif  // COMMON_FILE_FILE_PACKETIZER_H
