#include "base/file_enumerator.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct Entry
{
    bool is_directory;
    qint64 size;
    qint64 mtime;
};

QMap<QString, Entry> enumerate(const QString& path)
{
    QMap<QString, Entry> result;
    FileEnumerator enumerator(path);
    for (; !enumerator.isAtEnd(); enumerator.advance())
    {
        const FileEnumerator::FileInfo& info = enumerator.fileInfo();
        EXPECT_FALSE(result.contains(info.name())) << qPrintable(info.name());
        result.insert(info.name(), {info.isDirectory(), info.size(), info.lastWriteTime()});
    }
    return result;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool setMtime(const QString& path, time_t seconds)
{
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

TEST(FileEnumeratorTest, ListsFilesDirectoriesAndHiddenButNoLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    ASSERT_TRUE(writeFile(root + "/a.txt", "hello"));
    ASSERT_TRUE(writeFile(root + "/.hidden", "123456789"));
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    ASSERT_TRUE(writeFile(root + "/sub/inner", "x"));
    ASSERT_TRUE(QFile::link(root + "/a.txt", root + "/link-to-file"));
    ASSERT_TRUE(QFile::link(root + "/sub", root + "/link-to-dir"));
    ASSERT_TRUE(QFile::link(root + "/missing", root + "/dangling"));
    ASSERT_TRUE(setMtime(root + "/a.txt", 1700000000));
    ASSERT_TRUE(setMtime(root + "/sub", 86400));

    const QMap<QString, Entry> entries = enumerate(root);
    ASSERT_EQ(entries.keys(), QStringList({".hidden", "a.txt", "sub"}));

    EXPECT_FALSE(entries["a.txt"].is_directory);
    EXPECT_EQ(entries["a.txt"].size, 5);
    EXPECT_EQ(entries["a.txt"].mtime, 1700000000);
    EXPECT_FALSE(entries[".hidden"].is_directory);
    EXPECT_EQ(entries[".hidden"].size, 9);
    EXPECT_TRUE(entries["sub"].is_directory);
    EXPECT_EQ(entries["sub"].mtime, 86400);
}

TEST(FileEnumeratorTest, EmptyOrMissingDirectoryIsAtEndAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(FileEnumerator(dir.path()).isAtEnd());
    EXPECT_TRUE(FileEnumerator(dir.path() + "/missing").isAtEnd());
    ASSERT_TRUE(writeFile(dir.path() + "/plain", "x"));
    EXPECT_TRUE(FileEnumerator(dir.path() + "/plain").isAtEnd());
}

TEST(FileEnumeratorTest, IsASnapshot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeFile(dir.path() + "/one", "1"));
    FileEnumerator enumerator(dir.path());
    ASSERT_TRUE(writeFile(dir.path() + "/two", "2"));

    ASSERT_FALSE(enumerator.isAtEnd());
    EXPECT_EQ(enumerator.fileInfo().name(), "one");
    enumerator.advance();
    EXPECT_TRUE(enumerator.isAtEnd());
}

TEST(FileEnumeratorTest, SizeAboveFourGigabytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/sparse";
    // A sparse file: the full size without writing 5 GiB.
    const qint64 five_gib = 5LL * 1024 * 1024 * 1024;
    const int fd = open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    const int result = ftruncate(fd, five_gib);
    close(fd);
    if (result != 0)
        GTEST_SKIP() << "the file system refuses a 5 GiB sparse file";

    FileEnumerator enumerator(dir.path());
    ASSERT_FALSE(enumerator.isAtEnd());
    EXPECT_EQ(enumerator.fileInfo().size(), five_gib);
}

}  // namespace
