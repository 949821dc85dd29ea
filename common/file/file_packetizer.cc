/*
 * Cuts a regular file into consecutive packets, one for each request. The size is taken once at
 * opening, and the count of bytes left gives both the read offset and the first and last flags, so
 * packets can't be repeated or skipped.
 */
#include "common/file/file_packetizer.h"

#include "base/logging.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

FilePacketizer::FilePacketizer(std::unique_ptr<QFile> file, qint64 file_size)
    : file_(std::move(file)), file_size_(file_size), left_size_(file_size)
{
}

FilePacketizer::~FilePacketizer() = default;

// static
std::unique_ptr<FilePacketizer> FilePacketizer::create(const QString& path)
{
    // Directories, devices and pipes have no size to copy against, and opening a pipe would
    // block the worker.
    if (!QFileInfo(path).isFile())
        return nullptr;

    auto file = std::make_unique<QFile>(path);
    // Unbuffered: every packet is read straight into its message.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;

    // Fixed for the whole copy: bytes appended later are not sent, and a file that shrinks ends in
    // a failed read.
    const qint64 size = file->size();
    return std::unique_ptr<FilePacketizer>(new FilePacketizer(std::move(file), size));
}

std::unique_ptr<proto::file_transfer::Packet> FilePacketizer::readNextPacket(
    const proto::file_transfer::PacketRequest& request)
{
    auto packet = std::make_unique<proto::file_transfer::Packet>();

    if (request.flags() & proto::file_transfer::PacketRequest::CANCEL)
    {
        // The file and the position stay untouched.
        packet->set_flags(proto::file_transfer::Packet::LAST_PACKET);
        return packet;
    }

    // A file of 600000 bytes gives packets of 262144, 262144 and 75712 bytes; an empty one gives a
    // single packet without data, both first and last.
    const qint64 packet_size = std::min(left_size_, kPacketSize);
    std::string* data = packet->mutable_data();
    data->resize(static_cast<size_t>(packet_size));

    // The file is closed after its last packet, so a further request ends here with null.
    if (!file_->isOpen() || !file_->seek(file_size_ - left_size_))
    {
        LOG(LS_ERROR) << "Unable to seek file";
        return nullptr;
    }

    if (packet_size > 0 && file_->read(data->data(), packet_size) != packet_size)
    {
        LOG(LS_ERROR) << "Unable to read file";
        return nullptr;
    }

    quint32 flags = proto::file_transfer::Packet::NO_FLAGS;
    if (left_size_ == file_size_)
    {
        flags |= proto::file_transfer::Packet::FIRST_PACKET;
        packet->set_file_size(static_cast<quint64>(file_size_));
    }

    left_size_ -= packet_size;
    if (left_size_ == 0)
    {
        file_->close();
        flags |= proto::file_transfer::Packet::LAST_PACKET;
    }

    packet->set_flags(flags);
    return packet;
}
