#ifndef COMMON_FILE_FILE_DEPACKETIZER_H
#define COMMON_FILE_FILE_DEPACKETIZER_H

#include "messages/file_transfer.pb.h"

#include <QString>

#include <functional>
#include <memory>

class QFile;
struct statvfs;

// Writes the packets of one copy into its target file and checks that they fit together. An
// unfinished target never survives: the copy grows under a temporary name in the target's folder
// and takes the target's name only after its last packet, so that a copy that fails, is
// cancelled, loses its connection or dies with the program leaves no part of a file under the
// name. Destroying the depacketizer before the last packet deletes what it wrote.
//
// A replacement has the old file's mode and is renamed over it, which leaves the old file as it
// was until then. A new file never replaces one that took its name while it was copied.
//
// The size the first packet announces must fit the free space of the target's volume: a larger
// file fails at once, as a write to a full volume would, with nothing of it written. A volume
// that tells no size takes any file, as far as its writes go.
//
// Owned by the request handler for the length of one upload; not safe for concurrent use.
class FileDepacketizer
{
public:
    // Asks for the size and free space of the volume that holds an open file, as fstatvfs
    // does (0 when answered); tests give other answers.
    using VolumeQuery = std::function<int(int fd, struct statvfs* volume)>;

    ~FileDepacketizer();

    // Without |overwrite| the target is created and must not exist yet; with it an existing
    // regular file is replaced once the copy is complete. Null when the file cannot be created.
    // An empty |volume_query| is fstatvfs.
    static std::unique_ptr<FileDepacketizer> create(const QString& path, bool overwrite,
                                                    VolumeQuery volume_query = {});

    // False when the packet breaks the stream's rules or cannot be written.
    bool writeNextPacket(const proto::file_transfer::Packet& packet);

    // Whether the packet refused last was refused for want of room: its file is larger than
    // the volume's free space, or the volume filled up under a write.
    bool isVolumeFull() const { return volume_full_; }

private:
    FileDepacketizer(const QString& target_path, std::unique_ptr<QFile> file, bool replaces,
                     VolumeQuery volume_query);

    // Closes the complete file and gives it the target's name.
    bool doFinish();

    const QString target_path_;
    std::unique_ptr<QFile> file_;  // Open until the file is complete; under a temporary name.
    const bool replaces_;
    const VolumeQuery volume_query_;
    bool finished_ = false;
    bool volume_full_ = false;
    qint64 file_size_ = 0;
    qint64 left_size_ = 0;

    Q_DISABLE_COPY_MOVE(FileDepacketizer)
};

#endif  // COMMON_FILE_FILE_DEPACKETIZER_H
