#include "client/file_transfer/file_transfer_progress.h"

#include <algorithm>
#include <limits>

namespace
{

constexpr qint64 kMaxSize = std::numeric_limits<qint64>::max();

qint64 saturatedSum(qint64 a, qint64 b)
{
    return a > kMaxSize - b ? kMaxSize : a + b;
}

}  // namespace

void FileTransferProgress::setTotalSize(qint64 total_size)
{
    total_size_ = std::max<qint64>(total_size, 0);
    total_done_ = 0;
    file_size_ = 0;
    file_done_ = 0;
}

void FileTransferProgress::startFile(qint64 listed_size)
{
    file_size_ = std::max<qint64>(listed_size, 0);
    file_done_ = 0;
}

void FileTransferProgress::setFileSize(qint64 file_size)
{
    file_size = std::max<qint64>(file_size, 0);
    // The whole copy counted the file with the size it had so far.
    total_size_ = saturatedSum(std::max<qint64>(total_size_ - file_size_, 0), file_size);
    file_size_ = file_size;
    if (file_done_ > file_size_)
    {
        total_done_ = std::max<qint64>(total_done_ - (file_done_ - file_size_), 0);
        file_done_ = file_size_;
    }
}

qint64 FileTransferProgress::addWritten(qint64 bytes)
{
    const qint64 added = std::clamp<qint64>(bytes, 0, file_size_ - file_done_);
    file_done_ += added;
    total_done_ = saturatedSum(total_done_, added);
    return added;
}

// static
int FileTransferProgress::percentage(qint64 done, qint64 size)
{
    if (size <= 0)
        return 0;
    done = std::clamp<qint64>(done, 0, size);
    if (size <= kMaxSize / 100)
        return static_cast<int>(done * 100 / size);
    return static_cast<int>(std::min<qint64>(done / (size / 100), 100));
}
