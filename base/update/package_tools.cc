/*
 * Keeps one process-wide set of tool paths behind a mutex. Each path getter and the format choice
 * work on a copy taken under that lock, so the file system checks run without holding it.
 */
#include "base/update/package_tools.h"

#include <QFileInfo>

#include <mutex>

namespace
{

std::mutex g_mutex;

PackageTools::Paths& paths()
{
    static PackageTools::Paths instance;
    return instance;
}

PackageTools::Paths current()
{
    std::lock_guard lock(g_mutex);
    return paths();
}

}  // namespace

// static
QString PackageTools::aptGet()
{
    return current().apt_get;
}

// static
QString PackageTools::dnf()
{
    return current().dnf;
}

// static
QString PackageTools::systemdRun()
{
    return current().systemd_run;
}

// static
QString PackageTools::pkexec()
{
    return current().pkexec;
}

// static
bool PackageTools::isAltLinux()
{
    return QFileInfo::exists(current().alt_linux_release);
}

// static
bool PackageTools::isExecutable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// static
QString PackageTools::packageFormat()
{
    // One copy serves all the checks, so a concurrent setForTesting() cannot mix two sets. The
    // marker goes first because ALT Linux has apt-get too and would otherwise be reported as
    // "deb".
    const Paths tools = current();
    if (QFileInfo::exists(tools.alt_linux_release))
        return QStringLiteral("rpm");
    if (isExecutable(tools.apt_get))
        return QStringLiteral("deb");
    if (isExecutable(tools.dnf))
        return QStringLiteral("rpm");
    return QString();
}

// static
void PackageTools::setForTesting(const Paths& paths_for_testing)
{
    std::lock_guard lock(g_mutex);
    paths() = paths_for_testing;
}
