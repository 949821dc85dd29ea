// Feeds arbitrary bytes to the clipboard's two channels. The first byte picks the road:
//   0: a clipboard message from the host, sanitised both ways and mapped to X targets and back;
//      whatever survives must be supported, non-empty, unique per type and within the budget.
//   1: clipboard file messages, one per payload of record_reader.h (a 32-bit big-endian length,
//      up to one TCP frame), against a small local list.

#include "base/net/tcp_channel.h"
#include "base/serialization.h"
#include "common/clipboard/clipboard.h"
#include "common/clipboard/clipboard_file_transfer.h"
#include "common/clipboard/clipboard_x11.h"
#include "fuzz/record_reader.h"
#include "fuzz/scratch_files.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace
{

class CheckingClipboard final : public Clipboard
{
public:
    void init() override {}
    void setData(const proto::clipboard::Event& event) override { check(event); }
    void report(proto::clipboard::Event&& event) { onData(std::move(event)); }

    static void check(const proto::clipboard::Event& event)
    {
        std::set<std::string> seen;
        size_t total = 0;
        for (const auto& format : event.format())
        {
            const bool supported = std::find(kSupportedMimeTypes.begin(), kSupportedMimeTypes.end(),
                                             format.mime_type()) != kSupportedMimeTypes.end();
            if (!supported || format.data().empty() || !seen.insert(format.mime_type()).second)
                abort();
            total += format.data().size();
        }
        if (total > kMaxEventDataSize)
            abort();
    }
};

void clipboardRoad(const uint8_t* data, size_t size)
{
    proto::clipboard::HostToClient message;
    if (!parseFromBytes(data, size, &message))
        return;

    CheckingClipboard clipboard;
    QObject::connect(&clipboard, &Clipboard::sig_clipboardEvent,
                     [](const proto::clipboard::Event& event) { CheckingClipboard::check(event); });
    clipboard.injectClipboardEvent(message.event());
    clipboard.report(proto::clipboard::Event(message.event()));

    // Offered to X clients and read back as a capture would be.
    const XServerClipboard::FormatMap targets = ClipboardX11::targetsFromEvent(message.event());
    clipboard.report(ClipboardX11::eventFromTargets(targets));

    // The formats taken as target names, as a hostile X owner could name them.
    XServerClipboard::FormatMap named;
    for (const auto& format : message.event().format())
        named.emplace(format.mime_type(), format.data());
    clipboard.report(ClipboardX11::eventFromTargets(named));
}

void fileRoad(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<QTemporaryDir> dir = memoryScratchDir("clipboard_fuzzer");
    static const QList<LocalFileEntry> files = []()
    {
        QList<LocalFileEntry> result;
        for (qint64 length : {0, 5, 262145})
        {
            LocalFileEntry entry;
            entry.path = dir->filePath(QStringLiteral("file%1").arg(length));
            QFile file(entry.path);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(length, 'f'));
            result.append(entry);
        }
        LocalFileEntry folder;
        folder.path = dir->path();
        folder.is_dir = true;
        result.append(folder);
        return result;
    }();

    ClipboardFileTransfer transfer;
    transfer.setLocalFileList(files);
    // Everything the transfer sends must be one well-formed message with one field set.
    QObject::connect(
        &transfer, &ClipboardFileTransfer::sig_sendMessage,
        [](const QByteArray& buffer)
        {
            proto::file::Message message;
            if (!parseFromBytes(buffer, &message))
                abort();
            const int fields = message.has_request() + message.has_data() + message.has_cancel() +
                               message.has_error();
            if (fields != 1)
                abort();
            if (message.has_data() &&
                message.data().data().size() > ClipboardFileTransfer::kChunkSize)
                abort();
        });
    RecordReader reader(data, size);
    while (!reader.empty()) transfer.onIncomingMessage(reader.payload(TcpChannel::kMaxFrameSize));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "clipboard_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    if (size == 0)
        return 0;
    if (data[0] == 0)
        clipboardRoad(data + 1, size - 1);
    else if (data[0] == 1)
        fileRoad(data + 1, size - 1);
    return 0;
}
