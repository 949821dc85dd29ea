#include "common/clipboard/clipboard_file_transfer.h"

#include "tests/support/captured_log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <string>
#include <vector>

namespace
{

constexpr int kChunk = 262144;

// The transfer with every message it sends kept, both as sent and parsed.
class ClipboardFileTransferTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QObject::connect(&transfer_, &ClipboardFileTransfer::sig_sendMessage,
                         [this](const QByteArray& buffer)
                         {
                             raw_.push_back(buffer);
                             proto::file::Message message;
                             ASSERT_TRUE(message.ParseFromArray(buffer.constData(),
                                                                static_cast<int>(buffer.size())));
                             sent_.push_back(message);
                         });
        QObject::connect(&transfer_, &ClipboardFileTransfer::sig_fileDataChunk,
                         [this](int index, const QByteArray& data, bool is_last) {
                             chunks_.push_back({index, data, is_last});
                         });
    }

    // A file of |size| bytes of noise in the test folder.
    LocalFileEntry makeFile(const QString& name, qint64 size)
    {
        QByteArray data(size, Qt::Uninitialized);
        std::mt19937 random(static_cast<unsigned>(size));
        for (qint64 i = 0; i < size; ++i) data[i] = static_cast<char>(random());
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(data), size);
        contents_[name] = data;
        LocalFileEntry entry;
        entry.path = file.fileName();
        entry.file_size = size;
        return entry;
    }

    void deliver(const proto::file::Message& message)
    {
        transfer_.onIncomingMessage(QByteArray::fromStdString(message.SerializeAsString()));
    }

    void request(uint64_t transfer_id, int file_index, uint64_t offset = 0)
    {
        proto::file::Message message;
        message.mutable_request()->set_transfer_id(transfer_id);
        message.mutable_request()->set_file_index(file_index);
        message.mutable_request()->set_offset(offset);
        deliver(message);
    }

    // The data messages sent since |from|, as (size, is_last), all for |transfer_id|.
    std::vector<std::pair<int, bool>> dataSent(size_t from, uint64_t transfer_id) const
    {
        std::vector<std::pair<int, bool>> result;
        for (size_t i = from; i < sent_.size(); ++i)
        {
            EXPECT_TRUE(sent_[i].has_data()) << i;
            EXPECT_EQ(sent_[i].data().transfer_id(), transfer_id);
            result.emplace_back(static_cast<int>(sent_[i].data().data().size()),
                                sent_[i].data().is_last());
        }
        return result;
    }

    QByteArray dataBytes(size_t from) const
    {
        QByteArray result;
        for (size_t i = from; i < sent_.size(); ++i)
            result += QByteArray::fromStdString(sent_[i].data().data());
        return result;
    }

    struct Chunk
    {
        int index;
        QByteArray data;
        bool is_last;
    };

    QTemporaryDir dir_;
    ClipboardFileTransfer transfer_;
    std::vector<QByteArray> raw_;
    std::vector<proto::file::Message> sent_;
    std::vector<Chunk> chunks_;
    std::map<QString, QByteArray> contents_;
};

TEST_F(ClipboardFileTransferTest, ServesFilesInChunksUpToTheWindow)
{
    struct Case
    {
        qint64 size;
        uint64_t offset;
        std::vector<std::pair<int, bool>> expected;
    };
    const Case cases[] = {
        {0, 0, {{0, true}}},
        {kChunk, 0, {{kChunk, true}}},
        {kChunk + 1, 0, {{kChunk, false}, {1, true}}},
        {2 * kChunk, 0, {{kChunk, false}, {kChunk, true}}},
        {4 * kChunk, 0, {{kChunk, false}, {kChunk, false}, {kChunk, false}, {kChunk, true}}},
        {1500, 1000, {{500, true}}},
        {1500, 1500, {{0, true}}},
        {1500, 1ull << 63, {{0, true}}},
    };
    uint64_t transfer_id = 100;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.size << " from " << test.offset);
        const QString name = QStringLiteral("f%1").arg(transfer_id);
        transfer_.setLocalFileList({makeFile(name, test.size)});
        const size_t from = sent_.size();
        request(++transfer_id, 0, test.offset);
        EXPECT_EQ(dataSent(from, transfer_id), test.expected);
        const qint64 start = test.offset >= static_cast<uint64_t>(test.size)
                                 ? test.size
                                 : static_cast<qint64>(test.offset);
        EXPECT_EQ(dataBytes(from), contents_[name].mid(start));
    }
}

