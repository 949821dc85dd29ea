#include "common/file/file_depacketizer.h"

#include "base/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

namespace
{

constexpr int kTemporaryNameAttempts = 16;

// The target's name cut so that the temporary name stays within the file system's limit of 255
// bytes even for the longest names the transfer accepts.
QString shortenedName(QString name)
{
    constexpr qsizetype kMaxBytes = 200;
    while (QFile::encodeName(name).size() > kMaxBytes)
    {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return name;
}

// A new, exclusively created file beside |target_path| for the copy to grow in.
std::unique_ptr<QFile> createPartFile(const QString& target_path, std::optional<mode_t> mode)
{
    const QFileInfo target(target_path);
    const QDir folder = target.absoluteDir();

    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt)
    {
        const QString name =
            QStringLiteral(".%1.%2.part")
                .arg(shortenedName(target.fileName()))
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        auto file = std::make_unique<QFile>(folder.filePath(name));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        {
            // The mode the old file had, not the one the umask leaves.
            if (mode && fchmod(file->handle(), *mode) != 0)
                PLOG(LS_WARNING) << "Unable to set file mode:" << file->fileName();
            return file;
        }
        if (!file->exists())
            break;  // Not a name clash: the folder refuses new files.
    }
    return nullptr;
}

// Gives the complete file |from| the name |to| unless something has taken that name meanwhile,
// which is never replaced. errno tells why it failed.
bool moveIntoPlace(const QByteArray& from, const QByteArray& to)
{
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;

    // File systems without that rename still make links, which never replace either.
    if (link(from.constData(), to.constData()) != 0)
        return false;
    if (unlink(from.constData()) != 0)
        PLOG(LS_WARNING) << "Unable to remove file:" << QFile::decodeName(from);
    return true;
}

// Whether the volume that holds |file| has room for |size| more bytes, as far as the user may
// fill it; true when the volume does not tell.
bool volumeHasRoom(const FileDepacketizer::VolumeQuery& query, const QFile& file, qint64 size)
{
    struct statvfs volume = {};
    if ((query ? query(file.handle(), &volume) : fstatvfs(file.handle(), &volume)) != 0)
    {
        PLOG(LS_WARNING) << "Unable to get the free space of the volume";
        return true;
    }
    const quint64 block_size = volume.f_frsize ? volume.f_frsize : volume.f_bsize;
    // File systems whose back end has no size (several FUSE ones) answer zeros: a volume without
    // blocks, or without a block size, says nothing of what its writes will find.
    if (block_size == 0 || volume.f_blocks == 0)
        return true;
    const quint64 blocks = volume.f_bavail;
    if (blocks > std::numeric_limits<quint64>::max() / block_size)
        return true;
    const quint64 available = blocks * block_size;
    if (static_cast<quint64>(size) <= available)
        return true;
    LOG(LS_ERROR) << "Not enough free space for the file:" << size << "bytes announced,"
                  << available << "bytes free";
    return false;
}

}  // namespace

FileDepacketizer::FileDepacketizer(const QString& target_path, std::unique_ptr<QFile> file,
                                   bool replaces, VolumeQuery volume_query)
    : target_path_(target_path),
      file_(std::move(file)),
      replaces_(replaces),
      volume_query_(std::move(volume_query))
{
}

FileDepacketizer::~FileDepacketizer()
{
    if (finished_)
        return;

    // Only ever the temporary file this object created, never the target.
    const QString written = file_->fileName();
    file_->close();
    if (!QFile::remove(written))
        LOG(LS_WARNING) << "Unable to remove unfinished file:" << written;
}

