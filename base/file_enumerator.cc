#include "base/file_enumerator.h"

#include <QDateTime>
#include <QDir>

FileEnumerator::FileEnumerator(const QString& path)
{
    // Links are left out so that a listing never leads the peer outside the directory it asked for.
    file_info_.entries_ = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
        QDir::NoSort);
}

FileEnumerator::~FileEnumerator() = default;

bool FileEnumerator::isAtEnd() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return file_info_.index_ >= file_info_.entries_.size();
}

void FileEnumerator::advance()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    ++file_info_.index_;
}

bool FileEnumerator::FileInfo::isDirectory() const
{
    return entries_[index_].isDir();
}

QString FileEnumerator::FileInfo::name() const
{
    return entries_[index_].fileName();
}

qint64 FileEnumerator::FileInfo::size() const
{
    return entries_[index_].size();
}

qint64 FileEnumerator::FileInfo::lastWriteTime() const
{
    return entries_[index_].fileTime(QFileDevice::FileModificationTime).toSecsSinceEpoch();
}
