/*
 * Makes folders that only their owner can enter, in two separate ways. One makes a single folder,
 * then judges whatever now lies at that name. The other walks up to the nearest existing ancestor
 * and creates downward from there, checking neither owner nor mode.
 */
#include "base/private_directory.h"

#include "base/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>

bool makePrivateDirectory(const QString& path, uint uid)
{
    const QByteArray native = QFile::encodeName(path);

    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
    {
        PLOG(LS_ERROR) << "Unable to create directory" << path;
        return false;
    }

    struct stat info;
    // lstat describes a link itself, not its target, so a link fails the directory test below.
    if (::lstat(native.constData(), &info) != 0)
    {
        PLOG(LS_ERROR) << "Unable to read directory" << path;
        return false;
    }

    if (!S_ISDIR(info.st_mode) || info.st_uid != uid)
    {
        LOG(LS_ERROR) << "Not a directory of this user:" << path;
        return false;
    }

    // 0750 & 077 is 050, so chmod runs; 0700 gives 0 and is left alone.
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
    {
        PLOG(LS_ERROR) << "Unable to restrict directory" << path;
        return false;
    }

    return true;
}

bool makePrivatePath(const QString& path)
{
    QStringList missing;
    QString current = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo::exists(current))
    {
        // Prepending puts parents first, as mkdir needs them: /x/a before /x/a/b.
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }

    // One by one and born private, so that no folder is ever open to others, not even briefly.
    for (const QString& folder : std::as_const(missing))
    {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(path).isDir();
}
