#include "common/file/file_depacketizer.h"
#include "common/file/file_packetizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <vector>

#include <gtest/gtest.h>

namespace
{

using Packet = proto::file_transfer::Packet;
constexpr quint32 kFirst = Packet::FIRST_PACKET;
constexpr quint32 kLast = Packet::LAST_PACKET;

QByteArray patternOf(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

Packet makePacket(quint32 flags, quint64 file_size, const QByteArray& data)
{
    Packet packet;
    packet.set_flags(flags);
    packet.set_file_size(file_size);
    packet.set_data(data.toStdString());
    return packet;
}

class FilePacketizingTest : public ::testing::Test
{
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    // Every entry of the folder: a replacement must leave no temporary file behind.
    QStringList entries() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::vector<Packet> readAll(const QString& source)
    {
        std::vector<Packet> packets;
        std::unique_ptr<FilePacketizer> packetizer = FilePacketizer::create(source);
        EXPECT_TRUE(packetizer);
        if (!packetizer)
            return packets;
        const proto::file_transfer::PacketRequest request;
        for (int guard = 0; guard < 100; ++guard)
        {
            std::unique_ptr<Packet> packet = packetizer->readNextPacket(request);
            EXPECT_TRUE(packet);
            if (!packet)
                break;
            packets.push_back(*packet);
            if (packet->flags() & kLast)
                break;
        }
        return packets;
    }

    QTemporaryDir dir_;
};

TEST_F(FilePacketizingTest, PacketsSplitAt256KiBAndRebuildTheFile)
{
    struct Case
    {
        qint64 size;
        std::vector<std::pair<quint32, qint64>> packets;  // flags, data size
    };
    const Case cases[] = {
        {0, {{kFirst | kLast, 0}}},
        {1, {{kFirst | kLast, 1}}},
        {262144, {{kFirst | kLast, 262144}}},
        {262145, {{kFirst, 262144}, {kLast, 1}}},
        {300000, {{kFirst, 262144}, {kLast, 37856}}},
        {3 * 262144 + 5, {{kFirst, 262144}, {0, 262144}, {0, 262144}, {kLast, 5}}},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        const QByteArray content = patternOf(c.size);
        writeFile(path("source"), content);

        const std::vector<Packet> packets = readAll(path("source"));
        ASSERT_EQ(packets.size(), c.packets.size());
        for (size_t i = 0; i < packets.size(); ++i)
        {
            EXPECT_EQ(packets[i].flags(), c.packets[i].first) << i;
            EXPECT_EQ(static_cast<qint64>(packets[i].data().size()), c.packets[i].second) << i;
            EXPECT_EQ(packets[i].file_size(), i == 0 ? static_cast<quint64>(c.size) : 0u) << i;
        }

        QFile::remove(path("target"));
        std::unique_ptr<FileDepacketizer> writer = FileDepacketizer::create(path("target"), false);
        ASSERT_TRUE(writer);
        for (const Packet& packet : packets) EXPECT_TRUE(writer->writeNextPacket(packet));
        writer.reset();
        EXPECT_EQ(readFile(path("target")), content);
    }
}

TEST_F(FilePacketizingTest, CancelEndsTheSourceAndTheUnfinishedTargetIsDeleted)
{
    writeFile(path("source"), patternOf(600000));
    std::unique_ptr<FilePacketizer> reader = FilePacketizer::create(path("source"));
    ASSERT_TRUE(reader);
    std::unique_ptr<FileDepacketizer> writer = FileDepacketizer::create(path("target"), false);
    ASSERT_TRUE(writer);

    EXPECT_TRUE(writer->writeNextPacket(*reader->readNextPacket({})));
    proto::file_transfer::PacketRequest cancel;
    cancel.set_flags(proto::file_transfer::PacketRequest::CANCEL);
    std::unique_ptr<Packet> last = reader->readNextPacket(cancel);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->flags(), kLast);
    EXPECT_TRUE(last->data().empty());
    EXPECT_EQ(last->file_size(), 0u);

    EXPECT_TRUE(writer->writeNextPacket(*last));
    EXPECT_FALSE(QFile::exists(path("target")));
    EXPECT_EQ(entries().filter(QStringLiteral(".part")).size(), 1);
    writer.reset();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("source")});
}

