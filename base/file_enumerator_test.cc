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

using namespace Qt::StringLiterals;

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
    ASSERT_TRUE(writeFile(root + u"/a.txt"_s, "hello"));
    ASSERT_TRUE(writeFile(root + u"/.hidden"_s, "123456789"));
    ASSERT_TRUE(QDir(root).mkdir(u"sub"_s));
    ASSERT_TRUE(writeFile(root + u"/sub/inner"_s, "x"));
    ASSERT_TRUE(QFile::link(root + u"/a.txt"_s, root + u"/link-to-file"_s));
    ASSERT_TRUE(QFile::link(root + u"/sub"_s, root + u"/link-to-dir"_s));
    ASSERT_TRUE(QFile::link(root + u"/missing"_s, root + u"/dangling"_s));
    ASSERT_TRUE(setMtime(root + u"/a.txt"_s, 1700000000));
    ASSERT_TRUE(setMtime(root + u"/sub"_s, 86400));

    const QMap<QString, Entry> entries = enumerate(root);
    ASSERT_EQ(entries.keys(), QStringList({u".hidden"_s, u"a.txt"_s, u"sub"_s}));

    EXPECT_FALSE(entries[u"a.txt"_s].is_directory);
    EXPECT_EQ(entries[u"a.txt"_s].size, 5);
    EXPECT_EQ(entries[u"a.txt"_s].mtime, 1700000000);
    EXPECT_FALSE(entries[u".hidden"_s].is_directory);
    EXPECT_EQ(entries[u".hidden"_s].size, 9);
    EXPECT_TRUE(entries[u"sub"_s].is_directory);
    EXPECT_EQ(entries[u"sub"_s].mtime, 86400);
}

TEST(FileEnumeratorTest, EmptyOrMissingDirectoryIsAtEndAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(FileEnumerator(dir.path()).isAtEnd());
    EXPECT_TRUE(FileEnumerator(dir.path() + u"/missing"_s).isAtEnd());
    ASSERT_TRUE(writeFile(dir.path() + u"/plain"_s, "x"));
    EXPECT_TRUE(FileEnumerator(dir.path() + u"/plain"_s).isAtEnd());
}

TEST(FileEnumeratorTest, IsASnapshot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeFile(dir.path() + u"/one"_s, "1"));
    FileEnumerator enumerator(dir.path());
    ASSERT_TRUE(writeFile(dir.path() + u"/two"_s, "2"));

    ASSERT_FALSE(enumerator.isAtEnd());
    EXPECT_EQ(enumerator.fileInfo().name(), u"one"_s);
    enumerator.advance();
    EXPECT_TRUE(enumerator.isAtEnd());
}

TEST(FileEnumeratorTest, SizeAboveFourGigabytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + u"/sparse"_s;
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
