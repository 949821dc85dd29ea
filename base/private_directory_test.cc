/*
 * Checks both folder functions on the real file system, inside a temporary directory that each
 * test makes for itself. Modes are read back with lstat, so a link would be judged by its own
 * entry. The first test goes through what may already lie at the name; the second looks at a whole
 * chain of folders.
 */
#include "base/private_directory.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

uint modeOf(const QString& path)
{
    // 0xffff lies outside the 0777 mask, so a failed lstat never equals an expected mode.
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777)
                                                                    : 0xffff;
}

TEST(PrivateDirectoryTest, OnlyARealDirectoryOfTheUserIsTakenAndClosed)
{
    QTemporaryDir temp;
    const uint uid = ::getuid();
    auto mode = [](const QString& path)
    {
        struct stat info;
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777)
                                                                        : 0xffff;
    };

    const QString fresh = temp.filePath(QStringLiteral("fresh"));
    EXPECT_TRUE(makePrivateDirectory(fresh, uid));
    EXPECT_EQ(mode(fresh), 0700u);

    const QString open = temp.filePath(QStringLiteral("open"));
    // The umask cuts the mode given to mkdir (022 turns 0777 into 0755), so chmod sets it again.
    ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0777), 0);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    EXPECT_TRUE(makePrivateDirectory(open, uid));
    EXPECT_EQ(mode(open), 0700u);

    // A link planted where the directory should be is not followed.
    const QString link = temp.filePath(QStringLiteral("link"));
    // The target has just passed as a private directory, so only the link itself can cause the
    // refusal.
    ASSERT_TRUE(QFile::link(fresh, link));
    EXPECT_FALSE(makePrivateDirectory(link, uid));

    const QString file = temp.filePath(QStringLiteral("file"));
    QFile(file).open(QFile::WriteOnly);
    EXPECT_FALSE(makePrivateDirectory(file, uid));

    // Someone else's directory.
    EXPECT_FALSE(makePrivateDirectory(fresh, uid + 1));

    // mkdir makes one level only and fails here because "missing" does not exist.
    EXPECT_FALSE(makePrivateDirectory(temp.filePath(QStringLiteral("missing/parent")), uid));
}

TEST(PrivateDirectoryTest, PathMakesEveryMissingFolderPrivateAndLeavesTheRest)
{
    QTemporaryDir temp;
    const QString existing = temp.filePath(QStringLiteral("existing"));
    ASSERT_EQ(::mkdir(QFile::encodeName(existing).constData(), 0755), 0);
    ::chmod(QFile::encodeName(existing).constData(), 0755);

    const QString deep = existing + QStringLiteral("/a/b/c");
    EXPECT_TRUE(makePrivatePath(deep));
    EXPECT_EQ(modeOf(existing), 0755u);
    for (const char* folder : {"/a", "/a/b", "/a/b/c"})
        EXPECT_EQ(modeOf(existing + QLatin1String(folder)), 0700u) << folder;
    // Nothing is missing the second time, so no mkdir runs and only the final directory check
    // decides.
    EXPECT_TRUE(makePrivatePath(deep));

    // Below a plain file nothing can be made.
    const QString file = temp.filePath(QStringLiteral("file"));
    ASSERT_TRUE(QFile(file).open(QFile::WriteOnly));
    // The path does not exist, so mkdir is tried and fails; the next call finds an existing file
    // and fails at the directory check instead.
    EXPECT_FALSE(makePrivatePath(file + QStringLiteral("/sub")));
    EXPECT_FALSE(makePrivatePath(file));
}

}  // namespace