// A copy that dies with the program (SIGKILL: no clean-up runs) leaves nothing under the
// target's name, for a new file as for a replacement; a finished copy is there whole.
TEST_F(FilePacketizingTest, KilledCopyLeavesNoPartOfAFileUnderItsName)
{
    const QByteArray content = patternOf(600000);
    writeFile(path("source"), content);
    writeFile(path("old"), "old");
    const std::vector<Packet> packets = readAll(path("source"));
    ASSERT_EQ(packets.size(), 3u);

    for (const char* target : {"new", "old"})
    {
        SCOPED_TRACE(target);
        const bool replaces = QFile::exists(path(target));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            std::unique_ptr<FileDepacketizer> writer =
                FileDepacketizer::create(path(target), replaces);
            if (!writer || !writer->writeNextPacket(packets[0]) ||
                !writer->writeNextPacket(packets[1]))
            {
                _exit(1);
            }
            kill(getpid(), SIGKILL);
            _exit(2);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        EXPECT_EQ(readFile(path(target)), replaces ? QByteArray("old") : QByteArray("<missing>"));
    }
    // What a killed copy leaves is a hidden temporary file, never the target.
    EXPECT_EQ(entries().filter(QStringLiteral(".part")).size(), 2);

    std::unique_ptr<FileDepacketizer> writer = FileDepacketizer::create(path("new"), false);
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->writeNextPacket(packets[0]));
    EXPECT_TRUE(writer->writeNextPacket(packets[1]));
    EXPECT_FALSE(QFile::exists(path("new")));
    EXPECT_TRUE(writer->writeNextPacket(packets[2]));
    EXPECT_EQ(readFile(path("new")), content);
    writer.reset();
    EXPECT_EQ(readFile(path("new")), content);
}

// A file that takes the name while a new file is copied is kept; the copy fails and goes. The
// same holds for a replacement whose target was not there when it began.
TEST_F(FilePacketizingTest, NewFileNeverReplacesOneThatAppearedMeanwhile)
{
    writeFile(path("source"), patternOf(300000));
    const std::vector<Packet> packets = readAll(path("source"));
    ASSERT_EQ(packets.size(), 2u);

    for (const bool overwrite : {false, true})
    {
        SCOPED_TRACE(overwrite);
        std::unique_ptr<FileDepacketizer> writer =
            FileDepacketizer::create(path("target"), overwrite);
        ASSERT_TRUE(writer);
        EXPECT_TRUE(writer->writeNextPacket(packets[0]));
        writeFile(path("target"), "theirs");
        EXPECT_FALSE(writer->writeNextPacket(packets[1]));
        writer.reset();
        EXPECT_EQ(readFile(path("target")), QByteArray("theirs"));
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("source"), QStringLiteral("target")}));
        QFile::remove(path("target"));
    }
}

TEST_F(FilePacketizingTest, PacketsThatBreakTheStreamAreRefusedAndTheTargetDeleted)
{
    const QByteArray k100 = patternOf(100);
    struct Case
    {
        const char* name;
        std::vector<Packet> accepted;
        Packet refused;
        bool volume_full = false;
    };
    const Case cases[] = {
        {"repeated first", {makePacket(kFirst, 200, k100)}, makePacket(kFirst, 200, k100)},
        {"exceeds size", {makePacket(kFirst, 150, k100)}, makePacket(0, 0, k100)},
        {"exceeds in first", {}, makePacket(kFirst, 50, k100)},
        {"data before first", {}, makePacket(0, 0, k100)},
        {"incomplete last", {makePacket(kFirst, 300, k100)}, makePacket(kLast, 0, k100)},
        {"empty without last", {makePacket(kFirst, 300, k100)}, makePacket(0, 0, {})},
        {"empty first without last", {}, makePacket(kFirst, 0, {})},
        // An empty "complete" file that claims a size: a faulty peer could empty any file.
        {"empty first and last with a size", {}, makePacket(kFirst | kLast, 1000, {})},
        // More than any volume has free: refused before the first byte is written.
        {"larger than the free space", {}, makePacket(kFirst, quint64(1) << 62, k100), true},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FileDepacketizer> writer = FileDepacketizer::create(path("target"), false);
        ASSERT_TRUE(writer);
        for (const Packet& packet : c.accepted) EXPECT_TRUE(writer->writeNextPacket(packet));
        EXPECT_FALSE(writer->writeNextPacket(c.refused));
        EXPECT_EQ(writer->isVolumeFull(), c.volume_full);
        writer.reset();
        EXPECT_FALSE(QFile::exists(path("target")));
    }
}

