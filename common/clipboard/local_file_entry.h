#ifndef COMMON_CLIPBOARD_LOCAL_FILE_ENTRY_H
#define COMMON_CLIPBOARD_LOCAL_FILE_ENTRY_H

#include <QList>
#include <QMetaType>
#include <QString>

// One file or directory of a local clipboard file list: what a clipboard back end announces and
// the clipboard file transfer serves by index. Only the path and the directory flag are read;
// the size and times travel along for back ends that fill them. A plain value.
struct LocalFileEntry
{
    QString path;
    bool is_dir = false;
    qint64 file_size = 0;
    qint64 create_time = 0;
    qint64 access_time = 0;
    qint64 modify_time = 0;
};

Q_DECLARE_METATYPE(LocalFileEntry)
Q_DECLARE_METATYPE(QList<LocalFileEntry>)

#endif  // COMMON_CLIPBOARD_LOCAL_FILE_ENTRY_H
