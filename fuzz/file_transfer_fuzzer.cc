// Hostile file data. The first byte picks the subject, the rest is a run of chunks, each a
// four-byte little-endian length and that many bytes (so that a packet can carry the 256 KiB of
// data a sender puts in one, and more):
//   0, 1: every chunk is a packet written through the request handler into a new file (0) or a
//         replacement of an existing one (1). Afterwards the folder holds nothing but the target,
//         and a replaced target is whole: either its old bytes or a complete new file.
//   2:    every chunk is the host's reply to the next request of a download of a folder and a
//         file into a scratch folder. Whatever the host says, nothing lands outside the target.
//   3:    every chunk is the host's reply to the next request of an upload of a folder and a
//         file from a scratch folder. Whatever the host says, the local files stay as they were.

#include "base/serialization.h"
#include "client/file_transfer/file_transfer.h"
#include "common/file/file_request_handler.h"
#include "common/file/file_task_factory.h"
#include "fuzz/record_reader.h"
#include "fuzz/scratch_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>

namespace
{

namespace ft = proto::file_transfer;

std::deque<std::string> chunksOf(const uint8_t* data, size_t size)
{
    std::deque<std::string> chunks;
    RecordReader reader(data, size, RecordReader::LITTLE_ENDIAN_LENGTHS);
    while (!reader.empty())
    {
        const QByteArray chunk = reader.bytes(reader.length32());
        chunks.emplace_back(chunk.constData(), static_cast<size_t>(chunk.size()));
    }
    return chunks;
}

QStringList entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        abort();
}

void fuzzPackets(bool replace, std::deque<std::string> chunks, const QString& folder)
{
    const QString target = folder + QStringLiteral("/target");
    const QByteArray old_content("old content");
    if (replace)
        writeFile(target, old_content);

    // What the writer accepted: the size of the file it started, and whether a last packet went in.
    uint64_t announced = 0;
    bool last_accepted = false;
    {
        FileRequestHandler handler;
        ft::Request request;
        request.mutable_upload_request()->set_path(target.toStdString());
        request.mutable_upload_request()->set_overwrite(replace);
        ft::Reply reply;
        handler.doRequest(request, &reply);
        if (reply.error_code() != ft::ERROR_CODE_SUCCESS)
            abort();

        for (const std::string& chunk : chunks)
        {
            ft::Request packet;
            if (!parseFromBytes(chunk.data(), chunk.size(), packet.mutable_packet()))
                continue;
            ft::Reply answer;
            handler.doRequest(packet, &answer);
            if (answer.error_code() != ft::ERROR_CODE_SUCCESS)
                continue;
            if (packet.packet().flags() & ft::Packet::FIRST_PACKET)
                announced = packet.packet().file_size();
            if (packet.packet().flags() & ft::Packet::LAST_PACKET)
                last_accepted = true;
        }
    }

    const QStringList left = entries(folder);
    if (left.size() > 1 || (!left.isEmpty() && left[0] != QStringLiteral("target")))
        abort();  // a temporary file survived
    if (replace && left.isEmpty())
        abort();  // the old file was lost
    if (left.isEmpty())
        return;

    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        abort();
    const QByteArray content = file.readAll();
    if (replace && content == old_content)
        return;
    // Anything else on disk is a finished file of exactly the size it announced.
    if (!last_accepted || static_cast<uint64_t>(content.size()) != announced)
        abort();
}

// Runs |transfer| to its end: the local side's requests through a real handler, the host's
// through the next chunks that parse as replies, until they run out.
void runTransfer(FileTransfer& transfer, std::deque<std::string>& chunks)
{
    FileRequestHandler local;
    QObject::connect(&transfer, &FileTransfer::sig_errorOccurred,
                     [&](const FileTransfer::Error& error)
                     {
                         const quint32 actions = error.availableActions();
                         transfer.setAction(error.type(), actions & FileTransfer::Error::ACTION_SKIP
                                                              ? FileTransfer::Error::ACTION_SKIP
                                                              : FileTransfer::Error::ACTION_ABORT);
                     });
    QObject::connect(&transfer, &FileTransfer::sig_doTask,
                     [&](const FileTask& task)
                     {
                         ft::Reply reply;
                         if (task.target() == FileTask::Target::LOCAL)
                         {
                             local.doRequest(task.request(), &reply);
                         }
                         else
                         {
                             // The worker drops what does not parse and waits for more.
                             bool parsed = false;
                             while (!parsed && !chunks.empty())
                             {
                                 parsed = parseFromBytes(chunks.front().data(),
                                                         chunks.front().size(), &reply);
                                 chunks.pop_front();
                             }
                             if (!parsed)
                                 return;  // the host went quiet
                         }
                         FileTask(task).onReply(std::move(reply));
                     });
    transfer.start();
}

void fuzzReplies(std::deque<std::string> chunks, const QString& folder)
{
    QDir(folder).mkdir(QStringLiteral("target"));
    {
        FileTransfer transfer(FileTransfer::DOWNLOADER, QStringLiteral("/remote"),
                              folder + QStringLiteral("/target"),
                              {{QStringLiteral("d"), true, 0}, {QStringLiteral("f"), false, 10}});
        runTransfer(transfer, chunks);
    }

    if (entries(folder) != QStringList{QStringLiteral("target")})
        abort();
}

// Every file and folder under |path| with the content of each file.
QMap<QString, QByteArray> tree(const QString& path)
{
    QMap<QString, QByteArray> found;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString entry = it.next();
        QFile file(entry);
        found.insert(entry, it.fileInfo().isDir() || !file.open(QIODevice::ReadOnly)
                                ? QByteArray("<folder>")
                                : file.readAll());
    }
    return found;
}

void fuzzUploads(std::deque<std::string> chunks, const QString& folder)
{
    const QString source = folder + QStringLiteral("/source");
    if (!QDir(folder).mkpath(QStringLiteral("source/d")))
        abort();
    writeFile(source + QStringLiteral("/d/x"), "xyz");
    writeFile(source + QStringLiteral("/f"), "0123456789");
    const QMap<QString, QByteArray> before = tree(folder);
    {
        FileTransfer transfer(FileTransfer::UPLOADER, source, QStringLiteral("/remote"),
                              {{QStringLiteral("d"), true, 0}, {QStringLiteral("f"), false, 10}});
        runTransfer(transfer, chunks);
    }

    if (tree(folder) != before)
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // A folder of each input's own, within the process's scratch folder.
    static const std::unique_ptr<QTemporaryDir> scratch = memoryScratchDir("file_transfer_fuzzer");
    QTemporaryDir dir(scratch->filePath(QStringLiteral("input-XXXXXX")));
    if (!dir.isValid())
        abort();
    std::deque<std::string> chunks = chunksOf(data + 1, size - 1);
    switch (data[0] % 4)
    {
        case 0:
        case 1:
            fuzzPackets(data[0] % 4 == 1, std::move(chunks), dir.path());
            break;
        case 2:
            fuzzReplies(std::move(chunks), dir.path());
            break;
        default:
            fuzzUploads(std::move(chunks), dir.path());
            break;
    }
    return 0;
}