// static
std::unique_ptr<FileDepacketizer> FileDepacketizer::create(const QString& path, bool overwrite,
                                                           VolumeQuery volume_query)
{
    const QByteArray encoded_path = QFile::encodeName(path);

    // Anything under the name, a dangling link too, makes a new file impossible.
    struct stat target_stat;
    if (!overwrite && lstat(encoded_path.constData(), &target_stat) == 0)
        return nullptr;

    // A missing target gets the mode any new file gets; an existing one keeps its own.
    std::optional<mode_t> mode;
    if (overwrite && stat(encoded_path.constData(), &target_stat) == 0)
    {
        if (!S_ISREG(target_stat.st_mode))
            return nullptr;  // Never put a file in place of a folder or a device.
        // Renaming over a file needs no right to the file itself; a file the user could not
        // have truncated is not replaced either.
        if (access(encoded_path.constData(), W_OK) != 0)
            return nullptr;
        mode = target_stat.st_mode & 07777;
    }

    std::unique_ptr<QFile> file = createPartFile(path, mode);
    if (!file)
        return nullptr;
    return std::unique_ptr<FileDepacketizer>(
        new FileDepacketizer(path, std::move(file), mode.has_value(), std::move(volume_query)));
}

bool FileDepacketizer::writeNextPacket(const proto::file_transfer::Packet& packet)
{
    volume_full_ = false;
    if (finished_)
    {
        LOG(LS_ERROR) << "Packet after the last packet";
        return false;
    }

    const qint64 packet_size = static_cast<qint64>(packet.data().size());
    const bool first = packet.flags() & proto::file_transfer::Packet::FIRST_PACKET;
    const bool last = packet.flags() & proto::file_transfer::Packet::LAST_PACKET;

    if (first)
    {
        if (file_size_ != 0)
        {
            LOG(LS_ERROR) << "Repeated first packet";
            return false;
        }

        if (packet_size == 0)
        {
            if (!last)
            {
                LOG(LS_ERROR) << "Wrong packet size";
                return false;
            }
            // An empty file is only complete when it is meant to be empty; anything else would
            // let a faulty peer turn every file into an empty one that counts as copied.
            if (packet.file_size() != 0)
            {
                LOG(LS_ERROR) << "Incomplete file:" << packet.file_size() << "bytes are missing";
                return false;
            }
            return doFinish();
        }

        if (packet.file_size() > static_cast<quint64>(std::numeric_limits<qint64>::max()))
        {
            LOG(LS_ERROR) << "Wrong file size:" << packet.file_size();
            return false;
        }
        // A file larger than the volume's free space fails now, as its writes would fail once
        // the volume is full, and before the first of them: nothing of it fills the disk.
        const qint64 file_size = static_cast<qint64>(packet.file_size());
        if (!volumeHasRoom(volume_query_, *file_, file_size))
        {
            volume_full_ = true;
            return false;
        }
        file_size_ = file_size;
        left_size_ = file_size_;
    }
    else if (packet_size == 0)
    {
        if (!last)
        {
            LOG(LS_ERROR) << "Wrong packet size";
            return false;
        }
        // The answer to a cancel: the file stays unfinished and goes with this object.
        return true;
    }

    if (left_size_ < packet_size)
    {
        LOG(LS_ERROR) << "Packet data exceeds remaining file size";
        return false;
    }

    if (!file_->seek(file_size_ - left_size_))
    {
        LOG(LS_ERROR) << "seek failed";
        return false;
    }

    errno = 0;
    if (file_->write(packet.data().data(), packet_size) != packet_size)
    {
        volume_full_ = errno == ENOSPC || errno == EDQUOT;
        PLOG(LS_ERROR) << "Unable to write file";
        return false;
    }

    left_size_ -= packet_size;

    if (!last)
        return true;

    if (left_size_ != 0)
    {
        LOG(LS_ERROR) << "Incomplete file:" << left_size_ << "bytes are missing";
        return false;
    }

    file_size_ = 0;
    return doFinish();
}

bool FileDepacketizer::doFinish()
{
    const QString written = file_->fileName();
    file_->close();
    if (file_->error() != QFileDevice::NoError)
    {
        LOG(LS_ERROR) << "Unable to write file";
        return false;
    }

    const QByteArray from = QFile::encodeName(written);
    const QByteArray to = QFile::encodeName(target_path_);
    if (replaces_)
    {
        if (std::rename(from.constData(), to.constData()) != 0)
        {
            PLOG(LS_ERROR) << "Unable to replace file:" << target_path_;
            return false;
        }
    }
    else if (!moveIntoPlace(from, to))
    {
        PLOG(LS_ERROR) << "Unable to create file:" << target_path_;
        return false;
    }

    finished_ = true;
    return true;
}
