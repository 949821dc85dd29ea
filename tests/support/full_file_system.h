#ifndef TESTS_SUPPORT_FULL_FILE_SYSTEM_H
#define TESTS_SUPPORT_FULL_FILE_SYSTEM_H

#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace test
{

// A folder where writes fail for want of room, the way they fail on a full disk. Where the test
// may mount (root, as in CI) it is a small tmpfs in a mount namespace of the calling thread's
// own, so no other process sees it and nothing is left behind; fill() then fills it. Elsewhere it
// is a plain temporary folder, and fill() sets a file-size limit (RLIMIT_FSIZE, with SIGXFSZ
// ignored) on the process until this object goes. Put what must survive a failed write there
// before calling fill(). Writes on the calling thread only.
class FullFileSystem
{
public:
    FullFileSystem();
    ~FullFileSystem();

    bool isValid() const { return folder_.isValid(); }
    // Under the limit every file the process writes is bounded, a captured log too.
    bool isTmpfs() const { return mounted_; }
    // "tmpfs" or "file-size limit", for messages.
    const char* kind() const { return mounted_ ? "tmpfs" : "file-size limit"; }
    QString filePath(const QString& name) const;

    // Leaves room for about |room| more bytes: on tmpfs in all files together (whole pages), under
    // the limit in each file. False when that could not be done.
    bool fill(qint64 room);

private:
    QTemporaryDir folder_;
    QString mount_point_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit old_limit_{};
    struct sigaction old_action_
    {
    };
};

// For a case that needs a disk that fills up part-way through a write. In the test process: runs
// the case |filter| of this executable again, in a mount namespace of its own with a tmpfs of
// |size| (mount's size option, "64k") on a new folder that FYREL_FULL_DISK_DIR names, waits up to
// |timeout_ms| and checks that the case passed there, or skips the calling test where no such
// namespace can be made; true, and the caller returns. In that child: false, with |*folder| the
// tmpfs.
bool rerunOnSmallTmpfs(const QString& filter, const QString& size, int timeout_ms, QString* folder);

}  // namespace test

#endif  // TESTS_SUPPORT_FULL_FILE_SYSTEM_H
