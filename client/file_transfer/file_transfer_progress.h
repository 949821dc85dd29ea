#ifndef CLIENT_FILE_TRANSFER_FILE_TRANSFER_PROGRESS_H
#define CLIENT_FILE_TRANSFER_FILE_TRANSFER_PROGRESS_H

#include <QtGlobal>

// What a copy has done, in bytes and in the percentages it shows: of the whole copy and of the
// file under way. A file counts with its listed size until its first packet tells how large it
// really is; from then on with that size, and the whole copy's size grows or shrinks by the
// difference, so that 100 % of a file and of the copy mean that everything has been written,
// also for a file that changed since it was listed. Bytes count as the target writes them.
//
// Sizes come from a peer: every sum saturates and every percentage stays within 0 … 100.
// A value type of the copy engine, on its thread.
class FileTransferProgress
{
public:
    // The sizes of every step, as listed; starts anew.
    void setTotalSize(qint64 total_size);
    // A file step starts, or starts again, with nothing of it written.
    void startFile(qint64 listed_size);
    // The size the file's first packet gives.
    void setFileSize(qint64 file_size);
    // The target has written |bytes| more of the file; returns how many of them count, which is
    // none past the file's size.
    qint64 addWritten(qint64 bytes);

    qint64 totalSize() const { return total_size_; }
    qint64 totalDone() const { return total_done_; }
    qint64 fileSize() const { return file_size_; }
    qint64 fileDone() const { return file_done_; }
    int totalPercentage() const { return percentage(total_done_, total_size_); }
    int filePercentage() const { return percentage(file_done_, file_size_); }

    // |done| of |size| in whole percent, rounded down; 0 for an empty size.
    static int percentage(qint64 done, qint64 size);

private:
    qint64 total_size_ = 0;
    qint64 total_done_ = 0;
    qint64 file_size_ = 0;
    qint64 file_done_ = 0;
};

#endif  // CLIENT_FILE_TRANSFER_FILE_TRANSFER_PROGRESS_H
