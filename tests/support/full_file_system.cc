/*
 * Gives tests a place where writes run out of room, in two ways. FullFileSystem works inside the
 * test process: its constructor tries a private tmpfs, fill() uses up the space or sets a
 * file-size limit instead, and the destructor undoes whichever was done. rerunOnSmallTmpfs starts
 * the test executable again in a new namespace, and an environment variable tells the child which
 * folder to use.
 */
#include "tests/support/full_file_system.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace test
{

namespace
{

// Big enough for the files a test puts there first, small enough to fill in a moment.
constexpr const char kTmpfsOptions[] = "size=1m,mode=0700";

}  // namespace

FullFileSystem::FullFileSystem()
{
    if (!folder_.isValid())
        return;
    mount_point_ = folder_.filePath(QStringLiteral("fs"));
    const QByteArray mount_point = QFile::encodeName(mount_point_);
    if (mkdir(mount_point.constData(), 0700) != 0)
        return;

    // Mounts made after this are seen by this thread alone and go with the process.
    if (geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("tmpfs", mount_point.constData(), "tmpfs", MS_NOSUID | MS_NODEV, kTmpfsOptions) == 0)
    {
        // Set only when every step worked; otherwise fill() uses the size limit. Making the tree
        // private comes before the tmpfs mount, which could otherwise propagate to other
        // namespaces.
        mounted_ = true;
    }
}

FullFileSystem::~FullFileSystem()
{
    // The limit is lifted before the signal action returns, so no write in between can raise
    // SIGXFSZ with its old effect.
    if (limited_)
    {
        setrlimit(RLIMIT_FSIZE, &old_limit_);
        sigaction(SIGXFSZ, &old_action_, nullptr);
    }
    // Runs before |folder_| is destroyed, so the mount is off the folder when QTemporaryDir
    // removes it. A lazy unmount works even with files still open there.
    if (mounted_)
        umount2(QFile::encodeName(mount_point_).constData(), MNT_DETACH);
}

QString FullFileSystem::filePath(const QString& name) const
{
    return mount_point_ + QLatin1Char('/') + name;
}

bool FullFileSystem::fill(qint64 room)
{
    if (!isValid() || limited_)
        return false;

    if (!mounted_)
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        // With the signal ignored, a write past the limit fails with EFBIG instead of ending the
        // process.
        if (getrlimit(RLIMIT_FSIZE, &old_limit_) != 0 ||
            sigaction(SIGXFSZ, &ignore, &old_action_) != 0)
        {
            return false;
        }
        rlimit limit = old_limit_;
        // Only the soft limit changes, so the destructor can raise it again without privileges.
        limit.rlim_cur = static_cast<rlim_t>(room);
        limited_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return limited_;
    }

    // Every page the file system has, then |room| given back.
    const QByteArray filler = QFile::encodeName(filePath(QStringLiteral(".filler")));
    // O_EXCL makes a second fill() on the same tmpfs fail, as the filler already exists.
    const int fd = open(filler.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::vector<char> block(64 * 1024, 'f');
    off_t size = 0;
    for (;;)
    {
        const ssize_t written = write(fd, block.data(), block.size());
        if (written <= 0)
            break;
        size += written;
    }
    // Only ENOSPC proves the space ran out. Whole pages come back: with 4096-byte pages, a filler
    // of 1048576 bytes and |room| 10000, the cut at 1038576 keeps 254 of 256 pages and frees 8192
    // bytes.
    const bool full = errno == ENOSPC && ftruncate(fd, size > room ? size - room : 0) == 0;
    close(fd);
    return full;
}

bool rerunOnSmallTmpfs(const QString& filter, const QString& size, int timeout_ms, QString* folder)
{
    const QByteArray full_dir = qgetenv("FYREL_FULL_DISK_DIR");
    if (!full_dir.isEmpty())
    {
        *folder = QFile::decodeName(full_dir);
        return false;
    }

    // A void function of its own, for the fatal checks.
    [&]()
    {
        QTemporaryDir mount_point;
        ASSERT_TRUE(mount_point.isValid());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FYREL_FULL_DISK_DIR"), mount_point.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The executable's path arrives as $0, and exec makes its exit code the child's. Code 77
        // marks a failed mount, to be told apart from a failed test.
        child.start(QStringLiteral("unshare"),
                    {QStringLiteral("-rm"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                     QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$FYREL_FULL_DISK_DIR\" || "
                                    "exit 77; exec \"$0\" --gtest_filter=%2")
                         .arg(size, filter),
                     QCoreApplication::applicationFilePath()});
        ASSERT_TRUE(child.waitForFinished(timeout_ms));
        const QString output = QString::fromUtf8(child.readAll());
        if (child.exitCode() == 77 || output.contains(QStringLiteral("unshare failed")))
            GTEST_SKIP() << "no private mount namespace: " << output.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // Exit code 0 is not enough: a filter that matches nothing, or a skipped case, gives it as
        // well.
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }();
    return true;
}

}  // namespace test