// The free space the target's volume reports decides whether a file is taken before any of it
// is written; a volume that reports no size, or cannot be asked, takes it.
TEST_F(FilePacketizingTest, FileMustFitTheFreeSpaceTheVolumeReports)
{
    struct Case
    {
        const char* name;
        int answer;  // Of the query: 0 answered, -1 failed.
        unsigned long fragment_size;
        unsigned long block_size;
        fsblkcnt_t blocks;
        fsblkcnt_t available_blocks;
        qint64 file_size;
        bool taken;
    };
    const Case cases[] = {
        {"exact fit", 0, 512, 4096, 1000, 2, 1024, true},
        {"one byte over", 0, 512, 4096, 1000, 2, 1025, false},
        {"block size when no fragment size", 0, 0, 512, 1000, 2, 1025, false},
        {"volume that reports nothing", 0, 0, 0, 0, 0, 1025, true},
        {"no blocks", 0, 512, 512, 0, 0, 1025, true},
        {"block size of 0", 0, 0, 0, 1000, 1000, 1025, true},
        {"query fails", -1, 0, 0, 0, 0, 1025, true},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int queries = 0;
        const auto query = [&c, &queries](int fd, struct statvfs* volume)
        {
            ++queries;
            EXPECT_GE(fd, 0);
            volume->f_frsize = c.fragment_size;
            volume->f_bsize = c.block_size;
            volume->f_blocks = c.blocks;
            volume->f_bfree = c.available_blocks;
            volume->f_bavail = c.available_blocks;
            return c.answer;
        };
        const QByteArray content = patternOf(c.file_size);
        std::unique_ptr<FileDepacketizer> writer =
            FileDepacketizer::create(path("target"), false, query);
        ASSERT_TRUE(writer);
        EXPECT_EQ(writer->writeNextPacket(makePacket(kFirst | kLast, c.file_size, content)),
                  c.taken);
        EXPECT_EQ(writer->isVolumeFull(), !c.taken);
        EXPECT_EQ(queries, 1);
        writer.reset();
        EXPECT_EQ(readFile(path("target")), c.taken ? content : QByteArray("<missing>"));
        EXPECT_EQ(entries(), c.taken ? QStringList{QStringLiteral("target")} : QStringList());
        QFile::remove(path("target"));
    }
}

TEST_F(FilePacketizingTest, CreateWithoutOverwriteIsExclusive)
{
    writeFile(path("target"), "old");
    EXPECT_FALSE(FileDepacketizer::create(path("target"), false));
    EXPECT_EQ(readFile(path("target")), QByteArray("old"));

    QDir(dir_.path()).mkdir(QStringLiteral("folder"));
    EXPECT_FALSE(FileDepacketizer::create(path("folder"), true)) << "a folder is never replaced";
    EXPECT_FALSE(FilePacketizer::create(path("folder"))) << "a folder is not a source file";
    EXPECT_FALSE(FilePacketizer::create(path("missing")));
}

TEST_F(FilePacketizingTest, ReplacementKeepsTheOldFileUntilTheLastPacket)
{
    const QByteArray old_content = patternOf(5000);
    const QByteArray new_content = QByteArray(400000, 'n');
    writeFile(path("source"), new_content);
    writeFile(path("target"), old_content);
    ASSERT_EQ(chmod(QFile::encodeName(path("target")).constData(), 0640), 0);

    const std::vector<Packet> packets = readAll(path("source"));
    ASSERT_EQ(packets.size(), 2u);

    // Cut off after the first packet (cancel, failure or a lost connection alike).
    std::unique_ptr<FileDepacketizer> writer = FileDepacketizer::create(path("target"), true);
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->writeNextPacket(packets[0]));
    EXPECT_EQ(readFile(path("target")), old_content);
    writer.reset();
    EXPECT_EQ(readFile(path("target")), old_content);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("source"), QStringLiteral("target")}));

    // Completed: the new bytes, the old mode, nothing else left in the folder.
    writer = FileDepacketizer::create(path("target"), true);
    ASSERT_TRUE(writer);
    for (const Packet& packet : packets) EXPECT_TRUE(writer->writeNextPacket(packet));
    writer.reset();
    EXPECT_EQ(readFile(path("target")), new_content);
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(path("target")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("source"), QStringLiteral("target")}));

    // Replacing a file that does not exist yet creates it.
    writer = FileDepacketizer::create(path("fresh"), true);
    ASSERT_TRUE(writer);
    for (const Packet& packet : packets) EXPECT_TRUE(writer->writeNextPacket(packet));
    writer.reset();
    EXPECT_EQ(readFile(path("fresh")), new_content);
}

TEST_F(FilePacketizingTest, LongestNamesCanBeReplaced)
{
    // 255 bytes in UTF-8: the temporary name beside it must still fit.
    const QString name = QString(126, QChar(0x00fc)) + QStringLiteral("abc");
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    const QString target = dir_.filePath(name);
    writeFile(target, "old");

    std::unique_ptr<FileDepacketizer> writer = FileDepacketizer::create(target, true);
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->writeNextPacket(makePacket(kFirst | kLast, 3, "new")));
    writer.reset();
    EXPECT_EQ(readFile(target), QByteArray("new"));
    EXPECT_EQ(entries(), QStringList{name});
}

TEST_F(FilePacketizingTest, SourceThatShrinksAfterOpeningFailsToRead)
{
    writeFile(path("source"), patternOf(300000));
    std::unique_ptr<FilePacketizer> reader = FilePacketizer::create(path("source"));
    ASSERT_TRUE(reader);
    ASSERT_TRUE(QFile::resize(path("source"), 1000));
    EXPECT_FALSE(reader->readNextPacket({}));
}

}  // namespace
