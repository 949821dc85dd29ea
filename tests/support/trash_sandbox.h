#ifndef TESTS_SUPPORT_TRASH_SANDBOX_H
#define TESTS_SUPPORT_TRASH_SANDBOX_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace test
{

// Keeps QFile::moveToTrash within a test's own folders while it lives. Qt takes the trash under
// XDG_DATA_HOME only for files on the home folder's file system; for any other file (and for
// every file when HOME is missing) it makes ".Trash-<uid>" at the top of the file's file system,
// such as "/". So HOME points at a temporary folder here, and the working directory, where Qt
// puts a file when no trash folder can be made, at another. Both are restored at the end.
class TrashSandbox
{
public:
    TrashSandbox();
    ~TrashSandbox();

    // Whether a file at |path| can only go to the trash under XDG_DATA_HOME (or the working
    // directory): Qt takes it for the file system of the temporary home.
    bool covers(const QString& path) const;
    QString workingDir() const { return working_dir_.path(); }

private:
    QTemporaryDir home_;
    QTemporaryDir working_dir_;
    bool had_home_ = false;
    QByteArray old_home_;
    QString old_working_dir_;

    Q_DISABLE_COPY(TrashSandbox)
};

}  // namespace test

#endif  // TESTS_SUPPORT_TRASH_SANDBOX_H
