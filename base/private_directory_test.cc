#include "base/private_directory.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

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
    ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0777), 0);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    EXPECT_TRUE(makePrivateDirectory(open, uid));
    EXPECT_EQ(mode(open), 0700u);

    // A link planted where the directory should be is not followed.
    const QString link = temp.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(fresh, link));
    EXPECT_FALSE(makePrivateDirectory(link, uid));

    const QString file = temp.filePath(QStringLiteral("file"));
    QFile(file).open(QFile::WriteOnly);
    EXPECT_FALSE(makePrivateDirectory(file, uid));

    // Someone else's directory.
    EXPECT_FALSE(makePrivateDirectory(fresh, uid + 1));

    EXPECT_FALSE(makePrivateDirectory(temp.filePath(QStringLiteral("missing/parent")), uid));
}

}  // namespace
