// Serving a local clipboard file (chunks, window, acknowledgements, the send ring) against the
// least the same output costs: reading the file in the same chunks and serialising each into a
// data message with a reused buffer.

#include "common/clipboard/clipboard_file_transfer.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace
{

// Has to be a whole multiple of kChunkSize: the expected number of chunks is a plain division,
// which would leave out a shorter last chunk.
constexpr qint64 kFileSize = 32 * 1024 * 1024;

struct Fixture
{
    Fixture()
    {
        entry.path = dir.filePath(QStringLiteral("served"));
        QFile file(entry.path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(kFileSize, 'c'));
    }

    QTemporaryDir dir;
    LocalFileEntry entry;
};

// Built on first use and kept for the process, so the file is written once and both benchmarks
// read the same one.
Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

void BM_ServeThroughTransfer(benchmark::State& state)
{
    // The same bytes open the transfer and then serve as every acknowledgement.
    proto::file::Message request;
    request.mutable_request()->set_transfer_id(1);
    const QByteArray request_bytes = QByteArray::fromStdString(request.SerializeAsString());
    const int chunks = static_cast<int>(kFileSize / ClipboardFileTransfer::kChunkSize);

    for (auto _ : state)
    {
        ClipboardFileTransfer transfer;
        transfer.setLocalFileList({fixture().entry});
        int sent = 0;
        // Without a context object the lambda is called directly from the emit, so the count needs
        // no event loop.
        QObject::connect(&transfer, &ClipboardFileTransfer::sig_sendMessage,
                         [&](const QByteArray& buffer)
                         {
                             benchmark::DoNotOptimize(buffer.constData());
                             ++sent;
                         });
        transfer.onIncomingMessage(request_bytes);
        // The host acknowledges every chunk but the last.
        for (int acked = 0; acked < chunks - 1; ++acked) transfer.onIncomingMessage(request_bytes);
        // The opening request and chunks - 1 acknowledgements have to bring out exactly one
        // message each on average; a stalled window or a surplus chunk shows up here.
        if (sent != chunks)
            state.SkipWithError("wrong number of chunks");
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(BM_ServeThroughTransfer)->Unit(benchmark::kMillisecond);

void BM_ReferenceReadAndSerialise(benchmark::State& state)
{
    std::vector<char> buffer(ClipboardFileTransfer::kChunkSize);
    proto::file::Message message;
    std::string out;
    for (auto _ : state)
    {
        QFile file(fixture().entry.path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open");
        qint64 read = 0;
        while ((read = file.read(buffer.data(), ClipboardFileTransfer::kChunkSize)) > 0)
        {
            proto::file::Data* data = message.mutable_data();
            data->set_transfer_id(1);
            data->set_data(buffer.data(), static_cast<size_t>(read));
            // Asked after the read, so it is true for the chunk that reaches the end of the file;
            // the next read returns 0 and ends the loop.
            data->set_is_last(file.atEnd());
            message.SerializeToString(&out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    // The same byte count per iteration as above, so the two rates compare directly.
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(BM_ReferenceReadAndSerialise)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
