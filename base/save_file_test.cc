#include "base/save_file.h"

#include "tests/support/full_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool save(const QString& path, const QByteArray& content, QString* error_string)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        *error_string = file.errorString();
        return false;
    }
    if (!writeWhole(&file, content))
    {
        *error_string = file.errorString();
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(&file, error_string);
}

// Small contents stay in the save file's buffer until it closes, larger ones go out at once;
// either way a write the disk could not take leaves the old file and no temporary one.
TEST(SaveFileTest, WriteThatDoesNotFitFailsAndKeepsTheTarget)
{
    struct Case
    {
        qsizetype size;
        qint64 room;
        bool fits;
    };
    const Case cases[] = {
        {100, 0, false},         // all in the buffer, nothing fits
        {9000, 4096, false},     // all in the buffer, a part fits
        {300000, 0, false},      // written at once, nothing fits
        {300000, 65536, false},  // written at once, a part fits
        {100, 65536, true},     {300000, 512 * 1024, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, room " << c.room);
        test::FullFileSystem disk;
        ASSERT_TRUE(disk.isValid());
        const QString target = disk.filePath(u"target"_s);
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            ASSERT_EQ(old.write("old content"), 11);
        }
        ASSERT_TRUE(disk.fill(c.room)) << disk.kind();

        const QByteArray content(c.size, 'n');
        QString error_string;
        EXPECT_EQ(save(target, content, &error_string), c.fits) << disk.kind();
        if (c.fits)
        {
            EXPECT_EQ(readFile(target), content);
        }
        else
        {
            EXPECT_EQ(readFile(target), QByteArray("old content")) << disk.kind();
            EXPECT_FALSE(error_string.isEmpty());
        }
        const QStringList left = QDir(QFileInfo(target).path())
                                     .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(left.filter(u"target"_s), QStringList{u"target"_s});
    }
}

}  // namespace
