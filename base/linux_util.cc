/*
 * Detects ALT Linux by its release file, checked at each call.
 */
#include "base/linux_util.h"

#include <QFileInfo>

// static
bool LinuxUtil::isAltLinux()
{
    return QFileInfo::exists(QStringLiteral("/etc/altlinux-release"));
}
