/*
 * Chooses the folder where both ends of the local socket meet and builds the socket and lock paths
 * inside it. Candidates are tried in a fixed order, each has to pass checkFolder, and only the
 * last one is ever created. Nothing is cached, so every call to folder() looks at the file system
 * again. The peer check stands apart and needs only a connected descriptor.
 */
#include "client/mcp/mcp_channel.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

enum class FolderCheck
{
    PRIVATE,
    // Given for ENOENT alone: another lstat failure, such as EACCES, counts as UNSAFE, so folder()
    // makes no attempt to create that path.
    MISSING,
    UNSAFE
};

// Only a real folder (a symlink could be swapped under us) of our own that nobody else may
// enter or change.
FolderCheck checkFolder(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? FolderCheck::MISSING : FolderCheck::UNSAFE;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return FolderCheck::UNSAFE;
    // The mask drops the setuid, setgid and sticky bits: 02700 passes, while 0750 and 0500 both
    // fail.
    if ((info.st_mode & 0777) != 0700)
        return FolderCheck::UNSAFE;
    return FolderCheck::PRIVATE;
}

QString uidText()
{
    return QString::number(static_cast<qulonglong>(::getuid()));
}

}  // namespace

// static
McpChannel::Roots McpChannel::Roots::current()
{
    Roots roots;
    roots.runtime_dir = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    return roots;
}

// static
QString McpChannel::name()
{
    return QStringLiteral("fyrel_client_mcp_") + uidText();
}

// static
QString McpChannel::folder(const Roots& roots, QString* error)
{
    // An empty or relative value is skipped, since a relative one would depend on each process's
    // working directory.
    if (roots.runtime_dir.startsWith(QLatin1Char('/')) &&
        checkFolder(roots.runtime_dir) == FolderCheck::PRIVATE)
    {
        return roots.runtime_dir;
    }

    const QString run_user = roots.run_user + QLatin1Char('/') + uidText();
    if (checkFolder(run_user) == FolderCheck::PRIVATE)
        return run_user;

    const QString fallback = roots.temp + QStringLiteral("/fyrel_client-") + uidText();
    // EEXIST is no error here: another process may have made the folder after checkFolder found it
    // missing.
    if (checkFolder(fallback) == FolderCheck::MISSING &&
        ::mkdir(QFile::encodeName(fallback).constData(), 0700) != 0 && errno != EEXIST)
    {
        if (error)
            *error = QStringLiteral("Unable to create %1: %2")
                         .arg(fallback, QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    // Checked again after making it: someone may have put something there first.
    if (checkFolder(fallback) != FolderCheck::PRIVATE)
    {
        if (error)
        {
            *error = QStringLiteral("%1 is not a private folder of this user").arg(fallback);
        }
        return QString();
    }
    return fallback;
}

// static
QString McpChannel::socketPath(const QString& folder)
{
    return folder + QLatin1Char('/') + name();
}

// static
QString McpChannel::lockPath(const QString& folder)
{
    return socketPath(folder) + QStringLiteral(".lock");
}

// static
bool McpChannel::isSameUserPeer(int fd)
{
    struct ucred credentials;
    socklen_t length = sizeof(credentials);
    // The kernel recorded these ids when the connection was set up; a failed or short read counts
    // as a foreign peer.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof(credentials))
    {
        return false;
    }
    return credentials.uid == ::getuid();
}