TEST_F(ClipboardFileTransferTest, AcknowledgementsReleaseTheRestOfALargeFile)
{
    transfer_.setLocalFileList({makeFile(QStringLiteral("big"), 12 * kChunk)});
    request(7, 0);
    ASSERT_EQ(sent_.size(), 8u);
    EXPECT_FALSE(sent_.back().data().is_last());

    for (int ack = 1; ack <= 4; ++ack)
    {
        request(7, 0);
        ASSERT_EQ(sent_.size(), 8u + ack);
    }
    EXPECT_TRUE(sent_.back().data().is_last());
    EXPECT_EQ(dataBytes(0), contents_[QStringLiteral("big")]);

    // Acknowledgements after the last chunk release nothing more...
    for (int ack = 5; ack <= 10; ++ack) request(7, 0);
    EXPECT_EQ(sent_.size(), 12u);
    // ...and the eleventh ends the transfer: the same id starts a new one from the beginning.
    request(7, 0);
    EXPECT_EQ(sent_.size(), 12u);
    request(7, 0);
    ASSERT_EQ(sent_.size(), 20u);
    EXPECT_EQ(QByteArray::fromStdString(sent_[12].data().data()),
              contents_[QStringLiteral("big")].left(kChunk));

    // Buffers still held by a receiver were never written over.
    for (size_t i = 0; i < raw_.size(); ++i)
    {
        proto::file::Message again;
        ASSERT_TRUE(again.ParseFromArray(raw_[i].constData(), static_cast<int>(raw_[i].size())));
        EXPECT_EQ(again.SerializeAsString(), sent_[i].SerializeAsString()) << i;
    }
}

TEST_F(ClipboardFileTransferTest, RequestsThatCannotBeServedGetAnError)
{
    const LocalFileEntry file = makeFile(QStringLiteral("one"), 10);
    LocalFileEntry missing;
    missing.path = dir_.filePath(QStringLiteral("missing"));
    // Opens fine and fails on the first read.
    LocalFileEntry unreadable;
    unreadable.path = QStringLiteral("/proc/self/mem");

    struct Case
    {
        QList<LocalFileEntry> list;
        int index;
        const char* error_id;
        const char* log;
    };
    const Case cases[] = {
        {{}, 0, "invalid_file_index", "Invalid file_index: 0"},
        {{file}, -1, "invalid_file_index", "Invalid file_index: -1"},
        {{file}, 1, "invalid_file_index", "Invalid file_index: 1"},
        {{file, missing}, 1, "open_failed", "Failed to open file:"},
        {{unreadable}, 0, "read_failed", "Failed to read file:"},
    };
    uint64_t transfer_id = 40;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.error_id);
        transfer_.setLocalFileList(test.list);
        const size_t from = sent_.size();
        ++transfer_id;
        const QString log = test::capturedLog([&]() { request(transfer_id, test.index); });
        EXPECT_TRUE(log.contains(QLatin1String(test.log))) << log.toStdString();
        ASSERT_EQ(sent_.size(), from + 1);
        ASSERT_TRUE(sent_.back().has_error());
        EXPECT_EQ(sent_.back().error().transfer_id(), transfer_id);
        EXPECT_EQ(sent_.back().error().file_index(), test.index);
        EXPECT_EQ(sent_.back().error().error_id(), test.error_id);
    }
}

