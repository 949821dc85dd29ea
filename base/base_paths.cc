/*
 * Derives directories from the environment afresh on each call, keeping nothing between calls; the
 * application paths add one suffix to the generic ones.
 */
#include "base/base_paths.h"

namespace
{

const char kAppDirName[] = "/fyrel";

}  // namespace

// static
QString BasePaths::genericConfigDir()
{
    return QStringLiteral("/etc");
}

// static
QString BasePaths::userHome()
{
    return qEnvironmentVariable("HOME");
}

// static
QString BasePaths::genericUserDataDir()
{
    const QString xdg_data_home = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg_data_home.isEmpty())
        return xdg_data_home;

    const QString home = userHome();
    // Passing the empty result on matters: appending to it would give "/.local/share", a path
    // below the file system's root.
    if (home.isEmpty())
        return QString();
    return home + QStringLiteral("/.local/share");
}

// static
QString BasePaths::appUserDataDir()
{
    const QString dir = genericUserDataDir();
    if (dir.isEmpty())
        return QString();
    return dir + QLatin1String(kAppDirName);
}

// static
QString BasePaths::appConfigDir()
{
    return genericConfigDir() + QLatin1String(kAppDirName);
}
