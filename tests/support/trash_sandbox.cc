#include "tests/support/trash_sandbox.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

namespace test
{

TrashSandbox::TrashSandbox()
    : had_home_(qEnvironmentVariableIsSet("HOME")),
      old_home_(qgetenv("HOME")),
      old_working_dir_(QDir::currentPath())
{
    qputenv("HOME", QFile::encodeName(home_.path()));
    QDir::setCurrent(working_dir_.path());
}

TrashSandbox::~TrashSandbox()
{
    QDir::setCurrent(old_working_dir_);
    if (had_home_)
        qputenv("HOME", old_home_);
    else
        qunsetenv("HOME");
}

bool TrashSandbox::covers(const QString& path) const
{
    if (!home_.isValid() || !working_dir_.isValid() ||
        QDir::currentPath() != QDir(working_dir_.path()).canonicalPath())
    {
        return false;
    }
    // The comparison Qt makes: where no mount is known for either (a chroot, whose root is no
    // mount point of its own), both count as one file system and the home trash is used.
    return QStorageInfo(path) == QStorageInfo(QDir::home());
}

}  // namespace test
