#include "client/settings/settings_file.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

mode_t toMode(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    if (permissions & QFileDevice::ReadOwner)
        mode |= S_IRUSR;
    if (permissions & QFileDevice::WriteOwner)
        mode |= S_IWUSR;
    if (permissions & QFileDevice::ExeOwner)
        mode |= S_IXUSR;
    if (permissions & QFileDevice::ReadGroup)
        mode |= S_IRGRP;
    if (permissions & QFileDevice::WriteGroup)
        mode |= S_IWGRP;
    if (permissions & QFileDevice::ExeGroup)
        mode |= S_IXGRP;
    if (permissions & QFileDevice::ReadOther)
        mode |= S_IROTH;
    if (permissions & QFileDevice::WriteOther)
        mode |= S_IWOTH;
    if (permissions & QFileDevice::ExeOther)
        mode |= S_IXOTH;
    return mode;
}

}  // namespace

void prepareSettingsFile(const QString& file_path, QFileDevice::Permissions dir_mode,
                         QFileDevice::Permissions file_mode)
{
    if (file_path.isEmpty())
        return;

    const QFileInfo file_info(file_path);
    const QString dir_path = file_info.absolutePath();
    if (!QFileInfo::exists(dir_path))
    {
        const QFileInfo dir_info(dir_path);
        QDir().mkpath(dir_info.absolutePath());
        // mkdir() applies the mode itself (less the umask, which never adds bits), so the folder
        // is never visible with a wider one.
        QDir().mkdir(dir_path, dir_mode);
    }

    const QByteArray native = QFile::encodeName(file_info.absoluteFilePath());
    // O_EXCL: an existing file, its contents and its mode are left alone.
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, toMode(file_mode));
    if (fd == -1)
        return;
    // The umask may have taken bits the caller asked for (a world-readable system file).
    ::fchmod(fd, toMode(file_mode));
    ::close(fd);
}
