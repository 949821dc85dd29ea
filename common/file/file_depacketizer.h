#ifndef COMMON_FILE_FILE_DEPACKETIZER_H
#define COMMON_FILE_FILE_DEPACKETIZER_H

#include "messages/file_transfer.pb.h"

#include <QString>

#include <memory>

class QFile;

// Writes the packets of one copy into its target file and checks that they fit together. An
// unfinished target never survives: destroying the depacketizer before the last packet deletes
// what it wrote.
//
// A replacement is written under a temporary name in the target's folder, with the old file's
// mode, and renamed over the target only after its last packet: a replace that fails, is
// cancelled or loses its connection leaves the old file as it was.
//
// Owned by the request handler for the length of one upload; not safe for concurrent use.
class FileDepacketizer
{
public:
    ~FileDepacketizer();

    // Without |overwrite| the target is created and must not exist yet; with it an existing
    // regular file is replaced once the copy is complete. Null when the file cannot be created.
    static std::unique_ptr<FileDepacketizer> create(const QString& path, bool overwrite);

    // False when the packet breaks the stream's rules or cannot be written.
    bool writeNextPacket(const proto::file_transfer::Packet& packet);

private:
    FileDepacketizer(const QString& target_path, std::unique_ptr<QFile> file, bool replaces);

    // Closes the complete file and, for a replacement, moves it over the target.
    bool doFinish();

    const QString target_path_;
    std::unique_ptr<QFile> file_;  // Open until the file is complete; its name may be temporary.
    const bool replaces_;
    bool finished_ = false;
    qint64 file_size_ = 0;
    qint64 left_size_ = 0;

    Q_DISABLE_COPY_MOVE(FileDepacketizer)
};

#endif  // COMMON_FILE_FILE_DEPACKETIZER_H