TEST_F(ClipboardFileTransferTest, ADirectoryIsOneEmptyLastChunkAndNothingIsKept)
{
    LocalFileEntry directory;
    directory.path = dir_.path();
    directory.is_dir = true;
    transfer_.setLocalFileList({directory});
    request(5, 0);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(dataSent(0, 5), (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_TRUE(sent_[0].data().data().empty());
    // Nothing recorded: the same id is a new request again.
    request(5, 0);
    EXPECT_EQ(sent_.size(), 2u);
}

TEST_F(ClipboardFileTransferTest, AtMostSixteenFilesAreServedAtOnce)
{
    transfer_.setLocalFileList({makeFile(QStringLiteral("big"), 9 * kChunk)});
    for (uint64_t id = 1; id <= 16; ++id) request(id, 0);
    EXPECT_EQ(sent_.size(), 16u * 8);
    request(17, 0);
    ASSERT_TRUE(sent_.back().has_error());
    EXPECT_EQ(sent_.back().error().error_id(), "open_failed");

    // A cancelled one makes room.
    proto::file::Message cancel;
    cancel.mutable_cancel()->set_transfer_id(3);
    const QString log = test::capturedLog([&]() { deliver(cancel); });
    EXPECT_TRUE(log.contains(QStringLiteral("Transfer cancelled: Cancel(")) &&
                log.contains(QStringLiteral("transfer_id: 3")))
        << log.toStdString();
    const size_t before = sent_.size();
    request(18, 0);
    EXPECT_EQ(sent_.size(), before + 8);
    EXPECT_TRUE(sent_.back().has_data());
}

TEST_F(ClipboardFileTransferTest, ANewListDropsTransfersUnderWay)
{
    transfer_.setLocalFileList({makeFile(QStringLiteral("old"), 10 * kChunk)});
    request(9, 0);
    ASSERT_EQ(sent_.size(), 8u);
    transfer_.setLocalFileList({makeFile(QStringLiteral("new"), 3)});
    // The acknowledgement is a new request now, for the new list's entry.
    request(9, 0);
    ASSERT_EQ(sent_.size(), 9u);
    EXPECT_EQ(QByteArray::fromStdString(sent_[8].data().data()), contents_[QStringLiteral("new")]);
    EXPECT_TRUE(sent_[8].data().is_last());
}

TEST_F(ClipboardFileTransferTest, OnlyTheFirstFieldOfAMessageCounts)
{
    transfer_.setLocalFileList({makeFile(QStringLiteral("a"), 4)});
    proto::file::Message both;
    both.mutable_request()->set_transfer_id(1);
    both.mutable_data()->set_transfer_id(2);
    both.mutable_data()->set_data("ignored");
    deliver(both);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_TRUE(sent_[0].has_data());
    EXPECT_TRUE(chunks_.empty());

    // Nothing set: ignored; not a message at all: logged.
    deliver(proto::file::Message());
    const QString log =
        test::capturedLog([&]() { transfer_.onIncomingMessage(QByteArray("\xff\xff\xff", 3)); });
    EXPECT_TRUE(log.contains(QStringLiteral("Unable to parse file message"))) << log.toStdString();
    EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(ClipboardFileTransferTest, RequestsHostFilesAndAcknowledgesEachChunk)
{
    transfer_.requestFileData(4);
    transfer_.requestFileData(6);
    ASSERT_EQ(sent_.size(), 2u);
    for (uint64_t i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(sent_[i].has_request());
        EXPECT_EQ(sent_[i].request().transfer_id(), i + 1);
        EXPECT_EQ(sent_[i].request().offset(), 0u);
    }
    EXPECT_EQ(sent_[1].request().file_index(), 6);

    auto data = [&](const char* bytes, bool is_last)
    {
        proto::file::Message message;
        message.mutable_data()->set_transfer_id(1);
        message.mutable_data()->set_file_index(4);
        message.mutable_data()->set_data(bytes);
        message.mutable_data()->set_is_last(is_last);
        deliver(message);
    };
    data("abc", false);
    ASSERT_EQ(sent_.size(), 3u);
    ASSERT_TRUE(sent_[2].has_request());
    EXPECT_EQ(sent_[2].request().transfer_id(), 1u);
    EXPECT_EQ(sent_[2].request().file_index(), 4);
    data("de", true);
    EXPECT_EQ(sent_.size(), 3u);
    ASSERT_EQ(chunks_.size(), 2u);
    EXPECT_EQ(chunks_[0].data, QByteArray("abc"));
    EXPECT_FALSE(chunks_[0].is_last);
    EXPECT_EQ(chunks_[1].data, QByteArray("de"));
    EXPECT_TRUE(chunks_[1].is_last);
}

TEST_F(ClipboardFileTransferTest, AnErrorFromTheHostClosesTheFileOnBothSides)
{
    transfer_.setLocalFileList({makeFile(QStringLiteral("big"), 10 * kChunk)});
    request(3, 0);
    ASSERT_EQ(sent_.size(), 8u);

    proto::file::Message error;
    error.mutable_error()->set_transfer_id(3);
    error.mutable_error()->set_file_index(0);
    error.mutable_error()->set_error_id("disk_full");
    const QString log = test::capturedLog([&]() { deliver(error); });
    EXPECT_TRUE(log.contains(QStringLiteral("File transfer error:"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("disk_full"))) << log.toStdString();
    ASSERT_EQ(chunks_.size(), 1u);
    EXPECT_EQ(chunks_[0].index, 0);
    EXPECT_TRUE(chunks_[0].data.isEmpty());
    EXPECT_TRUE(chunks_[0].is_last);

    // The served transfer is gone: its id starts a new one.
    request(3, 0);
    EXPECT_EQ(sent_.size(), 16u);
}

}  // namespace
