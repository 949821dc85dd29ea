#ifndef BASE_FILE_ENUMERATOR_H
#define BASE_FILE_ENUMERATOR_H

#include "base/threading/thread_checker.h"

#include <QFileInfoList>
#include <QString>

// A snapshot of one local directory's entries (files and directories, hidden ones included,
// symbolic links never), walked one entry at a time in the file system's order. A missing or
// unreadable directory gives no entries. Belongs to the thread that made it.
class FileEnumerator
{
public:
    class FileInfo
    {
    public:
        // Each accessor reads the current entry; valid only while the enumerator is not at its end.
        bool isDirectory() const;
        QString name() const;
        qint64 size() const;
        // Modification time in seconds since 1970-01-01 UTC.
        qint64 lastWriteTime() const;

    private:
        friend class FileEnumerator;

        QFileInfoList entries_;
        int index_ = 0;
    };

    explicit FileEnumerator(const QString& path);
    ~FileEnumerator();

    bool isAtEnd() const;
    // Moves to the next entry. Callers check isAtEnd() first.
    void advance();
    const FileInfo& fileInfo() const { return file_info_; }

private:
    FileInfo file_info_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(FileEnumerator)
};

#endif  // BASE_FILE_ENUMERATOR_H
